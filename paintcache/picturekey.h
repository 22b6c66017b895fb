// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QStyle;
class QWidget;

// Everything a kept picture depends on: what it shows (its text, font and
// size), how it is drawn (style, palette, direction, the painter's state
// words), where (the image format and device pixel ratio) and on what (the
// plain colour under it). A picture is drawn again as it was only while its
// key stays the same; the row delegate and the group boxes both look theirs
// up by this key.
struct PictureKey
{
    QString text;
    QFont font;
    QSize size;
    qreal ratio = 1;
    qint64 palette = 0;
    const QStyle *style = nullptr;
    int direction = 0;
    int format = 0;
    QRgb background = 0;
    // The state it is drawn in, in the words of whoever draws it: the
    // style's state flags and the item's features for a row, enabled,
    // active and the picture under it for a group box.
    std::array<qint64, 6> state{};

    [[nodiscard]] bool operator==(const PictureKey &other) const;
};

// Hashes the cheap parts of the key; equal keys compare their fonts too.
[[nodiscard]] decltype(qHash(0)) qHash(const PictureKey &key, decltype(qHash(0)) seed = 0) noexcept;

// The one colour `widget` fills itself with before its children paint: its
// background when it fills it (a window always does) with one opaque solid
// colour. A picture is kept only over such a colour, so that it holds
// exactly the pixels that are painted there anew.
[[nodiscard]] std::optional<QColor> plain_fill(const QWidget *widget);
