// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Pictures read from PNG bytes: the shipped ones at their sizes and colours,
// damaged bytes refused or drawn as nothing, and scaled versions whether the
// pixels were decoded ahead on a worker thread or on first use.

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/Picture.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

TEST(Picture, ReadsTheShippedPicturesOpaqueAtTheirSizes)
{
    struct Case {
        std::span<const std::uint8_t> bytes;
        int side;
        QRgb field;  // the top-left corner lies in the field, outside lines and disc
    };
    const Case cases[] = {{builtInBytes(assets::cover), 666, qRgb(254, 254, 251)},
                          {builtInBytes(assets::marker), 566, qRgb(255, 255, 252)}};
    for (const Case& c : cases) {
        const auto picture = Picture::fromPng(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(c.side, c.side));
        const QImage& pixels = picture->scaledTo(picture->size());
        ASSERT_EQ(pixels.size(), QSize(c.side, c.side));
        EXPECT_EQ(pixels.pixel(3, 3), c.field);
    }
    const auto marker = Picture::fromPng(builtInBytes(assets::marker).data(), builtInBytes(assets::marker).size());
    EXPECT_EQ(marker->scaledTo(marker->size()).pixel(283, 283), qRgb(255, 1, 0));
}

// A header that is not sound gives no picture; damage past it shows only
// when the pixels are decoded, and the picture then draws nothing.
TEST(Picture, DamagedBytesGiveNoPictureOrAnEmptyOneNeverACrash)
{
    const auto good = std::vector<std::uint8_t>(builtInBytes(assets::cover).begin(), builtInBytes(assets::cover).end());
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    auto corrupted = good;
    for (std::size_t i = 60; i < corrupted.size() - 20; i += 97)
        corrupted[i] ^= 0x5a;
    auto badHeader = good;
    badHeader[16] = 0xff;  // width far out of range, CRC now wrong too
    const std::vector<std::uint8_t> notPng{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool headerSound;
    } cases[] = {
        {"truncated", truncated, true}, {"corrupted", corrupted, true},
        {"bad header", badHeader, false}, {"not a png", notPng, false},
        {"empty", {}, false},             {"signature only", {good.begin(), good.begin() + 8}, false},
        {"half a signature", {good.begin(), good.begin() + 4}, false},
        {"signature and a cut header", {good.begin(), good.begin() + 20}, false},
    };
    for (const auto& c : cases) {
        const auto picture = Picture::fromPng(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(picture != nullptr, c.headerSound) << c.name;
        if (picture) {
            EXPECT_EQ(picture->size(), QSize(666, 666)) << c.name;
            EXPECT_TRUE(picture->scaledTo(QSize(150, 150)).isNull()) << c.name;
        }
    }
    EXPECT_FALSE(Picture::fromPng(nullptr, 100));
}

TEST(Picture, APrefetchedPictureScalesLikeOneDecodedOnFirstUse)
{
    for (const auto bytes : {builtInBytes(assets::cover), builtInBytes(assets::marker)}) {
        const auto plain = Picture::fromPng(bytes.data(), bytes.size());
        const auto prefetched = Picture::fromPng(bytes.data(), bytes.size());
        ASSERT_TRUE(plain && prefetched);
        prefetched->prefetch();
        // The prefetched pixels serve the first size only; later sizes decode again.
        for (const QSize size : {QSize(150, 150), QSize(15, 15), QSize(300, 300)}) {
            const QImage& expected = plain->scaledTo(size);
            ASSERT_EQ(expected.size(), size);
            EXPECT_EQ(prefetched->scaledTo(size), expected) << size.width();
        }
    }
}

TEST(Picture, ADroppedPrefetchWaitsForItsDecode)
{
    // Destroying a picture mid-decode must neither crash nor leave the worker
    // reading freed bytes (the sanitizer build catches the latter).
    const auto bytes = builtInBytes(assets::cover);
    for (int i = 0; i < 4; ++i)
        Picture::fromPng(bytes.data(), bytes.size())->prefetch();
}

}  // namespace
}  // namespace quorvel
