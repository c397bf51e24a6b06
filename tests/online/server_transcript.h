// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded session with a real CDDB server: "C: " lines the client sent,
// "S: " lines the server answered, byte for byte after the prefix. Loaded
// at run time from the shared data folder; the scripted server then
// answers as that server did.
#include "online/scripted_cddb_server.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dmtest {

class ServerTranscript {
public:
    // nullopt when the file is missing or holds no server line.
    static std::optional<ServerTranscript> Load(const std::string& path);

    // What the server sent before the first command.
    const std::string& greeting() const { return m_greeting; }
    // The server's answer to the first command that starts with `prefix`;
    // empty when no such command was sent.
    std::string replyTo(const std::string& prefix) const;
    // The first command that starts with `prefix`, without its line end.
    std::string command(const std::string& prefix) const;

    // The greeting, hello, proto and read answers of the session put into
    // `script`; a session that sent no "proto" refuses level 6.
    void apply(CddbScript& script) const;

private:
    std::string m_greeting;
    std::vector<std::pair<std::string, std::string>> m_exchanges; // command, reply
};

// The disc an xmcd record describes: its "# Track frame offsets" and its
// "# Disc length" in seconds (the lead-out).
struct RecordGeometry {
    std::vector<int> frames;
    long long seconds = 0;
    // As the drive reports them in milliseconds: starts and the disc length
    // (lead-out less the first start).
    std::vector<int> startsMs() const;
    int discLengthMs() const;
};
RecordGeometry GeometryOfRecord(const std::string& text);

// Path of a transcript in the shared data folder.
std::string TranscriptPath(const std::string& name);

} // namespace dmtest
