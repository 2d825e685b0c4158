# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""The game in a desktop's Wayland session at the monitor scale a player
chose: GNOME's mutter or Plasma's KWin nested on the test's X server, with the
Xwayland it starts and the DPI the session gives X clients. The game runs on
that Xwayland, as it does wherever an X display is reachable.

Judged in Xwayland's pixels: the window is whole in the work area, as large as
fits, centred, drawn at Xwayland's scale (not a smaller picture the compositor
enlarges), with its light look; in GNOME a round plays in it. In Plasma the
look also holds through what System Settings sends while the game runs.

Usage: wayland_session.py GAME PLAY_ROUND gnome|plasma SCALE WIDTHxHEIGHT WORK
Exits 77 where the session cannot be had here."""

import glob
import os
import re
import signal
import subprocess
import sys
import time

import game_window
from harness import check, summary, wait_for

SKIP = 77
# The window's outer size at zoom 1, and the client heights it keeps.
OUTER_WIDTH, OUTER_HEIGHT, MIN_CLIENT_HEIGHT, WIDTH_GIVEN = 1377, 825, 797, 8
SOCKET = "quorvel-wayland"


def output(argv, env=None):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env,
                          timeout=20).stdout


def xft_dpi(env):
    found = re.search(r"Xft\.dpi:\\t(\d+(?:\.\d+)?)", output(["xprop", "-root", "RESOURCE_MANAGER"], env))
    return float(found.group(1)) if found else None


def which(window):
    return ["-root"] if window == "root" else ["-id", window]


def cardinals(env, window, name):
    found = re.search(r"= ([\d, ]+)", output(["xprop", *which(window), name], env))
    return [int(v) for v in found.group(1).split(",")] if found else None


def gray(env, window, rect, measure):
    """A grey measure ("mean", "minima") of a rectangle of the window's
    picture, 0 (black) to 1 (white)."""
    x, y, w, h = (round(v) for v in rect)
    out = output(["import", "-window", window, "-crop", f"{w}x{h}+{x}+{y}", "-colorspace", "gray",
                  "-format", f"%[fx:{measure}]", "info:"], env)
    return float(out) if out else -1.0


def picture(env, window):
    return subprocess.run(["import", "-window", window, "rgb:-"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, env=env, timeout=20).stdout


class Session:
    """The compositor, its Xwayland and the environment its clients get."""

    def __init__(self, desktop, scale, mode, work):
        self.desktop, self.scale, self.work = desktop, scale, work
        self.width, self.height = (int(v) for v in mode.split("x"))
        self.env = dict(os.environ, HOME=f"{work}/home", XDG_CONFIG_HOME=f"{work}/home/.config",
                        XDG_CACHE_HOME=f"{work}/home/.cache", XDG_SESSION_TYPE="wayland")
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        self.log = open(f"{work}/compositor.log", "w")
        self.processes = []
        self.display = None

    def start(self):
        return self.start_gnome() if self.desktop == "gnome" else self.start_plasma()

    def start_gnome(self):
        # Debian turns fractional scaling and Xwayland's native scaling on for
        # GNOME sessions only, so the desktop's name decides mutter's settings.
        self.env["XDG_CURRENT_DESKTOP"] = "GNOME"
        nested = "--nested" in output(["mutter", "--help"])
        if nested:
            # Up to mutter 48: drawn into a window on the test's X server.
            env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.width}x{self.height}",
                       MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(self.scale))
            argv = ["mutter", "--wayland", "--nested", f"--wayland-display={SOCKET}"]
        else:
            # mutter 49 and later can only nest into another Wayland
            # compositor; on a machine without a screen its headless
            # back-end drives a virtual monitor, and the scale is chosen as
            # Settings chooses it, over the display configuration interface.
            env = self.env
            argv = ["mutter", "--wayland", "--headless", "--virtual-monitor", f"{self.width}x{self.height}",
                    f"--wayland-display={SOCKET}"]
        self.processes.append(subprocess.Popen(argv, env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                               start_new_session=True))
        said = f"{self.work}/compositor.log"
        number = wait_for(lambda: re.search(r"public X11 display :(\d+)", open(said).read()), 20)
        auth = wait_for(lambda: glob.glob(f"{self.env['XDG_RUNTIME_DIR']}/.mutter-Xwaylandauth.*"), 5)
        if not number or not auth:
            print(open(said).read())
            return False
        self.display = f":{number.group(1)}"
        self.env.update(DISPLAY=self.display, XAUTHORITY=auth[0], WAYLAND_DISPLAY=SOCKET)
        if not nested and not self.choose_scale():
            return False
        # What gives X clients their DPI in a GNOME session, from the scale
        # mutter gives Xwayland.
        self.processes.append(subprocess.Popen(["/usr/libexec/gsd-xsettings"], env=self.env, stdout=self.log,
                                               stderr=subprocess.STDOUT, start_new_session=True))
        return wait_for(lambda: xft_dpi(self.env), 20) is not None

    def display_config(self, method, arguments=None):
        from gi.repository import Gio
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        return bus.call_sync("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                             "org.gnome.Mutter.DisplayConfig", method, arguments, None, 0, 5000, None).unpack()

    def choose_scale(self):
        """The monitor's scale set as Settings sets it, for this session
        only; mutter offers the scales that divide the mode evenly."""
        from gi.repository import GLib
        serial, monitors, _, _ = self.display_config("GetCurrentState")
        connector, modes = monitors[0][0][0], monitors[0][1]
        mode = next((m for m in modes if m[6].get("is-current")), modes[0])
        scale = min(mode[5], key=lambda offered: abs(offered - self.scale))
        if abs(scale - self.scale) > 0.01:
            return True  # left at 1, which main() reports
        temporary = 1
        self.display_config("ApplyMonitorsConfig", GLib.Variant(
            "(uua(iiduba(ssa{sv}))a{sv})", (serial, temporary, [(0, 0, scale, 0, True, [(connector, mode[0], {})])],
                                            {})))
        return True

    def start_plasma(self):
        self.env.update(XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="6", KDE_FULL_SESSION="true")
        # The player's Breeze Dark and Breeze, as System Settings writes them.
        with open("/usr/share/color-schemes/BreezeDark.colors") as scheme, \
                open(f"{self.env['XDG_CONFIG_HOME']}/kdeglobals", "w") as kdeglobals:
            kdeglobals.write(scheme.read() + "\n[General]\nColorScheme=BreezeDark\n\n[KDE]\nwidgetStyle=Breeze\n")
        said = f"{self.work}/session.env"
        # KWin's windowed output takes the size in logical pixels; the session
        # it runs gets the Xwayland display in its environment.
        self.processes.append(subprocess.Popen(
            ["kwin_wayland", "--x11-display", os.environ["DISPLAY"], "--xwayland", "--socket", SOCKET,
             "--width", str(round(self.width / self.scale)), "--height", str(round(self.height / self.scale)),
             "--scale", str(self.scale), "--exit-with-session", f"sh -c 'env > {said}.new; mv {said}.new {said}; "
             "exec sleep 1000'"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True))
        if not wait_for(lambda: os.path.exists(said), 30):
            return False
        session = dict(line.split("=", 1) for line in open(said).read().splitlines() if "=" in line)
        self.display = session["DISPLAY"]
        self.env.update(DISPLAY=self.display, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORMTHEME="kde")
        if "XAUTHORITY" in session:
            self.env["XAUTHORITY"] = session["XAUTHORITY"]
        # Where X clients scale themselves (Plasma's default), the scale
        # reaches them as the font DPI that Plasma's start-up (kcminit)
        # merges into the resource database with xrdb, from KWin's Xwayland
        # scale. Once Xwayland is up the system's resource files are loaded
        # into it anew (x11-common's "*customization"), which wipes a merge
        # made before: merge until the DPI stays.
        dpi = f"Xft.dpi: {round(96 * self.scale)}"
        stayed = time.monotonic()
        end = time.monotonic() + 15
        while time.monotonic() < end:
            if xft_dpi(self.env) is None:
                subprocess.run(["xrdb", "-quiet", "-merge", "-nocpp"], input=dpi, text=True, env=self.env)
                stayed = time.monotonic()
            elif time.monotonic() - stayed >= 1.0:
                return True
            time.sleep(0.1)
        return False

    def scale_offered(self):
        """Whether a player could choose this scale: mutter gives it to the
        monitor, and any but a whole one only where monitors are laid out in
        logical pixels (mutter 43 takes a test's fractional scale in
        physical layout too, which its Settings never offers)."""
        _, _, logical, properties = self.display_config("GetCurrentState")
        whole = self.scale == round(self.scale)
        return abs(logical[0][2] - self.scale) <= 0.01 and (whole or properties.get("layout-mode") == 1)

    def stop(self):
        """Ends each program with what it started (its Xwayland, the
        session's command)."""
        for process in reversed(self.processes):
            for how in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, how)
                    process.wait(10)
                    break
                except ProcessLookupError:
                    break
                except subprocess.TimeoutExpired:
                    print(f"{process.args[0]} did not end on SIGTERM", flush=True)


def settled(env, window):
    """The client's place and frame once they stay the same for a second: the
    game fits itself again when the frame it gets is known."""
    seen, since = None, time.monotonic()
    end = since + 15
    while time.monotonic() < end:
        now = (game_window.geometry(window, env), cardinals(env, window, "_NET_FRAME_EXTENTS"))
        if now != seen:
            seen, since = now, time.monotonic()
        elif now[1] and time.monotonic() - since >= 1.0:
            return now
        time.sleep(0.1)
    return seen


def judge(session, window):
    env = session.env
    (x, y, width, height), extents = settled(env, window)
    left, right, top, bottom = extents or (0, 0, 0, 0)
    root = game_window.geometry("root", env) or (0, 0, 0, 0)
    area = (cardinals(env, "root", "_NET_WORKAREA") or list(root))[:4]
    ratio = xft_dpi(env) / 96  # the game's device pixels per logical pixel
    outer = (x - left, y - top, width + left + right, height + top + bottom)
    print(f"Xwayland {root[2]}x{root[3]}, work area {area}, Xft.dpi {96 * ratio:g}; client {width}x{height} "
          f"at {x},{y}, frame {left},{right},{top},{bottom}", flush=True)

    # Xwayland's pixels are as fine as the monitor's or finer: the compositor
    # shrinks the picture or shows it as drawn, never enlarges it.
    check(session.width / root[2] <= 1.0,
          f"Xwayland's screen is {root[2]} px wide on a {session.width} px monitor: X clients are enlarged")

    ax, ay, aw, ah = area
    check(ax <= outer[0] and ay <= outer[1] and outer[0] + outer[2] <= ax + aw and outer[1] + outer[3] <= ay + ah,
          f"the window {outer} is not whole in the work area {area}")
    # The game draws at the session's DPI: in logical pixels its client is
    # the layout's size, or the window fills the work area one way.
    slack = 3 * ratio
    at_layout_size = OUTER_WIDTH - WIDTH_GIVEN <= width / ratio <= OUTER_WIDTH and \
        MIN_CLIENT_HEIGHT - 1 <= height / ratio <= OUTER_HEIGHT
    fills = outer[3] >= ah - slack or outer[2] >= aw - slack
    check(at_layout_size or fills,
          f"client {width}x{height} at {ratio:g} device pixels a logical one: neither the layout's size nor as "
          "large as the work area allows")
    check(abs((outer[0] - ax) - (ax + aw - outer[0] - outer[2])) <= slack,
          f"the window {outer} is not centred across the work area {area}")
    check(abs((outer[1] - ay) - (ay + ah - outer[1] - outer[3])) <= slack or outer[3] >= ah - slack,
          f"the window {outer} is not centred down the work area {area}")

    # The light look, in the window's own picture: a light face, black
    # captions, white boxes.
    s = width / (OUTER_WIDTH - 2)  # device pixels a layout unit, near enough for these areas
    at = lambda lx, ly, lw, lh: (lx * s, ly * s, lw * s, lh * s)  # noqa: E731
    check(gray(env, window, at(600, 450, 300, 250), "minima") > 0.8, "the window's face is not light")
    check(gray(env, window, at(952, 27, 144, 37), "minima") < 0.25, "出题数： is not drawn in black")
    check(gray(env, window, at(1103 + 8, 23 + 8, 60, 20), "mean") > 0.85, "组合框1 is not white")


def plasma_changes(env, game, window):
    """System Settings' colours, fonts and style applied while the game runs:
    the window's picture stays what it was."""
    before = picture(env, window)
    for change in (0, 1, 3, 2):  # palette, fonts, settings, style
        subprocess.run(["dbus-send", "--session", "--type=signal", "/KGlobalSettings",
                        "org.kde.KGlobalSettings.notifyChange", f"int32:{change}", "int32:0"], check=True)
    loaded = wait_for(lambda: "breeze6" in open(f"/proc/{game.pid}/maps").read(), 10)
    check(loaded, "KDE's platform theme never took the style change")
    shots = changed = 0
    end = time.monotonic() + 2
    while time.monotonic() < end:
        shots += 1
        changed += picture(env, window) != before
        time.sleep(0.05)
    check(changed == 0, f"{changed} of {shots} pictures of the window differ from its look at start")


def play_round(session, play, window):
    """A round by clicks where the controls show, up to the verification."""
    ratio = xft_dpi(session.env) / 96
    played = subprocess.run([play, window, str(ratio)], env=session.env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, timeout=90)
    check(played.returncode == 0, f"a round could not be played by clicks: {played.stdout[-2000:]}")


def main(binary, play, desktop, scale, mode, work):
    scale = float(scale)
    if desktop == "plasma" and not (os.path.exists("/usr/bin/kwin_wayland") and
                                    os.path.exists("/usr/share/color-schemes/BreezeDark.colors")):
        print("SKIP: Plasma's Wayland session is not installed here (Debian 12 has KWin for Qt 5 only)")
        return SKIP
    session = Session(desktop, scale, mode, work)
    game = None
    try:
        if not session.start():
            print(f"FAIL: the {desktop} session did not start: " + open(f"{work}/compositor.log").read()[-3000:])
            return 1
        if desktop == "gnome" and not session.scale_offered():
            print(f"SKIP: this GNOME offers {scale:g} only behind an experimental setting Debian leaves off")
            return SKIP
        game = subprocess.Popen([binary], env={k: v for k, v in session.env.items() if k != "QT_QPA_PLATFORM"},
                                stdout=subprocess.DEVNULL, stderr=open(f"{work}/game.log", "w"))
        window = game_window.find(game.pid, 15, session.env)
        check(window is not None, "the game showed no window")
        if window:
            check("libqxcb" in open(f"/proc/{game.pid}/maps").read(), "the game is not on Xwayland")
            judge(session, window)
            # The changes first, with the pointer away from the window, as the
            # look was judged before the round (which leaves it on 验证答案).
            if desktop == "plasma":
                plasma_changes(session.env, game, window)
            else:
                # Through KWin 6.7's Xwayland (Debian testing) no click xdotool
                # sends reaches the game, not even the first, though it reaches
                # the game through mutter's and KWin 6.3's: the round is
                # GNOME's.
                play_round(session, play, window)
        check(game.poll() is None, f"the game ended: {open(f'{work}/game.log').read()[-2000:]}")
    finally:
        if game:
            game.terminate()
            game.wait(10)
        session.stop()
    return summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
