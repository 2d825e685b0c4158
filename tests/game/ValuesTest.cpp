// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "game/Values.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// One input text and the pieces split must return for it.
struct SplitCase {
    const char* text;
    std::vector<std::string> pieces;
};

TEST(Split, KeepsEmptyInnerPiecesButNotAnEmptyLastOne)
{
    // These cases fix the rules: an empty text gives no pieces and a lone space gives one empty
    // piece. Doubled delimiters keep an empty piece between them, and a leading delimiter gives an
    // empty first piece. Full-width digits are ordinary characters.
    const SplitCase cases[] = {
        {"", {}},
        {" ", {""}},
        {"3 16 7 1 ", {"3", "16", "7", "1"}},
        {"3 16", {"3", "16"}},
        {"3  16 ", {"3", "", "16"}},
        {" 3", {"", "3"}},
        {"观察 模式 ", {"观察", "模式"}},
        {"１ ２", {"１", "２"}},
        {" 点", {"", "点"}},
        {"点  点 ", {"点", "", "点"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(split(c.text, " "), c.pieces) << '"' << c.text << '"';
}

TEST(Split, MultiByteDelimiterNeverCutsCharacters)
{
    EXPECT_EQ(split("一，二，三", "，"), (std::vector<std::string>{"一", "二", "三"}));
    // A leading delimiter gives an empty first piece and a trailing one gives no empty last piece,
    // just as with the one-byte space.
    EXPECT_EQ(split("，一，", "，"), (std::vector<std::string>{"", "一"}));
    // Its bytes never match across two characters: "一" ends in 0x80, "，"
    // starts with 0xEF.
    EXPECT_EQ(split("一二", "，"), (std::vector<std::string>{"一二"}));
}

TEST(ToInt, ReadsBlanksSignAndDigitsUpToTheFirstOtherCharacter)
{
    // Leading blanks, tabs included, are skipped, then one optional sign is read and digits until
    // the first other character. No digits gives 0, and so does a blank between the sign and the
    // digits. Values past the int range clamp to its ends.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},     {"  7", 7},     {"\t-12", -12},   {"+5", 5},        {"16 ", 16},
        {"3x9", 3},     {"", 0},        {"abc", 0},       {"-", 0},         {"- 4", 0},
        {"007", 7},     {"99999999999", 2147483647},      {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(toInt(text), value) << '"' << text << '"';
}

TEST(ToText, PlainDecimal)
{
    EXPECT_EQ(toText(0), "0");
    EXPECT_EQ(toText(30), "30");
    EXPECT_EQ(toText(-4), "-4");
}

TEST(Random, BoundsAreInclusiveSwappedWhenReversedAndNegativeCountsAsZero)
{
    Random random;
    // With a fixed seed, the lowest and highest values drawn are the same on every run, so these
    // bounds checks cannot flake.
    random.reseed(1000);
    struct Case {
        int low, high, min, max;
    };
    // A negative bound counts as 0 before the bounds are ordered: -5..3 draws from 0..3, and
    // -3..-1 collapses to 0..0.
    const Case cases[] = {{4, 9, 4, 9}, {9, 4, 4, 9}, {-5, 3, 0, 3}, {3, -5, 0, 3}, {-3, -1, 0, 0}, {7, 7, 7, 7}};
    for (const Case& c : cases) {
        // Both start values lie outside every range in the cases, so the first draw replaces each
        // of them.
        int seenMin = 1 << 30, seenMax = -(1 << 30);
        for (int i = 0; i < 2000; ++i) {
            const int v = random.randomInt(c.low, c.high);
            seenMin = std::min(seenMin, v);
            seenMax = std::max(seenMax, v);
        }
        EXPECT_EQ(seenMin, c.min) << c.low << ".." << c.high;
        EXPECT_EQ(seenMax, c.max) << c.low << ".." << c.high;
    }
}

TEST(Random, TwoReseedsWithinOneClockTickGiveDifferentSequences)
{
    Random random;
    auto draw = [&] {
        std::vector<int> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(random.randomInt(1, 1000000));
        return values;
    };
    random.reseed(123456);
    const auto first = draw();
    // Reseeding with the same value a second time must not restart the first sequence, so the seed
    // cannot be the argument alone.
    random.reseed(123456);
    const auto second = draw();
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace quorvel
