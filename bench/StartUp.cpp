// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "bench/StartUp.h"

#include "app/Application.h"
#include "bench/Measure.h"
#include "bench/Report.h"
#include "bench/StaticFirstScreen.h"
#include "ui/window/FrameExtents.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvel::bench {

namespace {

// Starts this program in a child mode and returns what it printed.
std::string runChild(const char* self, const char* mode, double& startedAt)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string program = self, modeArg = mode;
    char* argv[] = {program.data(), modeArg.data(), nullptr};
    startedAt = monotonicMs();
    pid_t pid = 0;
    posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string out;
    char buffer[128];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    waitpid(pid, nullptr, 0);
    return out;
}

}  // namespace

// Child mode: build a window, and once it has painted, print the time and
// the resident memory.
int childStartup(StartupKind kind, int argc, char** argv)
{
    QApplication app(argc, argv);
    std::optional<FrameExtentsQuestion> frame;
    if (kind == StartupKind::Game)
        frame.emplace();  // as the game asks, first
    std::unique_ptr<QWidget> plainWindow;
    std::unique_ptr<RealClock> clock;
    std::unique_ptr<ToolkitContext> context;
    QWidget* window = nullptr;
    if (kind == StartupKind::Game) {
        QApplication::setQuitOnLastWindowClosed(false);
        prepareApplication();
        clock = std::make_unique<RealClock>();
        context = std::make_unique<ToolkitContext>(*clock);
        const Zoom zoom = chooseWindowZoom([&frame] { return frame->answer(); });
        frame.reset();
        openMainWindow(*context, zoom);
        window = context->window();
    } else {
        plainWindow = std::make_unique<QWidget>();
        plainWindow->setFixedSize(1377, 825);
        if (kind == StartupKind::Bare)
            (new QLabel(QStringLiteral("Quorvel"), plainWindow.get()))->move(20, 20);
        else
            buildStaticFirstScreen(*plainWindow);
        plainWindow->show();
        window = plainWindow.get();
    }
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !done) {
                done = true;
                // Taken once the whole batch of paints of this frame has been
                // painted and flushed, ahead of whatever the paints posted
                // for later (the game's window icon comes after its first
                // frame).
                QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
            }
            return false;
        }
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            std::printf("%.3f %ld\n", monotonicMs(), rssKb());
            std::fflush(stdout);
            // Ends here, so that an instruction count (callgrind) is of the
            // start-up alone, without what the loop still holds or the
            // teardown.
            std::_Exit(0);
        }
        bool done = false;
    } firstPaint;
    window->installEventFilter(&firstPaint);
    return QApplication::exec();
}

void benchStartup(const char* self, int runs)
{
    const char* modes[] = {"--child-game", "--child-static", "--child-bare"};
    std::vector<double> ms[3], kb[3];
    // Alternating, so that all three meet the same machine.
    for (int i = 0; i < runs * 3; ++i) {
        double startedAt = 0, paintedAt = 0;
        long resident = 0;
        const std::string out = runChild(self, modes[i % 3], startedAt);
        if (std::sscanf(out.c_str(), "%lf %ld", &paintedAt, &resident) == 2) {
            ms[i % 3].push_back(paintedAt - startedAt);
            kb[i % 3].push_back(static_cast<double>(resident) / 1024);
        }
    }
    const double staticMs = percentile(ms[1], 0.5), staticMiB = percentile(kb[1], 0.5);
    char target[96];
    std::snprintf(target, sizeof target, "<= 1.05 x static screen (%.1f ms)", 1.05 * staticMs);
    report({"start-up to first painted window", target, ms[0],
            [staticMs](double, double med, double) { return med <= 1.05 * staticMs; }, "ms"});
    report({"static first screen start-up (reference)", "-", ms[1], noTarget, "ms"});
    report({"bare Qt window with one label start-up (reference)", "-", ms[2], noTarget, "ms"});
    std::snprintf(target, sizeof target, "<= 1.05 x static screen (%.1f MiB)", 1.05 * staticMiB);
    report({"resident memory at first paint", target, kb[0],
            [staticMiB](double, double med, double) { return med <= 1.05 * staticMiB; }, "MiB"});
    report({"static first screen memory (reference)", "-", kb[1], noTarget, "MiB"});
    report({"bare Qt window memory (reference)", "-", kb[2], noTarget, "MiB"});
}

// Child mode: the game as the player runs it, closed by a close request that
// lands inside the first point wait of an observation. Prints when the
// request was made; the parent times the exit.
int childCloseInWait(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplication();
    RealClock clock;
    ToolkitContext context(clock);
    openMainWindow(context);
    QTimer::singleShot(0, [&] { static_cast<QAbstractButton*>(context.widget(Control::按钮4))->click(); });
    QTimer::singleShot(150, Qt::PreciseTimer, [&] {
        std::printf("%.3f\n", monotonicMs());
        std::fflush(stdout);
        context.window()->close();
    });
    QApplication::exec();
    context.destroyWindow();
    context.runExitRoutines();
    return 0;
}

void benchCloseInWait(const char* self, int runs)
{
    std::vector<double> exitMs;
    for (int i = 0; i < runs; ++i) {
        double startedAt = 0, requestedAt = 0;
        const std::string out = runChild(self, "--child-close", startedAt);
        const double endedAt = monotonicMs();
        if (std::sscanf(out.c_str(), "%lf", &requestedAt) == 1)
            exitMs.push_back(endedAt - requestedAt);
    }
    report({"exit after a close request inside a 300 ms wait", "< 50 ms", exitMs,
            [](double, double med, double mx) { return med < 50 && mx < 50; }, "ms"});
}

}  // namespace quorvel::bench
