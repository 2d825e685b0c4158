// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "tests/support/GameFixture.h"

#include "app/Application.h"
#include "game/Values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace quorvel::test {

void GameFixture::SetUp()
{
    // The context runs on the fixture's clock, so clickAt actions and the game's own waits share
    // one timeline.
    context = std::make_unique<ToolkitContext>(clock);
    openMainWindow(*context, Zoom(zoom()));
    // The player's window is the active one, as on a desktop: keys reach it
    // through Qt's shortcuts, which serve the active window alone.
    context->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(context->window()));
}

void GameFixture::TearDown()
{
    // This check comes before context.reset(), which destroys the boards it counts. Resetting
    // gameState afterwards gives the next test a clean start.
    EXPECT_EQ(context->strayBoardUses(), 0) << "a drawing targeted a board that does not exist";
    context.reset();
    gameState = GameState{};
}

bool GameFixture::shown(Control control)
{
    QWidget* w = widget(control);
    return w && w->isVisible();
}

bool GameFixture::enabled(Control control)
{
    QWidget* w = widget(control);
    return w && w->isEnabled();
}

void GameFixture::click(Control button)
{
    // Unlike the fake's click, nothing reports whether the click landed; a closed, hidden or
    // disabled button is silently skipped.
    QWidget* w = context->live() ? widget(button) : nullptr;
    if (w && w->isVisible() && w->isEnabled())
        QTest::mouseClick(w, Qt::LeftButton);
}

void GameFixture::clickAt(std::int64_t time, Control button)
{
    // The click runs only when a wait or advance moves the clock past time.
    clock.at(time, [this, button] { click(button); });
}

void GameFixture::choose(Control combo, const std::string& item)
{
    // The test fails here if the control is not a combo box or the item is not among its entries.
    auto* box = qobject_cast<QComboBox*>(widget(combo));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(QString::fromStdString(item));
    ASSERT_GE(index, 0) << item;
    box->setCurrentIndex(index);
}

void GameFixture::newGame(int questions)
{
    choose(Control::组合框1, std::to_string(questions));
    click(Control::按钮6);
}

Board* GameFixture::board(int question)
{
    // Numbers that isQuestionBoard rejects give nullptr instead of a board lookup.
    return isQuestionBoard(question) ? context->board(questionBoard(question)) : nullptr;
}

QImage GameFixture::image(int question)
{
    Board* b = board(question);
    return b ? b->image() : QImage();
}

QImage GameFixture::mainImage()
{
    return window().mainBoard()->image();
}

std::vector<std::vector<int>> GameFixture::sequences()
{
    std::vector<std::vector<int>> out;
    for (int row = 0; row < tk::rowCount(); ++row) {
        std::vector<int> points;
        // Column 1 holds the points separated by spaces, so "3 7 12" parses to {3, 7, 12}.
        for (const std::string& piece : split(tk::cell(row, 1), " "))
            points.push_back(toInt(piece));
        out.push_back(points);
    }
    return out;
}

std::int64_t GameFixture::questionStart(std::int64_t start, int q)
{
    std::int64_t t = start;
    const auto seqs = sequences();
    // Each earlier question adds 300 ms per point plus a 500 ms gap. With sequences of 3 and 4
    // points, q=3 starts at start+1400+1700, that is start+3100.
    for (int i = 1; i < q; ++i)
        t += 300 * static_cast<std::int64_t>(seqs[i - 1].size()) + 500;
    return t;
}

}  // namespace quorvel::test
