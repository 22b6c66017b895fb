// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QFrame;
class QStyle;

// Paints the frames of frame widgets from pictures of their lines. A frame
// widget paints its frame alone, at its edges, and the window repaints it
// under every label or field inside it that changes, each time drawing the
// frame's lines anew, clipped away where the paint does not reach them.
// Here a paint that lies wholly inside the lines draws nothing, and one that
// reaches them copies the lines as the style drew them for the frame's size,
// shape, palette and state.
//
// Only where the style draws nothing inside the lines and only opaque or
// empty pixels on them, so that the copy over the window's background is
// exactly the style's drawing there; and only at a whole device pixel
// ratio, since at a fractional one a line may share a pixel with what lies
// inside. Anywhere else the frame paints itself.
class FrameEdges : public QObject
{
    Q_OBJECT

public:
    FrameEdges(QObject *parent, const QList<QFrame *> &frames);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the style's frame depends on.
    struct Look
    {
        QSize size;
        qint64 palette = 0;
        const QStyle *style = nullptr;
        int frame_style = 0;
        int line_width = 0;
        int mid_line_width = 0;
        bool enabled = false;
        bool active = false;
        int ratio = 0;

        bool operator==(const Look &other) const;
    };

    struct Edge
    {
        // In logical pixels, within the frame.
        QRect place;
        QImage picture;
    };

    struct Seen
    {
        Look look;
        // Empty where the frame paints itself.
        std::vector<Edge> edges;
    };

    [[nodiscard]] static Look look_of(const QFrame *frame, int ratio);
    // Draws the frame alone and keeps its lines, when they can be copied.
    void keep_edges(QFrame *frame, const Look &look);

    std::map<const QFrame *, Seen> seen;
    const QFrame *checking = nullptr;
    bool waiting = false;
};
