# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""The game's main window on an X display, for the desktop tests that click
and look at it."""

import re
import subprocess
import time


def find(pid, seconds, env=None):
    """The id of the visible window titled Quorvel that process pid owns, or
    None once seconds have passed.

    xdotool 3.20160805, as Debian 12 and 13 ship it, dies on the first
    BadWindow while it looks, so a window that goes away during a search (the
    game's own frame probe, an input method's, any other client's) ends
    --sync's wait early with nothing found: each search is one look, and a
    failed look is "not yet". Both the process and the title must match (--all): mutter 48
    frames a window in a client of its own, titled as the window is."""
    end = time.monotonic() + seconds
    while True:
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name",
                                "^Quorvel$"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               env=env, timeout=20).stdout.split()
        if found:
            return found[0]
        if time.monotonic() >= end:
            return None
        time.sleep(0.1)


def geometry(window, env=None):
    """Where a window's client area shows on the screen, (left, top, width,
    height) in root coordinates as the server translates them ("root" for the
    root window), or None where it cannot be read."""
    which = ["-root"] if window == "root" else ["-id", window]
    info = subprocess.run(["xwininfo", *which], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          env=env, timeout=20).stdout
    values = [re.search(rf"{key}:\s+(-?\d+)", info) for key in
              ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return tuple(int(v.group(1)) for v in values) if all(values) else None
