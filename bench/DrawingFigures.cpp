// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/DrawingFigures.h"

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "bench/Measure.h"
#include "bench/Report.h"
#include "game/Drawing.h"
#include "game/GameSetup.h"
#include "game/GameState.h"
#include "game/Toolkit.h"
#include "ui/pictures/Picture.h"

#include <QApplication>

namespace quorvel::bench {

void benchDrawing()
{
    LiveGame game;
    const BoardHandle board = questionBoard(1);
    auto under50 = [](double, double med, double) { return med < 50; };
    report({"drawCover", "< 50 us", microsPerCall([&](int) { drawCover(board); }), under50, "us"});
    report({"lightPoint", "< 50 us", microsPerCall([&](int i) { lightPoint(board, 1 + i % 16); }), under50, "us"});
    report({"writeNumber", "< 50 us", microsPerCall([&](int i) { writeNumber(board, 1 + i % 30); }), under50, "us"});
    // The red disc is decoded on its first drawing, not at start-up: what the
    // first lit point of a session costs on top of a normal one.
    std::vector<double> firstDisc;
    for (int i = 0; i < 10; ++i) {
        const auto bytes = builtInBytes(assets::marker);
        const auto start = Steady::now();
        const auto disc = Picture::fromPng(bytes.data(), bytes.size());
        disc->scaledTo(QSize(markerSize, markerSize));
        firstDisc.push_back(msSince(start));
    }
    report({"first lit point: decode and scale the disc", "(reference)", firstDisc, noTarget, "ms"});
    tk::setText(Control::组合框1, "30");
    std::vector<double> setup;
    for (int i = 0; i < 20; ++i) {
        const auto start = Steady::now();
        startGame();
        setup.push_back(msSince(start));
        QApplication::processEvents();
    }
    report({"startGame, 30 questions", "< 20 ms", setup, [](double, double med, double) { return med < 20; }, "ms"});
}

}  // namespace quorvel::bench
