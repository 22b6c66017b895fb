// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// The form gives some widgets a maximum size (the record browser 400 pixels
// wide, the right-hand pages 500, the button row 50 high, the card's first
// group 150 high). With a larger font or a longer text the content needs more
// than that, and the toolkit would then cut it off. ContentFit is the one
// place that changes those limits at run time: it takes them from the form
// once, when the window is built, and from then on sets each widget's limits
// to the form's, raised only where the content needs more. So a size edited
// in the form holds wherever the content fits in it.
// Toolkit workaround (Qt 6.4, 5.15): a layout keeps a widget within its maximum size even where its text needs more,
// and cuts the text off. Guarded by test_captions_fit::noCaptionIsCutOff.
//
// It fits the whole window when it is built and again when told that the
// window's font or style changed, and the card whenever its texts need more
// room than they have, or the last fit raised a limit that may come down now.
class ContentFit : public QObject
{
public:
    // `window` and every widget under it as the form built them; `card` is
    // the page whose texts change with the record shown, fitted with the
    // stack it is in. The widgets in
    // `sometimes_hidden` have room kept while a fit measures, so that there
    // is room for them whenever they are shown.
    ContentFit(QWidget *window, QWidget *card, const QList<QWidget *> &sometimes_hidden);

    // After the card's texts changed.
    void card_changed();

    // After the window's font or style changed, once the widgets inside have
    // taken it in.
    void fit_window();

private:
    // A widget the form limits, with the limits it gives it.
    struct FormLimits
    {
        QPointer<QWidget> widget;
        QSize minimum;
        QSize maximum;
    };

    // Fits each widget, in order; returns whether every one has the form's
    // limits now.
    static bool fit(const QList<FormLimits> &widgets);

    QWidget *card;
    QList<QWidget *> sometimes_hidden;
    // Innermost first, so that a widget is measured after what is inside it.
    QList<FormLimits> window_limits;
    QList<FormLimits> card_limits;
    bool card_at_form_limits = false;
};
