// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QImage;
class QPainter;

// The image the painter paints on, when it is one of 32 bits a pixel: a
// picture kept in its format is rounded as the style's blending is there.
// Null for any other device.
[[nodiscard]] const QImage *painted_image(QPainter *painter);

// The device pixel ratio at which the painter maps logical pixels onto whole
// device pixels: a whole ratio, the device's own, the same both ways, and a
// move by whole device pixels, so that a picture drawn there at that ratio
// lands on the pixels it was drawn for. Zero for anything else: a fractional
// ratio, where a logical pixel's edge falls inside a device pixel and what
// the style draws there depends on where the widget lies, a rotation, or a
// move between device pixels.
[[nodiscard]] int whole_pixel_ratio(QPainter *painter);
