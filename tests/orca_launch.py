# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
"""Starts Orca as its own command does, but with its debug log written line
by line (so that a test reads each line as it is spoken) and with SIGTERM
answered at once, even when Orca is idle.

Usage: orca_launch.py LOG PREFERENCES_FOLDER"""

import sys

log_path, preferences = sys.argv[1], sys.argv[2]
sys.argv = ["orca"]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

from gi.repository import GLib  # noqa: E402
from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
# No braille display is there to be looked for.
manager.activate(preferences, {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
# Python runs its signal handlers only when it has control: an idle main loop
# would hold Orca's own handler for SIGTERM back until the next event.
GLib.timeout_add(100, lambda: True)
sys.exit(orca.main())
