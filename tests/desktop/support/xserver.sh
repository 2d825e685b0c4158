#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# xserver.sh WIDTHxHEIGHT COMMAND...: runs COMMAND on an X server (Xvfb) of its
# own with one screen of that size, then stops the server; exits with
# COMMAND's status.
#
# The server chooses its display number itself (-displayfd): it takes the
# first number whose lock it can create, so two servers started at once, by
# this suite or by another checkout's, never meet on one number, and a stale
# lock of a server that died is taken over by the server, not guessed at.
#
# -noreset: by default the server resets whenever its last client leaves, and
# between two commands of a test there often is none (an xdotool, then an
# xprop). On a busy machine a client that connects during that reset is
# refused ("unable to open display"); a window manager or an xdotool search
# then fails for no fault of the game. Without resets the root's properties
# outlive their clients, so the window manager helper puts them back as it
# found them (tests/desktop/support/WindowManager.cpp).
#
# COMMAND runs in a session bus of its own (dbus-run-session), as every
# desktop session has one. Without it libdbus "autolaunches" one: the game's
# accessibility bridge forks a helper, which reads /proc/self/fd before it
# execs. In the sanitizer build that read can wait forever on the sanitizer's
# allocator lock, held at the fork by another of the game's threads, and the
# window never shows (3 starts in 227 under load). With a bus nothing forks,
# and none of 300 starts hung.
set -euo pipefail
(($# >= 2)) || { echo "usage: xserver.sh WIDTHxHEIGHT COMMAND..." >&2; exit 2; }
size=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
stop() {
  # A server that ended before the command did is why the command could not
  # reach it: say so, with what the server wrote.
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xserver.sh: Xvfb on :$(head -n 1 "$work/display" 2>/dev/null) ended before the test did:" >&2
    cat "$work/log" >&2
  fi
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
# The number is written once the server accepts connections.
for ((i = 0; i < 300; i++)); do
  [[ -s $work/display ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xserver.sh: Xvfb ended before it was ready:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.05
done
[[ -s $work/display ]] || { echo "xserver.sh: Xvfb not ready after 15 s" >&2; cat "$work/log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
unset XAUTHORITY WAYLAND_DISPLAY
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
