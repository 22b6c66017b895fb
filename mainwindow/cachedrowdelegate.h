#pragma once

#include <QHash>
#include <QImage>
#include <QString>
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
    mutable QHash<QString, QImage> pictures;
};
