// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "radiofocus.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace {

class CheckedOptionFocus : public QObject
{
public:
    explicit CheckedOptionFocus(QWidget *window) : QObject(window)
    {
        const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
        for (QRadioButton *option : options)
            option->installEventFilter(this);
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
        // Toolkit workaround (Qt 6.4, seen also in 5.15): Tab into a group
        // of exclusive options lands on the one that last had the focus, and
        // the arrows from an unchecked one move the focus without choosing.
        // Guarded by test_keyboard::tabIntoAnOptionGroupLandsOnItsCheckedOption.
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
};

} // namespace

void land_tab_on_checked_options(QWidget *window)
{
    new CheckedOptionFocus(window);
}
