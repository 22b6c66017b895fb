#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""Runs the program on X servers of its own (Xvfb) as a hostile administrator
would: short of address space, with bad scale factors, with a platform or a
display that cannot be opened, with each of the toolkit's options, signalled
while a record is being edited, with the X server stopped or killed under it.
Each row must end by itself or on its signal, with exit status 0 and nothing
on stderr where the window came up, or with status 1 and the program's
sentence followed by one line of what failed.

    ends_cleanly.py PROGRAM GROUP

GROUP is one of memory, scale, command_line, signals, display: the rows run
as one test each, side by side. Under the sanitizers (ASAN_OPTIONS set) the
rows of memory are skipped: the sanitizers' shadow memory does not fit in a
limited address space. ZARVIN_ADDRESS_SPACES_MIB lists the address spaces
that the program starts in (96 128 160 256 MiB unless it says otherwise).
"""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error

NO_MEMORY = "zarvin: не хватает памяти, и программа завершается."
NO_SESSION = "zarvin: программе нужен графический сеанс, а открыть окно не удалось ни на одном дисплее."
# A bound for anything that must happen; nothing is measured against it.
WAIT_SECONDS = 60
MIB = 1 << 20
# The toolkit's own notes of what it could not make for lack of memory, and
# went on without: an image, the keyboard's table of compose sequences, and
# (Qt 5) the OpenGL visual it would have chosen for the window, for which
# Mesa could not load its driver.
SHORT_OF_MEMORY_NOTES = (
    "QImage: out of memory",
    "qt.gui.imageio.jpeg: Insufficient memory",
    "qt.xkb.compose: failed to create compose table",
    "libGL error: ",
    "qt.glx: qglx_findConfig: Failed to finding matching FBConfig",
    "No XVisualInfo for format",
    "Falling back to using screens root_visual.",
)


class Server:
    """An Xvfb of its own, on the display number it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        if self.name == ":":
            sys.exit("FAIL: Xvfb named no display")
        self.connection = display.Display(self.name)

    def stop(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGCONT)
            self.process.terminate()
        self.process.wait()


def shown_window(server, pid):
    """The program's top-level window once the server shows it, else None."""
    net_wm_pid = server.connection.intern_atom("_NET_WM_PID")
    for window in server.connection.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            pids = window.get_full_property(net_wm_pid, Xatom.CARDINAL)
        except error.XError:
            continue
        if pids is not None and pid in pids.value:
            return window
    return None


class Run:
    """The program started on `server`, its stderr kept in a file."""

    def __init__(self, program, server, arguments=(), environment=(), address_space=None):
        self.errors = tempfile.TemporaryFile()
        env = dict(os.environ, DISPLAY=server.name, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        env.update(environment)

        def limit():
            if address_space is not None:
                resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))

        self.server = server
        self.process = subprocess.Popen(
            [program, *arguments], env=env, stdout=subprocess.DEVNULL, stderr=self.errors, preexec_fn=limit
        )

    def window_or_end(self):
        """The shown window, or None once the program has ended without one."""
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            window = shown_window(self.server, self.process.pid)
            if window is not None:
                return window
            if self.process.poll() is not None:
                return None
            time.sleep(0.05)
        raise RowFailed("neither a window nor an end")

    def end(self, sent=None):
        """Exit status and stderr lines, after `sent` if given."""
        if sent is not None and self.process.poll() is None:
            self.process.send_signal(sent)
        try:
            code = self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise RowFailed(f"did not end{' on ' + sent.name if sent else ''}; killed") from None
        self.errors.seek(0)
        return code, self.errors.read().decode("utf-8", "replace").splitlines()

    def edit(self, window):
        """Opens a new record and types into its name, through the server."""
        environment = dict(os.environ, DISPLAY=self.server.name)
        commands = [["windowfocus", "--sync", str(window.id)], ["key", "alt+c"], ["type", "Ivanov"]]
        for command in commands:
            subprocess.run(["xdotool", *command], env=environment, check=True, timeout=WAIT_SECONDS)


class RowFailed(Exception):
    pass


def expect_clean_end(code, lines, allowed=()):
    if code != 0:
        raise RowFailed(f"exit status {code}; stderr: {lines}")
    stray = [line for line in lines if not any(line.startswith(prefix) for prefix in allowed)]
    if stray:
        raise RowFailed(f"printed on stderr: {stray}")


def expect_told_end(code, lines, sentences, naming=(), allowed=()):
    """The program ended with status 1, saying one of `sentences` and then a
    line naming each of `naming`; before them only what `allowed` begins."""
    if code != 1:
        raise RowFailed(f"exit status {code}, not 1; stderr: {lines}")
    lines = [line for line in lines if not any(line.startswith(prefix) for prefix in allowed)]
    if len(lines) != 2 or lines[0] not in sentences or not all(word in lines[1] for word in naming):
        raise RowFailed(f"stderr is not the sentence and one line naming {list(naming)}: {lines}")


def memory_rows(program, server):
    """Too little address space from the start, or left to a running window."""
    rows = []
    for mib in (int(mib) for mib in os.environ.get("ZARVIN_ADDRESS_SPACES_MIB", "96 128 160 256").split()):

        def started_short(mib=mib):
            run = Run(program, server, address_space=mib * MIB)
            window = run.window_or_end()
            code, lines = run.end(signal.SIGTERM if window is not None else None)
            if code == 0:
                expect_clean_end(code, lines, allowed=SHORT_OF_MEMORY_NOTES)
            else:
                # The toolkit may have noted an image it could not make
                # before the memory ran out for good.
                expect_told_end(code, lines, (NO_MEMORY, NO_SESSION), allowed=SHORT_OF_MEMORY_NOTES)

        rows.append((f"{mib} MiB of address space, SIGTERM once the window is up", started_short))
    for spare in (2, 16):

        def lowered(spare=spare):
            run = Run(program, server)
            window = run.window_or_end()
            if window is None:
                raise RowFailed(f"no window: {run.end()}")
            with open(f"/proc/{run.process.pid}/status") as status:
                size = next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))
            resource.prlimit(run.process.pid, resource.RLIMIT_AS, (size + spare * MIB, size + spare * MIB))
            run.edit(window)
            code, lines = run.end(signal.SIGTERM)
            if code == 0:
                expect_clean_end(code, lines, allowed=SHORT_OF_MEMORY_NOTES)
            else:
                expect_told_end(code, lines, (NO_MEMORY,), allowed=SHORT_OF_MEMORY_NOTES)

        rows.append((f"address space lowered to the window's size + {spare} MiB, then edited", lowered))
    return rows


def scale_rows(program, server):
    rows = []
    for variable, value in (
        ("QT_SCALE_FACTOR", "0"),
        ("QT_SCALE_FACTOR", "nan"),
        ("QT_SCALE_FACTOR", "1e308"),
        ("QT_SCALE_FACTOR", "-2"),
        ("QT_SCREEN_SCALE_FACTORS", "0"),
        ("QT_SCREEN_SCALE_FACTORS", "screen=nan"),
    ):

        def bad_scale(variable=variable, value=value):
            run = Run(program, server, environment={variable: value})
            window = run.window_or_end()
            code, lines = run.end(signal.SIGTERM)
            if window is None:
                raise RowFailed(f"no window; exit status {code}; stderr: {lines}")
            if code != 0 or len(lines) != 1 or not lines[0].startswith(f"zarvin: {variable}=«{value}» не учитывается"):
                raise RowFailed(f"exit status {code}; stderr should say the scale is ignored: {lines}")

        rows.append((f"{variable}={value} ignored with one line", bad_scale))
    return rows


def command_line_rows(program, server):
    rows = []
    runtime = tempfile.mkdtemp()
    for name, arguments, environment, naming in (
        ("-platform bogus", ["-platform", "bogus"], {}, ('"bogus"', "Available platform plugins")),
        ("QT_QPA_PLATFORM=bogus", [], {"QT_QPA_PLATFORM": "bogus"}, ('"bogus"', "Available platform plugins")),
        ("-display :399", ["-display", ":399"], {}, (":399", "Available platform plugins")),
        (
            "-platform wayland without a compositor",
            ["-platform", "wayland"],
            {"XDG_RUNTIME_DIR": runtime},
            ("wayland", "Available platform plugins"),
        ),
    ):

        def cannot_open(arguments=arguments, environment=environment, naming=naming):
            run = Run(program, server, arguments, environment)
            if run.window_or_end() is not None:
                raise RowFailed(f"a window came up: {run.end(signal.SIGTERM)}")
            expect_told_end(*run.end(), (NO_SESSION,), naming)

        rows.append((f"{name}: the sentence and what failed", cannot_open))
    for arguments in (
        ["-title", "Картотека"],
        ["-name", "zarvin-test"],
        ["-geometry", "900x700+10+10"],
        ["-visual", "33"],
        ["-icon", "/nonexistent.png"],
        ["-testability"],
    ):

        def passes(arguments=arguments):
            run = Run(program, server, arguments)
            window = run.window_or_end()
            code, lines = run.end(signal.SIGTERM)
            if window is None:
                raise RowFailed(f"no window; exit status {code}; stderr: {lines}")
            # The toolkit may say what it makes of its option; the program
            # says nothing.
            if code != 0 or any(line.startswith("zarvin") for line in lines):
                raise RowFailed(f"exit status {code}; stderr: {lines}")

        rows.append((f"{' '.join(arguments)} passes to the toolkit", passes))
    return rows


def signal_rows(program, server):
    rows = []
    for sent in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):

        def while_editing(sent=sent):
            run = Run(program, server)
            window = run.window_or_end()
            if window is None:
                raise RowFailed(f"no window: {run.end()}")
            run.edit(window)
            expect_clean_end(*run.end(sent))

        rows.append((f"{sent.name} while a record is edited", while_editing))
    return rows


def display_rows(program, _server):
    """Rows on a server of their own, which they stop or kill."""

    def stopped():
        # The program soon waits for a server that answers nothing, and its
        # event loop cannot come back to see the signal.
        own = Server()
        try:
            run = Run(program, own)
            window = run.window_or_end()
            if window is None:
                raise RowFailed(f"no window: {run.end()}")
            run.edit(window)
            os.kill(own.process.pid, signal.SIGSTOP)
            expect_clean_end(*run.end(signal.SIGTERM))
        finally:
            own.stop()

    def killed():
        own = Server()
        run = Run(program, own)
        try:
            window = run.window_or_end()
            if window is None:
                raise RowFailed(f"no window: {run.end()}")
            run.edit(window)
        finally:
            own.process.kill()
            own.stop()
        code, lines = run.end()
        reports = [line for line in lines if "Sanitizer" in line or "runtime error" in line or "leak" in line]
        if code != 1 or reports or not any("X11" in line for line in lines):
            raise RowFailed(f"exit status {code}; stderr should be the toolkit's word on the X server: {lines}")

    return [
        ("SIGTERM while editing, the X server stopped", stopped),
        ("the X server killed while editing", killed),
    ]


GROUPS = {
    "memory": memory_rows,
    "scale": scale_rows,
    "command_line": command_line_rows,
    "signals": signal_rows,
    "display": display_rows,
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in GROUPS:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM {'|'.join(GROUPS)}")
    program, group = os.path.abspath(sys.argv[1]), sys.argv[2]
    if group == "memory" and os.environ.get("ASAN_OPTIONS"):
        print("SKIP: the sanitizers' shadow memory does not fit in a limited address space")
        return
    server = Server()
    failed = 0
    try:
        rows = GROUPS[group](program, server)
        for name, row in rows:
            try:
                row()
                print(f"PASS: {name}")
            except RowFailed as failure:
                failed += 1
                print(f"FAIL: {name}: {failure}")
    finally:
        server.stop()
    print(f"{len(rows) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
