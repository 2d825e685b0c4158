// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/accessibility/TextPlaces.h"

#include <QFontMetrics>
#include <QWidget>

namespace quorvel {

QRect characterOnScreen(const QWidget& widget, const QRect& field, Qt::Alignment alignment, const QString& text,
                        int offset)
{
    // An offset that is negative or at or past the end gives an empty QRect, so a reader asking
    // beyond the text gets no box.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(widget.font());
    const int width = metrics.horizontalAdvance(text);
    int left = field.left();
    // The whole text's left edge is placed by alignment. For example, a field with left 10 and
    // width 100 and a text 40 wide, centred, starts at 10 + 30 = 40.
    if (alignment & Qt::AlignHCenter)
        left += (field.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        left = field.right() - width;
    // The character's left edge is that start plus the advance of every character before it. Its
    // width is the advance of the character alone, over the field's full height.
    const QPoint at(left + metrics.horizontalAdvance(text.left(offset)), field.top());
    return {widget.mapToGlobal(at), QSize(metrics.horizontalAdvance(text.at(offset)), field.height())};
}

void plainTextRun(int offset, int count, int* start, int* end)
{
    // Outside the text the run is empty and sits at the offset. Inside it, every offset reports
    // one run covering all `count` characters.
    if (offset < 0 || offset >= count) {
        *start = *end = offset;
        return;
    }
    *start = 0;
    *end = count;
}

}  // namespace quorvel
