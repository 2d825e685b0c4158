// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The floor start-up and memory are judged against.

class QWidget;

namespace quorvel::bench {

// The plainest Qt program that shows the game's first screen: the controls
// visible after set-up at their places, texts and fonts, and three numbered
// grid boards, from plain labels, combo boxes, buttons and one decoded
// picture. Nothing hidden, no game.
void buildStaticFirstScreen(QWidget& window);

}  // namespace quorvel::bench
