// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QString;
class QWidget;

// Tells a screen reader `text` in the window of `context` without moving the
// keyboard focus: the reader speaks it after what it is saying. The window's
// child "spokenNotice", a notification without size, holds the last such
// text as its accessible name.
void announce(QWidget *context, const QString &text);
