# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""Runs the program as the scripts in tests/ do: started, acted on, waited
for, and killed if it does not end by itself."""

import subprocess
import tempfile
import time

TIMEOUT_SECONDS = 60


def run_program(program, folder, environment, act, ending, fail):
    """Starts `program` in `folder` and calls act(process, deadline), which
    must make it end; then waits for it. Returns its exit code and what it
    printed on stderr. `fail(message)` reports a program that does not end
    `ending` ("on SIGTERM")."""
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen([program], cwd=folder, env=environment, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            act(process, time.monotonic() + TIMEOUT_SECONDS)
            try:
                code = process.wait(timeout=TIMEOUT_SECONDS)
            except subprocess.TimeoutExpired:
                fail(f"the program did not end {ending}")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        errors.seek(0)
        return code, errors.read().decode("utf-8", "replace")
