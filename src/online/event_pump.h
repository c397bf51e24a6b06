// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bounded wait that keeps the program's events moving (windows repaint
// and answer, sockets and processes report) and never blocks the thread:
// it returns when `done` holds, after `timeoutMs`, or when the network
// actions are cancelled. Needs a QCoreApplication.
#include "online/net_cancel.h"

#include <functional>

namespace dm {

enum class PumpEnd { Done, Timeout, Cancelled };

PumpEnd PumpEvents(const std::function<bool()>& done, int timeoutMs, const NetCancel* cancel = nullptr);

} // namespace dm
