// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "buttonkeys.h"

#include "qtcompat.h"

#include "clickgestures.h"
#include "editorhints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The Russian layout's letters and, key for key, the Latin layout's
// characters and the keys' X key codes (evdev), which the X server and
// Wayland compositors report as the native scan code.
struct PhysicalKey
{
    char16_t cyrillic;
    char latin;
    quint32 x_key_code;
};

constexpr PhysicalKey PHYSICAL_KEYS[] = {
    {u'Й', 'Q', 24}, {u'Ц', 'W', 25}, {u'У', 'E', 26}, {u'К', 'R', 27}, {u'Е', 'T', 28},  {u'Н', 'Y', 29},
    {u'Г', 'U', 30}, {u'Ш', 'I', 31}, {u'Щ', 'O', 32}, {u'З', 'P', 33}, {u'Х', '[', 34},  {u'Ъ', ']', 35},
    {u'Ф', 'A', 38}, {u'Ы', 'S', 39}, {u'В', 'D', 40}, {u'А', 'F', 41}, {u'П', 'G', 42},  {u'Р', 'H', 43},
    {u'О', 'J', 44}, {u'Л', 'K', 45}, {u'Д', 'L', 46}, {u'Ж', ';', 47}, {u'Э', '\'', 48}, {u'Ё', '`', 49},
    {u'Я', 'Z', 52}, {u'Ч', 'X', 53}, {u'С', 'C', 54}, {u'М', 'V', 55}, {u'И', 'B', 56},  {u'Т', 'N', 57},
    {u'Ь', 'M', 58}, {u'Б', ',', 59}, {u'Ю', '.', 60},
};

const PhysicalKey *physical_key(QChar letter)
{
    for (const PhysicalKey &key : PHYSICAL_KEYS) {
        if (key.cyrillic == letter.unicode() || key.latin == letter.unicode())
            return &key;
    }
    return nullptr;
}

// Native scan codes are X key codes only where the platform speaks to an X
// server or a Wayland compositor.
bool scan_codes_are_x_key_codes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

QChar mnemonic_letter(const QAbstractButton *button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    if (mnemonic.isEmpty())
        return {};
    const int key = qtcompat::first_key(mnemonic);
    return key <= 0xffff ? QChar(key) : QChar();
}

// Whether `event` is Alt going down alone, which starts the menu bar's
// keyboard navigation when it comes up again.
bool is_lone_alt(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Alt || event.key() == Qt::Key_Meta) && event.modifiers() == Qt::AltModifier;
}

// Whether `event` carries no key and no text, as a key that only switches
// the keyboard layout arrives.
bool is_no_key(const QKeyEvent &event)
{
    return event.key() == 0 && event.text().isEmpty();
}

// Whether `window` has a menu bar with nothing in it.
bool has_empty_menu_bar(const QWidget *window)
{
    const auto *main_window = qobject_cast<const QMainWindow *>(window);
    const auto *bar = main_window ? qobject_cast<const QMenuBar *>(main_window->menuWidget()) : nullptr;
    return bar && bar->actions().isEmpty();
}

} // namespace

bool is_mnemonic_key(const QKeyEvent &event, QChar letter)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || letter.isNull())
        return false;
    const int key = event.key();
    if (key == letter.toUpper().unicode())
        return true;
    const PhysicalKey *physical = physical_key(letter.toUpper());
    if (!physical)
        return false;
    if (key == physical->cyrillic || key == physical->latin)
        return true;
    return event.nativeScanCode() != 0 && event.nativeScanCode() == physical->x_key_code &&
           scan_codes_are_x_key_codes();
}

ButtonKeys::ButtonKeys(QWidget *window, const QList<QAbstractButton *> &buttons)
    : QObject(window), window(window), buttons(buttons)
{
    // Key events go to the focus widget first, so the whole application's
    // events are watched; only those for this window are looked at.
    qApp->installEventFilter(this);
    new ClickGestures(this, buttons);
}

ButtonKeys::~ButtonKeys()
{
    qApp->removeEventFilter(this);
}

QAbstractButton *ButtonKeys::button_for(const QKeyEvent &event) const
{
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && is_mnemonic_key(event, mnemonic_letter(button)))
            return button;
    }
    return nullptr;
}

// The button that Return or Enter in `event` presses: the one of the
// window's buttons that has the focus.
QAbstractButton *ButtonKeys::focused_button(const QObject *watched, const QKeyEvent &event) const
{
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) ||
        (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return nullptr;
    for (QAbstractButton *button : buttons) {
        if (button == watched && button->hasFocus() && button->isEnabled())
            return button;
    }
    return nullptr;
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride && is_lone_alt(*key) && has_empty_menu_bar(window)) {
        // Toolkit workaround (Qt 6.4, seen also in 5.15): QMenuBar's filter on the window takes Alt going down and up
        // alone as the start of its keyboard navigation, even with no menu in the bar: the bar, not shown, takes the
        // focus and swallows the next keys, and the Escape that ends it also cancels the editor. Claimed here, before
        // the window sees it, Alt does nothing. Guarded by test_gestures_x::altAloneLeavesTheKeysWithTheFocusedWidget.
        key->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && is_no_key(*key)) {
        // Toolkit workaround (Qt 6.4, with the windows platform under Wine 8): a layout switch arrives as key 0.
        // The shortcut map takes key 0 as the start of every shortcut and, in that partial match, swallows the next
        // key without offering it to the window: the first Alt+С after Caps Lock switched the layout pressed
        // nothing. Claimed here, key 0 never reaches the map.
        // Guarded by scripts/windows-smoke (its mnemonics after a Caps Lock switch).
        key->accept();
        return true;
    }
    QAbstractButton *button = button_for(*key);
    if (!button)
        button = focused_button(watched, *key);
    if (!button)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed as an ordinary key press, so that no shortcut acts on it;
        // the press itself comes next, and is taken here too.
        key->accept();
        return true;
    }
    // Toolkit workaround (Qt 6.4): a button's mnemonic shortcut acts again on every auto-repeat of a held key.
    // Guarded by test_states::aHeldMnemonicActsOnce.
    if (key->isAutoRepeat())
        return true;
    if (button->isEnabled())
        button->click();
    else if (!button->toolTip().isEmpty())
        explain_at(button, button->toolTip());
    return true;
}
