// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// The game's toolkit operations on plain data, with no Qt: what the window
// would show, kept as facts a test reads (which controls show, which are
// enabled or focused, their texts; the question table and its cursor; the
// points each board lit, in order, and the texts written on it), on a virtual
// clock. The controls start as the layout table has them, and the player's
// clicks run the handlers the window binds. The contract test holds it to
// what the Qt toolkit does.

#include "game/Controls.h"
#include "game/Toolkit.h"
#include "game/Values.h"
#include "tests/support/VirtualClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::test {

struct FakeControl {
    bool visible = false;
    bool enabled = true;
    std::string text;
    std::vector<std::string> items;  // a drop-down list's
};

struct FakeBoard {
    bool visible = false;
    bool keepDrawing = false;
    int left = 0, top = 0;
    std::vector<int> lit;             // in the order they lit, since last cleared or covered whole
    // Written since last cleared or covered whole, by place: a text written
    // again where one stands covers it.
    std::map<std::pair<int, int>, std::string> texts;
    int covers = 0;                   // pictures drawn over the whole board
    std::vector<std::vector<int>> played;  // each playback's points, as it said them
    struct Lighting {
        std::int64_t at;  // virtual ms
        int point;
    };
    std::vector<Lighting> lightings;  // every point lit, when; never forgotten
};

class FakeToolkit {
public:
    // Becomes the toolkit the game calls, with the window open and the
    // start-up handler run, as the program starts.
    FakeToolkit();
    // The window gone and the exit routines run, as the program ends.
    ~FakeToolkit();
    FakeToolkit(const FakeToolkit&) = delete;
    FakeToolkit& operator=(const FakeToolkit&) = delete;

    VirtualClock clock;

    // The player. A click or a choice reaches a control only where it shows
    // and is enabled; false where it could not.
    bool click(Control button);
    bool choose(Control list, const std::string& item);
    void close();  // the close box or Esc

    // Where the window is, as the player would find it; the operations the
    // game calls change these directly.
    bool closed = false;
    std::map<Control, FakeControl> controls;  // every control but 时钟1
    std::optional<Control> focused;
    std::vector<std::vector<std::string>> rows;  // the question table's cells
    int cursor = -1;                             // its selected row, or -1
    std::map<int, FakeBoard> boards;             // by handle id, 画板1 among them
    int timerPeriod = 0;
    // Operations on a board that does not exist (destroyed, or never made).
    int strayBoardUses = 0;

    const FakeBoard& board(BoardHandle handle) const { return boards.at(handle.id); }
    bool exists(BoardHandle handle) const { return boards.contains(handle.id); }

    // The toolkit the game calls now; live() is nullptr once the window is
    // closed, when every operation on it does nothing.
    static FakeToolkit* current();
    static FakeToolkit* live();
    // nullptr where there is none, or it is 时钟1.
    FakeControl* controlOf(Control control);
    // nullptr, counted as a stray use, where the board does not exist.
    FakeBoard* boardOf(BoardHandle handle);

    static constexpr int mainBoardId = 1;
    int nextBoardId = mainBoardId + 1;
    std::map<int, std::string> pictures;  // a handle's picture name
    int nextPictureId = 1;
    Random random;
    std::vector<std::function<void()>> exitRoutines;

private:
    FakeToolkit* previous_ = nullptr;
};

}  // namespace quorvel::test
