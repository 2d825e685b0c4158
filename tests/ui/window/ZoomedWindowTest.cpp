// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window shown smaller on a small screen: every control at its zoomed
// place and inside the window, every label's text whole, the markers on the
// crossings of boards of fewer pixels, and assistive technology told where
// each control really shows.

#include "game/Drawing.h"
#include "tests/support/GameFixture.h"
#include "ui/widgets/TransparentLabel.h"
#include "ui/widgets/Zoom.h"
#include "ui/window/Layout.h"
#include "ui/window/WindowFit.h"

#include <QAccessible>
#include <QPointF>

namespace quorvel::test {
namespace {

using C = Control;

// A lit marker's red ink as a board shows it: where, how much, and its centre.
struct MarkerInk {
    QRect box;
    int red = 0;
    QPointF centre;
};

MarkerInk markerInk(const QImage& shown, int point)
{
    const qreal scale = pixelsPerUnit(shown);
    const auto origin = pointOrigin(point);
    MarkerInk ink;
    double sumX = 0, sumY = 0;
    for (int y = int(origin->y * scale) - 2; y < int((origin->y + markerSize) * scale) + 2; ++y)
        for (int x = int(origin->x * scale) - 2; x < int((origin->x + markerSize) * scale) + 2; ++x)
            if (shown.rect().contains(x, y) && isRed(shown.pixel(x, y))) {
                ink.box |= QRect(x, y, 1, 1);
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++ink.red;
            }
    if (ink.red > 0)
        ink.centre = QPointF(sumX / ink.red, sumY / ink.red);
    return ink;
}

class ZoomedWindow : public GameFixture, public ::testing::WithParamInterface<double> {
protected:
    double zoom() const override { return GetParam(); }
    // The first game's observation, a pick, a watch and a verification:
    // every board then shows its whole pattern and its number.
    void playToTheVerification()
    {
        click(C::按钮4);
        clock.advance(60000);
        click(C::按钮1);
        click(C::按钮9);
        clock.advance(5000);
        click(C::按钮2);
    }
};

TEST_P(ZoomedWindow, EveryControlShowsAtItsZoomedPlaceInsideTheWindow)
{
    playToTheVerification();
    const QRect client = window().rect();
    for (const LayoutEntry& entry : layoutEntries()) {
        QWidget* w = widget(entry.control);
        if (!w || !w->isVisible())
            continue;
        SCOPED_TRACE(entry.name());
        const QRect laidOut(entry.left, entry.top, entry.width, entry.kind == ControlKind::ComboBox
                                                                   ? w->height()
                                                                   : entry.height);
        EXPECT_EQ(w->pos(), Zoom(zoom()).rect(laidOut).topLeft());
        // Labels are laid out wider than their centred texts, up to the
        // window's edge; their ink is checked below.
        if (entry.kind != ControlKind::Label) {
            EXPECT_TRUE(client.contains(w->geometry()));
        }
        // What a magnifier or screen reader is told: where it shows.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    newGame(30);  // five rows of boards, down to the window's bottom
    for (int q = 1; q <= 30; ++q)
        EXPECT_TRUE(client.contains(board(q)->geometry())) << "board " << q;
}

// Text ink that reaches a label's edge is cut there.
TEST_P(ZoomedWindow, EveryLabelsTextIsWhole)
{
    auto checkShownLabels = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const LayoutEntry& entry : layoutEntries()) {
            auto* label = qobject_cast<TransparentLabel*>(widget(entry.control));
            if (!label || !label->isVisible())
                continue;
            SCOPED_TRACE(entry.name());
            QImage ink(label->size(), QImage::Format_ARGB32);
            ink.fill(Qt::white);
            label->render(&ink);
            int dark = 0, atEdge = 0;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    if (qGray(ink.pixel(x, y)) < 128) {
                        ++dark;
                        atEdge += x == 0 || y == 0 || x == ink.width() - 1 || y == ink.height() - 1;
                    }
            EXPECT_GT(dark, 0) << "no text drawn";
            EXPECT_EQ(atEdge, 0) << "text cut at the label's edge";
        }
    };
    checkShownLabels("after set-up");
    click(C::按钮4);
    clock.advance(60000);
    checkShownLabels("after the observation");
    click(C::按钮1);
    click(C::按钮9);
    clock.advance(5000);
    click(C::按钮2);
    tk::setText(C::透明标签1, "30");
    checkShownLabels("after a verification");
}

TEST_P(ZoomedWindow, MarkersLightTheCrossingsOfSmallerBoards)
{
    const auto questions = sequences();
    playToTheVerification();
    for (int q = 1; q <= 3; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(board(q)->size(), QSize(std::lround(150 * zoom()), std::lround(150 * zoom())));
        std::vector<int> expected = questions[q - 1];
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(litPoints(image(q)), expected);
        EXPECT_TRUE(showsNumber(image(q)));
    }
    // Each lit marker's red ink is centred on its crossing.
    const QImage shown = image(1);
    const qreal scale = pixelsPerUnit(shown);
    for (int point : questions[0]) {
        const auto origin = pointOrigin(point);
        const MarkerInk ink = markerInk(shown, point);
        ASSERT_GT(ink.red, 0) << "point " << point;
        EXPECT_NEAR(ink.centre.x(), (origin->x + markerSize / 2.0) * scale, 1.0) << "point " << point;
        EXPECT_NEAR(ink.centre.y(), (origin->y + markerSize / 2.0) * scale, 1.0) << "point " << point;
    }
}

// Every crossing's marker is the same size: as many red pixels, in a box of
// the same width and height, wherever its edges fall at this zoom.
TEST_P(ZoomedWindow, MarkersAreOneSizeOnEveryCrossing)
{
    for (int point = 1; point <= 16; ++point)
        lightPoint(tk::mainBoard(), point);
    const QImage shown = mainImage();
    const MarkerInk first = markerInk(shown, 1);
    ASSERT_GT(first.red, 0);
    for (int point = 2; point <= 16; ++point) {
        const MarkerInk ink = markerInk(shown, point);
        EXPECT_EQ(ink.box.size(), first.box.size()) << "point " << point;
        EXPECT_EQ(ink.red, first.red) << "point " << point;
    }
}

// A window manager that frames the window anew changes its zoom mid-game:
// every control goes where that zoom puts it, and every board shows again,
// crisp at its new pixels, what it showed: the same pixels as when drawn at
// that zoom in the first place.
TEST_P(ZoomedWindow, AWindowZoomedAnewDrawsEveryBoardAgainAtItsNewPixels)
{
    playToTheVerification();
    std::vector<QImage> drawnHere;
    std::vector<QRect> placedHere;
    for (int q = 1; q <= 3; ++q) {
        drawnHere.push_back(image(q));
        placedHere.push_back(board(q)->geometry());
    }
    drawnHere.push_back(mainImage());

    const double other = zoom() == 1.0 ? 0.75 : 1.0;
    window().setZoom(Zoom(other));
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(board(q)->size(), Zoom(other).size(QSize(150, 150))) << "board " << q;
        EXPECT_EQ(litPoints(image(q)), litPoints(drawnHere[q - 1])) << "board " << q;
        EXPECT_TRUE(showsNumber(image(q))) << "board " << q;
    }
    window().setZoom(Zoom(zoom()));
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(image(q), drawnHere[q - 1]) << "board " << q;
    EXPECT_EQ(mainImage(), drawnHere.back()) << "画板1";
    for (const LayoutEntry& entry : layoutEntries()) {
        if (QWidget* w = widget(entry.control)) {
            const QRect laidOut(entry.left, entry.top, entry.width, entry.height);
            EXPECT_EQ(w->pos(), Zoom(zoom()).rect(laidOut).topLeft()) << entry.name();
        }
    }
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(board(q)->geometry(), placedHere[q - 1]) << "board " << q;
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWindow, ::testing::Values(1.0, 0.929, 0.871, 0.75, minimumZoom),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "zoom" + std::to_string(static_cast<int>(std::lround(info.param * 1000)));
                         });

}  // namespace
}  // namespace quorvel::test
