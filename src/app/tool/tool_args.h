// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small argument reader for discmind-tool: "--name value" options and
// positional words.
#include <cstdint>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace dmtool {

struct UsageError {
    std::string message;
};

class Args {
public:
    explicit Args(std::vector<std::string> words);

    // Value of "--name VALUE"; throws UsageError when required and missing.
    std::string Option(const std::string& name);
    std::optional<std::string> OptionalOption(const std::string& name);
    bool Flag(const std::string& name);
    // Next positional word; throws UsageError when missing.
    std::string Positional(const char* what);
    // Throws UsageError when words are left over.
    void Finish();

    // Decimal numbers within [min, max]; anything else is a usage error.
    static int64_t ToInt(const std::string& text, const char* what, int64_t min = 0, int64_t max = INT32_MAX);
    static std::vector<int64_t> ToIntList(const std::string& text, const char* what, int64_t min = 0,
                                          int64_t max = INT32_MAX);

private:
    std::vector<std::string> m_words;
};

// Exit codes besides 0 and the command's own 1: a command used wrongly
// (sysexits' EX_USAGE); the lookup's several matches and a server that did
// not answer or broke the protocol.
inline constexpr int kExitUsage = 64;
inline constexpr int kExitSeveral = 2;
inline constexpr int kExitServer = 3;

// Writes "discmind-tool: MESSAGE" on stderr and returns `code`.
int Fail(const std::string& message, int code = 1);

// A folder argument with the trailing "/" the stores expect.
std::string FolderArg(std::string folder);

} // namespace dmtool
