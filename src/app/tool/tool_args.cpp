// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace dmtool {

// Holds the command's words and removes each one as it is read, so what remains at the end is what
// nobody asked for. A command reads its options and positional words first and then calls Finish,
// which rejects leftovers. The number helpers keep no state and throw the same UsageError as the
// readers.
Args::Args(std::vector<std::string> words) : m_words(std::move(words)) {}

// Takes the first match only: a repeated option stays in the list and Finish reports it. The word
// after the key is taken as it is, even if it starts with "--".
std::optional<std::string> Args::OptionalOption(const std::string& name) {
    const std::string key = "--" + name;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i] == key) {
            if (i + 1 >= m_words.size())
                throw UsageError{key + " needs a value"};
            std::string v = m_words[i + 1];
            m_words.erase(m_words.begin() + long(i), m_words.begin() + long(i) + 2);
            return v;
        }
    }
    return std::nullopt;
}

std::string Args::Option(const std::string& name) {
    auto v = OptionalOption(name);
    if (!v)
        throw UsageError{"missing --" + name};
    return *v;
}

bool Args::Flag(const std::string& name) {
    const std::string key = "--" + name;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i] == key) {
            m_words.erase(m_words.begin() + long(i));
            return true;
        }
    }
    return false;
}

// The first word not starting with "--" wins, so "-5" counts as positional, and so does the value
// of an option that has not been read yet.
std::string Args::Positional(const char* what) {
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i].rfind("--", 0) != 0) {
            std::string v = m_words[i];
            m_words.erase(m_words.begin() + long(i));
            return v;
        }
    }
    throw UsageError{std::string("missing ") + what};
}

void Args::Finish() {
    if (!m_words.empty())
        throw UsageError{"unexpected argument: " + m_words.front()};
}

int64_t Args::ToInt(const std::string& text, const char* what, int64_t min, int64_t max) {
    if (text.empty())
        throw UsageError{std::string("empty ") + what};
    // strtoll reports overflow only through errno and never clears it, so an old error would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be consumed: "12x" stops at the x and is refused.
    if (errno != 0 || end == nullptr || *end != '\0')
        throw UsageError{std::string("not a number for ") + what + ": " + text};
    if (v < min || v > max)
        throw UsageError{std::string(what) + " must be " + std::to_string(min) + ".." + std::to_string(max) + ": " +
                         text};
    return v;
}

std::vector<int64_t> Args::ToIntList(const std::string& text, const char* what, int64_t min, int64_t max) {
    std::vector<int64_t> out;
    std::size_t pos = 0;
    // The "<=" lets an empty last part through to ToInt, so "1,2," and an empty text are usage
    // errors instead of shorter lists.
    while (pos <= text.size()) {
        const std::size_t comma = text.find(',', pos);
        const std::string part = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        out.push_back(ToInt(part, what, min, max));
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return out;
}

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "discmind-tool: %s\n", message.c_str());
    return code;
}

std::string FolderArg(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace dmtool
