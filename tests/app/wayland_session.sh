#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the Wayland session test with a runtime directory and a home of its
# own. Run it under an X server and a session bus (tests/support/xserver.sh).
# Usage: wayland_session.sh GAME gnome|plasma SCALE WIDTHxHEIGHT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The Xwayland that mutter or KWin starts, or the compositor ending it, removed
# other X servers' socket files from /tmp/.X11-unix (a live Xvfb's X0 was gone
# after a run), and a test beside it that reaches its server through the file
# (the screen reader test, in a network namespace of its own) lost its
# display. The test gets a /tmp/.X11-unix of its own: its X server is reached
# through the abstract socket, the lock files in /tmp still keep the numbers
# apart.
if [[ -z ${QUORVEL_WAYLAND_SESSION_NAMESPACE:-} ]]; then
  user=()
  [[ $(id -u) -eq 0 ]] || user=(--map-root-user)
  export QUORVEL_WAYLAND_SESSION_NAMESPACE=1
  exec unshare "${user[@]}" --mount -- bash "$0" "$@"
fi
mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
work=$(mktemp -d)
trap '[[ -n ${KEEP_WORK:-} ]] && cp -r "$work" /tmp/session-last; rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
/usr/bin/python3 "$here/wayland_session.py" "$1" "$2" "$3" "$4" "$work"
