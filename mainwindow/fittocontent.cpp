// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "fittocontent.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QVariant>
#include <QWidget>

namespace {

// The limits the form gave a widget, kept on it the first time it is fitted.
const char *const FORM_MINIMUM = "formMinimumSize";
const char *const FORM_MAXIMUM = "formMaximumSize";

} // namespace

bool fit_to_content(QWidget *widget)
{
    // A scroll area scrolls what does not fit, so nothing in it is cut off
    // and its limits stay.
    if (qobject_cast<QAbstractScrollArea *>(widget))
        return true;
    QSize minimum = widget->property(FORM_MINIMUM).toSize();
    QSize maximum = widget->property(FORM_MAXIMUM).toSize();
    if (!maximum.isValid()) {
        minimum = widget->minimumSize();
        maximum = widget->maximumSize();
        if (minimum.isNull() && maximum == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            return true;
        widget->setProperty(FORM_MINIMUM, minimum);
        widget->setProperty(FORM_MAXIMUM, maximum);
    }
    // The layout of a hidden page takes in new hints of its widgets only when
    // the page is next shown; bring it up to date first, so that the hint
    // measured here is that of the current content.
    if (QLayout *layout = widget->layout())
        layout->activate();
    const QSize needed = widget->minimumSizeHint();
    if (!needed.isValid())
        return widget->minimumSize() == minimum && widget->maximumSize() == maximum;
    // Measured from the form's limits each time, so that a limit raised for
    // a long text or a large font comes back down when they are gone.
    widget->setMaximumSize(maximum.expandedTo(needed));
    // An explicit minimum takes the place of the hint in a layout.
    widget->setMinimumSize(minimum.width() > 0 ? qMax(minimum.width(), needed.width()) : 0,
                           minimum.height() > 0 ? qMax(minimum.height(), needed.height()) : 0);
    return widget->minimumSize() == minimum && widget->maximumSize() == maximum;
}

bool fit_tree_to_content(QWidget *root)
{
    bool at_form_limits = true;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
        at_form_limits = fit_to_content(*it) && at_form_limits;
    return fit_to_content(root) && at_form_limits;
}

bool labels_have_room(const QWidget *root)
{
    // A label keeps its hints until its text or font changes, and its layout
    // asks for them anyway: this measures no text twice.
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const QSize needed = label->minimumSizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return false;
    }
    return true;
}
