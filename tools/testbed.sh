#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# testbed.sh AUTOPKGTEST-ARGUMENTS...: runs autopkgtest with these arguments
# (a .dsc and the .deb under test) in a throwaway copy of a clean testbed of
# this system's release, as Debian's own infrastructure runs it: the package
# is installed there and nowhere else, and this system's dpkg database, apt
# sources and lists stay as they were.
# testbed.sh --prepare: only makes the testbed, where it is missing.
#
# The testbed is made once with debootstrap, from the archives this system's
# apt already uses, with what the package's tests depend on, and kept in
# $QUORVEL_CHROOTS (default /var/cache/quorvel/chroots) as testbed-CODENAME.
# Each run writes into an overlay on a tmpfs, in a mount namespace of its own:
# whatever autopkgtest installs or changes goes when the run ends, also when
# it is killed. Runs of two checkouts at once share the testbed read-only and
# meet nowhere else; the first one to need it makes it, under a lock.
#
# Made after the package's dependencies change, a run installs what the
# testbed lacks from the archive into its overlay, as a fresh testbed would.
set -euo pipefail
(($# >= 1)) || { echo "usage: testbed.sh AUTOPKGTEST-ARGUMENTS..." >&2; exit 2; }
if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=QUORVEL_CHROOTS bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
chroots=${QUORVEL_CHROOTS:-/var/cache/quorvel/chroots}
base=$chroots/testbed-$codename
say() { echo "testbed.sh[$codename]: $*" >&2; }

# The archives this system installs from, one line each as apt's sources
# have them ("URI SUITE COMPONENT"), and the suite this system is made of:
# in a chroot of testing the codename is the next release's, the suite
# "testing".
sources() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' | sort -u
}
first_suite() {
  sources | awk -v want="$codename" '$2 == want { print $1, $2; found = 1; exit }
    NR == 1 { first = $1 " " $2 } END { if (!found && first) print first }'
}

# Depends of the package's tests (autopkgtest's "@" is the package itself).
test_depends() {
  sed -n 's/^Depends: *//p' "$root/debian/tests/control" | tr ',' '\n' |
    sed 's/^ *//; s/ *$//' | grep -v -e '^@' -e '^$' | sort -u | paste -sd, | sed 's/,/, /g'
}

# mounted DIR COMMAND...: runs COMMAND, in a mount namespace of its own,
# with /proc, /sys and /dev inside DIR and fresh /tmp, /run and /dev/shm
# there; they go when COMMAND ends. OVERLAY=BASE first makes DIR a
# writable copy of BASE whose changes live in a tmpfs of that namespace.
mounted() {
  unshare --mount --propagation private -- env OVERLAY="${OVERLAY:-}" bash -s "$@" <<'EOF'
set -euo pipefail
dir=$1
shift
if [[ -n $OVERLAY ]]; then
  mount -t tmpfs -o mode=755 tmpfs "$dir"
  mkdir "$dir/upper" "$dir/work" "$dir/root"
  mount -t overlay overlay -o "lowerdir=$OVERLAY,upperdir=$dir/upper,workdir=$dir/work" "$dir/root"
  dir=$dir/root
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
fi
mount -t proc proc "$dir/proc"
mount --rbind /sys "$dir/sys"
mount --make-rslave "$dir/sys"
mount --bind /dev "$dir/dev"
mount --bind /dev/pts "$dir/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
mount -t tmpfs -o mode=755 tmpfs "$dir/run"
exec "${@//@ROOT@/$dir}"
EOF
}

make_testbed() {
  local mirror suite script=()
  read -r mirror suite < <(first_suite) || true
  [[ -n ${mirror:-} ]] || { say "no archive in apt's sources"; exit 1; }
  # An older debootstrap knows a newer release by the script of unstable.
  [[ -e /usr/share/debootstrap/scripts/$suite ]] || script=(/usr/share/debootstrap/scripts/sid)
  rm -rf "$base.new"
  say "making the testbed in $base"
  debootstrap --variant=minbase "$suite" "$base.new" "$mirror" "${script[@]}" >"$base.log" 2>&1 || {
    tail -n 30 "$base.log" >&2
    say "debootstrap failed"
    exit 1
  }
  sources | awk '{ print "deb", $1, $2, $3 }' >"$base.new/etc/apt/sources.list"
  # A copy of the archive past its Valid-Until date (testing, a snapshot) is
  # still the archive this system installs from.
  echo 'Acquire::Check-Valid-Until "false";' >"$base.new/etc/apt/apt.conf.d/80quorvel-valid-until"
  printf '#!/bin/sh\nexit 101\n' >"$base.new/usr/sbin/policy-rc.d"
  chmod 755 "$base.new/usr/sbin/policy-rc.d"
  cp /etc/resolv.conf "$base.new/etc/resolv.conf"
  # What the tests need beside the package, and what autopkgtest needs to
  # unpack the source there; the package's own dependencies come with it.
  mounted "$base.new" chroot @ROOT@ /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin sh -c "apt-get update && apt-get dist-upgrade -y && apt-get satisfy -y --no-install-recommends \
      'dpkg-dev, $(test_depends)' && apt-get clean" >>"$base.log" 2>&1 || {
    tail -n 30 "$base.log" >&2
    say "installing the tests' dependencies failed"
    exit 1
  }
  mv "$base.new" "$base"
}

mkdir -p "$chroots"
exec 9>"$base.lock"
flock 9
[[ -d $base ]] || make_testbed
flock -u 9
[[ $1 != --prepare ]] || exit 0

# The throwaway copy: what autopkgtest installs or changes there lives in a
# tmpfs of the run's own mount namespace.
run=$(mktemp -d /tmp/quorvel-testbed.XXXXXX)
trap 'rmdir "$run"' EXIT
OVERLAY=$base mounted "$run" autopkgtest "$@" -- chroot @ROOT@
