// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "logo.h"

#include "logging.h"
#include "qtcompat.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Paints the picture in place of the label's own (empty) contents. The file
// is read for each size the label takes, not at every paint, and only as
// finely as that size needs: a JPEG file can be decoded at a half, a quarter
// or an eighth of its size for a fraction of the work, and the picture is
// then scaled once from the smallest such size that still holds every pixel
// painted.
// Toolkit workaround (Qt 6.4): a label's scaled contents stretch the picture out of its proportions to the label's
// shape, from the file decoded whole. Guarded by test_logo::theLogoFitsThePageAtEveryWindowSize.
class FittedPicture : public QObject
{
public:
    FittedPicture(QLabel *label, const QString &file, QSize size)
        : QObject(label), label(label), file(file), picture_size(size)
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
        const QSize size = picture_size.scaled(room.size(), Qt::KeepAspectRatio);
        if (size.isEmpty())
            return;
        const qreal ratio = label->devicePixelRatioF();
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        if (scaled.size() != pixels || scaled.devicePixelRatio() != ratio) {
            const QImage image = read(pixels);
            // A file gone since the program started leaves the page blank.
            if (image.isNull())
                return;
            scaled = QPixmap::fromImage(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            scaled.setDevicePixelRatio(ratio);
        }
        const QPoint corner(room.x() + (room.width() - size.width()) / 2,
                            room.y() + (room.height() - size.height()) / 2);
        QPainter(label).drawPixmap(corner, scaled);
    }

    // The picture at its own size divided by the largest of 1, 2, 4 and 8
    // that leaves it at least `pixels` large.
    [[nodiscard]] QImage read(QSize pixels) const
    {
        int divisor = 1;
        while (divisor < 8 && picture_size.width() / (divisor * 2) >= pixels.width() &&
               picture_size.height() / (divisor * 2) >= pixels.height())
            divisor *= 2;
        QImageReader reader(file);
        if (divisor > 1)
            reader.setScaledSize(picture_size / divisor);
        return reader.read();
    }

    QLabel *label;
    QString file;
    QSize picture_size;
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

bool show_fitted_picture(QLabel *label, const QString &file)
{
    const QSize size = QImageReader(file).size();
    if (!size.isValid())
        return false;
    new FittedPicture(label, file, size);
    return true;
}
