// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/widgets/TransparentLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace quorvel {

TransparentLabel::TransparentLabel(QWidget* parent, LabelMode mode, Align align)
    : QLabel(parent), mode_(mode), align_(align)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void TransparentLabel::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLabel::setText(text);
    emit textChanged(text);
}

void TransparentLabel::paintEvent(QPaintEvent*)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    qreal pitch = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();

    auto place = [&](QTextLine& line, qreal baseline) {
        const qreal x = align_ == Align::Centre ? (width() - line.naturalTextWidth()) / 2 : 0;
        line.setPosition(QPointF(x, baseline - line.ascent()));
    };

    if (mode_ == LabelMode::SingleLine) {
        QTextLayout layout(shown, font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        const QRectF ink = metrics.tightBoundingRect(shown);
        place(line, (height() - ink.height()) / 2 - ink.top());
        layout.draw(&painter, QPointF());
        return;
    }

    // Ink of a full-height ideograph fixes where a line's baseline sits, as
    // long as the text's own ink stays inside the label: some glyphs reach
    // higher or lower than it (察's dot, a comma), and lines as tall as their
    // pitch leave no room for that. There the lines move down from the top,
    // or sit closer together, by what it takes, never more.
    const QString lines = QString(shown).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int lineCount = 0;
    for (const QString& paragraph : lines.split(u'\n')) {
        auto& layout = *paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font()));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width());
        layout.endLayout();
        lineCount += std::max(1, layout.lineCount());  // an empty paragraph still takes its line
    }
    const QRectF ideograph = metrics.tightBoundingRect(QStringLiteral("国"));
    const QRectF ink = metrics.tightBoundingRect(QString(lines).remove(u'\n'));
    const qreal inkTop = std::min(ink.top(), ideograph.top()), inkBottom = std::max(ink.bottom(), ideograph.bottom());
    constexpr qreal clearance = 1;  // a pixel between the ink and the label's edges
    const qreal room = height() - 2 * clearance - (inkBottom - inkTop);
    if (lineCount > 1)
        pitch = std::max(pitch * 0.9, std::min(pitch, room / (lineCount - 1)));
    const qreal ideal = pitch / 2 - ideograph.height() / 2 - ideograph.top();
    const qreal lowest = height() - clearance - inkBottom - (lineCount - 1) * pitch;
    const qreal baselineInPitch = std::max(clearance - inkTop, std::min(ideal, lowest));

    int lineIndex = 0;
    for (const auto& layout : paragraphs) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            place(line, lineIndex * pitch + baselineInPitch);
            ++lineIndex;
        }
        layout->draw(&painter, QPointF());
        if (layout->lineCount() == 0)
            ++lineIndex;
    }
}

}  // namespace quorvel
