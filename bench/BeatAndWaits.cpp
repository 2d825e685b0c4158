// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/BeatAndWaits.h"

#include "bench/Measure.h"
#include "bench/Report.h"
#include "game/GameState.h"
#include "game/Observation.h"
#include "ui/widgets/Board.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::bench {

namespace {

// What the machine itself allows: a plain absolute kernel sleep, no event
// loop, no Qt. The waits cannot be better than this.
double kernelSleepOvershoot(int ms)
{
    const auto start = Steady::now();
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>((start + std::chrono::milliseconds(ms)).time_since_epoch())
            .count();
    timespec ts{};
    ts.tv_sec = ns / 1'000'000'000;
    ts.tv_nsec = ns % 1'000'000'000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
    }
    return msSince(start) - ms;
}

// Records when each question board actually paints.
class PaintLog : public QObject {
public:
    std::vector<std::pair<QObject*, double>> paints;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.emplace_back(watched, monotonicMs());
        return false;
    }
};

struct ObservationRun {
    std::vector<double> spacing;  // ms between a board's successive paints
    double cpuPercent = 0;
};

// Plays the first game's observation in real time and records when each
// question board paints.
ObservationRun observeOnce()
{
    LiveGame game;
    PaintLog log;
    for (BoardHandle handle : gameState.questionBoards)
        game.context.board(handle)->installEventFilter(&log);
    QApplication::processEvents();
    log.paints.clear();

    const double cpuBefore = cpuMs();
    const auto start = Steady::now();
    startObserving();
    // Wait for the last question to finish: the quiz button appears.
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (tk::isVisible(Control::按钮1))
            loop.quit();
    });
    poll.start(50);
    if (!tk::isVisible(Control::按钮1))
        loop.exec();
    ObservationRun run;
    // The poll above costs a little CPU of its own; it is counted against us.
    run.cpuPercent = 100.0 * (cpuMs() - cpuBefore) / msSince(start);
    poll.stop();

    // A board's first interval runs from the cover at the start to its own
    // question, which may be seconds later; every later one is a step.
    std::map<QObject*, std::pair<double, int>> last;  // last paint, paints so far
    for (const auto& [board, at] : log.paints) {
        auto& [previous, count] = last[board];
        if (count >= 2)
            run.spacing.push_back(at - previous);
        previous = at;
        ++count;
    }
    return run;
}

std::vector<double> deviationsFrom300(const std::vector<double>& spacing)
{
    std::vector<double> out;
    for (double ms : spacing)
        out.push_back(std::abs(ms - 300));
    return out;
}

void reportSpacing(const std::string& what, const ObservationRun& run, bool withTarget)
{
    const auto deviations = deviationsFrom300(run.spacing);
    report({"marker paint spacing" + what, withTarget ? "300 +/- 2 ms median" : "(baseline)", run.spacing,
            withTarget ? std::function([](double, double med, double) { return med >= 298 && med <= 302; }) : noTarget,
            "ms"});
    report({"marker paint spacing" + what + ": p95 deviation from 300 ms", "(reference)",
            {percentile(deviations, 0.95)}, noTarget, "ms"});
    report({"marker paint spacing" + what + ": worst deviation from 300 ms", "(reference)",
            {percentile(deviations, 1.0)}, noTarget, "ms"});
}

}  // namespace

// Waits and kernel sleeps alternate, so both meet the same machine.
void benchWaits(int count)
{
    RealClock clock;
    std::vector<double> overshoot, baseline;
    for (int i = 0; i < count; ++i) {
        const auto start = Steady::now();
        clock.wait(300);
        overshoot.push_back(msSince(start) - 300);
        baseline.push_back(kernelSleepOvershoot(300));
    }
    // The machine's own wake-up latency is the floor: the wait is judged by
    // what it adds to a plain kernel sleep taken alternately in this run.
    const double sleepMedian = percentile(baseline, 0.5), sleepP99 = percentile(baseline, 0.99);
    char target[96];
    std::snprintf(target, sizeof target, "never early; <= sleep + 0.5 ms (%.3f ms)", sleepMedian + 0.5);
    report({"timed wait 300 ms: overshoot median", target, overshoot,
            [sleepMedian](double mn, double med, double) { return mn >= 0 && med <= sleepMedian + 0.5; }, "ms"});
    std::snprintf(target, sizeof target, "<= sleep p99 + 1 ms (%.3f ms)", sleepP99 + 1);
    report({"timed wait 300 ms: overshoot p99", target, {percentile(overshoot, 0.99)},
            [sleepP99](double, double med, double) { return med <= sleepP99 + 1; }, "ms"});
    report({"machine baseline: kernel sleep 300 ms", "(reference)", baseline, noTarget, "ms"});
    report({"machine baseline: kernel sleep 300 ms, p99", "(reference)", {sleepP99}, noTarget, "ms"});
}

// The game arms 时钟1 afresh at the end of every question (each tick stops
// it first), so what matters is the time from arming to the tick.
void benchTimer(int count)
{
    RealClock clock;
    std::vector<double> overshoot;
    QEventLoop loop;
    Steady::time_point armed;
    clock.setTickHandler([&] {
        overshoot.push_back(msSince(armed) - 500);
        clock.setTimerPeriod(0);
        loop.quit();
    });
    for (int i = 0; i < count; ++i) {
        armed = Steady::now();
        clock.setTimerPeriod(500);
        loop.exec();
    }
    report({"timer 500 ms period: overshoot median", "<= 0.5 ms, never early", overshoot,
            [](double mn, double med, double) { return mn >= 0 && med <= 0.5; }, "ms"});
    report({"timer 500 ms period: overshoot p99", "<= 2 ms", {percentile(overshoot, 0.99)},
            [](double, double med, double) { return med <= 2; }, "ms"});
}

void benchObservation()
{
    const ObservationRun run = observeOnce();
    reportSpacing(" (observation)", run, true);
    report({"CPU during a 3-question observation", "< 1 % of one core", {run.cpuPercent},
            [](double, double med, double) { return med < 1; }, "%"});

    LiveGame game;
    const double idleBefore = cpuMs();
    const auto idleStart = Steady::now();
    QEventLoop idle;
    QTimer::singleShot(3000, Qt::PreciseTimer, &idle, &QEventLoop::quit);
    idle.exec();
    report({"CPU of an idle window (3 s)", "~0 % (no polling)", {100.0 * (cpuMs() - idleBefore) / msSince(idleStart)},
            [](double, double med, double) { return med < 0.2; }, "%"});
}

// The same observation while as many processes as there are cores spin: how
// the beat holds when the machine is busy. No target yet.
void benchObservationUnderLoad()
{
    const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    std::vector<pid_t> spinners;
    for (long i = 0; i < cores; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            volatile unsigned long spins = 0;
            for (;;)
                spins = spins + 1;
        }
        if (pid > 0)
            spinners.push_back(pid);
    }
    const ObservationRun run = observeOnce();
    for (pid_t pid : spinners) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    reportSpacing(", every core busy (" + std::to_string(spinners.size()) + " spinners)", run, false);
}

}  // namespace quorvel::bench
