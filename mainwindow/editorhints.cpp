// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorhints.h"

#include "accessibility.h"
#include "recordcard.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

namespace {

constexpr int REFUSAL_SHOWN_MS = 5000;
// About as many characters as a line of a book holds.
constexpr int LINE_CHARACTERS = 50;

// `text` broken into lines of at most `width` pixels of `font` between
// words, by a line feed after the last character of each line but the last:
// taking the line feeds out gives `text` back. A tooltip shows plain text
// as one line, however long.
QString in_lines(const QString &text, const QFont &font, int width)
{
    // The layout breaks a line at a line separator, not at a line feed.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (!lines.isEmpty() && !lines.endsWith(u'\n'))
            lines += u'\n';
        lines += text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

void explain_at(QWidget *widget, const QString &why)
{
    const QFont font = QToolTip::font();
    const QString lines = in_lines(why, font, LINE_CHARACTERS * QFontMetrics(font).averageCharWidth());
    // A held key is refused again and again: a screen reader says why once
    // for as long as the explanation stays shown.
    const bool shown = QToolTip::isVisible() && QToolTip::text() == lines;
    QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), lines, widget, QRect(), REFUSAL_SHOWN_MS);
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
