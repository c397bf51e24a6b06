// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cue_sessions.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace dm {

namespace {

// Scans a CUE sheet line by line and gives each TRACK the session named last before it. Keywords
// match in either case.
std::string Upper(std::string word) {
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

} // namespace

std::vector<int> CueTrackSessions(const std::string& cuePath) {
    std::ifstream in(cuePath, std::ios::binary);
    if (!in)
        return {};
    std::vector<int> sessions;
    bool named = false;
    int session = 1;
    std::string line;
    // A sheet is a few kilobytes; anything far larger is not one.
    for (int count = 0; count < 10000 && std::getline(in, line); ++count) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        first = Upper(first);
        if (first == "REM" && Upper(second) == "SESSION") {
            int n = 0;
            if (words >> n && n >= 1 && n <= 99) {
                session = n;
                named = true;
            }
        } else if (first == "TRACK") {
            // Tracks ahead of the first session line get 1: two TRACK lines, "REM SESSION 02" and
            // a third TRACK give 1, 1, 2. A number outside 1..99 leaves the current session as it
            // was.
            sessions.push_back(session);
        }
    }
    if (!named)
        return {};
    return sessions;
}

} // namespace dm
