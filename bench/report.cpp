// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Prints the table: median, middle half and range of every figure, and its ratio.
#include "report.h"
#include "qtcompat.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace bench {

// Turns the gathered samples into text, one row per figure in the order in which the figures were
// added. An entry whose name starts with # becomes a heading, and a figure without timing samples
// gets no row. Samples interpolates the quantiles on a sorted copy, so printing leaves the data as
// it was; ratio_text builds the last column's text before printing.
void Table::print() const
{
    std::printf("%-58s %12s %19s %21s %6s %7s %7s %7s %7s  %s\n", "figure", "median", "p25-p75", "min-max", "paints",
                "pixels", "in list", "renders", "M Ir", "ratio");
    for (const auto &figure : figures) {
        if (figure->name.startsWith(u'#')) {
            std::printf("\n%s\n", qPrintable(figure->name.mid(1)));
            continue;
        }
        const Samples &s = figure->samples;
        // Must stay ahead of the quantiles: on an empty vector size() - 1 wraps round and the
        // index falls outside it.
        if (s.values.empty())
            continue;
        const QString unit = figure->unit;
        const auto number = [&unit](double value) {
            return unit == u"M Ir"_s ? QString::number(value, 'f', 2) : QString::number(value, 'f', 3);
        };
        // Quantiles fall between samples: for 1, 2, 3, 4 the lower one sits at position 0.75, so
        // the text is 1.750-3.250.
        const QString quartiles = number(s.quantile(0.25)) + u'-' + number(s.quantile(0.75));
        const QString range = number(s.quantile(0)) + u'-' + number(s.quantile(1));
        const QString paints = figure->paints.values.empty() ? QString() : QString::number(figure->paints.median());
        const QString pixels = figure->pixels.values.empty() ? QString() : QString::number(figure->pixels.median());
        const QString list_pixels =
            figure->list_pixels.values.empty() ? QString() : QString::number(figure->list_pixels.median());
        // The largest sample, not the median as in the neighbouring columns, so a single extra
        // rendering shows.
        const QString renders =
            figure->renders.values.empty() ? QString() : QString::number(figure->renders.quantile(1));
        // Padded as text, not as bytes: the Russian names take two bytes
        // a letter.
        const QString instructions =
            figure->instructions.values.empty() ? QString() : QString::number(figure->instructions.median(), 'f', 2);
        std::printf("%s %7s %-4s %19s %21s %6s %7s %7s %7s %7s  %s\n", qUtf8Printable(figure->name.leftJustified(58)),
                    qPrintable(number(s.median())), qPrintable(unit), qPrintable(quartiles), qPrintable(range),
                    qPrintable(paints), qPrintable(pixels), qPrintable(list_pixels), qPrintable(renders),
                    qPrintable(instructions), qUtf8Printable(figure->ratio));
    }
}

QString ratio_text(double value, double floor, const QString &against)
{
    // Keeps a zero floor out of the division; otherwise 3.0 against 2.0 gives 1.50x.
    if (floor <= 0)
        return {};
    return QString::number(value / floor, 'f', 2) + u"x "_s + against;
}

} // namespace bench
