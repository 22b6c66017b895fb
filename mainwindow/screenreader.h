// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <functional>

class QDateTimeEdit;
class QStackedWidget;
class QString;
class QWidget;

// `text` as a screen reader should say it. Two words of the form keep a
// spelling of their own, which is also stored data and stays on screen:
// the profession "Cлесарь" begins with a Latin C, which speech spells out
// as a letter, and the education group's title "Обазование" lacks a letter.
// A screen reader is given the words meant, "Слесарь" and "Образование".
[[nodiscard]] QString spoken_words(QString text);

// Tells a screen reader the notice `shown_text`, with the words meant, in the
// window of `context`, without moving the keyboard focus.
void say(QWidget *context, const QString &shown_text);

// What the window tells a screen reader beyond the names in its form: each
// time `window` becomes the active window, the notice that `on_activation`
// gives then, if any, once the focus has settled; the accessible name of the
// page that `pages` shows, as the name of `pages`; the captions with the
// words meant; and while `date` has the focus, the part of the date that the
// keys change ("день", "месяц", "год"), as its accessible description. It
// also sets up the toolkit's corrections for a screen reader (workarounds/).
void setup_screen_reader(QWidget *window, QStackedWidget *pages, QDateTimeEdit *date,
                         std::function<QString()> on_activation);
