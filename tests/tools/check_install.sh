#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Installs into a scratch prefix and validates the desktop entry, the AppStream
# data, the icons and the documentation.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

app=io.github.quorvel.Quorvel
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -x $prefix/games/quorvel ]] || fail "games/quorvel not installed"
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry invalid"
grep -qx 'Categories=Game;LogicGame;' "$prefix/share/applications/$app.desktop" || fail "one main category"
grep -q '^Keywords\[zh_CN\]=' "$prefix/share/applications/$app.desktop" || fail "no Chinese keywords"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "AppStream data invalid"
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [[ -f $icon ]] || fail "missing $icon"
  file "$icon" | grep -q "$size x $size, 8-bit/color RGBA" || fail "$icon: $(file -b "$icon")"
done

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$app.metainfo.xml" || fail "licence"
grep -q '^License: GPL-3+' "$prefix/share/doc/quorvel/copyright" || fail "copyright file"
zcat "$prefix/share/doc/quorvel/changelog.gz" | head -1 | grep -q '^quorvel (1\.0\.0)' || fail "changelog"
man --warnings -E UTF-8 -l "$prefix/share/man/man6/quorvel.6.gz" 2>&1 >/dev/null | grep . && fail "manual page warnings"
echo "install OK"
