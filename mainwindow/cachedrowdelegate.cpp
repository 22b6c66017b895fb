// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "cachedrowdelegate.h"

#include "qtcompat.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double KEPT_SCREENS = 1.25;
constexpr int SPILL_MARGIN = 4;

// The colour the list paints under its rows, as the list's viewport fills
// its background; a row is kept as a picture only over a plain opaque colour,
// so that the picture holds exactly the pixels the stock delegate leaves
// there.
// What the rows are painted on: the list's viewport.
const QWidget *surface_of(const QStyleOptionViewItem &option)
{
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget))
        return area->viewport();
    return option.widget;
}

bool plain_background(const QStyleOptionViewItem &option, QColor *color)
{
    const QWidget *surface = surface_of(option);
    if (!surface || !surface->autoFillBackground())
        return false;
    const QBrush base = surface->palette().brush(surface->backgroundRole());
    if (base.style() != Qt::SolidPattern || base.color().alpha() != 255 ||
        option.backgroundBrush.style() != Qt::NoBrush || (option.features & QStyleOptionViewItem::Alternate))
        return false;
    *color = base.color();
    return true;
}

} // namespace

QImage CachedRowDelegate::drawn_alone(const QStyleOptionViewItem &option, const QModelIndex &index,
                                      const QColor &background, QImage::Format format, qreal ratio) const
{
    // Drawn with a margin around, which must stay plain: what a style draws
    // beyond the row (a focus frame, say) falls onto the neighbouring rows,
    // and a picture of the row alone would cut it.
    const int margin = SPILL_MARGIN;
    QImage picture((option.rect.size() + QSize(2 * margin, 2 * margin)) * ratio, format);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    {
        QPainter picture_painter(&picture);
        QStyleOptionViewItem at_origin = option;
        at_origin.rect.moveTopLeft(QPoint(margin, margin));
        QStyledItemDelegate::paint(&picture_painter, at_origin, index);
    }
    const QRect inside(QPoint(margin, margin) * ratio, option.rect.size() * ratio);
    QImage probe(1, 1, format);
    probe.fill(background);
    const QRgb plain = probe.pixel(0, 0);
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == plain)
                continue;
            if (!inside.contains(x, y))
                return {};
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QRect drawn(QPoint(left, top), QPoint(right, bottom));
    // Only what the delegate drew is kept, at its place in the row: the rest
    // of the row is the plain colour that the list has painted already. At
    // whole pixel ratios the part starts on a whole logical pixel.
    const int step = qRound(ratio) == ratio ? qRound(ratio) : 0;
    if (drawn.isEmpty() || step == 0) {
        drawn = inside;
    } else {
        drawn.setLeft(inside.left() + (drawn.left() - inside.left()) / step * step);
        drawn.setTop(inside.top() + (drawn.top() - inside.top()) / step * step);
    }
    QImage row = picture.copy(drawn);
    row.setDevicePixelRatio(ratio);
    row.setOffset(drawn.topLeft() - inside.topLeft());
    return row;
}

bool CachedRowDelegate::RowKey::operator==(const RowKey &other) const
{
    return text == other.text && size == other.size && ratio == other.ratio && palette == other.palette &&
           state == other.state && features == other.features && alignment == other.alignment && elide == other.elide &&
           direction == other.direction && check == other.check && position == other.position &&
           format == other.format && style == other.style && background == other.background && font == other.font;
}

decltype(qHash(0)) qHash(const CachedRowDelegate::RowKey &key, decltype(qHash(0)) seed) noexcept
{
    return qHash(key.text, seed) ^ qHash(key.size.width() * 65599 + key.size.height()) ^
           qHash(key.state * 31 + key.format) ^ qHash(key.palette) ^ qHash(quintptr(key.style)) ^
           qHash(key.font.pointSizeF());
}

CachedRowDelegate::CachedRowDelegate(QObject *parent) : QStyledItemDelegate(parent)
{}

void CachedRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    QColor background;
    const QTransform &transform = painter->deviceTransform();
    // Drawn at whole device pixels only, so that the picture lands on the
    // pixels it was drawn for.
    const bool whole_pixels = transform.type() <= QTransform::TxTranslate &&
                              transform.dx() == std::floor(transform.dx()) &&
                              transform.dy() == std::floor(transform.dy());
    // The focused row is drawn anew: a style's focus frame does not land on
    // exactly the same pixels in a picture. The picture has the format of the image being painted on, so that
    // whatever the style blends is rounded as it is there.
    const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || !whole_pixels || !plain_background(row, &background) ||
        !row.icon.isNull() || !row.rect.isValid() || (row.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QImage::Format format = static_cast<const QImage *>(target)->format();
    const qreal ratio = painter->device()->devicePixelRatioF();
    CachedRowDelegate::RowKey key;
    key.text = row.text;
    key.font = row.font;
    key.size = row.rect.size();
    key.ratio = ratio;
    key.palette = row.palette.cacheKey();
    key.state = int(row.state);
    key.features = int(row.features);
    key.alignment = int(row.displayAlignment);
    key.elide = int(row.textElideMode);
    key.direction = int(row.direction);
    key.check = int(row.checkState);
    key.position = int(row.viewItemPosition);
    key.format = int(format);
    key.style = row.widget ? row.widget->style() : nullptr;
    key.background = background.rgba();
    // Pictures for two screens of the list: each visible row, enabled and
    // disabled.
    const QSize screen = surface_of(row)->size() * ratio;
    pictures.setMaxCost(std::max(int(KEPT_SCREENS * screen.width() * screen.height()), 1));
    const QImage *kept = pictures.object(key);
    if (!kept) {
        // A null picture says that the style draws this row beyond its
        // bounds; the cache deletes what it cannot hold.
        auto *picture = new QImage(drawn_alone(option, index, background, format, ratio));
        const int cost = std::max(picture->width() * picture->height(), 1);
        if (pictures.insert(key, picture, cost))
            kept = picture;
    }
    if (!kept || kept->isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->drawImage(QPointF(row.rect.topLeft()) + QPointF(kept->offset()) / ratio, *kept);
}
