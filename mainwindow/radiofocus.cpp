// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "radiofocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

// Whether `widget` is one of the exclusive options beside `option`.
bool in_group_of(const QRadioButton *option, const QWidget *widget)
{
    const auto *other = qobject_cast<const QRadioButton *>(widget);
    return other && other->parentWidget() == option->parentWidget() && other->autoExclusive();
}

// The widget that Tab (or Shift+Tab) reaches from `from` as the toolkit
// chooses it: the next one in the focus chain that takes the focus by Tab
// and can have it now.
QWidget *tab_target(QWidget *from, bool forward)
{
    QWidget *window = from->window();
    for (QWidget *widget = forward ? from->nextInFocusChain() : from->previousInFocusChain(); widget && widget != from;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->window() == window &&
            widget->isVisibleTo(window) && widget->isEnabled() && !widget->focusProxy())
            return widget;
    }
    return nullptr;
}

class CheckedOptionFocus : public QObject
{
public:
    explicit CheckedOptionFocus(QWidget *window) : QObject(window)
    {
        const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
        for (QRadioButton *option : options)
            option->installEventFilter(this);
        // The application tells of a new focus after the widget's own
        // focus event: until then this is the widget the focus comes from.
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            focus_before = now;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *option = static_cast<QRadioButton *>(watched);
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || option->isChecked() ||
            !option->autoExclusive())
            return false;
        // Toolkit workaround (Qt 6.4, seen also in 5.15): Tab lands on the option of a group that last had the focus.
        // Guarded by test_keyboard::tabIntoAnOptionGroupLandsOnItsCheckedOption and tabLeavesAnOptionGroup.
        // Tab into a group lands on its checked option, so that the arrows
        // choose; Tab from an option of the group goes on past the group.
        if (in_group_of(option, focus_before)) {
            QWidget *next = option;
            do
                next = tab_target(next, reason == Qt::TabFocusReason);
            while (next && next != option && in_group_of(option, next));
            if (next && next != option)
                next->setFocus(reason);
            return false;
        }
        const QList<QRadioButton *> siblings =
            option->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QRadioButton *sibling : siblings) {
            if (sibling->isChecked() && sibling->isEnabled() && sibling->autoExclusive()) {
                sibling->setFocus(reason);
                return false;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> focus_before;
};

} // namespace

void land_tab_on_checked_options(QWidget *window)
{
    new CheckedOptionFocus(window);
}
