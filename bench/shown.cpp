// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Reads what the window's widgets show and works out the calls that make them show something else.
#include "shown.h"
#include "qtcompat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <utility>

namespace bench {

namespace {

using Kind = Shown::Kind;

// A row as the list shows it: its text and the size it keeps.
QVariantList rows_of(const QListWidget *list)
{
    QVariantList rows;
    // The inner list is wrapped in a QVariant because append() with a bare QVariantList would join
    // its elements onto the outer list, leaving text and size as separate entries instead of one
    // entry per row.
    for (int row = 0; row < list->count(); ++row)
        rows.append(QVariant(QVariantList{list->item(row)->text(), list->item(row)->sizeHint()}));
    return rows;
}

// Rebuilds an item from the {text, size hint} pair that rows_of() stores. The item belongs to no
// list yet, so the caller must hand it to one, which then owns it.
QListWidgetItem *row_item(const QVariant &row)
{
    const QVariantList parts = row.toList();
    auto *item = new QListWidgetItem(parts.value(0).toString());
    item->setSizeHint(parts.value(1).toSize());
    return item;
}

// The calls that change the list's rows from `from` to `to`: one row added,
// one taken away, or rows whose text changed. Signals are blocked, so that
// the window's slots stay out of it.
std::vector<Call> row_calls(QListWidget *list, const QVariantList &from, const QVariantList &to)
{
    std::vector<Call> calls;
    const qsizetype common = std::min(from.size(), to.size());
    // Index of the first row that differs, or the shorter length if one list begins with the whole
    // of the other. From {A, B} to {A, X, B} it is 1, so X goes in at row 1; from {A, B} to {A, B,
    // C} it is 2, so C is appended.
    qsizetype first = 0;
    while (first < common && from[first] == to[first])
        ++first;
    if (to.size() == from.size() + 1) {
        calls.emplace_back([list, first, row = to[first]] {
            // This holds back the signals of the list widget itself. Its model is a separate
            // object and still tells the view about the new row, so the list is laid out and
            // repainted as usual.
            const QSignalBlocker blocker(list);
            list->insertItem(int(first), row_item(row));
        });
    } else if (to.size() + 1 == from.size()) {
        // From {A, B, C} to {A, C} the first difference is at 1, so B goes. The remaining rows are
        // taken to be equal, as they are when one row is added.
        calls.emplace_back([list, first] {
            const QSignalBlocker blocker(list);
            // takeItem() gives up ownership of the item, so it has to be deleted here or it would
            // leak.
            delete list->takeItem(int(first));
        });
    } else if (to.size() == from.size()) {
        for (qsizetype row = first; row < to.size(); ++row) {
            if (from[row] == to[row])
                continue;
            // One call per changed row: {A, B, C} to {A, X, C} gives a single call for row 1. The
            // indexes stay valid because this branch neither adds nor removes rows. Equal lists
            // give no calls.
            calls.emplace_back([list, row, parts = to[row].toList()] {
                const QSignalBlocker blocker(list);
                list->item(int(row))->setData(Qt::DisplayRole, parts.value(0));
                list->item(int(row))->setSizeHint(parts.value(1).toSize());
            });
        }
    } else {
        // Sizes that differ by more than one, such as 3 rows against 100, are handled by emptying
        // the list and filling it again.
        calls.emplace_back([list, to] {
            const QSignalBlocker blocker(list);
            list->clear();
            for (const QVariant &row : to)
                list->addItem(row_item(row));
        });
    }
    return calls;
}

// Pairs the current row with whether it is selected, so a change of either counts as a difference.
// With no current item the pair is {-1, false}.
QVariant current_row_of(const QListWidget *list)
{
    const QListWidgetItem *current = list->currentItem();
    return QVariantList{list->currentRow(), current && current->isSelected()};
}

// Turns one fact into a call that sets it. The static casts rely on capture() having recorded a
// kind only for widgets of the matching class. The calls keep plain widget pointers and their own
// copies of the values, so the widgets must outlive them, but the Shown need not.
Call call_for(const Shown::Fact &fact)
{
    QWidget *widget = fact.widget;
    const QVariant value = fact.value;
    switch (fact.kind) {
    case Kind::Text:
        if (auto *label = qobject_cast<QLabel *>(widget))
            return [label, value] {
                label->setText(value.toString());
            };
        // capture() records Text for labels and line edits alone, so what is not a label is a line
        // edit.
        return [edit = static_cast<QLineEdit *>(widget), value] {
            const QSignalBlocker blocker(edit);
            edit->setText(value.toString());
        };
    case Kind::Checked:
        return [button = static_cast<QAbstractButton *>(widget), value] {
            const QSignalBlocker blocker(button);
            button->setChecked(value.toBool());
        };
    case Kind::Value:
        return [box = static_cast<QSpinBox *>(widget), value] {
            const QSignalBlocker blocker(box);
            box->setValue(value.toInt());
        };
    case Kind::Date:
        return [edit = static_cast<QDateEdit *>(widget), value] {
            const QSignalBlocker blocker(edit);
            edit->setDate(value.toDate());
        };
    case Kind::Contacts:
        return [browser = static_cast<QTextBrowser *>(widget), value] {
            const QSignalBlocker blocker(browser);
            browser->setPlainText(value.toString());
        };
    case Kind::CurrentRow:
        return [list = static_cast<QListWidget *>(widget), value] {
            const QSignalBlocker blocker(list);
            list->setCurrentRow(value.toList().value(0).toInt());
        };
    case Kind::Enabled:
        return [widget, value] {
            widget->setEnabled(value.toBool());
        };
    case Kind::Hidden:
        return [widget, value] {
            widget->setHidden(value.toBool());
        };
    case Kind::Page:
        return [stack = static_cast<QStackedWidget *>(widget), value] {
            stack->setCurrentIndex(value.toInt());
        };
    case Kind::Focus:
        // The pointer was stored as a QObject made from a QWidget, which makes the cast back
        // valid. It is null if nothing had the focus, and then the call does nothing.
        return [focus = static_cast<QWidget *>(value.value<QObject *>())] {
            if (focus)
                focus->setFocus(Qt::OtherFocusReason);
        };
    case Kind::Selection:
        return [edit = static_cast<QLineEdit *>(widget), value] {
            const QVariantList parts = value.toList();
            // The parts are start, length and cursor position. Without a selection the start is
            // -1, so {-1, 0, 4} just puts the cursor at 4.
            if (parts.value(1).toInt() > 0)
                edit->setSelection(parts.value(0).toInt(), parts.value(1).toInt());
            else
                edit->setCursorPosition(parts.value(2).toInt());
        };
    // Rows may need several calls or none, so calls_from() sends them to row_calls() and never
    // here.
    case Kind::Rows:
        break;
    }
    return [] {};
}

} // namespace

// The order in which facts are added is the order in which calls_from() later emits its calls, so
// the separate passes over the same widgets must not be merged or swapped.
Shown Shown::capture(QWidget *window)
{
    Shown shown;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    const auto add = [&shown](QWidget *widget, Kind kind, QVariant value) {
        shown.facts.push_back({widget, kind, std::move(value)});
    };
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, Kind::Text, label->text());
        // A spin box's own field follows its value.
        if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !qobject_cast<QAbstractSpinBox *>(edit->parent()))
            add(edit, Kind::Text, edit->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            add(button, Kind::Checked, button->isChecked());
        if (auto *box = qobject_cast<QSpinBox *>(widget))
            add(box, Kind::Value, box->value());
        if (auto *date = qobject_cast<QDateEdit *>(widget))
            add(date, Kind::Date, date->date());
        // The raw text keeps no-break spaces and separator characters as the document stores them,
        // where toPlainText() would replace them.
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            add(browser, Kind::Contacts, browser->document()->toRawText());
        if (auto *list = qobject_cast<QListWidget *>(widget))
            add(list, Kind::Rows, rows_of(list));
    }
    // A separate pass after all rows are recorded: a current row can be set only once the row
    // exists, and calls_from() must have seen the row changes first.
    for (QWidget *widget : widgets) {
        if (auto *list = qobject_cast<QListWidget *>(widget))
            add(list, Kind::CurrentRow, current_row_of(list));
    }
    // Records whether the widget itself was disabled. isEnabled() is also false under a disabled
    // parent, and replaying that would disable the child in its own right, so it would stay off
    // when the parent came back.
    for (QWidget *widget : widgets)
        add(widget, Kind::Enabled, !widget->testAttribute(Qt::WA_ForceDisabled));
    for (QWidget *widget : widgets) {
        // isHidden() tells of the button's own state; a button on a page that is not current is
        // invisible without being hidden.
        if (qobject_cast<QAbstractButton *>(widget))
            add(widget, Kind::Hidden, widget->isHidden());
    }
    for (QWidget *widget : widgets) {
        if (auto *stack = qobject_cast<QStackedWidget *>(widget))
            add(stack, Kind::Page, stack->currentIndex());
    }
    // Focus follows the enabled states and pages because a disabled widget cannot take it. It is
    // filed under the window, so two captures of one window compare under the same key whichever
    // widget had it.
    QWidget *focus = QApplication::focusWidget();
    add(window, Kind::Focus, QVariant::fromValue(static_cast<QObject *>(focus)));
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        add(edit, Kind::Selection,
            QVariantList{edit->selectionStart(), edit->selectionLength(), edit->cursorPosition()});
    return shown;
}

// Gives an invalid QVariant if the widget has no fact of this kind.
QVariant Shown::value(const QWidget *widget, Kind kind) const
{
    for (const Fact &fact : facts) {
        if (fact.widget == widget && fact.kind == kind)
            return fact.value;
    }
    return {};
}

// Changes an existing fact and adds none: for a widget and kind that were not captured it has no
// effect.
void Shown::set(const QWidget *widget, Kind kind, const QVariant &value)
{
    for (Fact &fact : facts) {
        if (fact.widget == widget && fact.kind == kind)
            fact.value = value;
    }
}

std::vector<Call> Shown::calls_from(const Shown &from, const Shown &to, const std::vector<Kind> &skip)
{
    // Points into the values of `from` to avoid copying them; the pointers are used only within
    // this function and do not reach the returned calls.
    std::map<std::pair<QWidget *, Kind>, const QVariant *> before;
    for (const Fact &fact : from.facts)
        before[{fact.widget, fact.kind}] = &fact.value;
    std::vector<Call> calls;
    bool rows_changed = false;
    for (const Fact &fact : to.facts) {
        if (std::find(skip.cbegin(), skip.cend(), fact.kind) != skip.cend())
            continue;
        const auto found = before.find({fact.widget, fact.kind});
        // A fact missing from `from` counts as changed. One that is only in `from` gives no call,
        // since the loop goes over `to`.
        const bool same = found != before.end() && *found->second == fact.value;
        if (fact.kind == Kind::Rows) {
            if (!same) {
                // A list unknown to `from` is taken as empty, so one wanted row is inserted and
                // several go through the clear and refill.
                const QVariantList from_rows = found == before.end() ? QVariantList() : found->second->toList();
                for (Call &call : row_calls(static_cast<QListWidget *>(fact.widget), from_rows, fact.value.toList()))
                    calls.push_back(std::move(call));
                rows_changed = true;
            }
            continue;
        }
        // After rows come and go the list has moved its current row itself,
        // and it must be set as it is to be.
        if (same && !(fact.kind == Kind::CurrentRow && rows_changed))
            continue;
        // A radio button goes off when another of its group comes on.
        if (fact.kind == Kind::Checked && !fact.value.toBool() &&
            static_cast<QAbstractButton *>(fact.widget)->autoExclusive())
            continue;
        calls.push_back(call_for(fact));
    }
    return calls;
}

// Runs the calls in the order given, which matters because later ones build on earlier ones, as a
// current row does on its rows.
void run(const std::vector<Call> &calls)
{
    for (const Call &call : calls)
        call();
}

} // namespace bench
