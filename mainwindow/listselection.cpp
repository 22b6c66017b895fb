// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "listselection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

// Reselects the current row through the selection model the view has at this call, so the view's
// model must be set first.
void keep_current_row_selected(QAbstractItemView *view)
{
    QItemSelectionModel *selection = view->selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, [selection] {
        const QModelIndex current = selection->currentIndex();
        // The select() below comes back here through the same signal; the row is selected by then,
        // which ends it.
        if (current.isValid() && !selection->isSelected(current))
            selection->select(current, QItemSelectionModel::ClearAndSelect);
    });
}
