// SPDX-License-Identifier: GPL-3.0-or-later
// The six pop-up menus of the menu strip and the tray menu. Entries that
// open windows not built yet stay disabled.
#include "player/ui/player_window.h"

#include "player/engine/player_engine.h"
#include "player/ui/widgets/banner_menu.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace dm {
namespace {


// Commands whose windows exist; the engine's word decides among these.
bool WindowAvailable(PlayerCommand c, const PlayerWindowHooks& hooks) {
    switch (c) {
    case PlayerCommand::Properties: return bool(hooks.openProperties);
    case PlayerCommand::PrintCassette:
    case PlayerCommand::PrintMd: return bool(hooks.openLabel);
    default: return true;
    }
}

} // namespace

void PlayerWindow::BuildMenus() {
    auto command = [this](QMenu* menu, const char* text, PlayerCommand c, std::function<void()> run) {
        QAction* a = menu->addAction(Ui(text));
        a->setObjectName(QStringLiteral("Pop%1").arg(int(c)));
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        m_commands[c] = a;
        return a;
    };
    auto engine = [this](void (PlayerEngine::*f)()) {
        return [this, f] { Engine([f](PlayerEngine& e) { (e.*f)(); }); };
    };

    m_fileMenu = new BannerMenu(QStringLiteral("File"), this);
    m_fileMenu->setObjectName(QStringLiteral("PopFile"));
    QMenu* open = m_fileMenu->addMenu(Ui("蔵書録を開く"));
    const std::pair<const char*, const char*> kinds[] = {
        {"PopOpenJ", "邦盤のみ"}, {"PopOpenW", "洋盤のみ"}, {"PopOpenA", "全て"}, {"PopDcdb", "DCDBﾛｰｶﾙを開く"}};
    for (int kind = 1; kind <= 4; ++kind) {
        QAction* a = open->addAction(Ui(kinds[kind - 1].second));
        a->setObjectName(QString::fromLatin1(kinds[kind - 1].first));
        a->setEnabled(bool(m_hooks.openCollectionList));
        connect(a, &QAction::triggered, this, [this, kind] {
            if (m_hooks.openCollectionList)
                m_hooks.openCollectionList(kind);
        });
    }
    QMenu* add = m_fileMenu->addMenu(Ui("蔵書の追加・修正"));
    auto editor = [this](int tag) {
        return [this, tag] {
            if (m_hooks.openEditor)
                m_hooks.openEditor(tag);
        };
    };
    command(add, "邦盤", PlayerCommand::NewJapanese, editor(1));
    command(add, "洋盤", PlayerCommand::NewWestern, editor(2));
    command(add, "修正", PlayerCommand::Modify, editor(3));
    command(m_fileMenu, "このCDのﾌﾟﾛﾊﾟﾃｨを開く", PlayerCommand::Properties, [this] {
        if (m_hooks.openProperties)
            m_hooks.openProperties();
    });
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Ui("終了"), this, &QWidget::close);

    m_printMenu = new BannerMenu(QStringLiteral("Print"), this);
    m_printMenu->setObjectName(QStringLiteral("PopPrint"));
    auto label = [this](int kind) {
        return [this, kind] {
            if (m_hooks.openLabel)
                m_hooks.openLabel(kind);
        };
    };
    command(m_printMenu, "ｶｾｯﾄ", PlayerCommand::PrintCassette, label(0));
    command(m_printMenu, "MD", PlayerCommand::PrintMd, label(1));

    m_controlMenu = new BannerMenu(QStringLiteral("Control"), this);
    m_controlMenu->setObjectName(QStringLiteral("PopControl"));
    command(m_controlMenu, "ｲｼﾞｪｸﾄ", PlayerCommand::Eject, engine(&PlayerEngine::EjectClick));
    command(m_controlMenu, "停止", PlayerCommand::Stop, engine(&PlayerEngine::StopClick));
    command(m_controlMenu, "再生", PlayerCommand::Play, engine(&PlayerEngine::PlayClick));
    command(m_controlMenu, "一時停止", PlayerCommand::Pause, engine(&PlayerEngine::PauseClick));
    command(m_controlMenu, "前の曲へ", PlayerCommand::Prev, engine(&PlayerEngine::PrevClick));
    command(m_controlMenu, "次の曲へ", PlayerCommand::Next, engine(&PlayerEngine::NextClick));
    m_controlMenu->addSeparator();
    command(m_controlMenu, "ﾎﾞﾘｭｰﾑ", PlayerCommand::Volume, [this] { PopVolumeClick(); });

    m_optionMenu = new BannerMenu(QStringLiteral("Opt"), this);
    m_optionMenu->setObjectName(QStringLiteral("PopOption"));
    QAction* program = m_optionMenu->addAction(Ui("ﾌﾟﾛｸﾞﾗﾑﾌﾟﾚｲﾘｽﾄ"));
    program->setObjectName(QStringLiteral("PopProgram"));
    program->setEnabled(bool(m_hooks.openProgramEditor));
    connect(program, &QAction::triggered, this, [this] {
        if (m_hooks.openProgramEditor)
            m_hooks.openProgramEditor();
    });
    QAction* options = m_optionMenu->addAction(Ui("ｵﾌﾟｼｮﾝ"));
    options->setObjectName(QStringLiteral("PopOptions"));
    options->setEnabled(bool(m_hooks.openOptions));
    connect(options, &QAction::triggered, this, [this] {
        if (m_hooks.openOptions)
            m_hooks.openOptions();
    });

    m_searchMenu = new BannerMenu(QStringLiteral("Search"), this);
    m_searchMenu->setObjectName(QStringLiteral("PopSearch"));
    const std::pair<const char*, const char*> finds[] = {{"PopFJ", "邦盤"}, {"PopFW", "洋盤"}, {"PopFK", "DCDBﾛｰｶﾙ"}};
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* a = m_searchMenu->addAction(Ui(finds[tag - 1].second));
        a->setObjectName(QString::fromLatin1(finds[tag - 1].first));
        a->setEnabled(bool(m_hooks.openSearch));
        connect(a, &QAction::triggered, this, [this, tag] {
            if (m_hooks.openSearch)
                m_hooks.openSearch(tag);
        });
    }

    m_helpMenu = new BannerMenu(QStringLiteral("Help"), this);
    m_helpMenu->setObjectName(QStringLiteral("PopHelp"));
    m_helpMenu->addAction(Ui("目次"), this, &PlayerWindow::PopHelpContentsClick);
    m_helpMenu->addAction(Ui("ﾊﾞｰｼﾞｮﾝ情報"), this, &PlayerWindow::PopHelpVersionClick);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(Ui("ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ"), this, &PlayerWindow::PopHelpHomePageClick);
    m_helpMenu->addAction(Ui("意見･要望をﾒｰﾙする"), this, &PlayerWindow::PopHelpMailClick);

    m_trayMenu = new BannerMenu(QStringLiteral("Menu"), this);
    m_trayMenu->setObjectName(QStringLiteral("PopTray"));
    m_trayMenu->addAction(Ui("標準の大きさで表示する"), this, [this] { ShowFromTray(false); });
    m_trayMenu->addAction(Ui("小型化で表示する"), this, [this] { ShowFromTray(true); });
    m_trayMenu->addAction(Ui("終了する"), this, &QWidget::close);

    // Before the first disc: only eject and the volume are usable.
    for (const auto& [c, a] : m_commands)
        m_engineEnabled[c] = c == PlayerCommand::Eject || c == PlayerCommand::Volume;
    ApplyMenuStates();
}

void PlayerWindow::ApplyMenuStates() {
    for (const auto& [c, a] : m_commands) {
        const bool labelWindowOpen = m_state.windowOpen[wfLabel];
        bool on = m_engineEnabled[c] && WindowAvailable(c, m_hooks);
        if ((c == PlayerCommand::PrintCassette || c == PlayerCommand::PrintMd) && labelWindowOpen)
            on = false;
        a->setEnabled(on);
    }
}

} // namespace dm
