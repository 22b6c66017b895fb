// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "paintedimage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

const QImage *painted_image(QPainter *painter)
{
    const QPaintDevice *device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    return QImage::toPixelFormat(image->format()).bitsPerPixel() == 32 ? image : nullptr;
}

int whole_pixel_ratio(QPainter *painter)
{
    const QTransform &transform = painter->deviceTransform();
    // The ratio of what is painted on: a widget rendered onto an image paints
    // at the image's ratio, not at its screen's.
    const QPaintDevice *device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!device)
        return 0;
    const qreal ratio = device->devicePixelRatioF();
    if (ratio < 1 || ratio != std::floor(ratio) || transform.type() > QTransform::TxScale || transform.m11() != ratio ||
        transform.m22() != ratio || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return 0;
    return int(ratio);
}
