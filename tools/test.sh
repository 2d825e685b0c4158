#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Builds everything and runs every test: once in the normal build, then the
# suite again in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# where a leak, a memory error or undefined behaviour fails the test it is in.
# Arguments go to both ctest runs: `test.sh -LE desktop` leaves out the tests
# that start an X server and a desktop. A first argument --no-sanitize leaves
# out the second build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
sanitize=1
if [[ ${1:-} == --no-sanitize ]]; then
  sanitize=0
  shift
fi
bash "$root/tools/deps.sh" test
# The package's tests run in a testbed of their own, made once (mostly a wait
# on the archive, so it is made while the build keeps the processors busy).
mkdir -p "$root/build"
bash "$root/tools/testbed.sh" --prepare >"$root/build/testbed.log" 2>&1 &
testbed=$!

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON
cmake --build "$root/build" --parallel "$jobs"
wait "$testbed" || { cat "$root/build/testbed.log" >&2; exit 1; }
ctest --test-dir "$root/build" --output-on-failure --timeout 300 --parallel "$jobs" "$@"
((sanitize)) || exit 0

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON
cmake --build "$root/build-sanitize" --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Packaging, the asset bytes and the tree's licence lines do not depend on how
# the code was compiled.
ctest --test-dir "$root/build-sanitize" --output-on-failure --timeout 600 --parallel "$jobs" \
  -E '^(packaging|assets|reuse)\.' "$@"
