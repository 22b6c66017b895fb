// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "picturekey.h"

#include <QObject>
#include <QPixmap>

#include <map>
#include <vector>

class QGroupBox;
class QPainter;
class QWidget;

// Paints the window's group boxes from a picture of what the style drew for
// each, kept until the box's size, title, font, palette, style or state
// changes. The window repaints the part of a group box under every label,
// row or field that changes, and each time the style draws the box's frame
// and shapes its title anew. Kept are the box's distinct pixel lines only:
// most of a box is the same line again and again.
//
// Only boxes that lie on the window's plain background, straight or inside
// another box that is kept, are kept, and only where they are painted at
// whole device pixels, at a whole device pixel ratio; a box over anything
// else, or on a screen scaled by a fraction, is painted by the style every
// time.
class GroupBoxPictures : public QObject
{
    Q_OBJECT

public:
    // Keeps the pictures of the group boxes under `window`.
    explicit GroupBoxPictures(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Picture
    {
        PictureKey key;
        quint64 serial = 0;
        // The distinct lines, and which of them each line of the box is.
        std::vector<QPixmap> lines;
        std::vector<int> line_of_row;
    };

    [[nodiscard]] static PictureKey key_of(const QGroupBox *box, int format, int ratio, QRgb background, quint64 under);
    // The colour and the picture under `box`, when what lies under it is
    // known.
    [[nodiscard]] bool known_background(const QGroupBox *box, int format, QColor *color, quint64 *under) const;
    static void draw(QPainter &painter, const Picture &picture, const QRect &area, int ratio);
    // Keeps the distinct lines of `place` on `screen`, in device pixels.
    static void keep_lines(const QImage &screen, const QRect &place, Picture &picture);

    QWidget *window;
    std::map<const QGroupBox *, Picture> pictures;
    const QGroupBox *drawing = nullptr;
    quint64 last_serial = 0;
};
