// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The AccurateRip test data of the shared folder, read at run time; each
// test skips when it is absent.
#include "support/temp_dir.h"

#include <filesystem>
#include <string>

namespace dmtest {

inline std::string ArData(const std::string& name) {
    return std::string(DISCMIND_SHARED_DATA) + "/accuraterip/" + name;
}

inline bool HaveArData(const std::string& name) { return std::filesystem::exists(ArData(name)); }

#define SKIP_WITHOUT_AR_DATA(name)                                                                                     \
    if (!dmtest::HaveArData(name))                                                                                     \
    GTEST_SKIP() << "no shared data " << dmtest::ArData(name)

} // namespace dmtest
