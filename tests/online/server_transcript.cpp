// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/server_transcript.h"

#include <fstream>
#include <sstream>

namespace dmtest {

// Turns a recorded CDDB session into replies for the scripted server and reads track geometry out
// of a record's comment lines. Load files each "S: " line under the last "C: " line before it, or
// under the greeting if no command has come yet, and skips other lines. Replies keep their CR LF,
// commands lose theirs. It returns nothing if the file cannot be opened or has no server line.
// apply then copies the replies into a script, finding them by command prefix.
std::optional<ServerTranscript> ServerTranscript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    ServerTranscript t;
    bool anyServerLine = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(pos, end - pos); // its CR LF kept
        pos = end;
        if (line.rfind("C: ", 0) == 0) {
            std::string command = line.substr(3);
            while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
                command.pop_back();
            t.m_exchanges.emplace_back(command, std::string());
        } else if (line.rfind("S: ", 0) == 0) {
            anyServerLine = true;
            (t.m_exchanges.empty() ? t.m_greeting : t.m_exchanges.back().second) += line.substr(3);
        }
    }
    if (!anyServerLine)
        return std::nullopt;
    return t;
}

// The first matching command wins. An empty result means no such command or one that got no
// answer.
std::string ServerTranscript::replyTo(const std::string& prefix) const {
    for (const auto& [command, reply] : m_exchanges)
        if (command.rfind(prefix, 0) == 0)
            return reply;
    return {};
}

std::string ServerTranscript::command(const std::string& prefix) const {
    for (const auto& e : m_exchanges)
        if (e.first.rfind(prefix, 0) == 0)
            return e.first;
    return {};
}

void ServerTranscript::apply(CddbScript& script) const {
    // The greeting is replaced in any case, while hello and read keep the script's reply if the
    // session has none.
    script.greeting = ServerReply{m_greeting};
    if (const std::string hello = replyTo("cddb hello"); !hello.empty())
        script.hello = ServerReply{hello};
    // A session without "proto 6" gets the refusal of a level 1 server, whatever the script held
    // before.
    if (const std::string proto = replyTo("proto 6"); !proto.empty())
        script.proto = ServerReply{proto};
    else
        script.proto = ServerReply{"501 Illegal CDDB protocol level.\r\n"};
    if (const std::string read = replyTo("cddb read"); !read.empty())
        script.read = ServerReply{read};
}

RecordGeometry GeometryOfRecord(const std::string& text) {
    RecordGeometry g;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t i = 1;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // A frame line has only digits after the "#" and blanks: "#\t150" gives 150, while "# Disc
        // length: 2526 seconds" fails here and goes to the next test.
        if (line.rfind("#", 0) == 0 && i < line.size() && line.find_first_not_of("0123456789", i) == std::string::npos)
            g.frames.push_back(std::stoi(line.substr(i)));
        else if (line.rfind("# Disc length:", 0) == 0)
            g.seconds = std::stoll(line.substr(14));
    }
    return g;
}

// 75 frames make a second and the fraction is cut: frame 150 gives 2000 ms, 151 gives 2013.
std::vector<int> RecordGeometry::startsMs() const {
    std::vector<int> out;
    for (const int f : frames)
        out.push_back(int((long long)f * 1000 / 75));
    return out;
}

// The seconds count from the start of the disc, the result from the first track: 2526 s with a
// first frame of 150 gives 2526000 - 2000 = 2524000 ms.
int RecordGeometry::discLengthMs() const { return frames.empty() ? 0 : int(seconds * 1000 - startsMs().front()); }

std::string TranscriptPath(const std::string& name) {
    return std::string(DISCMIND_SHARED_DATA) + "/cddb-replies/" + name;
}

} // namespace dmtest
