// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// quorvel-bench: timing, speed and footprint figures of the real program on
// the real clock, printed as one table. Not part of the test suite.
//   quorvel-bench [--quick] [--load]
// --quick takes fewer samples; --load adds the observation's beat while as
// many processes spin as there are cores.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "app/Application.h"
#include "bench/BeatAndWaits.h"
#include "bench/DrawingFigures.h"
#include "bench/Report.h"
#include "bench/StartUp.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using namespace quorvel;
using namespace quorvel::bench;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--child-game")
        return childStartup(StartupKind::Game, argc, argv);
    if (mode == "--child-static")
        return childStartup(StartupKind::Static, argc, argv);
    if (mode == "--child-bare")
        return childStartup(StartupKind::Bare, argc, argv);
    if (mode == "--child-close")
        return childCloseInWait(argc, argv);
    auto given = [&](const char* flag) {
        return std::any_of(argv + 1, argv + argc, [&](const char* a) { return std::strcmp(a, flag) == 0; });
    };
    const bool quick = given("--quick");
    const bool load = given("--load");

    benchStartup(argv[0], quick ? 5 : 30);
    benchCloseInWait(argv[0], quick ? 3 : 10);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication();
    std::fprintf(stderr, "measuring drawing...\n");
    benchDrawing();
    std::fprintf(stderr, "measuring a real-time observation...\n");
    benchObservation();
    if (load) {
        std::fprintf(stderr, "measuring an observation with every core busy...\n");
        benchObservationUnderLoad();
    }
    std::fprintf(stderr, "measuring %d timed waits and timer periods...\n", quick ? 20 : 200);
    benchWaits(quick ? 20 : 200);
    benchTimer(quick ? 10 : 100);
    printTable();
    return 0;
}
