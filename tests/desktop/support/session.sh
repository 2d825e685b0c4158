# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Sourced by the desktop tests' wrappers, which run under an X server and a
# session bus (support/xserver.sh): each test gets namespaces of its own where
# it needs them, and a work folder of its own with a private runtime
# directory, removed when the test ends.

# in_namespaces UNSHARE_OPTIONS... -- ARGUMENTS...: runs the calling script
# again, with these arguments, in new namespaces of these kinds (as root, or
# as a root user mapped to the caller); once, so that the run inside goes on.
in_namespaces() {
  [[ -n ${QUORVEL_TEST_NAMESPACES:-} ]] && return 0
  local options=()
  while [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  shift
  [[ $(id -u) -eq 0 ]] || options=(--map-root-user "${options[@]}")
  export QUORVEL_TEST_NAMESPACES=1
  exec unshare "${options[@]}" -- bash "$0" "$@"
}

# own_work NAME: $work, a folder of the test's own, with $XDG_RUNTIME_DIR a
# private folder in it; removed when the test ends, and copied to
# /tmp/NAME-last first where KEEP_WORK is set.
own_work() {
  work=$(mktemp -d)
  trap '[[ -n ${KEEP_WORK:-} ]] && cp -r "$work" "/tmp/'"$1"'-last"; rm -rf "$work"' EXIT
  mkdir -p "$work/run"
  chmod 700 "$work/run"
  export XDG_RUNTIME_DIR=$work/run
}
