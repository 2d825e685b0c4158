// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/pictures/PngDecoder.h"

#include <png.h>

namespace quorvel {

namespace {
// Far above anything shipped; refuses a forged header before allocating.
constexpr png_uint_32 maxSide = 8192;

// A result with zero size, empty rgba and the reason in error, so ok() is false.
DecodedPicture failure(std::string why)
{
    DecodedPicture picture;
    picture.error = std::move(why);
    return picture;
}

// Starts reading; on success the image holds the size and must be finished
// or freed.
std::string beginRead(png_image& image, const std::uint8_t* bytes, std::size_t size)
{
    // The 8-byte signature is checked before libpng sees the data. A null pointer or fewer than 8
    // bytes is refused as not a PNG.
    if (bytes == nullptr || size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        return "not a PNG file";
    image = png_image{};
    // The simplified API requires a zeroed png_image whose version is set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size))
        return std::string("unreadable PNG: ") + image.message;
    // Each side must lie in 1..8192, so the largest RGBA buffer is 8192 × 8192 × 4 bytes, 256 MiB.
    // The image is freed here because success alone leaves it for the caller.
    if (image.width == 0 || image.height == 0 || image.width > maxSide || image.height > maxSide) {
        png_image_free(&image);
        return "PNG size out of range";
    }
    return {};
}
}  // namespace

DecodedPicture readPngHeader(const std::uint8_t* bytes, std::size_t size)
{
    png_image image{};
    if (std::string why = beginRead(image, bytes, size); !why.empty())
        return failure(std::move(why));
    DecodedPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // Only the size was wanted, so the image is freed without reading any pixels.
    png_image_free(&image);
    return picture;
}

DecodedPicture decodePng(const std::uint8_t* bytes, std::size_t size)
{
    png_image image{};
    if (std::string why = beginRead(image, bytes, size); !why.empty())
        return failure(std::move(why));

    // Asks libpng for 4 bytes per pixel in R G B A order. PNG_IMAGE_SIZE then gives width × height
    // × 4, for example 1,774,224 bytes for 666 × 666.
    image.format = PNG_FORMAT_RGBA;
    DecodedPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows. There is no background colour and no colour map.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        // libpng's message is copied before the image is freed.
        std::string why = std::string("corrupt PNG: ") + image.message;
        png_image_free(&image);
        return failure(std::move(why));
    }
    return picture;
}

}  // namespace quorvel
