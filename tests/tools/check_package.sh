#!/usr/bin/env bash
# check_package.sh lint BUILD_DIR: builds the .deb there, lints it pedantically
#   (any error or warning fails) and checks what it installs and depends on.
# check_package.sh same BUILD_DIR FIRST_BUILD_DIR: builds the .deb again in
#   another directory and compares it byte for byte with the first one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$(bash "$root/tools/package.sh" "$2")
[[ -f $deb ]] || fail "no package built"

case $1 in
lint)
  lintian --pedantic --info --display-experimental --fail-on error,warning "$deb" || fail "lintian"
  fields=$(dpkg-deb -f "$deb")
  for needed in libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 libstdc++6 libc6 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
    grep -q "^Depends:.*\b$needed\b" <<<"$fields" || fail "Depends lacks $needed"
  done
  grep -qx 'Recommends: qt6-wayland' <<<"$fields" || fail "Recommends"
  contents=$(dpkg-deb -c "$deb")
  for path in ./usr/games/quorvel ./usr/share/man/man6/quorvel.6.gz ./usr/share/doc/quorvel/copyright \
              ./usr/share/doc/quorvel/changelog.gz ./usr/share/applications/io.github.quorvel.Quorvel.desktop; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
  done
  grep -q '/usr/bin/' <<<"$contents" && fail "a binary outside /usr/games"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  dpkg-deb -x "$deb" "$work"
  grep -qx 'Exec=/usr/games/quorvel' "$work/usr/share/applications/io.github.quorvel.Quorvel.desktop" || fail "Exec"
  echo "package OK: $(basename "$deb")"
  ;;
same)
  first=$(ls "$3"/quorvel_*.deb)
  cmp "$deb" "$first" || fail "two builds of one commit differ"
  echo "reproducible: $(basename "$deb")"
  ;;
*) fail "usage" ;;
esac
