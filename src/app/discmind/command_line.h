// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: none, or the AutoPlay form "/play" + "/" +
// folder; besides, "--drive DEVICE_OR_IMAGE" (or --drive=...) anywhere
// names the CD drive or disc image for the device layer.
#include <string>
#include <vector>

namespace dm {

struct CommandLine {
    // The program's folder, ending in "/"; empty after a first argument
    // other than "/play".
    std::string programFolder;
    // Arguments other than --drive were given (an AutoPlay start): a second
    // copy then ends without a word.
    bool hasArguments = false;
    std::string drive;
};

// `args` without the program name; `defaultFolder` is used when there are
// no arguments (the folder of the executable).
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultFolder);

} // namespace dm
