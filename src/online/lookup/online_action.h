// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lookup and the send share: the settings and servers they read,
// the layers they call, and where the per-action protocol module comes
// from. Everything is owned by the application and outlives the actions.
#include "online/link/get_online.h"

#include <functional>
#include <memory>
#include <string>

namespace dm {

class MatchChooser;
class MessageBox;
class NetActionView;
class NetCancel;
class NetworkLink;
class CddbConnection;
struct ServerConfig;
struct Settings;

struct OnlineContext {
    const Settings& settings; // read at each action: Mail1/2, Phone, Search, folders
    const ServerConfig& servers;
    NetworkLink& link;
    MessageBox& messages;
    bool& NetBusy; // set while a network action runs
    std::string programFolder; // where the optional animations are, ending in "/"
    MatchChooser* chooser = nullptr; // several matches; null counts as cancelled
    int tickIntervalMs = 1000; // one tick of the protocol's waits
    // Set when the program closes: the waits end at once and the action
    // ends without a message. May be null.
    const NetCancel* cancel = nullptr;
};

// A fresh protocol module for one action (CddbConnection lives for one action).
std::unique_ptr<CddbConnection> MakeConnection(const OnlineContext& context);

// GetOnline with the view's wait cursor around the dialling.
OnlineOutcome GetOnlineShowingWait(NetworkLink& link, NetActionView& view);

// programFolder + name when that file exists, else empty.
std::string AnimationPath(const std::string& programFolder, const char* name);

} // namespace dm
