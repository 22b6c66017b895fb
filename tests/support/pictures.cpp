// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "pictures.h"

#include "qtcompat.h"

#include <QImage>

using namespace Qt::StringLiterals;

// Compares the sizes first, so that one pair of loop bounds fits both images, and stops at the
// first unequal pixel. The values are compared with their alpha and printed in hexadecimal as
// AARRGGBB.
QString first_difference(const QImage &kept_way, const QImage &reference)
{
    if (kept_way.size() != reference.size())
        return u"sizes differ: %1×%2 against %3×%4"_s.arg(kept_way.width())
            .arg(kept_way.height())
            .arg(reference.width())
            .arg(reference.height());
    for (int y = 0; y < kept_way.height(); ++y) {
        for (int x = 0; x < kept_way.width(); ++x) {
            if (kept_way.pixel(x, y) != reference.pixel(x, y))
                return u"pixel (%1, %2): %3 against %4 without the kept pictures"_s.arg(x)
                    .arg(y)
                    .arg(kept_way.pixel(x, y), 8, 16)
                    .arg(reference.pixel(x, y), 8, 16);
        }
    }
    // Two null images end here too: equal in size, with no pixels.
    return {};
}
