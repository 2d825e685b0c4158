// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window's own look outlives a style that the desktop puts on the running
// application.

#include "tests/support/GameFixture.h"
#include "ui/widgets/LightStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

namespace quorvel::test {
namespace {

class ApplicationLook : public GameFixture {};

TEST_F(ApplicationLook, AStyleSetWhileTheGameRunsGivesWayToTheLightStyleBeforeTheNextPaint)
{
    newGame(5);
    const QImage before = window().grab().toImage();
    for (const char* foreign : {"Windows", "Fusion"}) {
        SCOPED_TRACE(foreign);
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(foreign)));
        // The style comes back from a posted call; the repaints Qt posts at
        // a lower priority must find it there already.
        QCoreApplication::sendPostedEvents(nullptr, 0);
        EXPECT_TRUE(qobject_cast<LightStyle*>(QApplication::style()));
        EXPECT_EQ(QApplication::palette(), LightStyle::lightPalette());
        EXPECT_EQ(window().grab().toImage(), before);
    }
}

}  // namespace
}  // namespace quorvel::test
