// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/WindowZoom.h"

#include "app/FrameExtents.h"
#include "ui/window/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quorvel {

double chooseWindowZoom()
{
    const QString platform = QGuiApplication::platformName();
    const bool x11 = platform.startsWith(QLatin1String("xcb"));
    if (!x11 && !platform.startsWith(QLatin1String("wayland")))
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QSize available = screen->availableGeometry().size();
    // Larger than any desktop's frame: where the window fits even with this,
    // nobody need be asked.
    const QMargins generous(16, 48, 16, 16);
    if (fittingZoom(available, generous) == 1.0)
        return 1.0;
    QMargins frame = generous;  // also Qt's own title bar on Wayland
    if (x11)
        if (const auto asked = askFrameExtents()) {
            // Device pixels to the logical pixels of a scaled desktop, up.
            const qreal ratio = screen->devicePixelRatio();
            auto logical = [ratio](int px) { return static_cast<int>(std::ceil(px / ratio)); };
            frame = QMargins(logical(asked->left()), logical(asked->top()), logical(asked->right()),
                             logical(asked->bottom()));
        }
    return fittingZoom(available, frame);
}

}  // namespace quorvel
