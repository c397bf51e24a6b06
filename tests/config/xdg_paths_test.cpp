// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings_file.h"
#include "config/xdg_paths.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(XdgPaths, HonoursTheEnvironmentAndFallsBackToHome) {
    EnvGuard home("HOME", "/home/taro");
    {
        EnvGuard c("XDG_CONFIG_HOME", "/tmp/cfg");
        EnvGuard d("XDG_DATA_HOME", "/tmp/data/");
        EXPECT_EQ(dm::SettingsFile::DefaultPath(), "/tmp/cfg/DiscMind/DiscMind.INI");
        EXPECT_EQ(dm::DiscMindDataFolder(), "/tmp/data/DiscMind/");
    }
    {
        EnvGuard c("XDG_CONFIG_HOME", nullptr);
        EnvGuard d("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(dm::DiscMindConfigFolder(), "/home/taro/.config/DiscMind/");
        EXPECT_EQ(dm::DiscMindDataFolder(), "/home/taro/.local/share/DiscMind/");
    }
}

TEST(XdgPaths, DesktopFolderFromUserDirs) {
    dmtest::TempDir dir;
    EnvGuard home("HOME", "/home/hanako");
    EnvGuard c("XDG_CONFIG_HOME", dir.str().c_str());
    EXPECT_EQ(dm::XdgDesktopDir(), "/home/hanako/Desktop/");
    dmtest::TempDir::Write(
        dir.file("user-dirs.dirs"),
        "# written by "
        "xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n");
    EXPECT_EQ(dm::XdgDesktopDir(), "/home/hanako/デスクトップ/");
}

} // namespace
