// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multiple-match chooser "[ＣＤ検索結果]": several albums answer the
// query and the user picks the one to store. Modal and on top.
#include "online/format/match_chooser.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dm {

class MessageBox;

class MatchChooserDialog : public QDialog {
    Q_OBJECT
public:
    MatchChooserDialog(MessageBox& messages, QWidget* parent = nullptr);

    // Rows in the server's order: title, artist, category name, DiscID.
    void SetRows(const std::vector<QueryMatch>& rows);
    // The confirmed row after exec(); nullopt when cancelled.
    std::optional<std::size_t> ChosenRow() const { return m_chosen; }
    // The DiscID column of the chosen row read as hexadecimal; 0 without one.
    uint32_t FoundDiscID() const;
    // ChooserDone: set when the chooser closed, either way.
    bool ChooserDone = false;

public slots:
    void BBtnCdSelectClick();
    void BBtnCdCancelClick();

protected:
    void reject() override; // Escape and the close box cancel

private:
    // Widgets; each has its spec name as objectName.
    QLabel* m_guideLabel = nullptr;
    QTreeWidget* m_matchList = nullptr;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    MessageBox& m_messages;
    std::optional<std::size_t> m_chosen;
};

// The chooser the CDDB client calls: a fresh MatchChooserDialog for every list,
// released afterwards.
class ResultChooser final : public MatchChooser {
public:
    ResultChooser(MessageBox& messages, QWidget* parent = nullptr) : m_messages(messages), m_parent(parent) {}
    std::optional<std::size_t> Choose(const std::vector<QueryMatch>& rows) override;
    void SetParent(QWidget* parent) { m_parent = parent; }
    // The program is closing: an open chooser closes as cancelled, and no
    // other one opens.
    void Cancel();
    // Called with the chooser before it is shown (tests answer it).
    std::function<void(MatchChooserDialog&)> onShow;

private:
    MessageBox& m_messages;
    QPointer<QWidget> m_parent;
    QPointer<MatchChooserDialog> m_open;
    bool m_cancelled = false;
};

} // namespace dm
