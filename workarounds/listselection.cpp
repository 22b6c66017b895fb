// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "listselection.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QModelIndexList>
#include <QMouseEvent>

namespace {

// Keeps the pointer's moves with a button held from the rows under it.
class HeldButtonMoves : public QObject
{
public:
    explicit HeldButtonMoves(QWidget *viewport) : QObject(viewport)
    {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The row was chosen when the button went down: a drag, or a click let go a few pixels into the next row,
        // keeps it, and starts no rubber band and no drag of rows.
        if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

void highlight_current_alone(QItemSelectionModel *selection)
{
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->selectedIndexes() != QModelIndexList{current})
        selection->select(current, QItemSelectionModel::ClearAndSelect);
}

} // namespace

void keep_highlight_on_current_row(QAbstractItemView *view)
{
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    new HeldButtonMoves(view->viewport());
    QItemSelectionModel *selection = view->selectionModel();
    // Toolkit workaround (Qt 6.4, seen also in 5.15): a Ctrl+click or Ctrl+Space on the current row and a click
    // below the last row take the highlight off it, and on Qt 6 the button pressed on the current row and let go
    // over another highlights that one. So the highlight is put back as it changes, and follows the current row
    // wherever that goes. Guarded by
    // test_list_selection::thePressedRowIsHighlightedCurrentAndShownWhateverThePointerDoes.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, [selection] {
        highlight_current_alone(selection);
    });
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view, [selection] {
        highlight_current_alone(selection);
    });
}
