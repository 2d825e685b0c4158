// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/pictures/BuiltInPictures.h"

#include "ui/pictures/Picture.h"

#include <QFile>
#include <QResource>

namespace quorvel {

namespace {

QString pathOf(std::string_view name)
{
    return QStringLiteral(":/pictures/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

std::span<const std::uint8_t> builtInBytes(std::string_view name)
{
    // Stored uncompressed (the build says so), so the data is the file as it
    // lies in the program, valid for as long as it runs.
    const QResource resource(pathOf(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

std::shared_ptr<const Picture> builtInPicture(std::string_view name)
{
    const auto bytes = builtInBytes(name);
    return bytes.empty() ? nullptr : sharedPicture(bytes.data(), bytes.size());
}

QIcon builtInIcon(std::string_view name)
{
    const QString path = pathOf(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace quorvel
