// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/PngDecoder.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

// Copies the read-only span into a vector so that cases can alter or cut the bytes.
std::vector<std::uint8_t> bytesOf(std::span<const std::uint8_t> span) { return {span.begin(), span.end()}; }

TEST(PngDecoder, DecodesTheShippedPicturesOpaqueAtTheirSizes)
{
    struct Case {
        std::span<const std::uint8_t> bytes;
        int side;
        std::uint8_t field[3];
    };
    // The cover is 666 pixels square and the marker 566, and each field colour is the pixel at (3,
    // 3).
    const Case cases[] = {{builtInBytes(assets::cover), 666, {254, 254, 251}}, {builtInBytes(assets::marker), 566, {255, 255, 252}}};
    for (const Case& c : cases) {
        const DecodedPicture picture = decodePng(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(picture.ok()) << picture.error;
        EXPECT_EQ(picture.width, c.side);
        EXPECT_EQ(picture.height, c.side);
        bool opaque = true;
        // The rgba buffer holds 4 bytes per pixel with alpha last, so indices 3, 7, 11 and so on
        // are alphas, and every one of them must be 255.
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            opaque = opaque && picture.rgba[i] == 255;
        EXPECT_TRUE(opaque);
        // Top-left corner pixel lies in the field, outside lines and disc.
        const std::size_t corner = (3 * c.side + 3) * 4;
        // Row-major order: pixel (3, 3) of the 666-pixel cover starts at (3*666+3)*4 = 8004.
        EXPECT_EQ(picture.rgba[corner], c.field[0]);
        EXPECT_EQ(picture.rgba[corner + 1], c.field[1]);
        EXPECT_EQ(picture.rgba[corner + 2], c.field[2]);
    }
    const auto marker = decodePng(builtInBytes(assets::marker).data(), builtInBytes(assets::marker).size());
    // The marker's centre (283, 283) starts at (283*566+283)*4 = 641844, and it must be red 255,
    // green 1, blue 0.
    const std::size_t centre = (283 * 566 + 283) * 4;
    EXPECT_EQ(marker.rgba[centre], 255);
    EXPECT_EQ(marker.rgba[centre + 1], 1);
    EXPECT_EQ(marker.rgba[centre + 2], 0);
}

TEST(PngDecoder, BadBytesGiveAnErrorNotACrash)
{
    const auto good = bytesOf(builtInBytes(assets::cover));
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    auto corrupted = good;
    // Flips bits in every 97th byte from byte 60 up to 20 bytes before the end, leaving the header
    // untouched, so only the pixel decode fails.
    for (std::size_t i = 60; i < corrupted.size() - 20; i += 97)
        corrupted[i] ^= 0x5a;
    auto badHeader = good;
    badHeader[16] = 0xff;  // width far out of range, CRC now wrong too
    const std::vector<std::uint8_t> notPng{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    // Damage past the header shows only when the pixels are decoded.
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
        // decodePng must fail with no pixels for every case. readPngHeader is checked on its own:
        // it succeeds only where the header is sound and then reports the real width of 666.
        const DecodedPicture picture = decodePng(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(picture.ok()) << c.name;
        EXPECT_TRUE(picture.rgba.empty()) << c.name;
        const DecodedPicture header = readPngHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.ok(), c.headerSound) << c.name << ": " << header.error;
        if (c.headerSound) {
            EXPECT_EQ(header.width, 666) << c.name;
        }
    }
    // A null pointer with a nonzero size must give an error from both calls, not a read.
    EXPECT_FALSE(decodePng(nullptr, 100).ok());
    EXPECT_FALSE(readPngHeader(nullptr, 100).ok());
}

}  // namespace
}  // namespace quorvel
