// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QProxyStyle>

namespace quorvel {

// Fusion with its light palette whatever the desktop's colour scheme: the
// labels draw black text on the window face, so the face must stay light.
// Drop-down lists open below their box as a plain scrolling list, instead of
// placing the current item over the box as Fusion does by default.
class LightStyle : public QProxyStyle {
    Q_OBJECT

public:
    LightStyle();

    // For the whole application: a dark GTK or KDE scheme never shows through.
    static QPalette lightPalette();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace quorvel
