# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""Chinese typed into the answer box through the real input methods.

Started by input_method.sh inside a private D-Bus session, under an X server
that openbox manages. For fcitx5 (pinyin) and then IBus (libpinyin), each set
up as im-config sets it up, starts the input method and the game, plays to
the quiz and types into 编辑框2 with xdotool as a player's keyboard would:
"nihao" shows its preedit inside the box and Space commits 你好; digits
commit as they are, half width and then full width; Esc while composing ends
the composition and leaves the window open; Esc with nothing composed closes
it. What the box holds is read over the accessibility bus, as a screen
reader reads it; whether the preedit shows inside the box, from the screen.

Usage: input_method.py GAME_BINARY WORK_DIR
"""

import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import game_window  # noqa: E402
from atspi_tree import walk  # noqa: E402
from harness import check, summary, wait_for  # noqa: E402

# The layout's places (client-area units at zoom 1).
LAYOUT_WIDTH = 1375
START_OBSERVING = (952 + 92, 208 + 48)
PICK = (960 + 48, 391 + 45)
WATCH = (1224 + 72, 443 + 28)
ANSWER_BOX = (1088, 700, 80, 52)

FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""


def quietly(argv, **kwargs):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **kwargs)


def bus_name_owned(name):
    reply = quietly(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.NameHasOwner", f"string:{name}"]).stdout
    return "boolean true" in reply


def nodes_of(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            yield from walk(app)


def answer_box(pid):
    """编辑框2 on the accessibility bus: the text box named 您的答案."""
    for node in nodes_of(pid):
        try:
            if node.get_role() == Atspi.Role.TEXT and node.get_name().startswith("您的答案"):
                return node
        except GLib.Error:
            pass
    return None


def shows(pid, text):
    """Whether something of the game that says text shows (a notification
    says it through the message inside)."""
    for node in nodes_of(pid):
        try:
            if text in node.get_name() and node.get_state_set().contains(Atspi.StateType.SHOWING):
                return True
        except GLib.Error:
            pass
    return False


def box_text(pid):
    box = answer_box(pid)
    return None if box is None else Atspi.Text.get_text(box, 0, -1)


class Window:
    def __init__(self, window_id):
        self.id = window_id
        self.left, self.top, width, _ = game_window.geometry(window_id)
        self.zoom = width / LAYOUT_WIDTH

    def at(self, x, y):
        return round(self.left + x * self.zoom), round(self.top + y * self.zoom)

    def click(self, x, y):
        sx, sy = self.at(x, y)
        subprocess.run(["xdotool", "mousemove", "--sync", str(sx), str(sy), "click", "1"], check=True)

    def ink_in(self, left, top, width, height):
        """The darkest grey in the middle band of a layout rectangle, where
        its line of text sits, 0 (black) to 1: an input method's window under
        the text line starts below it."""
        x, y = self.at(left + 4, top + height // 4)
        w, h = round((width - 8) * self.zoom), round(height // 2 * self.zoom)
        out = quietly(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-colorspace", "gray",
                       "-format", "%[fx:minima]", "info:"]).stdout
        return float(out) if out else 1.0


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def play_to_the_answer(window, pid):
    """Observation, pick and watch, each click once the game shows what it
    waits for."""
    window.click(*START_OBSERVING)
    check(wait_for(lambda: shows(pid, "随机出题"), 30), "the observation ends in the quiz")
    window.click(*PICK)
    check(wait_for(lambda: shows(pid, "观看一遍"), 10), "the pick shows 观看一遍")
    window.click(*WATCH)
    check(wait_for(lambda: shows(pid, "播放完毕"), 10), "the watch ends")


def start_fcitx5(env, work):
    folder = os.path.join(env["XDG_CONFIG_HOME"], "fcitx5")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "profile"), "w") as f:
        f.write(FCITX_PROFILE)
    # Full width has no key of its own by default in fcitx5 5.1: this
    # player chose Shift+Space, fcitx5 5.0's.
    os.makedirs(os.path.join(folder, "conf"), exist_ok=True)
    with open(os.path.join(folder, "conf", "fullwidth.conf"), "w") as f:
        f.write("[Hotkey]\n0=Shift+space\n")
    daemon = subprocess.Popen(["fcitx5", "--replace"], env=env, stdout=subprocess.DEVNULL,
                              start_new_session=True,
                              stderr=open(os.path.join(work, "fcitx5.log"), "w"))
    check(wait_for(lambda: bus_name_owned("org.fcitx.Fcitx5"), 20), "fcitx5 is on the session bus")
    return daemon


def activate_fcitx5(env):
    quietly(["fcitx5-remote", "-o"], env=env)
    return wait_for(lambda: quietly(["fcitx5-remote"], env=env).stdout.strip() == "2", 5)


# libpinyin has no key for full width by default: this player chose
# Shift+Space, as with fcitx5.
LIBPINYIN_SETTINGS = """[com/github/libpinyin/ibus-libpinyin/libpinyin]
letter-switch='<Shift>space'
"""


def start_ibus(env, work):
    folder = os.path.join(env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "keyfile"), "w") as f:
        f.write(LIBPINYIN_SETTINGS)
    daemon = subprocess.Popen(["ibus-daemon", "--replace", "--panel=disable", "--xim"], env=env,
                              start_new_session=True,
                              stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "ibus.log"), "w"))
    check(wait_for(lambda: "libpinyin" in quietly(["ibus", "list-engine"], env=env).stdout, 60),
          "IBus is up with libpinyin")
    return daemon


def activate_ibus(env):
    quietly(["ibus", "engine", "libpinyin"], env=env)
    return wait_for(lambda: quietly(["ibus", "engine"], env=env).stdout.strip() == "libpinyin", 5)


def try_method(binary, work, name, module, start, activate):
    home = os.path.join(work, name)
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"), GSETTINGS_BACKEND="keyfile",
               QT_IM_MODULE=module, XMODIFIERS=f"@im={module}", GTK_IM_MODULE=module,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    daemon = start(env, work)
    game = subprocess.Popen([binary], env=env, stderr=open(os.path.join(work, f"game-{name}.err"), "w"))
    try:
        found = game_window.find(game.pid, 15)
        check(found is not None, f"{name}: the game shows its window")
        if found is None:
            return
        window = Window(found)
        play_to_the_answer(window, game.pid)
        check(wait_for(lambda: box_text(game.pid) is not None, 10), f"{name}: the answer box is on the bus")
        x, y, w, h = ANSWER_BOX
        window.click(x + w // 2, y + h // 2)
        keys("ctrl+a", "BackSpace")
        check(wait_for(lambda: box_text(game.pid) == "", 3), f"{name}: the box is empty before typing")
        check(activate(env), f"{name}: pinyin is the active input method")

        keys("n", "i", "h", "a", "o")
        time.sleep(0.5)
        check(box_text(game.pid) == "", f"{name}: nothing is committed while composing: {box_text(game.pid)!r}")
        check(window.ink_in(*ANSWER_BOX) < 0.5,
              f"{name}: the preedit shows inside the box at zoom {window.zoom:.3f}")
        keys("space")
        check(wait_for(lambda: box_text(game.pid) == "你好", 3), f"{name}: Space commits 你好: {box_text(game.pid)!r}")

        keys("1", "2")
        check(wait_for(lambda: box_text(game.pid) == "你好12", 3),
              f"{name}: digits commit as they are: {box_text(game.pid)!r}")
        keys("shift+space", "3", "shift+space")
        check(wait_for(lambda: box_text(game.pid) == "你好12３", 3),
              f"{name}: a digit in full width commits full width: {box_text(game.pid)!r}")

        keys("n", "i")
        time.sleep(0.5)
        keys("Escape")
        time.sleep(1)
        check(game.poll() is None, f"{name}: Esc while composing leaves the window open")
        check(box_text(game.pid) == "你好12３", f"{name}: Esc while composing commits nothing: {box_text(game.pid)!r}")
        keys("Escape")
        try:
            status = game.wait(timeout=5)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, f"{name}: Esc with nothing composed closes the window: {status}")
    finally:
        game.kill()
        game.wait()
        end_group(daemon)


def end_group(daemon):
    """Ends the input method with the engines it started: IBus's libpinyin
    engine outlives the daemon for a moment and writes its cache into the
    test's folder while the folder is being removed."""
    os.killpg(daemon.pid, signal.SIGTERM)
    try:
        daemon.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass
    if not wait_for(lambda: not group_alive(daemon.pid), 5):
        os.killpg(daemon.pid, signal.SIGKILL)
        daemon.wait()
        wait_for(lambda: not group_alive(daemon.pid), 5)


def group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def main(binary, work):
    Atspi.init()
    # The accessibility bus is up before the game looks for it.
    Atspi.get_desktop(0).get_child_count()
    try_method(binary, work, "fcitx5", "fcitx", start_fcitx5, activate_fcitx5)
    try_method(binary, work, "ibus", "ibus", start_ibus, activate_ibus)
    return summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
