#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the Wayland session test with a runtime directory and a home of its
# own. Run it under an X server and a session bus (tests/support/xserver.sh).
# Usage: wayland_session.sh GAME gnome|plasma SCALE WIDTHxHEIGHT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap '[[ -n ${KEEP_WORK:-} ]] && cp -r "$work" /tmp/session-last; rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
/usr/bin/python3 "$here/wayland_session.py" "$1" "$2" "$3" "$4" "$work"
