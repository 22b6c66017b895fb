// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorhints.h"

#include "accessibility.h"
#include "recordcard.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>

namespace {

constexpr int REFUSAL_SHOWN_MS = 5000;

} // namespace

void explain_at(QWidget *widget, const QString &why)
{
    // A held key is refused again and again: a screen reader says why once
    // for as long as the explanation stays shown.
    const bool shown = QToolTip::isVisible() && QToolTip::text() == why;
    QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), why, widget, QRect(), REFUSAL_SHOWN_MS);
    if (!shown)
        announce(widget, why);
}

void explain_refusals(QLineEdit *field, const QString &why)
{
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, why] {
        explain_at(field, why);
    });
}

void follow_years_word(QSpinBox *years)
{
    QObject::connect(years, qOverload<int>(&QSpinBox::valueChanged), years, [years](int value) {
        years->setSuffix(QLatin1Char(' ') + years_word(value));
    });
}
