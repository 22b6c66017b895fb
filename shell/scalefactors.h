// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QString;

// The least and the greatest scale that the toolkit is let take from
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS.
inline constexpr double LEAST_SCALE_FACTOR = 0.1;
inline constexpr double GREATEST_SCALE_FACTOR = 10;

// Whether `text` is a scale the window can be shown at: a number from
// LEAST_SCALE_FACTOR to GREATEST_SCALE_FACTOR.
[[nodiscard]] bool is_usable_scale_factor(const QString &text);

// Whether every screen's scale in `text` is usable, as QT_SCREEN_SCALE_FACTORS
// gives them: separated by semicolons, each either alone or after a screen's
// name and "=".
[[nodiscard]] bool are_usable_screen_scale_factors(const QString &text);

// Called before the application object is created. A scale in
// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS that is zero, negative, not a
// number or absurd would leave the toolkit with no window to show, or an
// overflowing one; such a variable is taken out of the environment, with one
// line on standard error that says so, as the toolkit says of a style it does
// not know, and the window takes the screen's own scale.
void ignore_unusable_scale_factors();
