// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPoint;
class QWidget;

namespace zarvin_test {

// Runs one program to its end while the application goes on handling
// events; whether it ended by itself with exit code 0. What it printed on
// standard output goes to `output`, what it printed on standard error to the
// test's log.
bool run_program(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

// Runs xdotool on the test's X server.
bool xdotool(const QStringList &arguments);

// Shows `window` and gives it the keyboard through the X server, as a
// person who clicks it does; whether it became the active window.
bool x_show_active(QWidget *window);

// Moves the pointer through the X server onto `point` of `widget`, wherever
// that is on the screen.
bool x_point_at(const QWidget *widget, const QPoint &point);

// A real click of the left button through the X server at `point` of
// `widget`, wherever that is on the screen.
bool x_click(const QWidget *widget, const QPoint &point);

// A real press of the left button through the X server at `from` of
// `widget`, the pointer moved with the button held to `to` in `steps` even
// steps, and the button released there: a drag, or a sloppy click.
bool x_drag(const QWidget *widget, const QPoint &from, const QPoint &to, int steps = 8);

// Which way the mouse wheel turns: up scrolls back, down scrolls on.
enum class WheelTurn { Up, Down };

// A real turn of the mouse wheel by one notch through the X server, with
// the pointer at `point` of `widget`.
bool x_turn_wheel(const QWidget *widget, const QPoint &point, WheelTurn turn);

// Sends Shift through the X server and waits until the application has seen
// it go down; false when it has not within a minute. The X server delivers
// events in order, so by then everything sent before it has arrived too.
bool x_events_arrived();

} // namespace zarvin_test
