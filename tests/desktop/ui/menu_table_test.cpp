// SPDX-License-Identifier: GPL-3.0-or-later
// A window's menus built from a table of entries.
#include "desktop/ui/menu_table.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

using namespace dm;

// Each row of the table turns up three ways here: in the list Add returns, in the menu's own
// actions, and by name through the table.
TEST(MenuTable, BuildsEntriesInOrderWithNamesSeparatorsAndShortcuts) {
    QMainWindow window;
    MenuTable t;
    int runs = 0;
    QMenu* file = t.AddMenu(window.menuBar(), "MnuFile", "ﾌｧｲﾙ(&F)");
    // Add gives back one slot for each row, in table order. A separator takes a slot too, but as
    // nullptr, so added[2] and added[3] still match the third and fourth rows.
    const auto added =
        t.Add(file, &window,
              {
                  {"MnuOpen", "開く(&O)", [&runs] { ++runs; }, {}, QKeySequence(QStringLiteral("Ctrl+O"))},
                  MenuSeparator(),
                  {{}, "終了", {}},
                  {"MnuSorted", "ｿｰﾄ", {}, {}, {}, true},
              });
    ASSERT_EQ(added.size(), 4u);
    EXPECT_EQ(added[1], nullptr);
    ASSERT_EQ(file->actions().size(), 4);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_EQ(file->objectName(), QStringLiteral("MnuFile"));
    EXPECT_EQ(file->title(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(t.Menu("MnuFile"), file);
    EXPECT_EQ(t.Action("MnuOpen"), added[0]);
    // The action is also found from the window by object name, so it must sit somewhere below the
    // window in Qt's object tree.
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("MnuOpen")), added[0]);
    EXPECT_EQ(added[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(added[2]->objectName().isEmpty());
    EXPECT_TRUE(added[3]->isCheckable());
    EXPECT_FALSE(added[0]->isCheckable());
    EXPECT_EQ(t.Action("missing"), nullptr);
    EXPECT_EQ(t.Menu("missing"), nullptr);

    added[0]->trigger();
    added[2]->trigger(); // no handler: nothing happens
    EXPECT_EQ(runs, 1);
}

TEST(MenuTable, EnabledWhenIsAskedAtBuildAndOnUpdate) {
    QMainWindow window;
    MenuTable t;
    bool hooked = false;
    QMenu* sub = t.AddSubmenu(t.AddMenu(window.menuBar(), {}, "出力"), "MnuPrint", "印刷");
    EXPECT_EQ(sub->menuAction()->objectName(), QStringLiteral("MnuPrint"));
    // The enabled-when function is asked while the row is being added: hooked is still false, so A
    // starts disabled. B has no such function and starts enabled.
    const auto added = t.Add(sub, &window, {{"A", "a", {}, [&hooked] { return hooked; }}, {"B", "b", {}}});
    EXPECT_FALSE(added[0]->isEnabled());
    EXPECT_TRUE(added[1]->isEnabled());
    hooked = true;
    EXPECT_FALSE(added[0]->isEnabled()); // only on request
    t.UpdateEnabled();
    EXPECT_TRUE(added[0]->isEnabled());
    // An entry without enabled-when keeps what its window set.
    added[1]->setEnabled(false);
    t.UpdateEnabled();
    EXPECT_FALSE(added[1]->isEnabled());
}

TEST(MenuTable, HandlerEndsWithItsContext) {
    QMainWindow window;
    MenuTable t;
    int runs = 0;
    auto context = std::make_unique<QObject>();
    // With a single entry Add returns the action itself. The action outlives the context object,
    // so the second trigger is a valid call that must run nothing, leaving runs at 1.
    QAction* bar = t.Add(window.menuBar(), context.get(), {"MnuPlay", "再生(&P)", [&runs] { ++runs; }});
    EXPECT_EQ(bar->objectName(), QStringLiteral("MnuPlay"));
    bar->trigger();
    context.reset();
    bar->trigger();
    EXPECT_EQ(runs, 1);
}
