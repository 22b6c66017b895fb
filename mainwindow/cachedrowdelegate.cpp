#include "cachedrowdelegate.h"

#include "qtcompat.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A few screens of rows in each state; beyond that the pictures are drawn anew.
constexpr int KEPT_PICTURES = 256;

// The colour the list paints under its rows, in the group the row is painted
// in; a row is kept as a picture only over a plain opaque colour, so that the
// picture holds exactly the pixels the stock delegate leaves there.
bool plain_background(const QStyleOptionViewItem &option, QColor *color)
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QBrush base = option.palette.brush(group, QPalette::Base);
    if (base.style() != Qt::SolidPattern || base.color().alpha() != 255 ||
        option.backgroundBrush.style() != Qt::NoBrush || (option.features & QStyleOptionViewItem::Alternate))
        return false;
    *color = base.color();
    return true;
}

} // namespace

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
    // A style may draw the focus frame of the current row beyond the row,
    // which a picture of the row would cut; that one row is drawn anew.
    // The picture has the format of the image being painted on, so that
    // whatever the style blends is rounded as it is there.
    const QPaintDevice *target = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || !whole_pixels || !plain_background(row, &background) ||
        !row.icon.isNull() || !row.rect.isValid() || (row.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QImage::Format format = static_cast<const QImage *>(target)->format();
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QStyle *style = row.widget ? row.widget->style() : nullptr;
    const QString key = row.text + u'\x1f' + row.font.key() + u'\x1f' + QString::number(row.rect.width()) + u'x' +
                        QString::number(row.rect.height()) + u'@' + QString::number(ratio) + u'\x1f' +
                        QString::number(row.palette.cacheKey()) + u'\x1f' + QString::number(row.state, 16) + u'\x1f' +
                        QString::number(row.features, 16) + u'\x1f' + QString::number(int(row.displayAlignment), 16) +
                        u'\x1f' + QString::number(int(row.textElideMode)) + u'\x1f' +
                        QString::number(int(row.direction)) + u'\x1f' + QString::number(row.checkState) + u'\x1f' +
                        QString::number(quintptr(style), 16) + u'\x1f' + QString::number(row.viewItemPosition) +
                        u'\x1f' + QString::number(int(format));
    auto kept = pictures.constFind(key);
    if (kept == pictures.cend()) {
        if (pictures.size() >= KEPT_PICTURES)
            pictures.clear();
        QImage picture(row.rect.size() * ratio, format);
        picture.setDevicePixelRatio(ratio);
        picture.fill(background);
        {
            QPainter picture_painter(&picture);
            QStyleOptionViewItem at_origin = option;
            at_origin.rect.moveTopLeft(QPoint(0, 0));
            QStyledItemDelegate::paint(&picture_painter, at_origin, index);
        }
        kept = pictures.insert(key, picture);
    }
    painter->drawImage(row.rect.topLeft(), *kept);
}
