// SPDX-License-Identifier: GPL-3.0-or-later
// The reading command: the reading proposed for a title or an artist.
#include "app/tool/tool_reading.h"

#include "reading/reading_analyser.h"

#include <cstdio>

namespace dmtool {

namespace {

// Prints the whole proposal in half-width katakana (UTF-8), before the cut
// to the 8-character field.
int CmdReading(Args& args) {
    const std::string text = args.Positional("TEXT");
    args.Finish();
    dm::ReadingAnalyser analyser;
    if (!analyser.Available())
        return Fail("the morphological analyser's dictionary (mecab-ipadic-utf8) is not installed");
    const std::string reading = analyser.WholeReading(text);
    if (reading.empty())
        return Fail("no reading for this text");
    std::printf("%s\n", reading.c_str());
    return 0;
}

} // namespace

std::vector<Command> ReadingCommands() { return {{"reading", "TEXT", CmdReading}}; }

} // namespace dmtool
