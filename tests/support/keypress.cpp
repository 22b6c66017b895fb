// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "keypress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// The toolkit's own entry to its shortcut handling, which QTest uses too.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text, bool autorep, ushort count);

namespace zarvin_test {

namespace {

// One physical key: the capital it carries in each layout, and the scan code, which stays the same
// whichever layout is active.
struct KeyOfLetter
{
    char16_t russian;
    char latin;
    quint32 scan_code;
};

// The keys of the window's mnemonics, with their X key codes.
constexpr KeyOfLetter KEYS[] = {{u'С', 'C', 54}, {u'Р', 'H', 43}, {u'У', 'E', 26}};

// Looks a key up by its Russian letter in either case. An unknown letter fails the test, but qFail
// does not leave the function, so the first key is returned to have something valid to refer to.
const KeyOfLetter &key_of(QChar letter)
{
    for (const KeyOfLetter &key : KEYS) {
        if (key.russian == letter.toUpper().unicode())
            return key;
    }
    QTest::qFail("no key for this letter", __FILE__, __LINE__);
    return KEYS[0];
}

} // namespace

void press_key(QWidget *window, const Key &key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    static ulong timestamp = 0;
    // A key taken here as a shortcut gets neither press nor release.
    if (qt_sendShortcutOverrideEvent(target, ++timestamp, key.key, key.modifiers, key.text, key.autorepeat, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.scan_code, 0, 0, key.text, key.autorepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.scan_code, 0, 0, key.text, key.autorepeat);
    // The focus is asked for again, because the press may have moved it.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &release);
}

Key russian_alt(QChar letter, bool autorepeat)
{
    const KeyOfLetter &physical = key_of(letter);
    return {physical.russian, Qt::AltModifier, QString(QChar(physical.russian).toLower()), physical.scan_code,
            autorepeat};
}

// The letter is still given in Russian: latin_alt(u'р') finds the key with scan code 43 and yields
// the code of 'H' with the text "h".
Key latin_alt(QChar letter, bool autorepeat)
{
    const KeyOfLetter &physical = key_of(letter);
    return {physical.latin, Qt::AltModifier, QString(QLatin1Char(physical.latin)).toLower(), physical.scan_code,
            autorepeat};
}

} // namespace zarvin_test
