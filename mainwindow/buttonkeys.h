// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Whether `event` is Alt and the key that carries `letter` (a capital, the
// letter after the '&' of a button's text) in the Russian layout or in the
// Latin one: the same physical key, whichever layout is active. So Alt+С is
// also the Latin C key, Alt+Р the H key, Alt+У the E key.
[[nodiscard]] bool is_mnemonic_key(const QKeyEvent &event, QChar letter);

// The keys that press the window's buttons. A mnemonic (Alt and the
// underlined letter) presses its button in either keyboard layout, and
// Return or Enter presses the button that has the focus, as Space does. Each
// acts at once, while its key goes down: the toolkit's own mnemonic clicks a
// moment later, and a key pressed in between would act first, on a state the
// user never saw. A key held down acts once, not at every repeat. A mnemonic
// reaches only a button that is shown; one whose button is disabled shows the
// button's tooltip, which says why, instead. Watching the key events of the
// window before its widgets see them, it takes each such key away from the
// toolkit's own shortcut handling, which would otherwise press the button
// too, or find the Latin and the Cyrillic letter ambiguous and press none.
//
// A click, too, acts once per gesture, as a held key does (ClickGestures,
// which it makes).
//
// Alt pressed alone leaves the keyboard where it is while the window's menu
// bar holds nothing. A key that carries no key and no text, as a layout
// switch arrives on Windows, is kept from the toolkit's shortcut handling,
// so that the mnemonic after it acts.
class ButtonKeys : public QObject
{
    Q_OBJECT

public:
    ButtonKeys(QWidget *window, const QList<QAbstractButton *> &buttons);
    ~ButtonKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QAbstractButton *button_for(const QKeyEvent &event) const;
    [[nodiscard]] QAbstractButton *focused_button(const QObject *watched, const QKeyEvent &event) const;

    QPointer<QWidget> window;
    QList<QAbstractButton *> buttons;
};
