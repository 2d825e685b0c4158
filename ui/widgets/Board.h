// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <set>

namespace quorvel {

class Picture;

// A 150 x 150 drawing board. Every drawing goes into an off-screen image at
// device resolution, and only the touched rectangle is repainted from it.
// The game draws in board units, 150 to the side; a board shown smaller
// (zoom below 1) scales what it draws to the pixels it has.
// With keepDrawing off, what was drawn is lost where the window system loses
// the board's pixels (the window tells it through wipe()) and when the game
// shows the board again. Qt's own repaints (hover, focus, a changed label)
// always paint what was drawn.
class Board : public QWidget {
    Q_OBJECT

public:
    Board(QWidget* parent, std::shared_ptr<const Picture> background, double zoom = 1.0);

    // Left and top in the window's layout units.
    void placeAt(const QPoint& layoutPlace);

    void setKeepDrawing(bool keep) { keepDrawing_ = keep; }
    bool keepDrawing() const { return keepDrawing_; }

    void clear();
    // Target and top-left in board units.
    void drawPicture(const Picture& picture, const QRect& target);
    void writeText(const QPoint& topLeft, const QString& text);
    // For assistive technology: point is lit now. The board describes its lit
    // points until it is cleared, covered whole, or (keeping no drawing)
    // repainted by the window system.
    void noteLitPoint(int point);
    // The window system has lost what the area showed and repaints it: with
    // keepDrawing off, the drawing there is gone and the background shows.
    void wipe(const QRegion& area);

    // What the board shows now, at device resolution.
    QImage image();
    std::shared_ptr<const Picture> background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ensureSurface();
    void paintBackground(QPainter& painter, const QRect& area);
    void touched(const QRect& area) { update(area.intersected(rect())); }
    void forgetLitPoints();
    void describe();  // on the next turn of the event loop
    void describeNow();

    std::shared_ptr<const Picture> background_;
    double zoom_ = 1.0;
    QImage surface_;
    bool keepDrawing_ = false;
    std::set<int> litPoints_;
    bool describePending_ = false;
};

}  // namespace quorvel
