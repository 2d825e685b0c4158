// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/Picture.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(BuiltInPictures, TheIconHoldsThe128PixelImageWithAlpha)
{
    const QIcon icon = builtInIcon(assets::windowIcon);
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

// The pictures lie in the program as their files, read where they lie: one
// decoded picture for the window and the game alike.
TEST(BuiltInPictures, PicturesAreTheirFilesSharedByEveryone)
{
    for (std::string_view name : {assets::cover, assets::marker}) {
        SCOPED_TRACE(std::string(name));
        const auto bytes = builtInBytes(name);
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes[1], 'P');  // a PNG signature
        EXPECT_EQ(builtInBytes(name).data(), bytes.data());
        const auto picture = builtInPicture(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(builtInPicture(name), picture);
    }
    EXPECT_TRUE(builtInBytes("missing.png").empty());
    EXPECT_EQ(builtInPicture("missing.png"), nullptr);
    EXPECT_TRUE(builtInIcon("missing.ico").isNull());
}

}  // namespace
}  // namespace quorvel
