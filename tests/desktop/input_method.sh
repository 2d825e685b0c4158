#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the input method test under openbox, with a runtime directory of its
# own. Run it under an X server and a session bus (tests/desktop/support/xserver.sh).
# Usage: input_method.sh WITH_WINDOW_MANAGER GAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/session.sh"
own_work im
"$1" openbox /usr/bin/python3 "$here/input_method.py" "$2" "$work"
