// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "ui/widgets/Zoom.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <set>
#include <variant>
#include <vector>

namespace quorvel {

class Picture;

// A drawing board of the layout's size. The board keeps what was drawn on it,
// in board units (the layout's), and paints it at whatever pixels it has: a
// board shown smaller (zoom below 1) or on a screen of another pixel ratio
// draws it again crisp. A drawing repaints only the rectangle it touched.
// With keepDrawing off, what was drawn is lost where the window system loses
// the board's pixels (the window tells it through wipe()) and when the game
// shows the board again. Qt's own repaints (hover, focus, a changed label)
// always paint what was drawn.
class Board : public QWidget {
    Q_OBJECT

public:
    Board(QWidget* parent, std::shared_ptr<const Picture> background, const QSize& layoutSize, Zoom zoom = Zoom());

    // Left and top in the window's layout units.
    void placeAt(const QPoint& layoutPlace);
    // The window shows at another zoom: the board takes its size and place
    // there and draws again, at the new pixels, what it showed.
    void setZoom(Zoom zoom);

    void setKeepDrawing(bool keep) { keepDrawing_ = keep; }
    bool keepDrawing() const { return keepDrawing_; }

    void clear();
    // Target and top-left in board units.
    void drawPicture(std::shared_ptr<const Picture> picture, const QRect& target);
    void writeText(const QPoint& topLeft, const QString& text);
    // The game lit a point. The board keeps its lit points until it is
    // cleared, covered whole, or (keeping no drawing) repainted by the window
    // system.
    void noteLitPoint(int point);
    const std::set<int>& litPoints() const { return litPoints_; }
    // The game has played a whole pattern on the board, these points in turn.
    void notePlayed(const QList<int>& points) { emit played(points); }
    // The question a copy shows, from 1; 0 for the main board.
    int number() const { return number_; }
    void setNumber(int number) { number_ = number; }
    // The window system has lost what the area showed and repaints it: with
    // keepDrawing off, the drawing there is gone and the background shows.
    void wipe(const QRegion& area);

    // What the board shows now, at device resolution.
    QImage image() const;

signals:
    // Once for each point lit, and when the lit points are forgotten.
    void litPointsChanged();
    void played(const QList<int>& points);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The board shows its background, then these in order.
    struct PictureDrawn {
        std::shared_ptr<const Picture> picture;
        QRect target;
    };
    struct TextWritten {
        QPoint topLeft;
        QString text;
    };
    // The window system lost these pixels: the background shows there again.
    struct AreaWiped {
        QRectF area;
    };
    using Drawing = std::variant<PictureDrawn, TextWritten, AreaWiped>;

    // Keeps the drawing, forgets those it hides and repaints where it lands.
    void add(Drawing drawing);
    // Where a drawing lands, in pixels at this zoom; an opaque one hides all
    // that lies wholly inside this area.
    QRect area(const Drawing& drawing) const;
    bool opaque(const Drawing& drawing) const { return !std::holds_alternative<TextWritten>(drawing); }
    void paint(QPainter& painter, const QRect& area) const;
    void paintBackground(QPainter& painter, const QRect& area) const;
    void forgetLitPoints();

    std::shared_ptr<const Picture> background_;
    QSize layoutSize_;
    QPoint layoutPlace_;
    Zoom zoom_;
    std::vector<Drawing> drawn_;
    bool keepDrawing_ = false;
    std::set<int> litPoints_;
    int number_ = 0;
};

}  // namespace quorvel
