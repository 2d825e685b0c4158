// quorvel-bench: timing, speed and footprint figures of the real program on
// the real clock, printed as one table. Not part of the test suite.
//   quorvel-bench [--quick] [--load]
// --quick takes fewer samples; --load adds the observation's beat while as
// many processes spin as there are cores.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "app/Application.h"
#include "game/Drawing.h"
#include "game/GameSetup.h"
#include "game/GameState.h"
#include "game/Observation.h"
#include "ui/Board.h"
#include "assets/Assets.h"
#include "ui/MainWindow.h"
#include "ui/Layout.h"
#include "ui/Picture.h"
#include "ui/PngDecoder.h"
#include "ui/RealClock.h"
#include "ui/ToolkitContext.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <map>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace quorvel;
using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long rssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

struct Row {
    std::string figure;
    std::string target;
    std::vector<double> samples;
    // Empty for a reference or baseline row, which has no target to miss.
    std::function<bool(double min, double median, double max)> met;
    std::string unit;
};

const std::function<bool(double, double, double)> noTarget;

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

std::vector<Row> rows;

void report(Row row) { rows.push_back(std::move(row)); }

// A window on the real clock, ready to play.
struct LiveGame {
    RealClock clock;
    ToolkitContext context{clock};
    LiveGame()
    {
        openMainWindow(context);
        QApplication::processEvents();
    }
};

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

template <typename F>
std::vector<double> microsPerCall(F&& f, int batches = 30, int calls = 200)
{
    std::vector<double> samples;
    for (int b = 0; b < batches; ++b) {
        const auto start = Steady::now();
        for (int i = 0; i < calls; ++i)
            f(i);
        samples.push_back(msSince(start) * 1000 / calls);
    }
    return samples;
}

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
        const auto bytes = assets::markerPng();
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

enum class StartupKind { Game, Bare, Static };

// The plainest Qt program that shows the game's first screen: the controls
// visible after set-up at their places, texts and fonts, and three numbered
// grid boards, from plain labels, combo boxes, buttons and one decoded
// picture. Nothing hidden, no game.
void buildStaticFirstScreen(QWidget& window)
{
    QFont base(QStringLiteral("Noto Sans CJK SC"));
    base.setPixelSize(12);
    QApplication::setFont(base);
    const Control shownBySetup[] = {Control::透明标签8, Control::组合框2, Control::按钮4, Control::按钮3,
                                    Control::透明标签2};
    for (const LayoutEntry& entry : layoutEntries()) {
        if (!entry.visible && std::find(std::begin(shownBySetup), std::end(shownBySetup), entry.control) ==
                                  std::end(shownBySetup))
            continue;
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
            continue;
        }
        QFont font = base;
        if (entry.fontPx > 0)
            font.setPixelSize(entry.fontPx);
        w->setFont(font);
        w->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    const auto png = assets::coverPng();
    const DecodedPicture grid = decodePng(png.data(), png.size());
    const QImage full(grid.rgba.data(), grid.width, grid.height, grid.width * 4, QImage::Format_RGBA8888);
    const QImage board = full.scaled(boardSize, boardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int n = 1; n <= 3; ++n) {
        QImage numbered = board.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&numbered);
        painter.setFont(base);
        painter.drawText(QRect(numberOrigin.x, numberOrigin.y, 40, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(n));
        painter.end();
        auto* label = new QLabel(&window);
        label->setPixmap(QPixmap::fromImage(numbered));
        label->setGeometry(3 + 160 * (n - 1), 3, boardSize, boardSize);
    }
}

// Child mode: build a window, and once it has painted, print the time and
// the resident memory.
int childStartup(StartupKind kind, int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> plainWindow;
    std::unique_ptr<RealClock> clock;
    std::unique_ptr<ToolkitContext> context;
    QWidget* window = nullptr;
    if (kind == StartupKind::Game) {
        QApplication::setQuitOnLastWindowClosed(false);
        prepareApplicationLook();
        clock = std::make_unique<RealClock>();
        context = std::make_unique<ToolkitContext>(*clock);
        openMainWindow(*context);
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
                // Runs after the whole batch of paints of this frame.
                QTimer::singleShot(0, [] {
                    std::printf("%.3f %ld\n", monotonicMs(), rssKb());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
        bool done = false;
    } firstPaint;
    window->installEventFilter(&firstPaint);
    return QApplication::exec();
}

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
    prepareApplicationLook();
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

void printTable()
{
    std::printf("\n| figure | target | min | median | max | result |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::vector<double> s = row.samples;
        std::sort(s.begin(), s.end());
        const double mn = s.empty() ? 0 : s.front(), mx = s.empty() ? 0 : s.back(), med = percentile(s, 0.5);
        const char* result = !row.met ? "-" : !s.empty() && row.met(mn, med, mx) ? "met" : "MISSED";
        std::printf("| %s | %s | %.3f %s | %.3f %s | %.3f %s | %s |\n", row.figure.c_str(), row.target.c_str(), mn,
                    row.unit.c_str(), med, row.unit.c_str(), mx, row.unit.c_str(), result);
    }
}

}  // namespace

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
    auto given = [&](const char* flag) { return std::any_of(argv + 1, argv + argc, [&](const char* a) { return std::strcmp(a, flag) == 0; }); };
    const bool quick = given("--quick");
    const bool load = given("--load");

    benchStartup(argv[0], quick ? 5 : 30);
    benchCloseInWait(argv[0], quick ? 3 : 10);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    prepareApplicationLook();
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
