// SPDX-License-Identifier: GPL-3.0-or-later
// The six pop-up menus of the menu strip and the tray menu. Entries that
// open windows not built yet stay disabled.
#include "player/ui/player_window.h"

#include "desktop/ui/menu_table.h"
#include "player/engine/player_engine.h"
#include "player/ui/widgets/banner_menu.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <iterator>
#include <string>
#include <utility>

namespace dm {
namespace {

// The engine's commands are named after their number.
constexpr const char* kCommandNames[] = {"Pop0", "Pop1", "Pop2", "Pop3",  "Pop4",  "Pop5", "Pop6",
                                         "Pop7", "Pop8", "Pop9", "Pop10", "Pop11", "Pop12"};
// The names are looked up by a command's number: 13 names, Pop0 to Pop12, need Volume to be 12. A
// command added before Volume without a name stops the build here; one added after Volume would
// not be noticed, so Volume has to stay last.
static_assert(std::size(kCommandNames) == std::size_t(PlayerCommand::Volume) + 1);
// The number is the index, with no range check: Volume, number 12, gives "Pop12". The same text
// names the menu entry, which is how BuildMenus finds the entry's action again.
constexpr const char* Name(PlayerCommand c) { return kCommandNames[std::size_t(c)]; }

} // namespace

// Commands whose windows are wired; the engine's word decides among these.
bool PlayerWindow::WindowAvailable(PlayerCommand c) const {
    // These three open a window through a signal of this class, so they are usable only once
    // something is connected to it. The other commands are left to the engine's word alone.
    switch (c) {
    case PlayerCommand::Properties: return Wired(&PlayerWindow::propertiesRequested);
    case PlayerCommand::PrintCassette:
    case PlayerCommand::PrintMd: return Wired(&PlayerWindow::labelRequested);
    default: return true;
    }
}

// The disc has music, and neither a thumbnail recording nor a rip reads it.
bool PlayerWindow::RipAvailable() const {
    const PlayerState& p = m_state.player;
    // HasAudio() looks at toc only when there is a disc, because the tests run from left to right.
    // A rip window that is already open also turns the entry off, so a second one cannot be asked
    // for here.
    return Wired(&PlayerWindow::ripRequested) && p.HasDisc() && HasAudio(p.toc) && p.playMode != PlayMode::Thumb &&
        !m_state.windowOpen[wfRip];
}

using PlayerRow = MenuRow<PlayerWindow>;

// The six pop-up menus and the tray menu. Entries named after an engine
// command are enabled by the engine; those that open another window, while
// that window's request is wired (both in ApplyMenuStates).
const PlayerRow PlayerWindow::kMenuRows[] = {
    {"open", "PopOpenJ", "邦盤のみ", [](auto& w) { emit w.collectionListRequested(1); },
     [](const auto& w) { return w.Wired(&PlayerWindow::collectionListRequested); }},
    {"open", "PopOpenW", "洋盤のみ", [](auto& w) { emit w.collectionListRequested(2); },
     [](const auto& w) { return w.Wired(&PlayerWindow::collectionListRequested); }},
    {"open", "PopOpenA", "全て", [](auto& w) { emit w.collectionListRequested(3); },
     [](const auto& w) { return w.Wired(&PlayerWindow::collectionListRequested); }},
    {"open", "PopDcdb", "DCDBﾛｰｶﾙを開く", [](auto& w) { emit w.collectionListRequested(4); },
     [](const auto& w) { return w.Wired(&PlayerWindow::collectionListRequested); }},
    {"add", Name(PlayerCommand::NewJapanese), "邦盤", [](auto& w) { emit w.editorRequested(1); }},
    {"add", Name(PlayerCommand::NewWestern), "洋盤", [](auto& w) { emit w.editorRequested(2); }},
    {"add", Name(PlayerCommand::Modify), "修正", [](auto& w) { emit w.editorRequested(3); }},
    {"PopFile", Name(PlayerCommand::Properties), "このCDのﾌﾟﾛﾊﾟﾃｨを開く",
     [](auto& w) { emit w.propertiesRequested(); }},
    {"PopFile", "PopRip", "このＣＤをＦＬＡＣで保存", [](auto& w) { emit w.ripRequested(); },
     [](const auto& w) { return w.RipAvailable(); }},
    {"PopFile"},
    {"PopFile", nullptr, "終了", [](auto& w) { w.close(); }},
    {"PopPrint", Name(PlayerCommand::PrintCassette), "ｶｾｯﾄ", [](auto& w) { emit w.labelRequested(0); }},
    {"PopPrint", Name(PlayerCommand::PrintMd), "MD", [](auto& w) { emit w.labelRequested(1); }},
    {"PopControl", Name(PlayerCommand::Eject), "ｲｼﾞｪｸﾄ",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.EjectClick(); }); }},
    {"PopControl", Name(PlayerCommand::Stop), "停止",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.StopClick(); }); }},
    {"PopControl", Name(PlayerCommand::Play), "再生",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.PlayClick(); }); }},
    {"PopControl", Name(PlayerCommand::Pause), "一時停止",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.PauseClick(); }); }},
    {"PopControl", Name(PlayerCommand::Prev), "前の曲へ",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.PrevClick(); }); }},
    {"PopControl", Name(PlayerCommand::Next), "次の曲へ",
     [](auto& w) { w.Engine([](PlayerEngine& e) { e.NextClick(); }); }},
    {"PopControl"},
    {"PopControl", Name(PlayerCommand::Volume), "ﾎﾞﾘｭｰﾑ", [](auto& w) { w.PopVolumeClick(); }},
    {"PopOption", "PopProgram", "ﾌﾟﾛｸﾞﾗﾑﾌﾟﾚｲﾘｽﾄ", [](auto& w) { emit w.programEditorRequested(); },
     [](const auto& w) { return w.Wired(&PlayerWindow::programEditorRequested); }},
    {"PopOption", "PopOptions", "ｵﾌﾟｼｮﾝ", [](auto& w) { emit w.optionsRequested(); },
     [](const auto& w) { return w.Wired(&PlayerWindow::optionsRequested); }},
    {"PopSearch", "PopFJ", "邦盤", [](auto& w) { emit w.searchRequested(1); },
     [](const auto& w) { return w.Wired(&PlayerWindow::searchRequested); }},
    {"PopSearch", "PopFW", "洋盤", [](auto& w) { emit w.searchRequested(2); },
     [](const auto& w) { return w.Wired(&PlayerWindow::searchRequested); }},
    {"PopSearch", "PopFK", "DCDBﾛｰｶﾙ", [](auto& w) { emit w.searchRequested(3); },
     [](const auto& w) { return w.Wired(&PlayerWindow::searchRequested); }},
    {"PopHelp", nullptr, "目次", [](auto& w) { w.PopHelpContentsClick(); }},
    {"PopHelp", nullptr, "ﾊﾞｰｼﾞｮﾝ情報", [](auto& w) { w.PopHelpVersionClick(); }},
    {"PopHelp"},
    {"PopHelp", nullptr, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ", [](auto& w) { w.PopHelpHomePageClick(); }},
    {"PopHelp", nullptr, "意見･要望をﾒｰﾙする", [](auto& w) { w.PopHelpMailClick(); }},
    {"PopTray", nullptr, "標準の大きさで表示する", [](auto& w) { w.ShowFromTray(false); }},
    {"PopTray", nullptr, "小型化で表示する", [](auto& w) { w.ShowFromTray(true); }},
    {"PopTray", nullptr, "終了する", [](auto& w) { w.close(); }},
};

// The order matters. The menus and submenus are registered under their names first, AddRows then
// takes the rows of kMenuRows, whose first column holds those names, and only after that can the
// commands' actions be fetched and their states set.
void PlayerWindow::BuildMenus() {
    MenuTable& t = m_menuTable;
    // menu is a reference to the member pointer, so each call sets m_fileMenu or one of the
    // others. The window is the parent and deletes the menus with itself; one name serves as
    // object name and as the table's key.
    const auto banner = [this, &t](BannerMenu*& menu, const char* text, const char* name) {
        menu = new BannerMenu(QString::fromLatin1(text), this);
        menu->setObjectName(QString::fromLatin1(name));
        t.Register(name, menu);
    };
    banner(m_fileMenu, "File", "PopFile");
    // The two submenus have to be registered before AddRows runs, since the first rows of the
    // table ask for them by the names open and add.
    t.Register("open", t.AddSubmenu(m_fileMenu, {}, "蔵書録を開く"));
    t.Register("add", t.AddSubmenu(m_fileMenu, {}, "蔵書の追加・修正"));
    banner(m_printMenu, "Print", "PopPrint");
    banner(m_controlMenu, "Control", "PopControl");
    banner(m_optionMenu, "Opt", "PopOption");
    banner(m_searchMenu, "Search", "PopSearch");
    banner(m_helpMenu, "Help", "PopHelp");
    banner(m_trayMenu, "Menu", "PopTray");
    t.AddRows<PlayerWindow>(*this, kMenuRows);
    // The disc and the play mode change between ticks: asked again on opening.
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { m_menuTable.UpdateEnabled(); });

    // Before the first disc: only eject and the volume are usable.
    for (std::size_t i = 0; i < std::size(kCommandNames); ++i) {
        const auto c = PlayerCommand(i);
        // Every command needs a row in kMenuRows that carries its name: the action found here is
        // kept in m_commands, and ApplyMenuStates uses the pointer without a test.
        m_commands[c] = t.Action(kCommandNames[i]);
        m_engineEnabled[c] = c == PlayerCommand::Eject || c == PlayerCommand::Volume;
    }
    ApplyMenuStates();
}

void PlayerWindow::ApplyMenuStates() {
    // Walks the commands fetched by BuildMenus; before that there are none and the loop does
    // nothing.
    for (const auto& [c, a] : m_commands) {
        const bool labelWindowOpen = m_state.windowOpen[wfLabel];
        // m_engineEnabled keeps the engine's word and is not overwritten here, so nothing is lost
        // while an entry is off for another reason. Example: the engine allows PrintMd and
        // labelRequested has a receiver, but a label window is open, so the entry is off; once
        // windowOpen[wfLabel] is false, the next call turns it on again.
        bool on = m_engineEnabled[c] && WindowAvailable(c);
        if ((c == PlayerCommand::PrintCassette || c == PlayerCommand::PrintMd) && labelWindowOpen)
            on = false;
        a->setEnabled(on);
    }
    // The entries that are not engine commands have their own conditions in kMenuRows, tested
    // here.
    m_menuTable.UpdateEnabled();
}

} // namespace dm
