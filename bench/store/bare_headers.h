// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physical reference of the folder benchmarks: readdir plus
// open/read(412)/close of every .DIX file, nothing else. Returns how many
// headers yielded bytes.
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace dmbench {

// The folder of a benchmark: DISCMIND_BENCH_FOLDER, or `fallback`, with a
// trailing "/".
inline std::string BenchFolder(const char* fallback) {
    const char* f = std::getenv("DISCMIND_BENCH_FOLDER");
    std::string s = f && *f ? f : fallback;
    if (s.back() != '/')
        s += '/';
    return s;
}

inline long BareHeaderLoop(const std::string& folder) {
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    char buf[412];
    long n = 0;
    DIR* d = ::opendir(folder.c_str());
    while (d != nullptr && dfd >= 0) {
        dirent* e = ::readdir(d);
        if (e == nullptr)
            break;
        const std::size_t len = std::strlen(e->d_name);
        if (len < 4 || std::strcmp(e->d_name + len - 4, ".DIX") != 0)
            continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY);
        if (fd < 0)
            continue;
        n += ::read(fd, buf, sizeof buf) > 0;
        ::close(fd);
    }
    if (d != nullptr)
        ::closedir(d);
    if (dfd >= 0)
        ::close(dfd);
    return n;
}

} // namespace dmbench
