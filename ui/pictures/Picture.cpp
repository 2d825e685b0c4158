// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/pictures/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace quorvel {

namespace {

// Far above anything shipped; refuses a forged header before allocating.
constexpr int maxSide = 8192;

// Qt's PNG reader, over bytes it does not copy. Only PNG: a damaged picture
// is never taken for another format.
struct PngReader {
    PngReader(const std::uint8_t* bytes, std::size_t size)
        : data(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size))),
          buffer(&data), reader(&buffer, "png")
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setAutoDetectImageFormat(false);
    }
    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

}  // namespace

QImage Picture::decode(const std::vector<std::uint8_t>& png)
{
    PngReader reader(png.data(), png.size());
    QImage decoded;
    if (!reader.reader.read(&decoded))
        return {};
    QImage opaque(decoded.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, decoded);
    return opaque;
}

std::shared_ptr<const Picture> Picture::fromPng(const std::uint8_t* bytes, std::size_t size)
{
    if (bytes == nullptr)
        return nullptr;
    PngReader png(bytes, size);
    const QSize header = png.reader.canRead() ? png.reader.size() : QSize();
    if (header.isEmpty() || header.width() > maxSide || header.height() > maxSide)
        return nullptr;
    return std::shared_ptr<const Picture>(new Picture(std::vector<std::uint8_t>(bytes, bytes + size), header));
}

Picture::Picture(std::vector<std::uint8_t> png, QSize size) : png_(std::move(png)), size_(size) {}

const QImage& Picture::scaledTo(QSize pixels) const
{
    const auto key = std::make_pair(pixels.width(), pixels.height());
    auto found = scaled_.find(key);
    if (found == scaled_.end()) {
        // SmoothTransformation averages the covered source area when shrinking,
        // so 10-pixel grid lines come out as even ~2-pixel lines.
        const QImage source = prefetched_.valid() ? prefetched_.get() : decode(png_);
        QImage scaled =
            source.isNull() ? QImage() : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        found = scaled_.emplace(key, std::move(scaled)).first;
    }
    return found->second;
}

void Picture::prefetch() const
{
    if (scaled_.empty() && !prefetched_.valid())
        prefetched_ = std::async(std::launch::async, [this] { return decode(png_); });
}

std::shared_ptr<const Picture> sharedPicture(const std::uint8_t* bytes, std::size_t size)
{
    // Keyed by address and size, confirmed by content, so bytes freed and
    // reused for another picture can never return the old one.
    static std::map<std::pair<const std::uint8_t*, std::size_t>, std::weak_ptr<const Picture>> decoded;
    const auto key = std::make_pair(bytes, size);
    if (auto found = decoded.find(key); found != decoded.end()) {
        auto picture = found->second.lock();
        if (picture && std::equal(picture->png().begin(), picture->png().end(), bytes, bytes + size))
            return picture;
    }
    auto picture = Picture::fromPng(bytes, size);
    if (picture)
        decoded[key] = picture;
    return picture;
}

}  // namespace quorvel
