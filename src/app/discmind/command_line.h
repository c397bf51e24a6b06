// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: none, or the AutoPlay form "/play" + "/" +
// folder, or the audio-CD address ("cdda://...") the desktop hands over
// when a disc is inserted; besides, "--drive DEVICE_OR_IMAGE" (or
// --drive=...) anywhere names the CD drive or disc image for the device
// layer. "--help" and "--version" print and end; any other word starting
// with "-" is a usage error.
#include <string>
#include <vector>

namespace dm {

enum class CommandLineAction { Run, Help, Version, UsageError };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string badOption; // the word of a usage error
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

// The texts --help and a usage error print (UTF-8, ending in a newline).
std::string CommandLineUsage();
std::string CommandLineHelp();

} // namespace dm
