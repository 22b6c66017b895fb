// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "cachedrowdelegate.h"

#include "paintedimage.h"
#include "picturekey.h"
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
#include <optional>

namespace {

// The pictures take at most this many bytes for each logical pixel of the
// list's viewport: with one byte a device pixel (see below), four screens of
// rows at ratio 1, enough for the rows at the top, middle and end of a full
// list, each enabled and disabled. With fewer, a round of actions over the
// whole list draws most rows anew.
constexpr int KEPT_BYTES_PER_PIXEL = 4;
// At higher ratios at most this many screens of device pixels: the rows at
// one place of the list, enabled and disabled, as opening and closing the
// editor paints them. Four screens at ratio 2 would be 3 MB.
constexpr int KEPT_SCREENS = 2;

// What a style may draw beyond a row, in logical pixels, and still be seen.
constexpr int SPILL_MARGIN = 4;

// What the rows are painted on: the list's viewport.
const QWidget *surface_of(const QStyleOptionViewItem &option)
{
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(option.widget))
        return area->viewport();
    return option.widget;
}

// The colour the list paints under its rows, as the list's viewport fills
// its background, when the rows add no background of their own.
std::optional<QColor> plain_background(const QStyleOptionViewItem &option)
{
    if (option.backgroundBrush.style() != Qt::NoBrush || (option.features & QStyleOptionViewItem::Alternate))
        return std::nullopt;
    return plain_fill(surface_of(option));
}

// A row's pixels as indices into a table of its colours' 32-bit words: a
// quarter of the memory, and the same words when drawn. Null when the row
// has more than 256 colours.
QImage indexed(const QImage &picture)
{
    QImage result(picture.size(), QImage::Format_Indexed8);
    QVector<QRgb> words;
    quint32 last_word = 0;
    uchar last_index = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (words.isEmpty() || in[x] != last_word) {
                const auto found = std::find(words.cbegin(), words.cend(), in[x]);
                if (found == words.cend()) {
                    if (words.size() == 256)
                        return {};
                    words.append(in[x]);
                }
                last_word = in[x];
                last_index = uchar(std::find(words.cbegin(), words.cend(), in[x]) - words.cbegin());
            }
            out[x] = last_index;
        }
    }
    result.setColorTable(words);
    result.setOffset(picture.offset());
    return result;
}

} // namespace

CachedRowDelegate::CachedRowDelegate(QObject *parent) : QStyledItemDelegate(parent)
{}

QImage CachedRowDelegate::drawn_alone(const QStyleOptionViewItem &option, const QModelIndex &index,
                                      const QColor &background, QImage::Format format, int ratio) const
{
    // Drawn with a margin around, which must stay plain: what a style draws
    // beyond the row falls onto the neighbouring rows, and a picture of the
    // row alone would cut it.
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
    const quint32 plain = *reinterpret_cast<const quint32 *>(probe.constScanLine(0));
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        int first = 0;
        while (first < picture.width() && line[first] == plain)
            ++first;
        if (first == picture.width())
            continue;
        int last = picture.width() - 1;
        while (line[last] == plain)
            --last;
        if (y < inside.top() || y > inside.bottom() || first < inside.left() || last > inside.right())
            return {};
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Only what the delegate drew is kept, at its place in the row: the rest
    // of the row is the plain colour that the list has painted already. The
    // part starts on a whole logical pixel.
    QRect drawn(QPoint(left, top), QPoint(right, bottom));
    if (drawn.isEmpty()) {
        drawn = inside;
    } else {
        drawn.setLeft(inside.left() + (drawn.left() - inside.left()) / ratio * ratio);
        drawn.setTop(inside.top() + (drawn.top() - inside.top()) / ratio * ratio);
    }
    QImage row = picture.copy(drawn);
    row.setOffset(drawn.topLeft() - inside.topLeft());
    const QImage small = indexed(row);
    return small.isNull() ? row : small;
}

namespace {

// Whether the row's style draws a row above ratio 1 otherwise in a picture
// than in the list itself: Kvantum's rows of the same state differ in their
// background's edge (seen at ratio 2 with Debian 13's Kvantum). Its rows are
// drawn anew there, as at a fractional ratio.
// Toolkit workaround (Qt 6.8, with Debian 13's Kvantum): a row above ratio 1 is drawn otherwise onto a picture.
// Guarded by test_list_pictures::theListLooksAsWithTheStockDelegate (kvantum, ratio 2).
bool draws_rows_by_its_own_ratio(const QStyleOptionViewItem &row)
{
    const QStyle *style = row.widget ? row.widget->style() : nullptr;
    return style && style->objectName().startsWith(QLatin1String("kvantum"));
}

} // namespace

void CachedRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    // Drawn at whole device pixels and a whole device pixel ratio only, so
    // that the picture lands on the pixels it was drawn for. The focused row is drawn anew: a style's focus
    // frame does not land on exactly the same pixels in a picture.
    const int ratio = whole_pixel_ratio(painter);
    const QImage *target = painted_image(painter);
    const std::optional<QColor> background = plain_background(row);
    if (!target || ratio == 0 || (ratio > 1 && draws_rows_by_its_own_ratio(row)) || !background || !row.icon.isNull() ||
        !row.rect.isValid() || (row.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QImage::Format format = target->format();
    PictureKey key;
    key.text = row.text;
    key.font = row.font;
    key.size = row.rect.size();
    key.ratio = ratio;
    key.palette = row.palette.cacheKey();
    key.style = row.widget ? row.widget->style() : nullptr;
    key.direction = int(row.direction);
    key.format = int(format);
    key.background = background->rgba();
    key.state = {int(row.state),         int(row.features),   int(row.displayAlignment),
                 int(row.textElideMode), int(row.checkState), int(row.viewItemPosition)};

    const QSize screen = surface_of(row)->size();
    const int logical_pixels = screen.width() * screen.height();
    pictures.setMaxCost(
        std::max({KEPT_BYTES_PER_PIXEL * logical_pixels, KEPT_SCREENS * logical_pixels * ratio * ratio, 1}));
    const QImage *kept = pictures.object(key);
    if (!kept) {
        // A null picture says that the style draws this row beyond its
        // bounds; the cache deletes what it cannot hold.
        auto *picture = new QImage(drawn_alone(option, index, *background, format, ratio));
        if (pictures.insert(key, picture, std::max(int(picture->sizeInBytes()), 1)))
            kept = picture;
    }
    if (!kept || kept->isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPointF at = QPointF(row.rect.topLeft()) + QPointF(kept->offset()) / ratio;
    if (kept->format() != QImage::Format_Indexed8) {
        QImage picture = *kept;
        picture.setDevicePixelRatio(ratio);
        painter->drawImage(at, picture);
        return;
    }
    // Back to the words the row was drawn with, in a buffer kept for that.
    if (buffer.format() != format || buffer.width() < kept->width() || buffer.height() < kept->height())
        buffer = QImage(std::max(buffer.width(), kept->width()), std::max(buffer.height(), kept->height()), format);
    const QVector<QRgb> table = kept->colorTable();
    const QRgb *words = table.constData();
    const int width = kept->width();
    for (int y = 0; y < kept->height(); ++y) {
        const uchar *in = kept->constScanLine(y);
        auto *out = reinterpret_cast<quint32 *>(buffer.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = words[in[x]];
    }
    buffer.setDevicePixelRatio(ratio);
    painter->drawImage(at, buffer, QRectF(0, 0, kept->width(), kept->height()));
}
