// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once
// Where the characters of a control's one line of text sit, as its
// accessible text interface reports them.

#include <QRect>
#include <QString>
#include <Qt>

class QWidget;

namespace quorvel {

// Character `offset` of `text`, drawn on one line in `field` (widget
// coordinates) with the widget's font and `alignment`, in screen
// coordinates; empty for an offset outside the text.
QRect characterOnScreen(const QWidget& widget, const QRect& field, Qt::Alignment alignment, const QString& text,
                        int offset);

// The attribute run at `offset` of a plain text of `count` characters: the
// whole text. A screen reader splits a text by its runs and speaks each, so
// an empty run (what Qt's own interfaces report) silences the text.
void plainTextRun(int offset, int count, int* start, int* end);

}  // namespace quorvel
