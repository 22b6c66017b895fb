// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "accessibleevents.h"

#include "visiblestate.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The toolkit tells assistive technology of every change to a field's text,
// shown or not. The editor is filled while it is hidden, just before the
// focus enters it, and a screen reader that learns of the filling after the
// focus has arrived takes it for the focus arriving, and then never says what
// the field is. What happens in a hidden field's text is not told: a reader
// reads the text as it is once the field is shown.
QAccessible::UpdateHandler next_handler = nullptr;

bool is_hidden_text_change(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        break;
    default:
        return false;
    }
    QObject *object = event->object();
    return object && object->isWidgetType() && !static_cast<QWidget *>(object)->isVisible();
}

// The object the screen reader was last told has the focus.
QPointer<QObject> focus_told;

// A field's text is selected or let go of as the focus comes and goes: the
// toolkit selects a field's text as Tab enters it, before it tells of the
// new focus, and lets the selection go once the focus has left. A reader
// says each as news of its own, "0 selected" before the field's name and
// "no text selected" after it has left. The selection of a field that has
// not been told to have the focus is not told; the reader says the
// selected text with the field as the focus arrives.
// Toolkit workaround (Qt 6.4, with Orca 43): a field's selection is told before its focus, and after the focus left.
// Guarded by orca_transcript.py's NEVER_HEARD_AFTER_TAB.
bool is_selection_outside_focus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    const auto *told = qobject_cast<QWidget *>(focus_told.data());
    return !widget->hasFocus() || !told ||
           !(told == widget || told->isAncestorOf(widget) || widget->isAncestorOf(told));
}

// The toolkit tells of a widget's focus once the widget's own focus event
// has been handled. When that handling moves the focus on (Tab into a group
// of options lands on the checked one), the toolkit tells of the second
// widget and then of the first, and a reader takes the first for the focus.
// The focus of a widget that no longer has it is not told.
// Toolkit workaround (Qt 6.4): a focus moved on within the focus event is told after the focus that replaced it.
// Guarded by orca_transcript.py's step "Shift+Tab back into the groups lands on the checked options".
bool is_stale_focus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus || event->child() >= 0)
        return false;
    QObject *object = event->object();
    return object && object->isWidgetType() && QApplication::focusWidget() &&
           !static_cast<QWidget *>(object)->hasFocus();
}

// A spin box's text is told through the spin box: a move of its cursor, and
// the selection that a reader works out from it. The toolkit tells the
// selection of the line edit inside it too, and the reader says the same
// selected text again ("05 selected, 05 selected" as Tab moves on to the
// month).
// Toolkit workaround (Qt 6.4, with Orca 43): a spin box's selection is told through the spin box and its line edit.
// Guarded by orca_transcript.py's steps "Tab to the month" and "Up in the salary, said once".
bool is_selection_inside_spin_box(QAccessibleEvent *event)
{
    QObject *object = event->object();
    return event->type() == QAccessible::TextSelectionChanged && object &&
           qobject_cast<QAbstractSpinBox *>(object->parent());
}

// A step of a spin box's value (Up, Down, Page Up, Page Down, the wheel)
// is told as its new value. The toolkit also tells that the cursor of its
// text moved, which a reader takes for a move to another line and reads:
// the new value twice ("20500 rubles, 20500 rubles").
// Toolkit workaround (Qt 6.4, with Orca 43): a spin box's step is told as a change of value and as a move of its
// cursor. Guarded by orca_transcript.py's steps "Up in the salary, said once" and "Down back, said once".
bool stepping = false;

class StepWatch : public QObject
{
public:
    explicit StepWatch(QObject *application) : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        bool step = event->type() == QEvent::Wheel;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            step = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        }
        // Until the event has been handled.
        if (step && !stepping) {
            stepping = true;
            QTimer::singleShot(0, this, [] {
                stepping = false;
            });
        }
        return false;
    }
};

bool is_caret_of_a_step(QAccessibleEvent *event)
{
    QObject *object = event->object();
    return stepping && event->type() == QAccessible::TextCaretMoved && object &&
           (qobject_cast<QAbstractSpinBox *>(object) || qobject_cast<QAbstractSpinBox *>(object->parent()));
}

void tell_unless_hidden(QAccessibleEvent *event)
{
    if (is_stale_focus(event))
        return;
    if (event->type() == QAccessible::Focus)
        focus_told = event->object();
    if (is_hidden_text_change(event) || is_selection_outside_focus(event) || is_selection_inside_spin_box(event) ||
        is_caret_of_a_step(event))
        return;
    if (next_handler) {
        next_handler(event);
    } else {
        // Without a handler the toolkit hands the event to the platform itself.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(tell_unless_hidden);
    }
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        tell_visible_state(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
}

} // namespace

void filter_accessibility_events()
{
    static const QAccessible::UpdateHandler handler_before = [] {
        new StepWatch(qApp);
        return QAccessible::installUpdateHandler(tell_unless_hidden);
    }();
    next_handler = handler_before;
}
