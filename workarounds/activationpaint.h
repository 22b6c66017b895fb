// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QWidget;

// Paints `window` again, whole, when it gains or loses the activation under a
// style other than the toolkit's own while its palette's active and inactive
// colours are the same. The toolkit repaints a window on that change only
// where the colours differ; some styles draw the buttons and frames of an
// inactive window otherwise all the same, and the window would keep its
// active look until each part happened to be painted again.
void paint_again_on_activation(QWidget *window);
