// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/pictures/IconFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace quorvel {

// Wraps the bytes without copying them and asks the "ico" reader for each image it counts. Images
// that fail to decode are skipped, while a failed jump ends the loop. With no readable image the
// icon stays null.
QIcon iconFromIcoFile(std::span<const std::uint8_t> ico)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(ico.data()),
                                               static_cast<qsizetype>(ico.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace quorvel
