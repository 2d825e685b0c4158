#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Installs what the game needs, builds Quorvel and starts it. The tests are
# not configured: they need packages a player's machine has no use for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh" play
cmake -S "$root" -B "$root/build-play" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF
cmake --build "$root/build-play" --parallel "$(nproc)" --target quorvel
exec "$root/build-play/app/quorvel" "$@"
