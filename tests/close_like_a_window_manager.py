#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""Starts the program on the X server in DISPLAY, waits for its window and
closes it the way a window manager does, with a WM_DELETE_WINDOW message.
Passes when the program then ends with exit code 0 and has printed nothing
on stderr.

    close_like_a_window_manager.py PROGRAM [--copy-without-data]

With --copy-without-data it runs a copy of PROGRAM from a folder that has no
share/zarvin beside it, so the program finds no logo.
"""

import os
import shutil
import sys
import tempfile
import time

from programrun import run_program
from Xlib import X, Xatom, display, error, protocol

WINDOW_TITLE = "База данных Zarvin"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def property_value(window, atom, kind=X.AnyPropertyType):
    try:
        reply = window.get_full_property(atom, kind)
    except error.XError:
        return None
    return None if reply is None else reply.value


def find_window(connection, pid, deadline):
    """The program's shown top-level window that takes WM_DELETE_WINDOW."""
    net_wm_pid = connection.intern_atom("_NET_WM_PID")
    wm_protocols = connection.intern_atom("WM_PROTOCOLS")
    wm_delete_window = connection.intern_atom("WM_DELETE_WINDOW")
    root = connection.screen().root
    while time.monotonic() < deadline:
        for window in root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
            except error.XError:
                continue
            pids = property_value(window, net_wm_pid, Xatom.CARDINAL)
            protocols = property_value(window, wm_protocols, Xatom.ATOM)
            if pids is not None and pid in pids and protocols is not None and wm_delete_window in protocols:
                return window
        time.sleep(0.1)
    return None


def window_title(connection, window):
    utf8_string = connection.intern_atom("UTF8_STRING")
    title = property_value(window, connection.intern_atom("_NET_WM_NAME"), utf8_string)
    return title.decode("utf-8") if isinstance(title, bytes) else title


def send_delete_window(connection, window):
    wm_protocols = connection.intern_atom("WM_PROTOCOLS")
    wm_delete_window = connection.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(
        window=window, client_type=wm_protocols, data=(32, [wm_delete_window, X.CurrentTime, 0, 0, 0])
    )
    window.send_event(message, event_mask=X.NoEventMask)
    connection.flush()


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--copy-without-data"):
        fail(f"usage: {sys.argv[0]} PROGRAM [--copy-without-data]")
    if not os.environ.get("DISPLAY"):
        fail("DISPLAY names no X server")
    program = os.path.abspath(sys.argv[1])

    with tempfile.TemporaryDirectory() as folder:
        if len(sys.argv) == 3:
            os.mkdir(os.path.join(folder, "bin"))
            program = shutil.copy2(program, os.path.join(folder, "bin"))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        environment.pop("WAYLAND_DISPLAY", None)

        def close_the_window(process, deadline):
            connection = display.Display()
            window = find_window(connection, process.pid, deadline)
            if window is None:
                fail("the program showed no window that a window manager could close")
            title = window_title(connection, window)
            if title != WINDOW_TITLE:
                fail(f"the window is titled {title!r}")
            send_delete_window(connection, window)

        code, printed = run_program(
            program, folder, environment, close_the_window, "when its window was closed", fail
        )

    if code != 0:
        fail(f"exit code {code}; stderr:\n{printed}")
    if printed:
        fail(f"the program printed on stderr:\n{printed}")
    print("PASS: the window closed on WM_DELETE_WINDOW, exit code 0, nothing on stderr")


if __name__ == "__main__":
    main()
