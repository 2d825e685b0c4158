// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The whole window after each handler, in every phase in which a player can
// click it: what the handler changes, and that every control it does not name
// keeps its state. A handler that forgets one hide, show, enable, disable or
// text shows the player a stale window; a row here fails on it.

#include "tests/support/GameFixture.h"
#include "ui/window/Layout.h"

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace quorvel::test {
namespace {

using C = Control;

const char* const pickMessage = "系统已经随机挑选了一道题目\r\n请观看一遍后 在下方验证答案";
const char* const closingMessage = "播放完毕\r\n请给出你的答案";

// 时钟1 has no visible form: its state is its period, as decimal text.
struct ControlState {
    bool visible = false;
    bool enabled = true;
    std::string text;
    bool operator==(const ControlState&) const = default;
};
using WindowState = std::map<C, ControlState>;

struct Change {
    C control;
    enum class Field { Visible, Enabled, Text } field;
    bool flag = false;
    std::function<std::string()> text = {};  // read after the handler, for texts that depend on the game
};

Change shows(C c) { return {c, Change::Field::Visible, true}; }
Change hides(C c) { return {c, Change::Field::Visible, false}; }
Change enables(C c) { return {c, Change::Field::Enabled, true}; }
Change disables(C c) { return {c, Change::Field::Enabled, false}; }
Change says(C c, std::string text) { return {c, Change::Field::Text, false, [text] { return text; }}; }
Change says(C c, std::function<std::string()> text) { return {c, Change::Field::Text, false, std::move(text)}; }

enum class Handler { StartGame, StartObserving, LastTick, StopObserving, Pick, Watch, Verify };

// Where the handler is run. The In* phases run it inside a playback's wait,
// from where it returns before the paused playback resumes.
enum class Phase {
    AtCreation,            // the created event's set-up
    AfterSetUp,            // 3 questions, nothing played yet
    InPointWait,           // first observation, in the wait after question 2's first point
    InGap,                 // first observation, in the 500 ms between questions 1 and 2
    InLastAfterStop,       // first observation stopped inside the last question's wait
    AfterLastQuestion,     // the first observation has finished
    AfterPick,             // then a pick, before any watch
    AfterWatch,            // then a watch
    InWatchWait,           // in the first wait of a second watch
    AfterVerify,           // then a verification
    InLaterObservation,    // an observation after the verification, in its first wait
    AfterAnsweredObservation,  // that observation finished, a watch run inside it
    InSecondGame,          // 开始游戏 with 4 questions after the verification
};

const char* phaseName(Phase p)
{
    switch (p) {
    case Phase::AtCreation: return "AtCreation";
    case Phase::AfterSetUp: return "AfterSetUp";
    case Phase::InPointWait: return "InPointWait";
    case Phase::InGap: return "InGap";
    case Phase::InLastAfterStop: return "InLastAfterStop";
    case Phase::AfterLastQuestion: return "AfterLastQuestion";
    case Phase::AfterPick: return "AfterPick";
    case Phase::AfterWatch: return "AfterWatch";
    case Phase::InWatchWait: return "InWatchWait";
    case Phase::AfterVerify: return "AfterVerify";
    case Phase::InLaterObservation: return "InLaterObservation";
    case Phase::AfterAnsweredObservation: return "AfterAnsweredObservation";
    case Phase::InSecondGame: return "InSecondGame";
    }
    return "?";
}

const char* handlerName(Handler h)
{
    switch (h) {
    case Handler::StartGame: return "startGame";
    case Handler::StartObserving: return "startObserving";
    case Handler::LastTick: return "lastTick";
    case Handler::StopObserving: return "stopObserving";
    case Handler::Pick: return "pickRandomQuestion";
    case Handler::Watch: return "watchOnce";
    case Handler::Verify: return "verifyAnswer";
    }
    return "?";
}

C buttonOf(Handler h)
{
    switch (h) {
    case Handler::StartGame: return C::按钮6;
    case Handler::StartObserving: return C::按钮4;
    case Handler::StopObserving: return C::按钮3;
    case Handler::Pick: return C::按钮1;
    case Handler::Watch: return C::按钮9;
    case Handler::Verify: return C::按钮2;
    case Handler::LastTick: break;
    }
    return C::时钟1;
}

std::string lastSequence() { return tk::cell(tk::rowCount() - 1, 1); }
std::string answerShown() { return std::to_string(gameState.chosenIndex + 1); }

// What each handler does to the window, whatever the phase. startObserving's
// and watchOnce's rows are read when their handler has returned; Midway rows
// read the window in the handler's first wait, 150 ms after the click.
std::vector<Change> changesOf(Handler h, bool midway)
{
    switch (h) {
    case Handler::StartGame:
        return {says(C::时钟1, "0"),    shows(C::透明标签8),   shows(C::组合框2),     shows(C::按钮4),
                shows(C::按钮3),        shows(C::透明标签2),   disables(C::按钮2),    hides(C::透明标签1),
                hides(C::透明标签4),    hides(C::透明标签5),   says(C::编辑框1, lastSequence)};
    case Handler::StartObserving:
        // The first question is never the last, so its tick arms the timer.
        return {hides(C::透明标签2), hides(C::透明标签1), hides(C::透明标签4), hides(C::透明标签5),
                disables(C::按钮2),  says(C::时钟1, midway ? "0" : "500")};
    case Handler::LastTick:
        return {enables(C::按钮1), says(C::时钟1, "0"), shows(C::透明标签9), shows(C::画板1),
                shows(C::按钮1),   shows(C::按钮9),     shows(C::透明标签7), shows(C::组合框3)};
    case Handler::StopObserving:
        return {says(C::时钟1, "0"), hides(C::透明标签2), disables(C::按钮2), hides(C::透明标签1),
                hides(C::透明标签4), hides(C::透明标签5)};
    case Handler::Pick:
        return {shows(C::透明标签5), says(C::透明标签5, pickMessage)};
    case Handler::Watch:
        if (midway)
            return {says(C::透明标签5, ""), hides(C::透明标签1), hides(C::透明标签4), enables(C::按钮2)};
        return {says(C::透明标签5, closingMessage), hides(C::透明标签1), hides(C::透明标签4), enables(C::按钮2),
                shows(C::透明标签3),                shows(C::编辑框2),   shows(C::按钮2),     hides(C::透明标签9)};
    case Handler::Verify:
        return {says(C::透明标签1, answerShown), shows(C::透明标签1), shows(C::透明标签4),
                hides(C::透明标签5),              hides(C::透明标签9), says(C::透明标签5, closingMessage),
                enables(C::按钮2)};
    }
    return {};
}

struct Row {
    Phase phase;
    Handler handler;
    bool midway = false;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << handlerName(row.handler) << (row.midway ? " (midway)" : "") << " " << phaseName(row.phase);
}

std::ostream& operator<<(std::ostream& out, const ControlState& s)
{
    return out << "{" << (s.visible ? "shown" : "hidden") << ", " << (s.enabled ? "enabled" : "disabled") << ", \""
               << s.text << "\"}";
}

class ControlStateTest : public GameFixture, public ::testing::WithParamInterface<Row> {
protected:
    WindowState now()
    {
        WindowState state;
        for (const LayoutEntry& entry : layoutEntries()) {
            if (entry.control == C::时钟1) {
                state[entry.control] = {false, true, std::to_string(tk::timerPeriod())};
                continue;
            }
            QWidget* w = widget(entry.control);
            state[entry.control] = {!w->isHidden(), w->isEnabled(), tk::text(entry.control)};
        }
        return state;
    }

    static WindowState atCreation()
    {
        WindowState state;
        for (const LayoutEntry& entry : layoutEntries())
            state[entry.control] = {entry.visible, entry.enabled, entry.control == C::时钟1 ? "0" : entry.text};
        return state;
    }

    void clickable(C button)
    {
        ASSERT_TRUE(shown(button) && enabled(button)) << "a player cannot click " << layoutEntry(button).name();
        click(button);
    }

    void observeToTheEnd()
    {
        clickable(C::按钮4);
        clock.advance(60000);
    }

    // Brings the game to the phase and runs act there; In* phases run it
    // from inside a wait.
    void reach(Phase phase, const std::function<void()>& act)
    {
        const auto inside = [&](std::int64_t at, C button) {
            clock.at(at, [this, phase, act] {
                if (phase == Phase::InGap)
                    EXPECT_EQ(tk::timerPeriod(), 500) << "not between two questions";
                else
                    EXPECT_GT(clock.waitDepth(), 0) << "not inside a wait";
                act();
            });
            clickable(button);
        };
        switch (phase) {
        case Phase::AtCreation:
        case Phase::InLastAfterStop:
            FAIL() << "handled by the row itself";
        case Phase::AfterSetUp:
            return act();
        case Phase::InPointWait:
            return inside(questionStart(clock.now(), 2) + 150, C::按钮4);
        case Phase::InGap:
            return inside(questionStart(clock.now(), 2) - 250, C::按钮4);
        case Phase::AfterLastQuestion:
            observeToTheEnd();
            return act();
        case Phase::AfterPick:
            observeToTheEnd();
            clickable(C::按钮1);
            return act();
        case Phase::AfterWatch:
            reach(Phase::AfterPick, [this] { clickable(C::按钮9); });
            return act();
        case Phase::InWatchWait:
            reach(Phase::AfterWatch, [] {});
            return inside(clock.now() + 150, C::按钮9);
        case Phase::AfterVerify:
            reach(Phase::AfterWatch, [this] { clickable(C::按钮2); });
            return act();
        case Phase::InLaterObservation:
            reach(Phase::AfterVerify, [] {});
            return inside(clock.now() + 150, C::按钮4);
        case Phase::AfterAnsweredObservation:
            // A watch inside the observation enables 验证答案 again, and the
            // last tick shows the hint again: verifying must hide it.
            reach(Phase::AfterVerify, [] {});
            clock.at(clock.now() + 150, [this] { clickable(C::按钮9); });
            observeToTheEnd();
            return act();
        case Phase::InSecondGame:
            reach(Phase::AfterVerify, [] {});
            newGame(4);
            return act();
        }
    }

    void expectChanged(const WindowState& before, const WindowState& after, const std::vector<Change>& changes)
    {
        WindowState expected = before;
        for (const Change& change : changes) {
            ControlState& s = expected[change.control];
            switch (change.field) {
            case Change::Field::Visible: s.visible = change.flag; break;
            case Change::Field::Enabled: s.enabled = change.flag; break;
            case Change::Field::Text: s.text = change.text(); break;
            }
        }
        for (const auto& [control, state] : expected)
            EXPECT_EQ(after.at(control), state) << layoutEntry(control).name() << " (before: " << before.at(control) << ")";
    }
};

TEST_P(ControlStateTest, LeavesTheWholeWindowAsTheGameSays)
{
    const Row row = GetParam();
    WindowState before;
    WindowState after;
    const auto look = [&] { before = now(); };

    if (row.phase == Phase::AtCreation) {
        // The fixture has opened the window: its created event has run.
        before = atCreation();
        after = now();
    } else if (row.handler == Handler::LastTick) {
        if (row.phase == Phase::InLastAfterStop) {
            const std::int64_t last = questionStart(clock.now(), 3) + 150;
            clock.at(last, [&] {
                clickable(C::按钮3);
                look();
            });
            clickable(C::按钮4);
        } else {
            reach(row.phase, [] {});
            const int n = tk::rowCount();
            clock.at(questionStart(clock.now(), n) - 100, look);
            clickable(C::按钮4);
        }
        clock.advance(60000);
        after = now();
    } else {
        reach(row.phase, [&] {
            before = now();
            if (row.midway)
                clock.at(clock.now() + 150, [&] { after = now(); });
            clickable(buttonOf(row.handler));
            if (!row.midway)
                after = now();
        });
        clock.advance(60000);  // a phase inside a wait is reached on the way
    }
    ASSERT_FALSE(before.empty() || after.empty()) << "the row never ran its handler";
    expectChanged(before, after, changesOf(row.handler, row.midway));
}

using P = Phase;
using H = Handler;

// Every handler in every phase in which its button is shown and enabled.
// Watching in the gap between two questions is left out: the next question's
// tick runs inside the watch, and the window then shows both.
const Row rows[] = {
    {P::AtCreation, H::StartGame},

    {P::AfterSetUp, H::StartGame},
    {P::AfterSetUp, H::StartObserving},
    {P::AfterSetUp, H::StopObserving},
    {P::AfterSetUp, H::LastTick},

    {P::InPointWait, H::StartGame},
    {P::InPointWait, H::StartObserving},
    {P::InPointWait, H::StopObserving},
    {P::InGap, H::StartGame},
    {P::InGap, H::StartObserving},
    {P::InGap, H::StopObserving},
    {P::InLastAfterStop, H::LastTick},

    {P::AfterLastQuestion, H::StartGame},
    {P::AfterLastQuestion, H::StartObserving},
    {P::AfterLastQuestion, H::StopObserving},
    {P::AfterLastQuestion, H::Pick},
    {P::AfterLastQuestion, H::Watch},

    {P::AfterPick, H::StartGame},
    {P::AfterPick, H::StartObserving},
    {P::AfterPick, H::StopObserving},
    {P::AfterPick, H::Pick},
    {P::AfterPick, H::Watch},
    {P::AfterPick, H::Watch, true},

    {P::AfterWatch, H::StartGame},
    {P::AfterWatch, H::StartObserving},
    {P::AfterWatch, H::StopObserving},
    {P::AfterWatch, H::Pick},
    {P::AfterWatch, H::Watch},
    {P::AfterWatch, H::Verify},

    {P::InWatchWait, H::StartGame},
    {P::InWatchWait, H::StartObserving},
    {P::InWatchWait, H::StopObserving},
    {P::InWatchWait, H::Pick},
    {P::InWatchWait, H::Watch},
    {P::InWatchWait, H::Verify},

    {P::AfterVerify, H::StartGame},
    {P::AfterVerify, H::StartObserving},
    {P::AfterVerify, H::StartObserving, true},
    {P::AfterVerify, H::StopObserving},
    {P::AfterVerify, H::Pick},
    {P::AfterVerify, H::Watch},
    {P::AfterVerify, H::Watch, true},
    {P::AfterVerify, H::Verify},
    {P::AfterVerify, H::LastTick},

    {P::InLaterObservation, H::StartGame},
    {P::InLaterObservation, H::StartObserving},
    {P::InLaterObservation, H::StopObserving},
    {P::InLaterObservation, H::Pick},
    {P::InLaterObservation, H::Watch},

    {P::AfterAnsweredObservation, H::StopObserving},
    {P::AfterAnsweredObservation, H::Verify},

    {P::InSecondGame, H::StartGame},
    {P::InSecondGame, H::StartObserving},
    {P::InSecondGame, H::StopObserving},
    {P::InSecondGame, H::Pick},
    {P::InSecondGame, H::Watch},
    {P::InSecondGame, H::LastTick},
};

INSTANTIATE_TEST_SUITE_P(EveryPhase, ControlStateTest, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(handlerName(info.param.handler)) + (info.param.midway ? "Midway" : "") +
                                    "_" + phaseName(info.param.phase);
                         });

}  // namespace
}  // namespace quorvel::test
