# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""What every desktop test written in Python shares: checks that collect
their failures, the tally that is the test's exit status, and a wait for a
condition."""

import time

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)


def summary():
    """Prints the tally; the exit status of the test."""
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


def wait_for(predicate, seconds):
    """The predicate's first true value within that many seconds, looked at
    every 0.1 s; its last value after them."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return predicate()
