// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The toolkit a contract case runs on, with the game started on it: the fake
// in the rules tests, the Qt toolkit and its window in the window tests. The
// cases call the toolkit operations themselves; this gives them what those
// operations cannot: the clock, the player, and what a board shows.

#include "game/Toolkit.h"
#include "tests/support/VirtualClock.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvel::test {

class ToolkitUnderTest {
public:
    virtual ~ToolkitUnderTest() = default;
    // Each executable defines this for its toolkit.
    static std::unique_ptr<ToolkitUnderTest> open();

    virtual VirtualClock& clock() = 0;
    // A player's click, which reaches only a shown and enabled button.
    virtual void click(Control button) = 0;
    virtual void close() = 0;
    virtual std::optional<Control> focused() = 0;
    virtual bool boardShown(BoardHandle board) = 0;
    virtual std::vector<int> litPoints(BoardHandle board) = 0;  // ascending
};

}  // namespace quorvel::test
