// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A track list of the playlist editor that drags its rows under a format
// of its own and reports drops with the row they fall before, so the
// dialog's ProgramList decides what a drop does.
#include <QTreeWidget>

#include <functional>

namespace dm {

class ProgramEditorDragList : public QTreeWidget {
    Q_OBJECT
public:
    // Formats of the two lists' drags; the data is the dragged row (0-based).
    static const char* const kSourceFormat;
    static const char* const kProgramFormat;

    ProgramEditorDragList(const char* format, QWidget* parent);
    // Whether a drop of this format is welcome now (the program list refuses
    // source rows when it is full). Without it, nothing is dropped here.
    void SetDropFilter(std::function<bool(const QString& format)> accepts);

signals:
    // `row` of the list of `format` dropped before row `before` (0-based;
    // topLevelItemCount() for after the last row).
    void rowDropped(const QString& format, int row, int before);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString Accepted(const QMimeData* mime) const;

    QString m_format;
    std::function<bool(const QString&)> m_accepts;
};

} // namespace dm
