// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QWidget;

// Tab and Shift+Tab into a group of radio buttons land on its checked
// option, whichever option had the focus last, so that the arrows then
// choose, as the style's own convention is. The toolkit lands on the option
// that last had the focus, and its arrows choose only from the checked one:
// from any other they move the focus alone, and what is saved is not what the
// operator heard or saw focused. Watches every radio button under `window`.
void land_tab_on_checked_options(QWidget *window);
