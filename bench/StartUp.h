// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Start-up to the first painted frame and memory then, for the game and the
// two references, and the exit after a close inside a wait: each in a child
// process of this program.

namespace quorvel::bench {

enum class StartupKind { Game, Bare, Static };

// Child modes: what runs in the child process.
int childStartup(StartupKind kind, int argc, char** argv);
int childCloseInWait(int argc, char** argv);

// The parent's side: starts `self` in the child modes `runs` times each.
void benchStartup(const char* self, int runs);
void benchCloseInWait(const char* self, int runs);

}  // namespace quorvel::bench
