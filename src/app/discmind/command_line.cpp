// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/command_line.h"

#include <algorithm>
#include <cctype>

namespace dm {
namespace {

// Turns the argument words into a CommandLine and supplies the usage and help texts.
// ParseCommandLine first takes out the options and gathers the other words, then picks the program
// folder from the first of those. Help, version or an unknown option returns at once, leaving
// later words unread.
bool IEquals(const std::string& a, const char* b) {
    const std::string lb(b);
    // The sizes are compared first because this form of std::equal reads as many characters from
    // lb as a has.
    return a.size() == lb.size() && std::equal(a.begin(), a.end(), lb.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for negative char values, which non-ASCII
               // bytes can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& defaultFolder) {
    CommandLine cl;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--drive") {
            if (i + 1 < args.size())
                cl.drive = args[++i];
        } else if (a.rfind("--drive=", 0) == 0) {
            // 8 is the length of "--drive=".
            cl.drive = a.substr(8);
        } else if (a == "--help" || a == "-h") {
            cl.action = CommandLineAction::Help;
            return cl;
        } else if (a == "--version") {
            cl.action = CommandLineAction::Version;
            return cl;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here, as the test asks for more than one character; it
            // counts as an ordinary word.
            cl.action = CommandLineAction::UsageError;
            cl.badOption = a;
            return cl;
        } else {
            rest.push_back(a);
        }
    }
    // Taken from the gathered words, so --drive with its value alone is not an AutoPlay start.
    cl.hasArguments = !rest.empty();
    if (rest.empty()) {
        cl.programFolder = defaultFolder;
        // An empty folder stays empty; adding the slash would turn it into the root folder.
        if (!cl.programFolder.empty() && cl.programFolder.back() != '/')
            cl.programFolder += '/';
        return cl;
    }
    if (rest[0].rfind("cdda://", 0) == 0) {
        // Started for an inserted disc: play it, from the usual folder.
        cl.programFolder = defaultFolder;
        if (!cl.programFolder.empty() && cl.programFolder.back() != '/')
            cl.programFolder += '/';
        return cl;
    }
    // The length test leaves at least one character after the cut, so back() is valid. "/play"
    // with "//music/cd" gives "/music/cd/".
    if (IEquals(rest[0], "/play") && rest.size() >= 2 && rest[1].size() >= 2) {
        // The second argument arrives as a slash followed by the folder.
        std::string folder = rest[1].substr(1);
        if (folder.back() != '/')
            folder += '/';
        cl.programFolder = folder;
    }
    return cl;
}

std::string CommandLineUsage() { return "usage: discmind [--drive DEVICE_OR_IMAGE] [/play /FOLDER | cdda://...]\n"; }

std::string CommandLineHelp() {
    return CommandLineUsage() +
        "The DiscMind audio-CD player and CD catalogue.\n"
        "\n"
        "  --drive DEVICE_OR_IMAGE  the CD drive (/dev/sr0) or a disc image (.cue) to play\n"
        "  /play /FOLDER            start for an inserted disc, with FOLDER as the program folder\n"
        "  cdda://...               start for an inserted disc (as the desktop starts it)\n"
        "  --help                   print this help and end\n"
        "  --version                print the version and end\n"
        "\n"
        "Exit status: 0 normally, 1 when the CD device failed at shutdown, 64 on a usage error.\n";
}

} // namespace dm
