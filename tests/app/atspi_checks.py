# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""What the desktop tests that read the game over the AT-SPI bus share:
checks that collect their failures, and the tree walked as a screen reader
walks it."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)


def summary():
    """Prints the tally; the exit status of the test."""
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


def walk(node):
    """Every object under node, as a screen reader walks the tree: an object
    that goes away while it looks (a control that appears becomes a new
    object) is passed by, with what was under it."""
    yield node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            yield from walk(child)
