// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QImage;
class QPainter;

// The image the painter paints on, when it is one of 32 bits a pixel: a
// picture kept in its format is rounded as the style's blending is there.
// Null for any other device.
[[nodiscard]] const QImage *painted_image(QPainter *painter);

// Whether the painter maps logical pixels onto device pixels by a whole
// translation alone, so that a picture drawn there lands on the pixels it was
// drawn for.
[[nodiscard]] bool paints_whole_pixels(const QPainter *painter);
