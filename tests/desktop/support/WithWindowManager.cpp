// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// with_window_manager NAME COMMAND...: runs COMMAND on the X server of
// $DISPLAY with the window manager NAME started, and ended, as every desktop
// test starts and ends one; exits with COMMAND's status. Where the manager
// does not come up, or COMMAND fails, it says what the manager did.

#include "tests/desktop/support/WindowManager.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: with_window_manager NAME COMMAND...\n");
        return 2;
    }
    // 77: skipped, as ctest is told.
    if (const std::string why = quorvel::e2e::cannotManageX11(argv[1]); !why.empty()) {
        std::fprintf(stderr, "with_window_manager: skipped: %s\n", why.c_str());
        return 77;
    }
    quorvel::e2e::WindowManager manager(argv[1]);
    if (!manager.ready()) {
        std::fprintf(stderr, "with_window_manager: not running: %s\n", manager.report().c_str());
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 1;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (code != 0)
        std::fprintf(stderr, "with_window_manager: %s\n", manager.report().c_str());
    return code;
}
