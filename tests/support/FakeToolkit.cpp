// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/FakeToolkit.h"

#include "assets/Assets.h"
#include "game/Drawing.h"
#include "game/GameSetup.h"
#include "game/GameState.h"
#include "game/Observation.h"
#include "game/Quiz.h"
#include "ui/window/Layout.h"

#include <algorithm>

namespace quorvel::test {

namespace {

// The fake that every tk:: operation reaches. Each FakeToolkit installs itself here when it is
// built and puts back the one it replaced when it is destroyed, so fakes nest like a stack and
// must be destroyed in the reverse order of their creation.
FakeToolkit* currentFake = nullptr;

// The handlers the window binds to its buttons.
const std::map<Control, void (*)()> clickHandlers{
    {Control::按钮6, startGame},          {Control::按钮4, startObserving}, {Control::按钮3, stopObserving},
    {Control::按钮1, pickRandomQuestion}, {Control::按钮9, watchOnce},      {Control::按钮2, verifyAnswer},
};

}  // namespace

// previous_ captures the installed fake before the body overwrites currentFake; the destructor
// restores it from there.
FakeToolkit::FakeToolkit() : previous_(currentFake)
{
    // This is set before startGame runs below, because the start-up handler's tk:: calls find the
    // fake only through currentFake.
    currentFake = this;
    // Each control starts as the layout table describes it. Timer entries are skipped, so
    // controlOf returns nullptr for them.
    for (const LayoutEntry& entry : layoutEntries()) {
        if (entry.kind == ControlKind::Timer)
            continue;
        controls[entry.control] = {entry.visible, entry.enabled, entry.text, entry.items};
    }
    // The main board's visibility starts equal to 画板1's, and setVisible keeps the two in step from
    // then on.
    boards[mainBoardId].visible = controls[Control::画板1].visible;
    // Ticks that arrive after close() do nothing, even if the clock still delivers them.
    clock.setTickHandler([this] {
        if (!closed)
            observeTick();
    });
    // gameState is reset so that startGame never sees state left over from an earlier fake.
    gameState = GameState{};
    // releaseGameState is queued first, so at destruction it runs before any routine the game adds
    // later through addExitRoutine.
    exitRoutines.push_back(releaseGameState);
    startGame();
}

FakeToolkit::~FakeToolkit()
{
    // The timer is stopped and the handler dropped before the exit routines run, so no tick can
    // fire in the middle of teardown.
    clock.setTimerPeriod(0);
    clock.setTickHandler(nullptr);
    // closed is set before the routines run. Their tk:: calls then see live() as nullptr and do
    // nothing, while current() still finds this fake for addExitRoutine and randomInt.
    closed = true;
    for (auto& routine : exitRoutines)
        routine();
    currentFake = previous_;
}

FakeToolkit* FakeToolkit::current()
{
    return currentFake;
}

FakeToolkit* FakeToolkit::live()
{
    // current() still returns a closed fake; live() does not, and that is the difference every
    // tk:: operation relies on.
    return currentFake && !currentFake->closed ? currentFake : nullptr;
}

// Returns false for a closed window, a timer or unknown control, a hidden or disabled control, or
// a control with no bound handler. For example, clicking 组合框1 always returns false.
bool FakeToolkit::click(Control button)
{
    const FakeControl* c = closed ? nullptr : controlOf(button);
    const auto handler = clickHandlers.find(button);
    if (!c || !c->visible || !c->enabled || handler == clickHandlers.end())
        return false;
    // Because focus is set before the handler runs, a handler that hides, disables or refocuses
    // controls has the last word on the focus.
    focused = button;  // a click focuses the button before it acts
    handler->second();
    return true;
}

// Only an item already in the list is accepted. The text changes directly and no handler runs.
bool FakeToolkit::choose(Control list, const std::string& item)
{
    FakeControl* c = closed ? nullptr : controlOf(list);
    if (!c || !c->visible || !c->enabled || std::ranges::find(c->items, item) == c->items.end())
        return false;
    c->text = item;
    return true;
}

// Calling close again does nothing. clock.shutdown stops every later wait and tick for good, which
// setTimerPeriod(0) alone would not.
void FakeToolkit::close()
{
    if (closed)
        return;
    closed = true;
    timerPeriod = 0;
    clock.shutdown();
}

FakeControl* FakeToolkit::controlOf(Control control)
{
    const auto found = controls.find(control);
    return found == controls.end() ? nullptr : &found->second;
}

// Each miss is counted in strayBoardUses, which both fixtures require to be 0 at teardown.
FakeBoard* FakeToolkit::boardOf(BoardHandle handle)
{
    const auto found = boards.find(handle.id);
    if (found != boards.end())
        return &found->second;
    ++strayBoardUses;
    return nullptr;
}

}  // namespace quorvel::test

namespace quorvel::tk {

using test::FakeToolkit;

namespace {

// Because lookup goes through live(), every operation below has no effect, or returns its empty
// value, once the window is closed.
test::FakeControl* controlOf(Control control)
{
    FakeToolkit* fake = FakeToolkit::live();
    return fake ? fake->controlOf(control) : nullptr;
}

test::FakeBoard* boardOf(BoardHandle handle)
{
    FakeToolkit* fake = FakeToolkit::live();
    return fake ? fake->boardOf(handle) : nullptr;
}

bool isEdit(Control control)
{
    return layoutEntry(control).kind == ControlKind::Edit;
}

void setVisible(Control control, bool visible)
{
    if (test::FakeControl* c = controlOf(control)) {
        c->visible = visible;
        // live() is non-null here, since controlOf found a control only through it.
        if (control == Control::画板1)
            FakeToolkit::live()->boards[FakeToolkit::mainBoardId].visible = visible;
    }
}

// Only the current drawing is forgotten. lightings, covers and played are history and are kept.
void forgetDrawing(test::FakeBoard& board)
{
    board.lit.clear();
    board.texts.clear();
}

}  // namespace

void show(Control control)
{
    setVisible(control, true);
}

void hide(Control control)
{
    setVisible(control, false);
    FakeToolkit* fake = FakeToolkit::live();
    // A hidden control gives up the focus. Any other control keeps it.
    if (fake && fake->focused == control)
        fake->focused.reset();
}

void enable(Control control)
{
    if (test::FakeControl* c = controlOf(control))
        c->enabled = true;
}

void disable(Control control)
{
    if (test::FakeControl* c = controlOf(control))
        c->enabled = false;
    // Disabling behaves the same way: the focus is dropped only if this control held it.
    FakeToolkit* fake = FakeToolkit::live();
    if (fake && fake->focused == control)
        fake->focused.reset();
}

void focus(Control control)
{
    const test::FakeControl* c = controlOf(control);
    if (!c)
        return;
    // A hidden control cannot hold the focus, but the visible one that had it
    // loses it all the same.
    if (c->visible && c->enabled)
        FakeToolkit::live()->focused = control;
    else if (!c->visible)
        FakeToolkit::live()->focused.reset();
}

bool isVisible(Control control)
{
    const test::FakeControl* c = controlOf(control);
    return c && c->visible;
}

std::string text(Control control)
{
    const test::FakeControl* c = controlOf(control);
    return c ? c->text : std::string();
}

void setText(Control control, std::string_view value)
{
    test::FakeControl* c = controlOf(control);
    if (!c)
        return;
    // A drop-down list can only show one of its items.
    if (layoutEntry(control).kind == ControlKind::ComboBox && std::ranges::find(c->items, value) == c->items.end())
        return;
    c->text = value;
}

void appendText(Control control, std::string_view value)
{
    // On a control that is not an edit, the append is ignored.
    if (test::FakeControl* c = controlOf(control); c && isEdit(control))
        c->text += value;
}

void setTimerPeriod(int ms)
{
    FakeToolkit* fake = FakeToolkit::live();
    ms = std::max(ms, 0);
    // Setting the same period again is ignored because clock.setTimerPeriod restarts the phase.
    // With period 100 armed at 0, setting 100 again at 50 would move the next tick from 100 to
    // 150.
    if (!fake || ms == fake->timerPeriod)
        return;
    fake->timerPeriod = ms;
    fake->clock.setTimerPeriod(ms);
}

int timerPeriod()
{
    FakeToolkit* fake = FakeToolkit::live();
    return fake ? fake->timerPeriod : 0;
}

int rowCount()
{
    FakeToolkit* fake = FakeToolkit::live();
    return fake ? static_cast<int>(fake->rows.size()) : 0;
}

int insertRow(std::string_view column0)
{
    FakeToolkit* fake = FakeToolkit::live();
    if (!fake)
        return -1;
    // A new row has two cells: column 0 holds the given text and column 1 is empty. The call
    // returns the row's index, or -1 when the window is closed.
    fake->rows.push_back({std::string(column0), std::string()});
    return static_cast<int>(fake->rows.size()) - 1;
}

void setCell(int row, int column, std::string_view value)
{
    FakeToolkit* fake = FakeToolkit::live();
    // Out-of-range rows and columns are ignored. Columns are bounded by listColumns().
    if (fake && row >= 0 && row < rowCount() && column >= 0 && column < static_cast<int>(listColumns().size()))
        fake->rows[row][column] = value;
}

std::string cell(int row, int column)
{
    FakeToolkit* fake = FakeToolkit::live();
    if (!fake || row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(listColumns().size()))
        return {};
    return fake->rows[row][column];
}

void deleteAllRows()
{
    if (FakeToolkit* fake = FakeToolkit::live()) {
        fake->rows.clear();
        // No row remains, so the cursor can point at none.
        fake->cursor = -1;
    }
}

int tableCursor()
{
    FakeToolkit* fake = FakeToolkit::live();
    return fake ? fake->cursor : -1;
}

void setTableCursor(int row)
{
    FakeToolkit* fake = FakeToolkit::live();
    // -1 clears the selection. Any row outside the table is ignored.
    if (fake && row >= -1 && row < rowCount())
        fake->cursor = row;
}

BoardHandle mainBoard()
{
    // When the window is closed this returns a default handle, which boardOf later counts as a
    // stray use.
    return FakeToolkit::live() ? BoardHandle{FakeToolkit::mainBoardId} : BoardHandle{};
}

BoardHandle copyBoard()
{
    FakeToolkit* fake = FakeToolkit::live();
    if (!fake)
        return {};
    // Ids only ever increase, so a destroyed board's handle stays stray and never aliases a newer
    // board. A new board starts hidden and empty.
    const int id = fake->nextBoardId++;
    fake->boards[id] = test::FakeBoard{};
    return BoardHandle{id};
}

void destroyBoard(BoardHandle board)
{
    // The main board is never destroyed. An unknown id is erased silently and is not counted,
    // because boardOf is not involved.
    if (FakeToolkit* fake = FakeToolkit::live(); fake && board.id != FakeToolkit::mainBoardId)
        fake->boards.erase(board.id);
}

void moveBoard(BoardHandle board, int left, int top)
{
    if (test::FakeBoard* b = boardOf(board)) {
        b->left = left;
        b->top = top;
    }
}

void showBoard(BoardHandle board)
{
    if (test::FakeBoard* b = boardOf(board))
        b->visible = true;
}

void setKeepDrawing(BoardHandle board, bool keep)
{
    if (test::FakeBoard* b = boardOf(board))
        b->keepDrawing = keep;
}

void clearBoard(BoardHandle board)
{
    if (test::FakeBoard* b = boardOf(board))
        forgetDrawing(*b);
}

void drawPicture(BoardHandle board, PictureHandle picture, int left, int top, int width, int height)
{
    test::FakeBoard* b = boardOf(board);
    // The picture must be a handle that loadPicture returned, with a positive size.
    if (!b || !FakeToolkit::live()->pictures.contains(picture.id) || width <= 0 || height <= 0)
        return;
    // An opaque picture over the whole board hides all that came before.
    if (left <= 0 && top <= 0 && left + width >= boardSize && top + height >= boardSize) {
        ++b->covers;
        forgetDrawing(*b);
    }
}

void writeText(BoardHandle board, int left, int top, std::string_view value)
{
    // Empty text is ignored. Text written at an occupied place replaces what was there.
    if (test::FakeBoard* b = boardOf(board); b && !value.empty())
        b->texts[{left, top}] = value;
}

void noteLitPoint(BoardHandle board, int point)
{
    test::FakeBoard* b = boardOf(board);
    if (!b)
        return;
    // Every lighting is logged with its virtual time, but lit keeps only each point's first place.
    // Lighting 3, 5, 3 leaves lit as {3, 5}.
    b->lightings.push_back({FakeToolkit::live()->clock.now(), point});
    if (std::ranges::find(b->lit, point) == b->lit.end())
        b->lit.push_back(point);
}

void notePlayed(BoardHandle board, const std::vector<int>& points)
{
    test::FakeBoard* b = boardOf(board);
    if (!b)
        return;
    std::vector<int> lit;
    // Points outside 1..16 are dropped and order is kept, so {0, 3, 17, 5} is recorded as {3, 5}.
    std::ranges::copy_if(points, std::back_inserter(lit), [](int p) { return p >= 1 && p <= 16; });
    b->played.push_back(std::move(lit));
}

PictureHandle loadPicture(std::string_view name)
{
    // This uses current(), not live(), so pictures still load after close. Only the three known
    // asset names yield a handle.
    FakeToolkit* fake = FakeToolkit::current();
    if (!fake || (name != assets::cover && name != assets::marker && name != assets::windowIcon))
        return {};
    const int id = fake->nextPictureId++;
    fake->pictures[id] = name;
    return PictureHandle{id};
}

void wait(int ms)
{
    // After close, a wait returns at once without moving time.
    if (FakeToolkit* fake = FakeToolkit::live())
        fake->clock.wait(ms);
}

void addExitRoutine(std::function<void()> routine)
{
    // This uses current(), so routines can still be added after close, up to destruction.
    if (FakeToolkit* fake = FakeToolkit::current())
        fake->exitRoutines.push_back(std::move(routine));
}

void reseedRandom()
{
    // The seed comes from virtual time, so a test that waits the same amounts gets the same
    // numbers.
    if (FakeToolkit* fake = FakeToolkit::current())
        fake->random.reseed(fake->clock.nowMs());
}

int randomInt(int low, int high)
{
    FakeToolkit* fake = FakeToolkit::current();
    // With no fake installed this returns 0.
    return fake ? fake->random.randomInt(low, high) : 0;
}

}  // namespace quorvel::tk
