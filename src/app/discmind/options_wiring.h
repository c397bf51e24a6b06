// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's "ｵﾌﾟｼｮﾝ": the options dialog over the program's state, with
// this run's dial-up entries and servers, the desktop's default-player
// association and the folder picker; modal, made for each opening.
class QWidget;

namespace dm {

struct AppState;
class DesktopIntegration;
class MessageBox;
class OnlineServices;

void OpenOptionsDialog(AppState& state, MessageBox& messages, DesktopIntegration& desktop, OnlineServices& online,
                       QWidget* parent);

} // namespace dm
