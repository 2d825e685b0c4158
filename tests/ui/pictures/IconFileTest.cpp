// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "assets/Assets.h"
#include "ui/pictures/IconFile.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Copies the read-only span into a vector so that cases can alter or cut the bytes.
std::vector<std::uint8_t> bytesOf(std::span<const std::uint8_t> span) { return {span.begin(), span.end()}; }

TEST(IconFile, HoldsThe128PixelImageWithAlpha)
{
    // The shipped .ico must yield a 128-pixel image with a transparent corner, an opaque centre
    // and a green-dominant pixel near the middle.
    const QIcon icon = iconFromIcoFile(assets::windowIco());
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(128, 128)));
    const QImage image = icon.pixmap(QSize(128, 128)).toImage();
    ASSERT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);     // transparent corner
    EXPECT_EQ(qAlpha(image.pixel(64, 64)), 255);  // opaque globe
    const QRgb centre = image.pixel(60, 64);
    EXPECT_GT(qGreen(centre), qRed(centre));  // green
    EXPECT_GT(qGreen(centre), qBlue(centre));
}

TEST(IconFile, RejectsMalformedFiles)
{
    auto ico = bytesOf(assets::windowIco());
    auto pointsOutside = ico;
    pointsOutside[18] = 0xff;  // offset beyond the end
    pointsOutside[19] = 0xff;
    // Each case must give a null icon rather than crash: no bytes, only the first 6 bytes, the
    // copy whose entry offset is past the end, and only the first 100 bytes.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"header only", {ico.begin(), ico.begin() + 6}},
        {"entry past end", pointsOutside},
        {"truncated payload", {ico.begin(), ico.begin() + 100}},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_TRUE(iconFromIcoFile(bytes).isNull()) << name;
}

}  // namespace
}  // namespace quorvel
