// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "logo.h"

#include "logging.h"
#include "qtcompat.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Paints the picture in place of the label's own (empty) contents. The
// picture is scaled once for each size the label takes, not at every paint.
class FittedPicture : public QObject
{
public:
    FittedPicture(QLabel *label, const QPixmap &picture) : QObject(label), label(label), picture(picture)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        paint();
        return true;
    }

private:
    void paint()
    {
        const QRect room = label->contentsRect();
        const QSize size = picture.size().scaled(room.size(), Qt::KeepAspectRatio);
        if (size.isEmpty())
            return;
        const qreal ratio = label->devicePixelRatioF();
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        if (scaled.size() != pixels || scaled.devicePixelRatio() != ratio) {
            scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(ratio);
        }
        const QPoint corner(room.x() + (room.width() - size.width()) / 2,
                            room.y() + (room.height() - size.height()) / 2);
        QPainter(label).drawPixmap(corner, scaled);
    }

    QLabel *label;
    QPixmap picture;
    QPixmap scaled;
};

} // namespace

QString find_logo_file()
{
    const QString name = u"logo.jpg"_s;
    const QStringList candidates{
        QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(ZARVIN_DATA_FROM_BIN) + u'/' + name,
        QDir::current().absoluteFilePath(name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isReadable())
            return file.canonicalFilePath();
    }
    qCInfo(zarvin_log, "No %s in %s or %s: the start page stays blank", qPrintable(name), qPrintable(candidates.at(0)),
           qPrintable(candidates.at(1)));
    return {};
}

void show_fitted_picture(QLabel *label, const QPixmap &picture)
{
    new FittedPicture(label, picture);
}
