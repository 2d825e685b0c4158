// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Random player actions at random virtual times, most inside a playback's
// waits, over many games, without a window; after every action the game's
// invariants hold. A failure names its seed; QUORVEL_CHAOS_SEED=<seed>
// replays that one.

#include "game/Values.h"
#include "tests/support/ChaosSeeds.h"
#include "tests/support/RulesFixture.h"

#include <random>

namespace quorvel::test {
namespace {

using C = Control;

class ChaosRules : public RulesFixture {
protected:
    void act(std::mt19937& random, std::string& failure)
    {
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const C buttons[] = {C::按钮6, C::按钮4, C::按钮3, C::按钮1, C::按钮9, C::按钮2};
        const int kind = pick(0, 9);
        if (kind < 6)
            game.click(buttons[kind]);
        else if (kind == 6)  // mostly small games, now and then the largest
            game.choose(C::组合框1, toText(pick(0, 9) == 0 ? 30 : pick(3, 6)));
        else if (kind == 7 || kind == 8)
            game.choose(kind == 7 ? C::组合框2 : C::组合框3, toText(pick(1, 2)));
        else
            tk::setText(C::编辑框2, std::vector<std::string>{"", "3", "-1", "第二题？&<>"}[pick(0, 3)]);
        if (failure.empty())
            failure = brokenInvariant();
    }
};

TEST_F(ChaosRules, InvariantsHoldUnderRandomPlay)
{
    for (std::uint32_t seed : chaosSeeds(200, 104729u)) {
        std::mt19937 random(seed);
        std::string failure;
        // Each action shortly after the one before, so that most land inside
        // a playback's waits, often nested ones.
        std::int64_t at = game.clock.now();
        for (int i = 0; i < 250; ++i) {
            at += std::uniform_int_distribution<int>(0, 700)(random);
            game.clock.at(at, [&] { act(random, failure); });
        }
        game.clock.advance(at - game.clock.now() + 60000);
        if (failure.empty() && game.clock.waitDepth() != 0)
            failure = "a wait did not return";
        if (failure.empty())
            failure = brokenInvariant();
        ASSERT_EQ(failure, "") << "seed " << seed << " (replay with QUORVEL_CHAOS_SEED=" << seed << ")";
    }
    EXPECT_GT(game.clock.maxWaitDepth(), 2) << "the actions reached nested waits";
}

}  // namespace
}  // namespace quorvel::test
