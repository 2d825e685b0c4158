#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the screen reader test: Orca in a private D-Bus session, whose bus
# activates the AT-SPI bus on first use, with speech-dispatcher speaking to
# libao's null driver (there is no sound server). Run it under an X server
# (tests/desktop/support/xserver.sh). Usage: screen_reader.sh WITH_WINDOW_MANAGER GAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/session.sh"
# Orca refuses to start beside, or ends, any other Orca of the same user (it
# looks with pgrep), and the braille display listens on a fixed port: the test
# runs in process and network namespaces of its own, so that two suites on one
# machine never meet. The X server is still reached through its socket file.
in_namespaces --pid --fork --mount-proc --net -- "$@"
ip link set lo up
own_work sr
mkdir -p "$work/home" "$work/config/speech-dispatcher"
export HOME=$work/home XDG_CONFIG_HOME=$work/config
cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/"
echo 'AudioOutputMethod "libao"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
# openbox, started as every desktop test starts its window manager.
dbus-run-session -- "$1" openbox /usr/bin/python3 "$here/screen_reader.py" "$2" "$work"
