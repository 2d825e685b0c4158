#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# with_bridge.sh COMMAND...: runs COMMAND on X with Qt's accessibility bridge
# on, so that Qt sends its accessibility events at all (it sends none where no
# bridge is active, as on the offscreen platform). Run it under an X server
# and a session bus (support/xserver.sh gives both). The bridge turns on once
# the session's accessibility bus is there: asking for its address starts it,
# as a screen reader would.
set -euo pipefail
source "$(dirname "$0")/support/session.sh"
own_work bridge
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUORVEL_ACCESSIBILITY_BRIDGE=1 "$@"
