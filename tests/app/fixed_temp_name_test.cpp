// SPDX-License-Identifier: GPL-3.0-or-later
// Writers that once wrote through a fixed temporary name ("x.tmp",
// "x.new") or straight into their file: a link planted at that name, or at
// the file itself, must never carry the write to the file it points to.
#include "app/discmind/first_run.h"
#include "collection/properties/picture_association.h"
#include "core/file_io.h"
#include "desktop/desktop_integration.h"
#include "device/playback_handoff.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs each writer in a folder where symbolic links to a file elsewhere already sit at its target
// and at its old temporary names. Each row of kCases names the target and wraps one writer in a
// function that takes the folder and reports success. The test plants the links, calls the writer,
// and then checks that the file outside is unchanged and the target has become a file of its own.
// The message box here says Yes to everything, so the picture writer is never held up by a
// question.
class YesMessages final : public dm::MessageBox {
public:
    dm::MsgAnswer MsgBox(std::string_view, std::string_view, std::string_view, dm::MsgKind, dm::MsgButtons) override {
        return dm::MsgAnswer::Yes;
    }
};

struct Case {
    const char* name;
    const char* file; // the file the writer replaces, in the folder
    std::vector<std::string> oldTemps; // fixed names it used to write first
    std::function<bool(const std::string& folder)> write;
};

// The functions add file names straight to the folder, so they rely on its path ending in a slash.
const std::vector<Case> kCases = {
    {"desktop shortcut",
     dm::kShortcutName,
     {std::string(dm::kShortcutName) + ".tmp"},
     [](const std::string& d) {
         return dm::DesktopIntegration({d, d, d + "mimeapps.list", d + "REG.INI"}, "/bin/dm", "")
             .CreateDesktopShortcut();
     }},
    {"desktop entry",
     dm::kDesktopEntryId,
     {std::string(dm::kDesktopEntryId) + ".tmp"},
     [](const std::string& d) {
         return dm::DesktopIntegration({d, d, d + "mimeapps.list", d + "REG.INI"}, "/bin/dm", "")
             .RegisterDefaultPlayer();
     }},
    {"album picture",
     "ALBUM.JPG",
     {"ALBUM.JPG.tmp"},
     [](const std::string& d) {
         // The source picture is made inside the row's function, because the test itself knows
         // only the target.
         dmtest::TempDir::Write(d + "chosen.jpg", "new picture");
         YesMessages yes;
         return dm::PictureAssociation(yes).Apply(d + "chosen.jpg", d + "ALBUM.JPG") == dm::PictureStep::Copied;
     }},
    {"playback handoff",
     "handoff",
     {"handoff.new"},
     [](const std::string& d) {
         return dm::WriteHandoff(d + "handoff", {42, "/dev/sr0", 1000, 2000});
     }},
    {"first-run marker",
     "FirstRun.done",
     {},
     [](const std::string& d) { return dm::FirstRunMarker(d + "FirstRun.done").MarkDone(); }},
    {"shortcut pending",
     "Shortcut.pending",
     {},
     [](const std::string& d) {
         // The marker is given the path of FirstRun.done, yet this row watches Shortcut.pending,
         // which it keeps in the same folder.
         dm::FirstRunMarker marker(d + "FirstRun.done");
         marker.SetShortcutPending(true);
         // Setting the flag returns nothing used here, so success is judged by reading it back.
         return marker.ShortcutPending();
     }},
};

TEST(FixedTempName, PlantedLinksNeverRedirectAWrite) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        dmtest::TempDir dir;
        // A second folder, so that the linked file lies outside the one the writer is given.
        dmtest::TempDir elsewhere;
        const std::string victim = elsewhere.file("victim");
        dmtest::TempDir::Write(victim, "precious");
        for (const std::string& t : c.oldTemps)
            fs::create_symlink(victim, dir.file(t));
        fs::create_symlink(victim, dir.file(c.file));

        // Refusing to write would also leave the outside file intact, so the write has to succeed
        // before the checks below mean anything.
        ASSERT_TRUE(c.write(dir.str()));

        EXPECT_EQ(dmtest::TempDir::Read(victim), "precious");
        // symlink_status looks at the entry itself; plain status would follow a link and report
        // the regular file behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file(c.file))));
        EXPECT_NE(dmtest::TempDir::Read(dir.file(c.file)), "precious");
        // The old names must still be links, which shows that the writer neither used nor removed
        // them.
        for (const std::string& t : c.oldTemps)
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file(t)))) << t;
        // Nor may a writer leave its present temporary file behind in the folder.
        for (const auto& e : fs::directory_iterator(dir.str()))
            EXPECT_FALSE(dm::fileio::IsTempName(e.path().filename().string())) << "left behind: " << e.path();
    }
}

} // namespace
