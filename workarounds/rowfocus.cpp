// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "rowfocus.h"

#include <QAccessible>
#include <QEvent>
#include <QListView>

namespace {

class RowFocus : public QObject
{
public:
    explicit RowFocus(QListView *list) : QObject(list), list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The toolkit tells of the list's own focus once the list has taken
        // it, after this event: the row is told after that.
        if (watched == list && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &RowFocus::tell_row, Qt::QueuedConnection);
        return false;
    }

private:
    // Toolkit workaround (Qt 6.4): a list that takes the focus tells assistive technology of the list alone, and
    // of its current row only when that changes. Guarded by orca_transcript.py's steps back into the list.
    void tell_row()
    {
        const QModelIndex current = list->currentIndex();
        if (!list->hasFocus() || !current.isValid())
            return;
        // The list shows every row, one to a line: the row's number is its
        // place among the list's accessible children.
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QListView *list;
};

} // namespace

void tell_current_row_with_focus(QListView *list)
{
    new RowFocus(list);
}
