// The six pop-up menus of the menu strip and the tray menu. Entries that
// open windows not built yet stay disabled.
#include "player/ui/player_window.h"

#include "player/engine/player_engine.h"
#include "player/ui/widgets/banner_menu.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>

namespace dm {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Commands whose windows exist; the engine's word decides among these.
bool WindowAvailable(PlayerCommand c, const PlayerWindowHooks& hooks) {
    switch (c) {
    case PlayerCommand::Properties: return false;
    case PlayerCommand::PrintCassette:
    case PlayerCommand::PrintMd: return bool(hooks.openLabel);
    default: return true;
    }
}

QAction* Disabled(QMenu* menu, const char* text) {
    QAction* a = menu->addAction(U(text));
    a->setEnabled(false);
    return a;
}

} // namespace

void PlayerWindow::BuildMenus() {
    auto command = [this](QMenu* menu, const char* text, PlayerCommand c, std::function<void()> run) {
        QAction* a = menu->addAction(U(text));
        a->setObjectName(QStringLiteral("Pop%1").arg(int(c)));
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        m_commands[c] = a;
        return a;
    };
    auto engine = [this](void (PlayerEngine::*f)()) {
        return [this, f] { Engine([f](PlayerEngine& e) { (e.*f)(); }); };
    };

    PopFile = new BannerMenu(QStringLiteral("File"), this);
    QMenu* open = PopFile->addMenu(U("蔵書録を開く"));
    for (const char* t : {"邦盤のみ", "洋盤のみ", "全て", "DCDBﾛｰｶﾙを開く"}) Disabled(open, t);
    QMenu* add = PopFile->addMenu(U("蔵書の追加・修正"));
    auto editor = [this](int tag) {
        return [this, tag] {
            if (m_hooks.openEditor) m_hooks.openEditor(tag);
        };
    };
    command(add, "邦盤", PlayerCommand::NewJapanese, editor(1));
    command(add, "洋盤", PlayerCommand::NewWestern, editor(2));
    command(add, "修正", PlayerCommand::Modify, editor(3));
    command(PopFile, "このCDのﾌﾟﾛﾊﾟﾃｨを開く", PlayerCommand::Properties, [] {});
    PopFile->addSeparator();
    PopFile->addAction(U("終了"), this, &QWidget::close);

    PopPrint = new BannerMenu(QStringLiteral("Print"), this);
    auto label = [this](int kind) {
        return [this, kind] {
            if (m_hooks.openLabel) m_hooks.openLabel(kind);
        };
    };
    command(PopPrint, "ｶｾｯﾄ", PlayerCommand::PrintCassette, label(0));
    command(PopPrint, "MD", PlayerCommand::PrintMd, label(1));

    PopControl = new BannerMenu(QStringLiteral("Control"), this);
    PopControl->setObjectName(QStringLiteral("PopControl"));
    command(PopControl, "ｲｼﾞｪｸﾄ", PlayerCommand::Eject, engine(&PlayerEngine::EjectClick));
    command(PopControl, "停止", PlayerCommand::Stop, engine(&PlayerEngine::StopClick));
    command(PopControl, "再生", PlayerCommand::Play, engine(&PlayerEngine::PlayClick));
    command(PopControl, "一時停止", PlayerCommand::Pause, engine(&PlayerEngine::PauseClick));
    command(PopControl, "前の曲へ", PlayerCommand::Prev, engine(&PlayerEngine::PrevClick));
    command(PopControl, "次の曲へ", PlayerCommand::Next, engine(&PlayerEngine::NextClick));
    PopControl->addSeparator();
    command(PopControl, "ﾎﾞﾘｭｰﾑ", PlayerCommand::Volume, [this] {
        if (m_hooks.openVolume) {
            m_hooks.openVolume();
            return;
        }
        const QString mixer = QStandardPaths::findExecutable(QStringLiteral("pavucontrol"));
        if (!mixer.isEmpty()) QProcess::startDetached(mixer, {});
    });

    PopOption = new BannerMenu(QStringLiteral("Opt"), this);
    Disabled(PopOption, "ﾌﾟﾛｸﾞﾗﾑﾌﾟﾚｲﾘｽﾄ");
    Disabled(PopOption, "ｵﾌﾟｼｮﾝ");

    PopSearch = new BannerMenu(QStringLiteral("Search"), this);
    for (const char* t : {"邦盤", "洋盤", "DCDBﾛｰｶﾙ"}) Disabled(PopSearch, t);

    PopHelp = new BannerMenu(QStringLiteral("Help"), this);
    PopHelp->setObjectName(QStringLiteral("PopHelp"));
    PopHelp->addAction(U("目次"), this, &PlayerWindow::PopHelpContentsClick);
    PopHelp->addAction(U("ﾊﾞｰｼﾞｮﾝ情報"), this, &PlayerWindow::PopHelpVersionClick);
    PopHelp->addSeparator();
    PopHelp->addAction(U("ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ"), this, &PlayerWindow::PopHelpHomePageClick);
    PopHelp->addAction(U("意見･要望をﾒｰﾙする"), this, &PlayerWindow::PopHelpMailClick);

    PopTray = new BannerMenu(QStringLiteral("Menu"), this);
    PopTray->addAction(U("標準の大きさで表示する"), this, [this] { ShowFromTray(false); });
    PopTray->addAction(U("小型化で表示する"), this, [this] { ShowFromTray(true); });
    PopTray->addAction(U("終了する"), this, &QWidget::close);

    // Before the first disc: only eject and the volume are usable.
    for (const auto& [c, a] : m_commands) m_engineEnabled[c] = c == PlayerCommand::Eject || c == PlayerCommand::Volume;
    ApplyMenuStates();
}

void PlayerWindow::ApplyMenuStates() {
    for (const auto& [c, a] : m_commands) {
        const bool labelWindowOpen = m_state.windowOpen[wfLabel];
        bool on = m_engineEnabled[c] && WindowAvailable(c, m_hooks);
        if ((c == PlayerCommand::PrintCassette || c == PlayerCommand::PrintMd) && labelWindowOpen) on = false;
        a->setEnabled(on);
    }
}

} // namespace dm
