// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace zarvin_test {

// A key as the window system delivers it to the focus widget of `window`:
// first to the shortcut handling, which may take it, then as a key press and
// a key release. `text` is what the key types, `scan_code` the native scan
// code of the physical key (an X key code), `autorepeat` marks the presses a
// key sends while it is held down.
struct Key
{
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    quint32 scan_code = 0;
    bool autorepeat = false;
};

void press_key(QWidget *window, const Key &key);

// Alt and the key that carries `letter` in the Russian layout, as the X
// server reports it with the Russian layout active: the key code of the
// capital, the small letter as text, the key's scan code.
[[nodiscard]] Key russian_alt(QChar letter, bool autorepeat = false);

// The same physical key with the Latin layout active.
[[nodiscard]] Key latin_alt(QChar letter, bool autorepeat = false);

} // namespace zarvin_test
