#!/usr/bin/env bash
# Builds the Debian package: bash tools/package.sh [BUILD_DIR]
# Installs what the build needs, builds a release with the distribution's
# hardening flags, installs it into a staging tree under /usr and packs that
# with dpkg-deb. Two runs on the same commit give byte-identical .deb files:
# every time stamp is SOURCE_DATE_EPOCH (the last commit's when unset), build
# paths are mapped away, and the binary is stripped. Prints the .deb's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build-package}" && cd "${1:-$root/build-package}" && pwd)
bash "$root/tools/deps.sh" >&2

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

# Stack protector, _FORTIFY_SOURCE, full RELRO with immediate binding; the
# executable is position independent (the project asks for PIE).
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
map="-ffile-prefix-map=$root=. -ffile-prefix-map=$build=."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS $map" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >&2
cmake --build "$build" --parallel "$(nproc)" --target quorvel quorvel_icons quorvel_docs >&2

stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --strip >&2
# As the distribution strips: no compiler identification comments.
strip --remove-section=.comment --remove-section=.note "$stage/usr/games/quorvel"

version=$(sed -n '1s/^quorvel (\([^)]*\)).*/\1/p' "$root/packaging/changelog")
arch=$(dpkg --print-architecture)

# Depends from the binary's shared libraries; the font and the platform
# plugins are loaded at run time, so they are named by hand.
shlibs=$build/shlibs
rm -rf "$shlibs"
mkdir -p "$shlibs/debian"
printf 'Source: quorvel\n\nPackage: quorvel\nArchitecture: any\n' >"$shlibs/debian/control"
libs=$(cd "$shlibs" && dpkg-shlibdeps -O "$stage/usr/games/quorvel" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[[ -n $libs ]] || { echo "package.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
size=$(du -sk --apparent-size "$stage/usr" | cut -f1)
cat >"$stage/DEBIAN/control" <<EOF
Package: quorvel
Version: $version
Architecture: $arch
Maintainer: The Quorvel developers <quorvel@users.noreply.github.com>
Installed-Size: $size
Depends: $libs, qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk
Recommends: qt6-wayland
Section: games
Priority: optional
Description: memory game for point patterns on a 3 x 3 grid
 Quorvel trains visual memory for sequences of points. Each question is a
 random path of 4 to 9 of the 16 crossings of a 3 by 3 grid. The game plays
 every question on its own numbered board, one point every 300 ms; then it
 plays one of them again on a main board without its number, and the player
 works out which question it was and checks the answer.
 .
 Games have 3 to 30 questions, and the points of a question can either
 accumulate or appear one at a time.
 .
 The interface is in Chinese.
EOF
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

deb=$build/quorvel_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >&2
echo "$deb"
