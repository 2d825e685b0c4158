// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The real binary in a KDE Plasma 6 session as Debian sets one up: KWin
// manages the X display, the game loads KDE's platform theme, the player has
// chosen Breeze Dark, and System Settings says what the player changes while
// the game runs, through the real theme.

#include "tests/desktop/support/EndToEnd.h"
#include "tests/desktop/support/WindowManager.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace quorvel::e2e {
namespace {

namespace fs = std::filesystem;

const char* const plasmaTheme = "KDEPlasmaPlatformTheme6";

bool plasmaInstalled()
{
    return run("ls /usr/lib/*/qt6/plugins/platformthemes/ 2>/dev/null").find(plasmaTheme) != std::string::npos &&
           fs::exists("/usr/share/color-schemes/BreezeDark.colors");
}

// A home whose kdeglobals holds Breeze Dark and the Breeze style as System
// Settings writes them: the scheme's colour groups copied in, its name under
// [General].
struct PlasmaHome {
    PlasmaHome()
    {
        char pattern[] = "/tmp/quorvel-plasma-XXXXXX";
        path = mkdtemp(pattern);
        fs::create_directories(path + "/.config");
        std::ifstream scheme("/usr/share/color-schemes/BreezeDark.colors");
        std::string colours((std::istreambuf_iterator<char>(scheme)), std::istreambuf_iterator<char>());
        std::ofstream(path + "/.config/kdeglobals")
            << colours << "\n[General]\nColorScheme=BreezeDark\n\n[KDE]\nwidgetStyle=Breeze\n";
    }
    ~PlasmaHome() { fs::remove_all(path); }
    std::string path;
};

int grey(const QImage& shot, const Window& w, int x, int y)
{
    return qGray(shot.pixel(w.x + x, w.y + y));
}

// The game's own pixels of the window as the screen shows it. Breeze rounds
// the window's bottom corners over the client and anti-aliases them anew in
// each frame KWin composites (seen in Plasma 6.7): those few pixels are
// KWin's, and are left out.
QImage clientArea(const QImage& shot, const Window& w)
{
    QImage area = shot.copy(w.x, w.y, w.width, w.height);
    constexpr int corner = 8;
    QPainter painter(&area);
    painter.fillRect(0, area.height() - corner, corner, corner, Qt::black);
    painter.fillRect(area.width() - corner, area.height() - corner, corner, corner, Qt::black);
    painter.end();
    return area;
}

// KGlobalSettings' change types, as System Settings sends them.
void notifyChange(int type, int argument = 0)
{
    run("dbus-send --session --type=signal /KGlobalSettings org.kde.KGlobalSettings.notifyChange int32:" +
        std::to_string(type) + " int32:" + std::to_string(argument));
}
constexpr int paletteChanged = 0, fontChanged = 1, styleChanged = 2, settingsChanged = 3;

TEST(Plasma, TheWindowKeepsItsLightLookThroughEveryChangeSystemSettingsSends)
{
    if (!plasmaInstalled())
        GTEST_SKIP() << "KDE's platform theme for Qt 6 is not installed here (Debian 12 has it for Qt 5 only)";
    PlasmaHome home;
    WindowManager kwin("kwin");
    ASSERT_TRUE(kwin.ready()) << kwin.report();
    Game game({"HOME=" + home.path, "XDG_CONFIG_HOME=" + home.path + "/.config", "XDG_CURRENT_DESKTOP=KDE",
               "KDE_SESSION_VERSION=6", "KDE_FULL_SESSION=true", "QT_QPA_PLATFORMTHEME=kde"});
    auto window = findWindow(game);
    ASSERT_TRUE(window) << kwin.report();
    ASSERT_TRUE(game.hasLoaded(plasmaTheme)) << "KDE's platform theme is not in use";
    ASSERT_TRUE(waitUntil(15s, FrameSettled(*window))) << "KWin's frame never settled; " << kwin.report();
    // The layout's outer width, whatever Breeze takes at the sides (a pixel
    // each in Plasma 6.3, none in 6.7); the client height the layout keeps.
    EXPECT_EQ(frameOf(*window).width(), 1377) << "client " << window->width << " wide";
    EXPECT_EQ(window->height, 797);

    // What the player sees at start: a light face, black texts, white boxes.
    const QImage start = screenshot();
    EXPECT_GT(grey(start, *window, 700, 600), 200) << "window face";
    EXPECT_GT(darkPixels(start, *window, 952, 27, 144, 37), 50) << "出题数： in black";
    EXPECT_GT(darkPixels(start, *window, 960, 80, 408, 80), 300) << "the start hint in black";
    EXPECT_GT(grey(start, *window, 1103 + 60, 23 + 18), 245) << "组合框1";
    EXPECT_GT(darkPixels(start, *window, 1103, 23, 40, 37), 10) << "组合框1's 3 in black";
    const QImage before = clientArea(start, *window);

    // Apply in System Settings' colours, fonts and style pages. The theme
    // takes the style by loading Breeze's plugin, which is how the test
    // knows every signal before it has reached the game.
    notifyChange(paletteChanged);
    notifyChange(fontChanged);
    notifyChange(settingsChanged, 0);
    notifyChange(styleChanged);
    const auto deadline = Clock::now() + 10s;
    while (!game.hasLoaded("breeze6") && Clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(game.hasLoaded("breeze6")) << "the theme never took the style change";
    // From then on every picture of the window is the one from before: the
    // light look never gives way, not even for a frame.
    locate(*window);
    int shots = 0, changed = 0;
    const std::string kept = "/tmp/quorvel-plasma-" + std::to_string(getpid());
    for (const auto end = Clock::now() + 2s; Clock::now() < end; ++shots) {
        const QImage now = clientArea(screenshot(), *window);
        if (now != before && changed++ == 0) {
            before.save(QString::fromStdString(kept + "-before.png"));
            now.save(QString::fromStdString(kept + "-after.png"));
        }
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(changed, 0) << changed << " of " << shots << " pictures of the window differ from its look at start; "
                          << "the first and the one before: " << kept << "-{after,before}.png";
    pressEscape(*window);
    EXPECT_TRUE(exitedCleanly(game.waitFor(5s)));
}

}  // namespace
}  // namespace quorvel::e2e
