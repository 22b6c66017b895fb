// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>

class QImage;

// Where two pictures of the same area differ: empty when every pixel is the
// same, else the first pixel that is not, row by row, with both values, for
// a failure message. `kept_way` is painted from the window's kept pictures,
// `reference` without them.
[[nodiscard]] QString first_difference(const QImage &kept_way, const QImage &reference);
