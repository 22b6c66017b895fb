// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "picturekey.h"

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

// Paints the record list's rows as the toolkit's stock delegate does, but
// keeps each row's picture and draws it again until the row's text, font,
// width, palette, style or state changes. Laying out and eliding a row's text
// is most of what a repaint of the list costs, and the list repaints every
// visible row each time it is enabled, disabled or loses the focus.
class CachedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CachedRowDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The row drawn by the stock delegate onto the plain background, cut to
    // what it drew (its offset says where in the row), or a null image if
    // the style draws beyond the row.
    [[nodiscard]] QImage drawn_alone(const QStyleOptionViewItem &option, const QModelIndex &index,
                                     const QColor &background, QImage::Format format, int ratio) const;

    // The least recently drawn go first.
    mutable QCache<PictureKey, QImage> pictures;
    mutable QImage buffer;
};
