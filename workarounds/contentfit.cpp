// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "contentfit.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Whether the layouts keep room for `widget` while it is hidden.
void keep_room_when_hidden(QWidget *widget, bool keep)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget->setSizePolicy(policy);
}

// Whether every label under `root` has room for its text in the place it has
// now. When it has and no limit is raised, fitting would change nothing.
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

} // namespace

ContentFit::ContentFit(QWidget *window, QWidget *card, const QList<QWidget *> &sometimes_hidden)
    : QObject(window), card(card), sometimes_hidden(sometimes_hidden)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // A scroll area scrolls what does not fit, so nothing in it is cut
        // off and its limits stay.
        if (qobject_cast<QAbstractScrollArea *>(widget))
            continue;
        const QSize minimum = widget->minimumSize();
        const QSize maximum = widget->maximumSize();
        if (minimum.isNull() && maximum == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            continue;
        const FormLimits limits{widget, minimum, maximum};
        window_limits.append(limits);
        if (widget == card || card->isAncestorOf(widget) || widget == card->parentWidget())
            card_limits.append(limits);
    }
    fit_window();
}

void ContentFit::card_changed()
{
    // A long name must not be cut off by the page's width limit.
    if (!card_at_form_limits || !labels_have_room(card))
        card_at_form_limits = fit(card_limits);
}

void ContentFit::fit_window()
{
    // Measured as if every button the window hides at times were shown, so
    // that there is room for them whenever it shows them; whether they are
    // shown stays the window's to say.
    for (QWidget *widget : std::as_const(sometimes_hidden))
        keep_room_when_hidden(widget, true);
    fit(window_limits);
    for (QWidget *widget : std::as_const(sometimes_hidden))
        keep_room_when_hidden(widget, false);
    // The card is measured again when it next changes.
    card_at_form_limits = false;
}

bool ContentFit::fit(const QList<FormLimits> &widgets)
{
    bool at_form_limits = true;
    for (const FormLimits &limits : widgets) {
        QWidget *widget = limits.widget;
        if (!widget)
            continue;
        // The layout of a hidden page takes in new hints of its widgets only
        // when the page is next shown; bring it up to date first, so that
        // the hint measured here is that of the current content.
        if (QLayout *layout = widget->layout())
            layout->activate();
        const QSize needed = widget->minimumSizeHint();
        if (needed.isValid()) {
            // Measured from the form's limits each time, so that a limit
            // raised for a long text or a large font comes back down when
            // they are gone.
            widget->setMaximumSize(limits.maximum.expandedTo(needed));
            // An explicit minimum takes the place of the hint in a layout.
            widget->setMinimumSize(limits.minimum.width() > 0 ? qMax(limits.minimum.width(), needed.width()) : 0,
                                   limits.minimum.height() > 0 ? qMax(limits.minimum.height(), needed.height()) : 0);
        }
        at_form_limits =
            at_form_limits && widget->minimumSize() == limits.minimum && widget->maximumSize() == limits.maximum;
    }
    return at_form_limits;
}
