// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/StaticFirstScreen.h"

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "game/Drawing.h"
#include "ui/window/Layout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <iterator>


namespace quorvel::bench {

// Builds one widget per layout entry that is visible or among the five controls that startGame
// shows. Then it adds three numbered board pictures, so the window matches the game's screen just
// after set-up.
void buildStaticFirstScreen(QWidget& window)
{
    // Set as the application font before any widget exists, so every widget below inherits it
    // unless its entry gives its own pixel size.
    QFont base(QStringLiteral("Noto Sans CJK SC"));
    base.setPixelSize(12);
    QApplication::setFont(base);
    // The same five controls that startGame passes to tk::show, although the layout marks them
    // hidden.
    const Control shownBySetup[] = {Control::透明标签8, Control::组合框2, Control::按钮4, Control::按钮3,
                                    Control::透明标签2};
    for (const LayoutEntry& entry : layoutEntries()) {
        if (!entry.visible && std::find(std::begin(shownBySetup), std::end(shownBySetup), entry.control) ==
                                  std::end(shownBySetup))
            continue;
        // Layout texts break lines with \r\n; the replace leaves a single \n for each break.
        const QString text = QString::fromStdString(entry.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QWidget* w = nullptr;
        if (entry.kind == ControlKind::Label) {
            auto* label = new QLabel(text, &window);
            label->setAlignment(entry.align == Align::Centre ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft);
            w = label;
        } else if (entry.kind == ControlKind::ComboBox) {
            auto* combo = new QComboBox(&window);
            for (const std::string& item : entry.items)
                combo->addItem(QString::fromStdString(item));
            w = combo;
        } else if (entry.kind == ControlKind::Button) {
            w = new QPushButton(text, &window);
        } else {
            // Entries of any other kind make no widget, so they get no font or geometry either.
            continue;
        }
        QFont font = base;
        // A pixel size of 0 or less keeps the 12 px base.
        if (entry.fontPx > 0)
            font.setPixelSize(entry.fontPx);
        w->setFont(font);
        w->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    // The cover is decoded and scaled to 150 x 150 once, and the three boards share that result.
    const auto png = builtInBytes(assets::cover);
    const QImage full = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    const QImage board = full.scaled(boardSize, boardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int n = 1; n <= 3; ++n) {
        // convertToFormat returns a new image, so painting a number never touches the shared
        // board.
        QImage numbered = board.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&numbered);
        painter.setFont(base);
        // The number goes at numberOrigin (70, 70), where writeNumber puts it in the game.
        painter.drawText(QRect(numberOrigin.x, numberOrigin.y, 40, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(n));
        painter.end();
        auto* label = new QLabel(&window);
        label->setPixmap(QPixmap::fromImage(numbered));
        // For n = 1, 2, 3 this gives x = 3, 163 and 323 at y = 3, the places startGame gives the
        // first three boards.
        label->setGeometry(3 + 160 * (n - 1), 3, boardSize, boardSize);
    }
}

}  // namespace quorvel::bench
