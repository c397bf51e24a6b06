// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/single_instance.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A second process holding the lock, until the test kills it.
class Holder {
public:
    explicit Holder(const std::string& lockPath) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            dm::SingleInstance guard(lockPath);
            const char ok = guard.TryAcquire() ? '1' : '0';
            if (write(fds[1], &ok, 1) != 1)
                _exit(2);
            for (;;)
                pause();
        }
        close(fds[1]);
        char c = 0;
        if (read(fds[0], &c, 1) == 1)
            m_acquired = c == '1';
        close(fds[0]);
    }
    ~Holder() { Kill(); }
    bool acquired() const { return m_acquired; }
    // Dies without cleaning up, as a crashed copy does.
    void Kill() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    bool m_acquired = false;
};

TEST(SingleInstance, SecondProcessIsRefusedAndAKilledHoldersLockIsTakenOver) {
    dmtest::TempDir dir;
    const std::string path = dir.file("run/DiscMind-test.lock");
    Holder first(path);
    ASSERT_TRUE(first.acquired());

    dm::SingleInstance second(path);
    EXPECT_EQ(second.Acquire(), dm::SingleInstance::Result::OtherCopy);

    first.Kill(); // the lock file stays behind
    EXPECT_TRUE(dmtest::TempDir::Read(path).size() > 0);
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_TRUE(second.TryAcquire()); // holding it already

    second.Release();
    Holder third(path);
    EXPECT_TRUE(third.acquired());
}

// A lock that cannot be made is no other copy: the program starts, and
// the message names the folder.
TEST(SingleInstance, ALockThatCannotBeMadeIsNotAnotherCopy) {
    dmtest::TempDir dir;
    const std::string file = dir.file("plain");
    dmtest::TempDir::Write(file, "x"); // a file where the folder should be
    dm::SingleInstance guard(file + "/DiscMind-test.lock");
    EXPECT_EQ(guard.Acquire(), dm::SingleInstance::Result::Unavailable);
    EXPECT_EQ(guard.Folder(), file);
}

// QLockFile reads an existing lock file: a FIFO there would block the
// start (the alarm ends a test that would), a link would lead elsewhere.
TEST(SingleInstance, AFifoOrALinkAtTheLockIsNeitherReadNorFollowed) {
    dmtest::TempDir dir;
    const std::string lock = dir.file("DiscMind-test.lock");
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    ::alarm(20);
    {
        dm::SingleInstance guard(lock);
        EXPECT_EQ(guard.Acquire(), dm::SingleInstance::Result::Held);
    }
    ::alarm(0);
    const std::string target = dir.file("precious");
    dmtest::TempDir::Write(target, "keep");
    ::unlink(lock.c_str());
    ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    {
        dm::SingleInstance guard(lock);
        EXPECT_EQ(guard.Acquire(), dm::SingleInstance::Result::Held);
    }
    EXPECT_EQ(dmtest::TempDir::Read(target), "keep");
}

TEST(SingleInstance, NoPrivateRuntimeFolderMeansUnavailable) {
    EXPECT_EQ(dm::SingleInstance("").Acquire(), dm::SingleInstance::Result::Unavailable);
}

} // namespace
