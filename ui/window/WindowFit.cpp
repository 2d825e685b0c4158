// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "ui/window/WindowFit.h"

#include "ui/widgets/ScreenArea.h"
#include "ui/window/Layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The client area gives way to a frame up to this width before the outer
// width grows (see MainWindow::fitToFrame).
constexpr int widthGiven = 8;

}  // namespace

QSize outerSize(Zoom zoom)
{
    const WindowLayout& layout = windowLayout();
    return zoom.size(QSize(layout.outerWidth, layout.outerHeight));
}

QSize minimumClientSize(Zoom zoom)
{
    const WindowLayout& layout = windowLayout();
    return zoom.size(QSize(layout.outerWidth - widthGiven, layout.minClientHeight));
}

Zoom fittingZoom(const QSize& available, const QMargins& frame)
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
        return Zoom();
    // Rounded down to a thousandth, so that rounded sizes never overshoot.
    return Zoom(std::max(minimumZoom, std::floor(zoom * 1000 - 1) / 1000));
}

Zoom chooseWindowZoom(const FrameQuestion& askFrame)
{
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform.startsWith(QLatin1String("xcb"));
    if (!x11 && !platform.startsWith(QLatin1String("wayland")))
        return Zoom();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Zoom();
    const QSize available = availableArea(*screen).size();
    // Larger than any desktop's frame: where the window fits even with this,
    // nobody need be asked.
    const QMargins generous(16, 48, 16, 16);
    if (fittingZoom(available, generous) == Zoom())
        return Zoom();
    QMargins frame = generous;  // also Qt's own title bar on Wayland
    if (x11 && askFrame)
        if (const auto asked = askFrame()) {
            // Device pixels to the logical pixels of a scaled desktop, up.
            const qreal ratio = screen->devicePixelRatio();
            auto logical = [ratio](int px) { return static_cast<int>(std::ceil(px / ratio)); };
            frame = QMargins(logical(asked->left()), logical(asked->top()), logical(asked->right()),
                             logical(asked->bottom()));
        }
    return fittingZoom(available, frame);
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
