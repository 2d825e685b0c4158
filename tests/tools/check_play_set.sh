#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# check_play_set.sh: the player's command, tools/play.sh, on a bare system of
# this machine's release (a minbase chroot made for the check and removed
# after, tools/chroot.sh --fresh): what it installs builds the game, the game
# starts and shows its window on this test's X display ($DISPLAY, reached
# through the server's abstract socket, since the chroot shares this
# machine's network), closes with Esc and exits with status 0, and no package
# of the test stack is installed there, asked for or pulled in.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -n ${DISPLAY:-} ]] || fail "no X display"

# The suite this system is made of, as apt names it ("testing" in a chroot of
# testing, whose codename is the next release's).
suite=$(apt-get indextargets --format '$(RELEASE)' 'Identifier: Packages' | grep -v -e - | head -n 1)
[[ -n $suite ]] || fail "no suite in apt's sources"

work=$(mktemp -d)
# The run in a process group of its own, so that a failed check ends all of it
# and the chroot goes with it.
trap '[[ -z ${run:-} ]] || kill -- "-$run" 2>/dev/null || true; rm -rf "$work"' EXIT
# After the game has closed: which of the test stack's packages are there.
inside='bash tools/play.sh || exit; for p in $(bash tools/deps.sh --list test); do
  dpkg-query -W -f="\${Status}" "$p" 2>/dev/null | grep -q "install ok installed" && echo "test stack installed: $p"
done; echo "test stack checked"'
setsid bash "$root/tools/chroot.sh" --fresh "$suite" env DISPLAY="$DISPLAY" bash -c "$inside" \
  >"$work/log" 2>&1 &
run=$!

# Making the system, installing and building take minutes; the window is the
# sign that they are done.
id=
for ((i = 0; i < 1500; i++)); do
  id=$(xdotool search --name '^Quorvel$' 2>/dev/null | head -n 1) || true
  [[ -n $id ]] && break
  kill -0 "$run" 2>/dev/null || { cat "$work/log"; fail "the play command ended before the window showed"; }
  sleep 0.5
done
[[ -n $id ]] || { cat "$work/log"; fail "no window after 750 s"; }
grep -E 'newly installed|^Need to get' "$work/log" || true
xdotool windowfocus --sync "$id" key Escape
status=0
wait "$run" || status=$?
((status == 0)) || { cat "$work/log"; fail "the play command's status $status"; }
grep -qx 'test stack checked' "$work/log" || { cat "$work/log"; fail "the test stack was not checked"; }
! grep '^test stack installed: ' "$work/log" || fail "the play command installed part of the test stack"
echo "play command: built, started, closed with Esc"
