#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the Wayland session test with a runtime directory and a home of its
# own. Run it under an X server and a session bus (tests/desktop/support/xserver.sh).
# Usage: wayland_session.sh GAME PLAY_ROUND gnome|plasma SCALE WIDTHxHEIGHT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/session.sh"
# The Xwayland that mutter or KWin starts, or the compositor ending it, removed
# other X servers' socket files from /tmp/.X11-unix (a live Xvfb's X0 was gone
# after a run), and a test beside it that reaches its server through the file
# (the screen reader test, in a network namespace of its own) lost its
# display. The test gets a /tmp/.X11-unix of its own: its X server is reached
# through the abstract socket, the lock files in /tmp still keep the numbers
# apart.
in_namespaces --mount -- "$@"
mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
own_work session
mkdir -p "$work/home"
/usr/bin/python3 "$here/wayland_session.py" "$1" "$2" "$3" "$4" "$5" "$work"
