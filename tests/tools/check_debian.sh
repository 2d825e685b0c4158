#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# check_debian.sh build WORK: copies the source as a clean checkout has it into
#   WORK, builds the source and binary packages with dpkg-buildpackage, lints
#   the .changes pedantically (any error or warning fails), checks what the
#   .deb depends on and installs, and runs the package's autopkgtest tests
#   against the built .deb in a throwaway testbed (tools/testbed.sh), never on this
#   system.
# check_debian.sh same WORK FIRST_WORK: builds the binary package again in
#   another folder and compares the .deb byte for byte with the first one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
mode=$1
work=$2

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
rm -rf "$work"
src=$work/quorvel-$version
mkdir -p "$src"
# What git tracks and what it does not ignore: the source without any build.
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
  while IFS= read -r -d '' file; do
    [[ -e $root/$file ]] && printf '%s\0' "$file"
  done | (cd "$root" && xargs -0 cp --parents -t "$src")

cd "$src"
# On a release whose lintian knows no policy as new as the package's, the
# package claims the newest it knows, as a backport to that release does.
policy=$(grep -o '"version" *: *"[0-9.]*"' /usr/share/lintian/data/debian-policy/releases.json |
  grep -o '[0-9][0-9.]*' | sort -V | tail -n 1 | cut -d. -f1-3)
claimed=$(sed -n 's/^Standards-Version: //p' debian/control)
if [[ -n $policy ]] && dpkg --compare-versions "$claimed" gt "$policy"; then
  sed -i "s/^Standards-Version: .*/Standards-Version: $policy/" debian/control
fi
dpkg-checkbuilddeps || fail "the build dependencies are not installed"
options="parallel=$(nproc)"
build=(dpkg-buildpackage -us -uc)
if [[ $mode == same ]]; then
  options+=" nocheck"  # the same bytes, the unit tests having run in the first build
  build+=(-b)
fi
DEB_BUILD_OPTIONS=$options "${build[@]}" >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"
  fail "dpkg-buildpackage"
}
deb=$work/quorvel_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $deb"

case $mode in
build)
  grep -q 'tests passed' "$work/build.log" || fail "the unit tests did not run in the build"
  lintian --pedantic --info --display-experimental --fail-on error,warning \
    "$work/quorvel_${version}_${arch}.changes" || fail "lintian"
  fields=$(dpkg-deb -f "$deb")
  for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 \
                qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
    # Debian 13's move to a 64-bit time_t renamed some libraries' packages.
    grep -E -q "^Depends:.*\b${needed//+/\\+}(t64)?\b" <<<"$fields" || fail "Depends lacks $needed"
  done
  grep -qx 'Recommends: qt6-wayland' <<<"$fields" || fail "Recommends"
  contents=$(dpkg-deb -c "$deb")
  for path in ./usr/games/quorvel ./usr/share/man/man6/quorvel.6.gz ./usr/share/doc/quorvel/copyright \
              ./usr/share/doc/quorvel/changelog.gz ./usr/share/applications/io.github.quorvel.Quorvel.desktop \
              ./usr/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml \
              ./usr/share/icons/hicolor/256x256/apps/io.github.quorvel.Quorvel.png; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
  done
  grep -q '/usr/bin/' <<<"$contents" && fail "a binary outside /usr/games"
  # This system as dpkg and apt see it: the test must leave it as it was.
  system() {
    md5sum /var/lib/dpkg/status
    find /etc/apt /var/lib/apt/lists -printf '%p %s %T@\n' | sort
  }
  before=$(system)
  bash "$root/tools/testbed.sh" "$work/quorvel_${version}.dsc" "$deb" || fail "autopkgtest"
  after=$(system)
  [[ $before == "$after" ]] || fail "the package's tests changed this system's dpkg or apt: $(diff <(echo "$before") <(echo "$after") | head -n 20)"
  echo "package OK: $(basename "$deb")"
  ;;
same)
  cmp "$deb" "$3/quorvel_${version}_${arch}.deb" || fail "two builds of one commit differ"
  echo "reproducible: $(basename "$deb")"
  ;;
*) fail "usage: check_debian.sh build WORK | same WORK FIRST_WORK" ;;
esac
