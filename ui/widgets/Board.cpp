// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/Board.h"

#include "ui/pictures/Picture.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace quorvel {

Board::Board(QWidget* parent, std::shared_ptr<const Picture> background, const QSize& layoutSize, Zoom zoom)
    : QWidget(parent), background_(std::move(background)), layoutSize_(layoutSize), zoom_(zoom)
{
    // The paint code fills every painted area with the background before the drawings, so Qt need
    // not erase the board first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every board is the same square wherever it stands.
    setFixedSize(zoom_.size(layoutSize));
}

// The place is kept in layout units so that setZoom() can place the board again from it.
void Board::placeAt(const QPoint& layoutPlace)
{
    layoutPlace_ = layoutPlace;
    move(zoom_.point(layoutPlace));
}

void Board::setZoom(Zoom zoom)
{
    // At the same zoom there is nothing to resize or repaint.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // Size and place are recomputed from the layout units, not from the current pixels, so
    // repeated zoom changes do not accumulate rounding. The whole board repaints because every
    // drawing's pixel area depends on zoom_.
    setFixedSize(zoom_.size(layoutSize_));
    move(zoom_.point(layoutPlace_));
    update();
}

void Board::paintBackground(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.setClipRect(area);
    // The fill covers the whole board, but the clip limits it to the area.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (background_) {
        // Centred; shrunk to fit keeping proportions, never enlarged.
        const QSize source = background_->size();
        QSize fitted = source;
        // A 400x300 background on a 200x200 board becomes 200x150 and sits at (0,25). A 100x80 one
        // keeps its size and sits at (50,60).
        if (source.width() > width() || source.height() > height())
            fitted = source.scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        const qreal dpr = painter.device()->devicePixelRatioF();
        // Scaling to device pixels and then setting the ratio draws the image at its logical size,
        // crisp on a high-ratio screen.
        QImage scaled = background_->scaledTo(QSize(qRound(fitted.width() * dpr), qRound(fitted.height() * dpr)));
        scaled.setDevicePixelRatio(dpr);
        painter.drawImage(target.topLeft(), scaled);
    }
    painter.restore();
}

void Board::clear()
{
    drawn_.clear();
    update();
    forgetLitPoints();
}

void Board::drawPicture(std::shared_ptr<const Picture> picture, const QRect& boardTarget)
{
    // A target that is empty at the current zoom, or a null picture, is dropped and never kept.
    if (zoom_.picture(boardTarget).isEmpty() || !picture)
        return;
    add(PictureDrawn{std::move(picture), boardTarget});
}

void Board::writeText(const QPoint& topLeft, const QString& text)
{
    if (!text.isEmpty())
        add(TextWritten{topLeft, text});
}

void Board::add(Drawing drawing)
{
    // An opaque drawing (a picture or a wipe) removes every earlier drawing that lies wholly
    // inside its pixel area, so drawing over the same place does not grow drawn_. Drawings it
    // covers only partly stay, and are painted beneath it in order.
    const QRect lands = area(drawing);
    if (opaque(drawing)) {
        std::erase_if(drawn_, [&](const Drawing& earlier) { return lands.contains(area(earlier)); });
        // Covered whole: no point shows lit any more.
        if (lands.contains(rect()))
            forgetLitPoints();
    }
    drawn_.push_back(std::move(drawing));
    // Only the part that falls inside the board is repainted.
    update(lands.intersected(rect()));
}

QRect Board::area(const Drawing& drawing) const
{
    if (const auto* picture = std::get_if<PictureDrawn>(&drawing))
        return zoom_.picture(picture->target);
    if (const auto* wiped = std::get_if<AreaWiped>(&drawing)) {
        // Outwards, so that another zoom wipes at least what this one did;
        // the slack keeps this zoom's own pixels from growing by rounding.
        const double f = zoom_.factor(), slack = 1e-6;
        // At factor 0.5, wipe() turns pixels 2..4 into the board area (4,4, 6x6). Here floor(2.0 +
        // slack) = 2, and ceil(5.0 - slack) - 1 = 4 because the corner point is inclusive, which
        // gives back pixels 2..4.
        const int left = int(std::floor(wiped->area.left() * f + slack));
        const int top = int(std::floor(wiped->area.top() * f + slack));
        return QRect(QPoint(left, top), QPoint(int(std::ceil(wiped->area.right() * f - slack)) - 1,
                                               int(std::ceil(wiped->area.bottom() * f - slack)) - 1));
    }
    const auto& text = std::get<TextWritten>(drawing);
    // The text is measured in a box four times the layout size with the board-unit font, the same
    // box paint() draws in. The result is scaled and widened by one pixel on each side.
    const QRectF used = QFontMetricsF(font()).boundingRect(
        QRectF(text.topLeft, QSizeF(layoutSize_) * 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
    const double f = zoom_.factor();
    return QRectF(used.topLeft() * f, used.size() * f).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Board::paint(QPainter& painter, const QRect& area) const
{
    paintBackground(painter, area);
    painter.setClipRect(area);
    // Drawings are painted in the order they were added, so later ones cover earlier ones.
    // Drawings whose area misses the painted area are skipped.
    for (const Drawing& drawing : drawn_) {
        const QRect lands = this->area(drawing);
        if (!lands.intersects(area))
            continue;
        if (const auto* picture = std::get_if<PictureDrawn>(&drawing)) {
            const qreal dpr = painter.device()->devicePixelRatioF();
            QImage scaled =
                picture->picture->scaledTo(QSize(qRound(lands.width() * dpr), qRound(lands.height() * dpr)));
            scaled.setDevicePixelRatio(dpr);
            painter.drawImage(lands.topLeft(), scaled);
        } else if (const auto* text = std::get_if<TextWritten>(&drawing)) {
            painter.save();
            painter.scale(zoom_.factor(), zoom_.factor());  // the glyphs too: the font is in board units
            painter.setFont(font());
            painter.setPen(Qt::black);
            painter.drawText(QRect(text->topLeft, layoutSize_ * 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             text->text);
            painter.restore();
        } else {
            // A wiped area shows the background again over whatever was drawn before it.
            paintBackground(painter, lands.intersected(area));
        }
    }
}

void Board::noteLitPoint(int point)
{
    // Only a newly lit point emits the signal; a duplicate emits nothing.
    if (litPoints_.insert(point).second)
        emit litPointsChanged();
}

void Board::forgetLitPoints()
{
    // With no lit points, nothing is emitted.
    if (litPoints_.empty())
        return;
    litPoints_.clear();
    emit litPointsChanged();
}

QImage Board::image() const
{
    const qreal dpr = devicePixelRatioF();
    QImage shown(QSize(qRound(width() * dpr), qRound(height() * dpr)), QImage::Format_RGB32);
    shown.setDevicePixelRatio(dpr);
    QPainter painter(&shown);
    // The image paints the whole board. Its background fill leaves no pixel undrawn, so a format
    // without alpha is enough.
    paint(painter, rect());
    return shown;
}

void Board::wipe(const QRegion& area)
{
    // With keepDrawing on, nothing is lost. Otherwise each rectangle of the region inside the
    // board becomes a wipe in board units, so it still covers the same place after a zoom change.
    const QRegion lost = area & rect();
    if (keepDrawing_ || lost.isEmpty())
        return;
    const double f = zoom_.factor();
    for (const QRect& part : lost)
        add(AreaWiped{QRectF(QPointF(part.topLeft()) / f, QSizeF(part.size()) / f)});
    forgetLitPoints();
}

void Board::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the game after being hidden: repainted from scratch. A window
    // coming back (spontaneous) tells the board through wipe() instead.
    if (!event->spontaneous())
        wipe(rect());
}

void Board::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The region may be several rectangles; each is painted on its own, clipped to itself.
    for (const QRect& area : event->region())
        paint(painter, area);
}

}  // namespace quorvel
