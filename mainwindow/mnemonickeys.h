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

// The window's button mnemonics, pressed from the keyboard as the toolkit
// presses them, with three differences: the key works in either keyboard
// layout, a key held down presses its button once and not at every repeat,
// and a press reaches only a button that is shown and enabled. Watching the
// key events of the window before its widgets see them, it takes each such
// key away from the toolkit's own shortcut handling, which would otherwise
// press the button too, or find the Latin and the Cyrillic letter ambiguous
// and press none.
class MnemonicKeys : public QObject
{
    Q_OBJECT

public:
    MnemonicKeys(QWidget *window, const QList<QAbstractButton *> &buttons);
    ~MnemonicKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QAbstractButton *button_for(const QKeyEvent &event) const;

    QPointer<QWidget> window;
    QList<QAbstractButton *> buttons;
};
