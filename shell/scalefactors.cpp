// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "scalefactors.h"

#include "qtcompat.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString IGNORED = u"zarvin: %1=«%2» не учитывается: масштаб — число от 0.1 до 10.\n"_s;

void ignore_unless(const char *variable, bool (*usable)(const QString &))
{
    if (!qEnvironmentVariableIsSet(variable))
        return;
    const QString value = qEnvironmentVariable(variable);
    if (usable(value))
        return;
    const QByteArray line = IGNORED.arg(QString::fromLatin1(variable), value).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    qunsetenv(variable);
}

} // namespace

bool is_usable_scale_factor(const QString &text)
{
    bool number = false;
    const double factor = text.toDouble(&number);
    // Not a number fails both comparisons.
    return number && factor >= LEAST_SCALE_FACTOR && factor <= GREATEST_SCALE_FACTOR;
}

bool are_usable_screen_scale_factors(const QString &text)
{
    const QStringList screens = text.split(u';', Qt::SkipEmptyParts);
    for (const QString &screen : screens) {
        if (!is_usable_scale_factor(screen.section(u'=', -1)))
            return false;
    }
    return true;
}

void ignore_unusable_scale_factors()
{
    // Toolkit workaround (Qt 6.4): QT_SCALE_FACTOR=0, nan or 1e308 leaves the application with no window, idle for
    // ever. Guarded by zarvin_ends_cleanly@scale.
    ignore_unless("QT_SCALE_FACTOR", is_usable_scale_factor);
    ignore_unless("QT_SCREEN_SCALE_FACTORS", are_usable_screen_scale_factors);
}
