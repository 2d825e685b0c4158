// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The contract's toolkit in the rules tests: the fake.

#include "tests/support/FakeToolkit.h"
#include "tests/support/ToolkitUnderTest.h"

#include <algorithm>

namespace quorvel::test {
namespace {

// click discards the fake's result, because the contract's click reports nothing.
class FakeUnderTest final : public ToolkitUnderTest {
public:
    VirtualClock& clock() override { return fake_.clock; }
    void click(Control button) override { fake_.click(button); }
    void close() override { fake_.close(); }
    std::optional<Control> focused() override { return fake_.focused; }
    bool boardShown(BoardHandle board) override { return fake_.exists(board) && fake_.board(board).visible; }
    std::vector<int> litPoints(BoardHandle board) override
    {
        // A missing board gives an empty list instead of an exception from board()'s at(). The
        // copy is sorted because the contract promises ascending points, while lit keeps lighting
        // order.
        std::vector<int> lit = fake_.exists(board) ? fake_.board(board).lit : std::vector<int>{};
        std::ranges::sort(lit);
        return lit;
    }

private:
    // The game starts as this member is built, so it is already running when open() returns.
    FakeToolkit fake_;
};

}  // namespace

std::unique_ptr<ToolkitUnderTest> ToolkitUnderTest::open()
{
    return std::make_unique<FakeUnderTest>();
}

}  // namespace quorvel::test
