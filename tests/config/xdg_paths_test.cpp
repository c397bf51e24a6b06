// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings_file.h"
#include "config/xdg_paths.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    // A null value removes the variable, which lets a test cover "not set" as well as "set to an
    // empty text".
    EnvGuard(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Guards on the same variable can be nested: they are destroyed in reverse order, so each one
    // puts back what it found.
    ~EnvGuard() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; a string literal does.
    const char* m_name;
    // Empty means the variable did not exist, which is restored differently from an empty value.
    std::optional<std::string> m_old;
};

TEST(XdgPaths, HonoursTheEnvironmentAndFallsBackToHome) {
    EnvGuard home("HOME", "/home/taro");
    {
        EnvGuard c("XDG_CONFIG_HOME", "/tmp/cfg");
        // The value already ends in "/", the one above does not; neither result may show a doubled
        // or missing slash.
        EnvGuard d("XDG_DATA_HOME", "/tmp/data/");
        EXPECT_EQ(dm::SettingsFile::DefaultPath(), "/tmp/cfg/DiscMind/DiscMind.INI");
        EXPECT_EQ(dm::DiscMindDataFolder(), "/tmp/data/DiscMind/");
    }
    {
        EnvGuard c("XDG_CONFIG_HOME", nullptr);
        // A relative path is not accepted, so the folder comes from HOME as if the variable were
        // unset.
        EnvGuard d("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(dm::DiscMindConfigFolder(), "/home/taro/.config/DiscMind/");
        EXPECT_EQ(dm::DiscMindDataFolder(), "/home/taro/.local/share/DiscMind/");
    }
}

TEST(XdgPaths, DesktopFolderFromUserDirs) {
    dmtest::TempDir dir;
    EnvGuard home("HOME", "/home/hanako");
    EnvGuard c("XDG_CONFIG_HOME", dir.str().c_str());
    // There is no user-dirs.dirs yet, so the answer is Desktop below HOME.
    EXPECT_EQ(dm::XdgDesktopDir(), "/home/hanako/Desktop/");
    dmtest::TempDir::Write(
        dir.file("user-dirs.dirs"),
        "# written by "
        "xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n");
    // The same call now finds the file, so the first answer must not be cached. $HOME is expanded,
    // the quotes go and a slash is added.
    EXPECT_EQ(dm::XdgDesktopDir(), "/home/hanako/デスクトップ/");
}

mode_t ModeOf(const std::string& path) {
    struct stat st;
    // lstat describes a link itself and not its target. On failure the result is 0, which matches
    // none of the expected modes.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

std::string Host() {
    // The buffer is zeroed and one byte is held back, so the name is terminated even if
    // gethostname cuts it off.
    char h[256] = {};
    ::gethostname(h, sizeof h - 1);
    return h;
}

// Runtime files must never land in a folder other users can write.
TEST(XdgPaths, RuntimeFolderIsAlwaysPrivate) {
    dmtest::TempDir dir;
    // This folder is not created here; the first fallback has to make it.
    EnvGuard cache("XDG_CACHE_HOME", (dir.str() + "cache").c_str());
    const std::string fallback = dir.str() + "cache/DiscMind-runtime-" + Host() + "/";

    const std::string own = dir.str() + "run";
    ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
    {
        EnvGuard r("XDG_RUNTIME_DIR", own.c_str());
        EXPECT_EQ(dm::XdgRuntimeDir(), own + "/");
    }
    const std::string open = dir.str() + "open";
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    // The mode that mkdir receives is reduced by the umask, so chmod sets the exact 01777: anyone
    // may write, with the sticky bit, as is usual for /tmp.
    ASSERT_EQ(::chmod(open.c_str(), 01777), 0);
    const std::string link = dir.str() + "link";
    // The target is the folder accepted above, so being a link is the only reason to refuse this
    // one.
    ASSERT_EQ(::symlink(own.c_str(), link.c_str()), 0);
    // The cast is needed because the elements of a braced list must share one type. From the
    // second round on the fallback already exists and has to be accepted again.
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative", open.c_str(), link.c_str()}) {
        EnvGuard r("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(dm::XdgRuntimeDir(), fallback) << (runtime ? runtime : "(unset)");
        EXPECT_EQ(ModeOf(fallback) & 07777, 0700u);
        EXPECT_EQ(ModeOf(dir.str() + "cache") & 07777, 0700u) << "a missing parent is made private too";
    }
    // A fallback folder that others may enter is not used, nor changed.
    EnvGuard r("XDG_RUNTIME_DIR", nullptr);
    ASSERT_EQ(::chmod(fallback.c_str(), 0755), 0);
    // An empty string means that no private folder is available, so callers must check for it
    // before they append a file name.
    EXPECT_EQ(dm::XdgRuntimeDir(), "");
    EXPECT_EQ(ModeOf(fallback) & 07777, 0755u);
    // Nor one inside a folder anyone can write.
    EnvGuard shared("XDG_CACHE_HOME", open.c_str());
    EXPECT_EQ(dm::XdgRuntimeDir(), "");
}

} // namespace
