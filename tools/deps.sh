#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Installs whatever the build, the game and the tests need and is not yet on
# this Debian machine (12, 13 or testing). Root uses apt-get directly,
# anyone else goes via sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6test6 libgl-dev
  libpng-dev zlib1g-dev libgtest-dev
  fonts-noto-cjk
  xvfb xdotool imagemagick x11-utils x11-xserver-utils libxcb1-dev
  qt6-translations-l10n
  openbox mutter gnome-settings-daemon weston xwayland qt6-wayland qt6-gtk-platformtheme
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng brltty brltty-x11 python3-louis liblouis-data
  fcitx5 fcitx5-pinyin fcitx5-module-fullwidth fcitx5-frontend-qt6 ibus ibus-libpinyin
  iproute2 desktop-file-utils appstream file dpkg-dev lintian debhelper autopkgtest reuse
  debootstrap
)
# KDE Plasma's parts for Qt 6 (its window manager, platform theme and style)
# came with Debian 13; Debian 12's are for Qt 5, which the game does not load.
if [[ $(. /etc/os-release && echo "${VERSION_ID:-}") != 12 ]]; then
  packages+=(kwin-x11 kwin-wayland plasma-integration kde-style-breeze)
fi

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
