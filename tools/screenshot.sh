#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Plays one game in Xvfb and saves the window after the verification as
# docs/screenshot.png (the picture in the README and the AppStream data).
# Usage: tools/screenshot.sh [build folder] [output png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshot.png}

if [[ -z "${QUORVEL_IN_XVFB:-}" ]]; then
  QUORVEL_IN_XVFB=1 exec bash "$root/tests/desktop/support/xserver.sh" 1600x900 "$0" "$build" "$out"
fi
unset QT_QPA_PLATFORM

"$build/app/quorvel" 2>/dev/null &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
# One look at a time: Debian's xdotool ends a --sync wait early, empty,
# when any window goes away while it looks.
id=
for _ in $(seq 50); do
  id=$(xdotool search --onlyvisible --pid "$game" --name '^Quorvel$' 2>/dev/null | head -n1) || true
  [[ -n $id ]] && break
  sleep 0.2
done
eval "$(xdotool getwindowgeometry --shell "$id")"
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

sleep 0.5
click 1044 256   # 开始观察
sleep 18         # three questions of up to nine points each
click 1008 436   # 随机出题
click 1296 471   # 观看一遍
sleep 3.2
click 1236 724   # 验证答案
sleep 0.5
import -window "$id" "$out"
xdotool key --window "$id" Escape 2>/dev/null || true
echo "wrote $out"
