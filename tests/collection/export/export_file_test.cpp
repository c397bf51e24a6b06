// SPDX-License-Identifier: GPL-3.0-or-later
// The common start of the file exports: overwrite question, whole-or-nothing
// writes, the access-denied message.
#include "collection/export/export_file.h"

#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using dmtest::TempDir;

// Exercises the step that turns produced bytes into a file: asking before an overwrite, writing
// the whole content or none of it, and reporting failure with one fixed message. The SaveExport
// tests read the outcome, the recorded messages and the bytes on disk together, since each could
// be right while another is wrong. The WriteWholeFile tests call the lower-level write directly.
// Several tests also count the folder's entries, which exposes a temporary file left behind.
const char* kDenied = "ファイルアクセスを拒否されました。パスを確認して下さい。";

// Counts the direct entries of the folder and does not descend into subfolders.
std::size_t Entries(const TempDir& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.str()))
        ++n;
    return n;
}

// The text is captured by value, so the producer stays valid after the argument is gone.
std::function<std::string()> Bytes(const std::string& b) {
    return [b] { return b; };
}

TEST(SaveExport, NewFileWithoutQuestion) {
    TempDir dir;
    dmtest::FakeMessageBox box;
    EXPECT_EQ(dm::SaveExport(box, dir.file("a.txt"), Bytes("x\r\n")), dm::ExportOutcome::Written);
    EXPECT_TRUE(box.messages.empty());
    EXPECT_EQ(TempDir::Read(dir.file("a.txt")), "x\r\n");
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(SaveExport, ExistingFileAskedFirst) {
    TempDir dir;
    const std::string path = dir.file("a.txt");
    for (const int answer : {-1, 1}) {
        TempDir::Write(path, "old");
        dmtest::FakeMessageBox box;
        box.answers = {answer};
        // Records whether the producer ran: a declined overwrite must not even build the content.
        bool produced = false;
        const auto outcome = dm::SaveExport(box, path, [&] {
            produced = true;
            return std::string("new");
        });
        ASSERT_EQ(box.messages.size(), 1u);
        EXPECT_EQ(box.messages[0].line1, "ファイルは既に存在します。上書きしますか？");
        EXPECT_EQ(box.messages[0].kind, dm::mkConfirm);
        EXPECT_EQ(box.messages[0].yesNo, 1);
        EXPECT_EQ(outcome, answer == 1 ? dm::ExportOutcome::Written : dm::ExportOutcome::Declined);
        EXPECT_EQ(produced, answer == 1);
        EXPECT_EQ(TempDir::Read(path), answer == 1 ? "new" : "old");
        EXPECT_EQ(Entries(dir), 1u);
    }
}

TEST(SaveExport, UncreatableFileGivesAccessDenied) {
    TempDir dir;
    fs::create_directory(dir.file("sub"));
    // Four ways to have no usable file: a missing parent folder, an existing folder, the same with
    // a trailing slash, and an empty path.
    for (const std::string& path : {dir.file("missing/a.txt"), dir.file("sub"), dir.file("sub/"), std::string()}) {
        dmtest::FakeMessageBox box;
        EXPECT_EQ(dm::SaveExport(box, path, Bytes("x")), dm::ExportOutcome::AccessDenied) << path;
        ASSERT_FALSE(box.messages.empty());
        // Only the last message is checked, so another one before the failure is allowed.
        EXPECT_EQ(box.messages.back().line1, kDenied);
        EXPECT_EQ(box.messages.back().kind, dm::mkError);
    }
    EXPECT_TRUE(fs::is_directory(dir.file("sub")));
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(SaveExport, ReadOnlyFileKeptAndDenied) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write read-only files";
    TempDir dir;
    const std::string path = dir.file("ro.txt");
    TempDir::Write(path, "old");
    ::chmod(path.c_str(), 0444);
    dmtest::FakeMessageBox box;
    // The folder itself stays writable, so swapping in a new file by rename would succeed; the
    // denial has to come from the file's own permissions.
    EXPECT_EQ(dm::SaveExport(box, path, Bytes("new")), dm::ExportOutcome::AccessDenied);
    EXPECT_EQ(TempDir::Read(path), "old");
}

// A write that fails after the file was created (the disk full) leaves the
// old file as it was and nothing beside it.
TEST(SaveExport, FailedWriteKeepsOldFile) {
    TempDir dir;
    const std::string path = dir.file("big.txt");
    TempDir::Write(path, "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    dmtest::FakeMessageBox box;
    // 5000 bytes against a limit of 1000: the file can be created, but its content cannot be
    // completed.
    const auto outcome = dm::SaveExport(box, path, Bytes(std::string(5000, 'z')));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are restored before the checks, because a failed ASSERT leaves the test at
    // once and later tests would inherit them.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(outcome, dm::ExportOutcome::AccessDenied);
    ASSERT_EQ(box.messages.size(), 2u); // the overwrite question, then the failure
    EXPECT_EQ(box.messages[1].line1, kDenied);
    EXPECT_EQ(TempDir::Read(path), "old");
    EXPECT_EQ(Entries(dir), 1u);
}

TEST(WriteWholeFile, KeepsPermissionsAndWritesThroughLinks) {
    TempDir dir;
    const std::string target = dir.file("target.txt");
    TempDir::Write(target, "old");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, dir.file("link.txt"));
    // Renaming a new file over this path would turn the link into a plain file; the write must
    // reach the target and leave its mode alone.
    ASSERT_TRUE(dm::WriteWholeFile(dir.file("link.txt"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(TempDir::Read(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask removes the file-type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(dir), 2u);
}

TEST(WriteWholeFile, ReplacesLongerFileWhole) {
    TempDir dir;
    const std::string path = dir.file("a.csv");
    // Writing 5 bytes over 1000 without truncating would leave 995 old ones behind.
    TempDir::Write(path, std::string(1000, 'o'));
    ASSERT_TRUE(dm::WriteWholeFile(path, "short"));
    EXPECT_EQ(TempDir::Read(path), "short");
    // Empty content is a valid export: the file ends up empty and the call succeeds.
    ASSERT_TRUE(dm::WriteWholeFile(path, ""));
    EXPECT_EQ(TempDir::Read(path), "");
}

} // namespace
