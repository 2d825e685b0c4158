#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# deps.sh play: installs what building and running the game needs and is not
#   yet on this Debian machine (12, 13 or testing): tools/play.sh.
# deps.sh test: installs that and everything the tests start besides:
#   tools/test.sh, on a machine that runs the tests.
# deps.sh --list play|test: prints, one a line, the packages play installs,
#   or those test adds to them (the test stack alone), and installs nothing.
# Root uses apt-get directly, anyone else goes via sudo.
set -euo pipefail

# The build's tools, Qt's Widgets with its X11 and Wayland platform plugins and
# Chinese translations, the CJK font, libpng for the icon tool. Nothing here
# adds a session, a service or an input method to a player's desktop.
play=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev libxcb1-dev
  libpng-dev zlib1g-dev
  fonts-noto-cjk
)
# The desktops, screen reader, input methods and packaging tools the tests
# start or drive.
test=(
  libgtest-dev
  xvfb xdotool imagemagick x11-utils x11-xserver-utils
  openbox mutter gnome-settings-daemon weston xwayland qt6-gtk-platformtheme
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng brltty brltty-x11 python3-louis liblouis-data
  fcitx5 fcitx5-pinyin fcitx5-module-fullwidth fcitx5-frontend-qt6 ibus ibus-libpinyin
  iproute2 desktop-file-utils appstream file lintian debhelper autopkgtest reuse
  debootstrap
)
# KDE Plasma's parts for Qt 6 (its window manager, platform theme and style)
# came with Debian 13; Debian 12's are for Qt 5, which the game does not load.
if [[ $(. /etc/os-release && echo "${VERSION_ID:-}") != 12 ]]; then
  test+=(kwin-x11 kwin-wayland plasma-integration kde-style-breeze)
fi

usage() { echo "usage: deps.sh [--list] play|test" >&2; exit 2; }
list=0
if [[ ${1:-} == --list ]]; then
  list=1
  shift
fi
case ${1:-} in
play) packages=("${play[@]}") ;;
test) packages=("${test[@]}") ;;
*) usage ;;
esac
if ((list)); then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
[[ $1 == play ]] || packages+=("${play[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
