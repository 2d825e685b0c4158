// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/Board.h"

#include "ui/pictures/Picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvel {

Board::Board(QWidget* parent, std::shared_ptr<const Picture> background, const QSize& layoutSize, Zoom zoom)
    : QWidget(parent), background_(std::move(background)), layoutSize_(layoutSize), zoom_(zoom)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every board is the same square wherever it stands.
    setFixedSize(zoom_.size(layoutSize));
    // The surface is made on first use, once the board has its real size.
}

void Board::placeAt(const QPoint& layoutPlace)
{
    layoutPlace_ = layoutPlace;
    move(zoom_.point(layoutPlace));
}

void Board::setZoom(Zoom zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFixedSize(zoom_.size(layoutSize_));
    move(zoom_.point(layoutPlace_));
    surface_ = QImage();
    ensureSurface();
    const auto drawn = std::move(drawn_);
    drawn_.clear();
    for (const Drawn& each : drawn)
        draw(each);
    update();
}

void Board::ensureSurface()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qRound(width() * dpr), qRound(height() * dpr));
    if (!surface_.isNull() && surface_.size() == pixels && surface_.devicePixelRatio() == dpr)
        return;
    QImage fresh(pixels, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    QPainter painter(&fresh);
    paintBackground(painter, rect());
    // Moving to a screen of another pixel ratio keeps what was drawn; a new
    // size (at creation, or at another zoom, which draws it again) starts
    // from the background.
    if (!surface_.isNull() && surface_.deviceIndependentSize().toSize() == size())
        painter.drawImage(QRectF(rect()), surface_);
    painter.end();
    surface_ = std::move(fresh);
}

void Board::paintBackground(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (background_) {
        // Centred; shrunk to fit keeping proportions, never enlarged.
        const QSize source = background_->size();
        QSize fitted = source;
        if (source.width() > width() || source.height() > height())
            fitted = source.scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        const qreal dpr = painter.device()->devicePixelRatioF();
        QImage scaled = background_->scaledTo(QSize(qRound(fitted.width() * dpr), qRound(fitted.height() * dpr)));
        scaled.setDevicePixelRatio(dpr);
        painter.drawImage(target.topLeft(), scaled);
    }
    painter.restore();
}

void Board::clear()
{
    ensureSurface();
    QPainter painter(&surface_);
    paintBackground(painter, rect());
    touched(rect());
    drawn_.clear();
    forgetLitPoints();
}

void Board::drawPicture(std::shared_ptr<const Picture> picture, const QRect& boardTarget)
{
    const QRect target = zoom_.picture(boardTarget);
    if (target.isEmpty() || !picture)
        return;
    ensureSurface();
    // An opaque picture over the whole board hides all that came before.
    if (target.contains(rect())) {
        drawn_.clear();
        forgetLitPoints();
    }
    draw({std::move(picture), boardTarget, {}});
}

void Board::draw(const Drawn& drawn)
{
    drawn_.push_back(drawn);
    QPainter painter(&surface_);
    if (!drawn.picture && drawn.text.isEmpty()) {
        const QRect area = zoom_.rect(drawn.target);
        paintBackground(painter, area);
        touched(area);
    } else if (drawn.picture) {
        const QRect target = zoom_.picture(drawn.target);
        const qreal dpr = surface_.devicePixelRatio();
        QImage scaled = drawn.picture->scaledTo(QSize(qRound(target.width() * dpr), qRound(target.height() * dpr)));
        scaled.setDevicePixelRatio(dpr);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(target.topLeft(), scaled);
        touched(target);
    } else {
        painter.scale(zoom_.factor(), zoom_.factor());  // the glyphs too: the font is in board units
        painter.setFont(font());
        painter.setPen(Qt::black);
        const QRect box(drawn.target.topLeft(), QSize(width() * 4, height() * 4) / zoom_.factor());
        QRect used;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, drawn.text, &used);
        touched(painter.transform().mapRect(used).adjusted(-1, -1, 1, 1));
    }
}

void Board::noteLitPoint(int point)
{
    if (litPoints_.insert(point).second)
        emit litPointsChanged();
}

void Board::forgetLitPoints()
{
    if (litPoints_.empty())
        return;
    litPoints_.clear();
    emit litPointsChanged();
}

void Board::writeText(const QPoint& topLeft, const QString& text)
{
    if (text.isEmpty())
        return;
    ensureSurface();
    draw({nullptr, QRect(topLeft, QSize()), text});
}

QImage Board::image()
{
    ensureSurface();
    return surface_;
}

void Board::wipe(const QRegion& area)
{
    const QRegion lost = area & rect();
    if (keepDrawing_ || lost.isEmpty())
        return;
    ensureSurface();
    // What was drawn is kept for another zoom minus the wiped areas, in
    // board units, rounded outwards, so that another zoom wipes at least what
    // this one did; a board wiped whole keeps nothing.
    const bool whole = lost.contains(rect());
    if (whole)
        drawn_.clear();
    QPainter reset(&surface_);
    for (const QRect& part : lost) {
        paintBackground(reset, part);
        if (!whole) {
            const QRectF units(QPointF(part.topLeft()) / zoom_.factor(), QSizeF(part.size()) / zoom_.factor());
            drawn_.push_back({nullptr, units.toAlignedRect(), {}});
        }
    }
    reset.end();
    forgetLitPoints();
    update(lost);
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
    ensureSurface();
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, surface_, QRectF(area.topLeft() * surface_.devicePixelRatio(),
                                                 QSizeF(area.size()) * surface_.devicePixelRatio()));
}

}  // namespace quorvel
