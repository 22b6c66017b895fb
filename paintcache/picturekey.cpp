// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "picturekey.h"

#include <QBrush>
#include <QPalette>
#include <QWidget>

// Compares and hashes the keys of kept pictures, and finds the opaque colour that a widget fills
// itself with. Keys that differ only in ratio, direction or background hash alike, and this
// comparison alone tells them apart.
bool PictureKey::operator==(const PictureKey &other) const
{
    return text == other.text && size == other.size && ratio == other.ratio && palette == other.palette &&
           style == other.style && direction == other.direction && format == other.format &&
           background == other.background && state == other.state && font == other.font;
}

decltype(qHash(0)) qHash(const PictureKey &key, decltype(qHash(0)) seed) noexcept
{
    // Weighting the width keeps swapped sizes apart: 20x30 gives 20 * 65599 + 30 = 1312010, 30x20
    // gives 1967990.
    return qHash(key.text, seed) ^ qHash(key.size.width() * 65599 + key.size.height()) ^
           qHash(key.state[0] * 31 + key.format) ^ qHash(key.palette) ^ qHash(quintptr(key.style)) ^
           qHash(key.font.pointSizeF());
}

std::optional<QColor> plain_fill(const QWidget *widget)
{
    if (!widget || (!widget->autoFillBackground() && !widget->isWindow()))
        return std::nullopt;
    const QBrush brush = widget->palette().brush(widget->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color();
}
