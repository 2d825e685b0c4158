// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Plays a round in the game's window on the display, by clicks where the
// controls show, up to the verification: for a test written as a script.
// Usage: play_round WINDOW_ID DESKTOP_SCALE (the device pixels a logical one,
// as the game draws them).

#include "tests/desktop/support/EndToEnd.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_round WINDOW_ID DESKTOP_SCALE\n");
        return 2;
    }
    quorvel::e2e::Window window;
    window.id = argv[1];
    window.desktopScale = std::atof(argv[2]);
    quorvel::e2e::pictureOfOneWindow(window.id);
    quorvel::e2e::locate(window);
    return quorvel::e2e::playToTheVerification(window) ? 0 : 1;
}
