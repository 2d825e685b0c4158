// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// What a board repaints from, with and without keepDrawing.

#include "tests/support/GameFixture.h"

#include "assets/Assets.h"
#include "ui/pictures/BuiltInPictures.h"
#include "ui/pictures/Picture.h"
#include "game/Drawing.h"

#include <QApplication>
#include <QBuffer>
#include <QExposeEvent>
#include <QTest>

namespace quorvel::test {
namespace {

class BoardTest : public GameFixture {
protected:
    // A picture of the test's own bytes, as the game gets one of its own.
    PictureHandle load(const std::uint8_t* bytes, std::size_t size)
    {
        auto picture = sharedPicture(bytes, size);
        return picture ? context->addPicture(std::move(picture)) : PictureHandle{};
    }
};

// What makes 画板1 (keeping no drawing) lose a lit point, and what must not:
// only the window system losing the pixels, a restore from minimised and the
// game showing the board again. Question boards keep theirs through all.
struct Repaint {
    const char* what;
    void (*happen)(MainWindow& window, Board& board);
    bool mainBoardWiped;
};

const Repaint repaints[] = {
    {"the window system exposes the board",
     [](MainWindow& window, Board& board) {
         QExposeEvent expose(QRegion(QRect(board.pos(), board.size())));
         QCoreApplication::sendEvent(window.windowHandle(), &expose);
     },
     true},
    {"minimise and restore",
     [](MainWindow& window, Board&) {
         window.showMinimized();
         QApplication::processEvents();
         window.showNormal();
     },
     true},
    {"the game hides and shows the board",
     [](MainWindow&, Board& board) {
         board.hide();
         board.show();
     },
     true},
    {"Qt repaints the whole window", [](MainWindow& window, Board&) { window.repaint(); }, false},
    {"the pointer enters and leaves",
     [](MainWindow& window, Board& board) {
         QTest::mouseMove(&window, board.geometry().center());
         QTest::mouseMove(&window, QPoint(5, 800));
     },
     false},
    {"the focus moves and the window is deactivated",
     [](MainWindow& window, Board&) {
         window.findChild<QWidget*>(QStringLiteral("按钮6"))->setFocus();
         QEvent deactivate(QEvent::WindowDeactivate);
         QCoreApplication::sendEvent(&window, &deactivate);
     },
     false},
};

TEST_F(BoardTest, OnlyALostPictureWipesTheMainBoardAndQuestionBoardsKeepTheirs)
{
    tk::show(Control::画板1);
    QApplication::processEvents();
    for (const Repaint& repaint : repaints) {
        SCOPED_TRACE(repaint.what);
        for (BoardHandle handle : {questionBoard(1), tk::mainBoard()}) {
            Board* b = context->board(handle);
            lightPoint(handle, 6);
            QApplication::processEvents();
            repaint.happen(window(), *b);
            QApplication::processEvents();
            const bool kept = b->keepDrawing() || !repaint.mainBoardWiped;
            EXPECT_EQ(isLit(b->image(), 6), kept) << (b->keepDrawing() ? "question board" : "画板1");
            EXPECT_EQ(isLit(b->grab().toImage(), 6), kept);
        }
    }
}

// The window system loses part of 画板1 at one zoom: what it lost stays lost
// when the board is drawn again at another zoom, and what it kept stays drawn.
TEST_F(BoardTest, WhatTheMainBoardLostAtOneZoomStaysLostAtAnother)
{
    window().setZoom(Zoom(0.75));
    Board* b = context->board(tk::mainBoard());
    for (int corner : {1, 4, 13, 16})
        lightPoint(tk::mainBoard(), corner);
    b->wipe(QRect(0, 0, b->width() / 2, b->height()));  // the left half, in this zoom's pixels
    for (double zoom : {1.0, 0.6, 0.75}) {
        window().setZoom(Zoom(zoom));
        EXPECT_EQ(litPoints(b->image()), (std::vector<int>{4, 16})) << "zoom " << zoom;
    }
}

TEST_F(BoardTest, KeptDrawingsSurviveMinimiseAndRestore)
{
    lightPoint(questionBoard(2), 9);
    QApplication::processEvents();
    window().showMinimized();
    QApplication::processEvents();
    window().showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(isLit(board(2)->grab().toImage(), 9));
    EXPECT_TRUE(showsNumber(board(2)->grab().toImage()));
}

TEST_F(BoardTest, ClearShowsTheBackgroundAgain)
{
    const QImage before = image(1);
    lightPoint(questionBoard(1), 1);
    tk::clearBoard(questionBoard(1));
    EXPECT_TRUE(litPoints(image(1)).empty());
    EXPECT_FALSE(showsNumber(image(1)));
    EXPECT_NE(image(1), before);  // the number is gone too
}

TEST_F(BoardTest, APictureOfNoSuchNameOrWhosePixelsAreDamagedDrawsNothing)
{
    EXPECT_FALSE(tk::loadPicture("missing.png").valid());
    EXPECT_TRUE(tk::loadPicture(assets::marker).valid());
    const auto good = builtInBytes(assets::marker);
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const PictureHandle damaged = load(truncated.data(), truncated.size());
    ASSERT_TRUE(damaged.valid());  // the header is sound; the pixels are read on first drawing
    const QImage before = image(1);
    tk::drawPicture(questionBoard(1), damaged, 0, 0, 15, 15);
    EXPECT_EQ(image(1), before);
}

// Stretching averages the source pixels, and blends transparency over white
// first: nearest-neighbour scaling or a plain copy of alpha would give pure
// black, white or the background here.
TEST_F(BoardTest, StretchingAveragesPixelsAndBlendsTransparencyOverWhite)
{
    QImage picture(4, 4, QImage::Format_RGBA8888);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    picture.setPixelColor(3, 3, QColor(0, 0, 0, 0));  // transparent
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(png.constData());
    const PictureHandle handle = load(bytes, static_cast<std::size_t>(png.size()));
    ASSERT_TRUE(handle.valid());

    tk::drawPicture(questionBoard(1), handle, 20, 20, 2, 2);  // half size: 2 x 2 source pixels each
    const QImage shown = image(1);
    const qreal dpr = shown.devicePixelRatio();
    auto grey = [&](int x, int y) { return qGray(shown.pixel(qRound(x * dpr), qRound(y * dpr))); };
    EXPECT_NEAR(grey(20, 20), 128, 24) << "a checkerboard averages to grey";
    // The corner's 2 x 2 block is two white, one black and one transparent
    // pixel, which counts as white.
    EXPECT_NEAR(grey(21, 21), 191, 24);

    tk::drawPicture(questionBoard(1), handle, 40, 40, 8, 8);  // enlarged: the transparent pixel is white
    const QImage enlarged = image(1);
    EXPECT_EQ(qGray(enlarged.pixel(qRound(47 * dpr), qRound(47 * dpr))), 255);
}

TEST_F(BoardTest, DrawsAtDeviceResolution)
{
    // Run once more by ctest with QT_SCALE_FACTOR=2.
    const qreal dpr = board(1)->devicePixelRatioF();
    const QImage shown = image(1);
    EXPECT_EQ(shown.size(), QSize(qRound(150 * dpr), qRound(150 * dpr)));
    EXPECT_EQ(shown.devicePixelRatio(), dpr);
    lightPoint(questionBoard(1), 16);
    EXPECT_TRUE(isLit(image(1), 16));
    // The marker's last device pixel is the board's last pixel.
    const QImage lit = image(1);
    EXPECT_NE(lit.pixel(lit.width() - 1, lit.height() - 1), shown.pixel(shown.width() - 1, shown.height() - 1));
}

}  // namespace
}  // namespace quorvel::test
