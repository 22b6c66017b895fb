#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""Runs a copy of the program that has neither its logo nor the toolkit's
Russian catalogue (a qt.conf beside it names an empty translations folder),
on the X server in DISPLAY, and ends it with SIGTERM once its handler is in
place. By default the program must say nothing on stderr; with the info
messages of its logging category turned on it must note both fallbacks and
nothing else. Either way it ends with exit code 0.

    notes_its_fallbacks.py PROGRAM PLUGIN_DIR

PLUGIN_DIR is the toolkit's plugin folder, which the qt.conf would hide.
"""

import os
import shutil
import signal
import sys
import tempfile
import time

from programrun import run_program

NOTES = ("zarvin: No logo.jpg in ", "zarvin: The toolkit's Russian catalogue did not load")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def handles_sigterm(pid):
    """Whether the process has its own handler for SIGTERM (SigCgt in /proc)."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return bool(int(line.split()[1], 16) & (1 << (signal.SIGTERM - 1)))
    return False


def run(program, folder, environment):
    """Exit code and stderr of one run, ended by SIGTERM."""

    def terminate(process, deadline):
        while not handles_sigterm(process.pid):
            if process.poll() is not None or time.monotonic() > deadline:
                fail("the program never took SIGTERM in hand")
            time.sleep(0.05)
        process.send_signal(signal.SIGTERM)

    return run_program(program, folder, environment, terminate, "on SIGTERM", fail)


def main():
    if len(sys.argv) != 3:
        fail(f"usage: {sys.argv[0]} PROGRAM PLUGIN_DIR")
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "bin"))
        os.mkdir(os.path.join(folder, "no-translations"))
        program = shutil.copy2(os.path.abspath(sys.argv[1]), os.path.join(folder, "bin"))
        with open(os.path.join(folder, "bin", "qt.conf"), "w") as conf:
            conf.write(f"[Paths]\nTranslations={folder}/no-translations\n")
        if not os.environ.get("DISPLAY"):
            fail("DISPLAY names no X server")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_PLUGIN_PATH=sys.argv[2])
        environment.pop("QT_LOGGING_RULES", None)
        environment.pop("WAYLAND_DISPLAY", None)

        code, printed = run(program, folder, environment)
        if code != 0:
            fail(f"exit code {code} on SIGTERM; stderr:\n{printed}")
        if printed:
            fail(f"the program printed on stderr by default:\n{printed}")

        code, printed = run(program, folder, dict(environment, QT_LOGGING_RULES="zarvin.info=true"))
        lines = printed.splitlines()
        if code != 0:
            fail(f"exit code {code} on SIGTERM with info on; stderr:\n{printed}")
        if len(lines) != len(NOTES) or not all(any(line.startswith(n) for line in lines) for n in NOTES):
            fail(f"with info on, stderr should hold the two notes and nothing else:\n{printed}")
    print("PASS: silent by default, both fallbacks noted at info level, exit code 0 on SIGTERM")


if __name__ == "__main__":
    main()
