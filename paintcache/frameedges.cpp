// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "frameedges.h"

#include <QEvent>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>

#include <cmath>

namespace {

// Whether every pixel of `area` (device pixels) of `drawn` is empty, or,
// with `opaque`, either empty or opaque.
bool pixels_are(const QImage &drawn, const QRect &area, bool opaque)
{
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // An empty area passes, as no pixel is looked at.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && !(opaque && alpha == 255))
                return false;
        }
    }
    return true;
}

int whole_ratio(const QFrame *frame)
{
    const qreal ratio = frame->devicePixelRatioF();
    // A ratio of 2.0 gives 2, while 1.25 gives 0, which the callers take as a sign to leave the
    // frame alone.
    return ratio >= 1 && ratio == std::floor(ratio) ? int(ratio) : 0;
}

} // namespace

bool FrameEdges::Look::operator==(const Look &other) const
{
    return size == other.size && palette == other.palette && style == other.style && frame_style == other.frame_style &&
           line_width == other.line_width && mid_line_width == other.mid_line_width && enabled == other.enabled &&
           active == other.active && ratio == other.ratio;
}

FrameEdges::FrameEdges(QObject *parent, const QList<QFrame *> &frames) : QObject(parent)
{
    for (QFrame *frame : frames) {
        frame->installEventFilter(this);
        // The map is keyed by address, so an entry left behind could be taken for that of a later
        // frame allocated at the same place.
        connect(frame, &QObject::destroyed, this, [this, frame] {
            seen.erase(frame);
        });
    }
}

FrameEdges::Look FrameEdges::look_of(const QFrame *frame, int ratio)
{
    Look look;
    look.size = frame->size();
    // Palettes are compared by cache key alone: an equal palette built separately may count as a
    // change, which costs only another drawing.
    look.palette = frame->palette().cacheKey();
    look.style = frame->style();
    look.frame_style = frame->frameStyle();
    look.line_width = frame->lineWidth();
    look.mid_line_width = frame->midLineWidth();
    look.enabled = frame->isEnabled();
    look.active = frame->isActiveWindow();
    look.ratio = ratio;
    return look;
}

void FrameEdges::keep_edges(QFrame *frame, const Look &look)
{
    Seen &known = seen[frame];
    known.look = look;
    // Cleared first, so that each early return below leaves no edges. With the look already
    // stored, such a frame paints itself without being examined again until its look changes.
    known.edges.clear();
    // The frame alone, without its background or children, onto nothing.
    const int ratio = look.ratio;
    QImage drawn(look.size * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    // render() sends the frame a paint event that passes through eventFilter, which lets it reach
    // the frame while this is set.
    checking = frame;
    frame->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    checking = nullptr;
    const QRect whole = frame->rect();
    // For a 200 by 100 frame with a line one pixel wide, inside is 198 by 98 at (1, 1). The bands
    // are then rows 0 and 99 at full width, and columns 0 and 199 from row 1 to row 98, so no
    // corner is covered twice.
    const QRect inside = frame->contentsRect();
    const auto in_device = [ratio](const QRect &logical) {
        return QRect(logical.topLeft() * ratio, logical.size() * ratio);
    };
    if (inside.isEmpty() || !pixels_are(drawn, in_device(inside), false))
        return;
    // The four bands around the inside: top and bottom across the whole
    // width, left and right between them.
    const QRect bands[] = {
        QRect(whole.left(), whole.top(), whole.width(), inside.top() - whole.top()),
        QRect(whole.left(), inside.bottom() + 1, whole.width(), whole.bottom() - inside.bottom()),
        QRect(whole.left(), inside.top(), inside.left() - whole.left(), inside.height()),
        QRect(inside.right() + 1, inside.top(), whole.right() - inside.right(), inside.height()),
    };
    std::vector<Edge> edges;
    for (const QRect &band : bands) {
        // A side without a line gives a band of no width or height.
        if (band.isEmpty())
            continue;
        // One half-transparent pixel gives up the whole frame: the bands gathered so far are only
        // in the local list.
        if (!pixels_are(drawn, in_device(band), true))
            return;
        QImage picture = drawn.copy(in_device(band));
        picture.setDevicePixelRatio(ratio);
        edges.push_back({band, picture});
    }
    known.edges = std::move(edges);
}

bool FrameEdges::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || watched == checking)
        return false;
    // The cast holds because the constructor installs this filter on QFrames only.
    auto *frame = static_cast<QFrame *>(watched);
    const int ratio = whole_ratio(frame);
    if (ratio == 0)
        return false;
    const auto known = seen.find(frame);
    if (known == seen.end() || !(known->second.look == look_of(frame, ratio))) {
        // Looked at once the paint is over: a frame cannot be drawn apart
        // while it is being painted. Until then it paints itself.
        if (!waiting) {
            // One flag serves all frames: another one painted before the queued call runs paints
            // itself, and is looked at after a later paint.
            waiting = true;
            QMetaObject::invokeMethod(
                this,
                [this, frame = QPointer<QFrame>(frame)] {
                    waiting = false;
                    // The frame may have been deleted, resized or moved to another screen since
                    // the call was queued, so its ratio and look are taken afresh.
                    if (frame && whole_ratio(frame) != 0)
                        keep_edges(frame, look_of(frame, whole_ratio(frame)));
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    const std::vector<Edge> &edges = known->second.edges;
    if (edges.empty())
        return false;
    // The lines' empty pixels leave the window's background, painted there
    // already, and their opaque ones cover it.
    const QRegion &region = static_cast<QPaintEvent *>(event)->region();
    QPainter painter(frame);
    for (const Edge &edge : edges) {
        if (region.intersects(edge.place)) {
            // Each call replaces the clip of the edge before.
            painter.setClipRegion(region & edge.place);
            painter.drawImage(edge.place.topLeft(), edge.picture);
        }
    }
    // The frame's own paintEvent is skipped, even when no edge was touched and nothing was drawn.
    return true;
}
