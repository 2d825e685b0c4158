// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/Board.h"

#include "ui/pictures/Picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvel {

Board::Board(QWidget* parent, std::shared_ptr<const Picture> background, const QSize& layoutSize, Zoom zoom)
    : QWidget(parent), background_(std::move(background)), zoom_(zoom)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every board is the same square wherever it stands.
    setFixedSize(zoom_.size(layoutSize));
    // The surface is made on first use, once the board has its real size.
}

void Board::placeAt(const QPoint& layoutPlace)
{
    move(zoom_.point(layoutPlace));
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
    // size (only ever at creation) starts from the background.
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
    forgetLitPoints();
}

void Board::drawPicture(const Picture& picture, const QRect& boardTarget)
{
    const QRect target = zoom_.picture(boardTarget);
    if (target.isEmpty())
        return;
    ensureSurface();
    const qreal dpr = surface_.devicePixelRatio();
    QImage scaled = picture.scaledTo(QSize(qRound(target.width() * dpr), qRound(target.height() * dpr)));
    scaled.setDevicePixelRatio(dpr);
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft(), scaled);
    touched(target);
    if (target.contains(rect()))
        forgetLitPoints();  // an opaque picture over the whole board hides them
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
    QPainter painter(&surface_);
    painter.scale(zoom_.factor(), zoom_.factor());  // the glyphs too: the font is in board units
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QRect box(topLeft, QSize(width() * 4, height() * 4) / zoom_.factor());
    QRect used;
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text, &used);
    touched(painter.transform().mapRect(used).adjusted(-1, -1, 1, 1));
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
    QPainter reset(&surface_);
    for (const QRect& part : lost)
        paintBackground(reset, part);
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
