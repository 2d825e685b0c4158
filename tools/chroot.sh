#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# chroot.sh [--fresh] RELEASE [COMMAND...]: runs COMMAND (by default the
# project's test command, tools/test.sh) in a copy of this work tree inside a
# clean chroot of the Debian release RELEASE (trixie, testing, unstable,
# bookworm, ...).
#
# The chroot is made with debootstrap from the archive this machine's apt
# already uses, and kept in $QUORVEL_CHROOTS (default
# /var/cache/quorvel/chroots) for the next run; it is made again only where it
# is missing. With --fresh it is made for this run alone, as the bare system
# debootstrap leaves (nothing added for the tests), and removed when COMMAND
# ends. Each run gets fresh /tmp, /run and /dev/shm, so no X server lock,
# bus socket or runtime folder of a run or of the machine is seen by another;
# every mount lives in a mount namespace of its own and goes when the run ends.
set -euo pipefail
usage() { echo "usage: chroot.sh [--fresh] RELEASE [COMMAND...]" >&2; exit 2; }
arguments=("$@")
fresh=0
if [[ ${1:-} == --fresh ]]; then
  fresh=1
  shift
fi
(($# >= 1)) || usage
release=$1
shift
(($# > 0)) || set -- bash tools/test.sh
root=$(cd "$(dirname "$0")/.." && pwd)
chroots=${QUORVEL_CHROOTS:-/var/cache/quorvel/chroots}
dir=$chroots/$release
include=(--include=git,ca-certificates)
if ((fresh)); then
  dir=$chroots/fresh-$release-$$
  include=()
fi
say() { echo "chroot.sh[$release]: $*" >&2; }

if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=QUORVEL_CHROOTS,CI "$0" "${arguments[@]}"
fi
command -v debootstrap >/dev/null || bash "$root/tools/deps.sh" test

# The archive that serves this machine's own release, as apt has it set up
# (in a chroot of testing the codename is the next release's, the suite
# "testing": then the first archive apt names).
archive() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk -v release="$codename" '$2 == release { print $1; found = 1; exit }
      NR == 1 { first = $1 } END { if (!found && first) print first }'
}

make_chroot() {
  local mirror script=()
  mirror=$(archive)
  [[ -n $mirror ]] || { say "no archive for this machine's release in apt's sources"; exit 1; }
  # An older debootstrap knows a newer release by the script of unstable.
  [[ -e /usr/share/debootstrap/scripts/$release ]] || script=(/usr/share/debootstrap/scripts/sid)
  rm -rf "$dir.new"
  mkdir -p "$chroots"
  say "making the chroot in $dir"
  debootstrap --variant=minbase "${include[@]}" "$release" "$dir.new" "$mirror" "${script[@]}" \
    >"$dir.debootstrap.log" 2>&1 || {
    tail -n 30 "$dir.debootstrap.log" >&2
    say "debootstrap failed"
    exit 1
  }
  # A copy of the archive past its Valid-Until date (testing, a snapshot) is
  # still the archive this machine installs from.
  echo 'Acquire::Check-Valid-Until "false";' >"$dir.new/etc/apt/apt.conf.d/80quorvel-valid-until"
  # Packages installed by the tests' set-up must not start services in here.
  printf '#!/bin/sh\nexit 101\n' >"$dir.new/usr/sbin/policy-rc.d"
  chmod 755 "$dir.new/usr/sbin/policy-rc.d"
  mv "$dir.new" "$dir"
}
if ((fresh)); then
  # The mounts live in the run's namespace alone, so nothing but the chroot's
  # own files is under it once the run has ended.
  trap 'rm -rf "$dir" "$dir.new" "$dir.debootstrap.log"' EXIT
  trap 'exit 143' TERM INT
fi
[[ -d $dir ]] || make_chroot

# The work tree as git sees it (tracked and not ignored, uncommitted changes
# included) and its history, which reuse and the package check read. Earlier
# builds in the copy are kept, so a second run builds only what changed.
work=$dir/root/quorvel
mkdir -p "$work"
find "$work" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
(cd "$root" && { git ls-files -z --cached --others --exclude-standard; printf '.git\0'; } |
  while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  tar --null -T - -cf -) | tar -xf - -C "$work"
cp /etc/resolv.conf "$dir/etc/resolv.conf"

say "running: $*"
unshare --mount --propagation private -- bash -s "$dir" "$@" <<'EOF'
set -euo pipefail
dir=$1
shift
# The chroot's root a mount point of its own, as a system's root is: tests
# that start namespaces of their own change its propagation.
mount --bind "$dir" "$dir"
mount -t proc proc "$dir/proc"
mount --rbind /sys "$dir/sys"
mount --make-rslave "$dir/sys"
mount --bind /dev "$dir/dev"
mount --bind /dev/pts "$dir/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
mount -t tmpfs -o mode=755 tmpfs "$dir/run"
exec chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/quorvel && exec "$@"' chroot.sh "$@"
EOF
