#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Runs the accessibility bus test in a private D-Bus session, whose bus
# activates the AT-SPI bus launcher and registry on first use. Run it under
# an X server (tests/desktop/support/xserver.sh). Usage: accessibility_bus.sh GAME_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/support/session.sh"
own_work accessibility-bus
# Debian's Python, where the GObject bindings and Atspi are installed.
exec dbus-run-session -- /usr/bin/python3 "$here/accessibility_bus.py" "$1"
