// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MenuTable: a window's menus written as tables of entries (caption,
// shortcut, handler, enabled-when) instead of one addAction call chain per
// window. It remembers every action and menu by its objectName, and asks
// each entry's enabled-when again on UpdateEnabled.
#include <QKeySequence>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace dm {

struct MenuEntry {
    std::string name; // the objectName (control name); none when empty
    std::string caption; // UTF-8; a separator when empty
    std::function<void()> run; // run on triggered
    std::function<bool()> enabledWhen; // always enabled when empty
    QKeySequence shortcut = {};
    bool checkable = false;
};

// A separator line between two groups of entries.
inline MenuEntry MenuSeparator() { return {}; }

// One row of a window's static menu table: the handler and enabled-when
// take the window, so the table is plain data beside the window's class.
template <class W>
struct MenuRow {
    const char* menu; // the key its menu was added or registered under
    const char* name = nullptr; // objectName; none when null
    const char* caption = nullptr; // UTF-8; a separator when null
    void (*run)(W&) = nullptr;
    bool (*enabledWhen)(const W&) = nullptr; // always enabled when null
    const char* shortcut = nullptr; // QKeySequence's portable text
    bool checkable = false;
};

class MenuTable {
public:
    // A drop-down menu at the end of bar; name is the menu's objectName.
    QMenu* AddMenu(QMenuBar* bar, const std::string& name, const std::string& caption);
    // A cascading menu at the end of parent; name is given to its menuAction,
    // the item a user clicks.
    QMenu* AddSubmenu(QMenu* parent, const std::string& name, const std::string& caption);
    // Appends the entries to menu in order; each handler runs while context
    // lives. Returns the actions in table order (nullptr for separators).
    std::vector<QAction*> Add(QMenu* menu, QObject* context, const std::vector<MenuEntry>& entries);
    // The same for an entry placed straight on a menu bar.
    QAction* Add(QMenuBar* bar, QObject* context, const MenuEntry& entry);

    // Menus built elsewhere (pop-ups, banner menus) or kept without an
    // objectName, under a key the rows name.
    QMenu* Register(const std::string& key, QMenu* menu);

    // Appends each row to the menu its key names, in table order; the
    // handlers run while window lives. Returns the actions in row order.
    template <class W>
    std::vector<QAction*> AddRows(W& window, std::span<const MenuRow<W>> rows) {
        std::vector<QAction*> added;
        added.reserve(rows.size());
        for (const MenuRow<W>& r : rows) {
            MenuEntry e;
            if (r.name)
                e.name = r.name;
            if (r.caption)
                e.caption = r.caption;
            if (r.run)
                e.run = [&window, run = r.run] { run(window); };
            if (r.enabledWhen)
                e.enabledWhen = [&window, when = r.enabledWhen] { return when(window); };
            if (r.shortcut)
                e.shortcut = QKeySequence(QString::fromLatin1(r.shortcut));
            e.checkable = r.checkable;
            added.push_back(Add(Menu(r.menu), &window, {e}).front());
        }
        return added;
    }

    // By objectName (or registered key); nullptr when there is none.
    QAction* Action(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;

    // Asks every enabled-when again (after what they depend on changed).
    void UpdateEnabled() const;

private:
    QAction* Track(QAction* a, QObject* context, const MenuEntry& entry);

    std::map<std::string, QAction*> m_actions;
    std::map<std::string, QMenu*> m_menus;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_enabledWhen;
};

} // namespace dm
