// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/menu_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dm {

namespace {

// Turns entry tables into Qt menus and menu-bar items and remembers what it made. Both Add
// overloads create a QAction and hand it to Track, which applies the entry's settings and files
// the action by name and by enabled condition. Later lookups by name and UpdateEnabled read only
// what was filed there. The maps and the condition list hold plain pointers, while Qt's parent
// objects own most of what they point to, so a menu or action must not be destroyed while the
// table is still used.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

QMenu* MenuTable::AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption) {
    QMenu* m = bar->addMenu(Text(caption));
    if (!name.empty()) {
        m->setObjectName(Text(name));
        m_menus[name] = m;
    }
    return m;
}

QMenu* MenuTable::AddSubmenu(QMenu* parent, const std::string& name, const std::string& caption) {
    QMenu* m = parent->addMenu(Text(caption));
    if (!name.empty()) {
        // The name sits on the menuAction, so a findChild for a QMenu of this name misses the
        // submenu, while Menu(name) finds it through the map.
        m->menuAction()->setObjectName(Text(name));
        m_menus[name] = m;
    }
    return m;
}

std::vector<QAction*> MenuTable::Add(QMenu* menu, QObject* context, const std::vector<MenuEntry>& entries) {
    Q_ASSERT(menu);
    std::vector<QAction*> added;
    added.reserve(entries.size());
    for (const MenuEntry& e : entries) {
        if (e.caption.empty()) {
            menu->addSeparator();
            // The null keeps result[i] in step with entries[i], and gives AddRows, which takes
            // front() of a one-entry call, an element even for a separator.
            added.push_back(nullptr);
            continue;
        }
        added.push_back(Track(menu->addAction(Text(e.caption)), context, e));
    }
    return added;
}

QAction* MenuTable::Add(QMenuBar* bar, QObject* context, const MenuEntry& entry) {
    return Track(bar->addAction(Text(entry.caption)), context, entry);
}

QAction* MenuTable::Track(QAction* a, QObject* context, const MenuEntry& e) {
    if (!e.name.empty()) {
        a->setObjectName(Text(e.name));
        // A repeated name makes lookups return the newest action; the earlier one stays in its
        // menu and keeps its own handler and condition.
        m_actions[e.name] = a;
    }
    if (!e.shortcut.isEmpty())
        a->setShortcut(e.shortcut);
    a->setCheckable(e.checkable);
    // The handler is copied into the connection, so the entry may be gone once Add returns.
    if (e.run)
        QObject::connect(a, &QAction::triggered, context, [run = e.run] { run(); });
    if (e.enabledWhen) {
        a->setEnabled(e.enabledWhen());
        // Unlike the handler, the condition is not tied to context: whatever it refers to must
        // live for as long as UpdateEnabled may be called.
        m_enabledWhen.emplace_back(a, e.enabledWhen);
    }
    return a;
}

QMenu* MenuTable::Register(const std::string& key, QMenu* menu) {
    m_menus[key] = menu;
    return menu;
}

QAction* MenuTable::Action(const std::string& name) const {
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* MenuTable::Menu(const std::string& name) const {
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

void MenuTable::UpdateEnabled() const {
    for (const auto& [a, when] : m_enabledWhen)
        a->setEnabled(when());
}

} // namespace dm
