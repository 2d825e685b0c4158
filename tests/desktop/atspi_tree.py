# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""The AT-SPI tree walked as a screen reader walks it."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402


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
