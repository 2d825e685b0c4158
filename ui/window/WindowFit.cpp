// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/WindowFit.h"

#include "ui/widgets/Zoom.h"
#include "ui/window/Layout.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The client area gives way to a frame up to these sizes before the outer
// size grows (see MainWindow::fitToFrame).
constexpr int widthGiven = 8;

}  // namespace

QSize outerSize(double zoom)
{
    const WindowLayout& layout = windowLayout();
    return zoomed(QRect(0, 0, layout.outerWidth, layout.outerHeight), zoom).size();
}

QSize minimumClientSize(double zoom)
{
    const WindowLayout& layout = windowLayout();
    return zoomed(QRect(0, 0, layout.outerWidth - widthGiven, layout.minClientHeight), zoom).size();
}

double fittingZoom(const QSize& available, const QMargins& frame)
{
    const WindowLayout& layout = windowLayout();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // Outer size: the layout's, or the smallest client area with the frame,
    // whichever is larger, each scaling with the zoom but the frame.
    const double zoom = std::min({1.0, double(available.width()) / layout.outerWidth,
                                  double(available.width() - frameWidth) / (layout.outerWidth - widthGiven),
                                  double(available.height()) / layout.outerHeight,
                                  double(available.height() - frameHeight) / layout.minClientHeight});
    if (zoom >= 1.0)
        return 1.0;
    // Rounded down to a thousandth, so that rounded sizes never overshoot.
    return std::max(minimumZoom, std::floor(zoom * 1000 - 1) / 1000);
}

QPoint windowPlace(const QRect& screen, const QRect& available, const QSize& outer)
{
    QPoint place(screen.x() + (screen.width() - outer.width()) / 2,
                 screen.y() + (screen.height() - outer.height()) / 2);
    if (available.isEmpty() || available.contains(QRect(place, outer)))
        return place;
    auto inside = [](int at, int size, int start, int length) {
        if (size > length)
            return start;
        return std::clamp(at, start, start + length - size);
    };
    return {inside(place.x(), outer.width(), available.x(), available.width()),
            inside(place.y(), outer.height(), available.y(), available.height())};
}

}  // namespace quorvel
