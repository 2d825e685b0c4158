# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""What a blind or deaf-blind player gets: the real screen reader (Orca) with
the real game, speaking and writing to a braille display.

Started by screen_reader.sh inside a private D-Bus session, under an X server
that openbox manages. Starts brltty with its virtual X display (BrlAPI on
127.0.0.1:37) and Orca, whose debug log holds every "SPEECH OUTPUT" and "BRAILLE LINE",
then the game, and plays a keyboard round with xdotool: once with Orca's
default braille table, once with the Chinese contraction table zh-chn.ctb.
Each step collects what Orca said and wrote while it ran; the transcripts
are printed, and the checks name what a player must hear and read.

Usage: screen_reader.py GAME_BINARY WORK_DIR
"""

import ctypes
import json
import os
import re
import socket
import subprocess
import sys
import time
from datetime import datetime

import louis

import game_window
from harness import check, summary, wait_for

# Orca 48 puts a space between the text and its voice; Orca 43 none.
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s?(\{|\[|None)")
BRAILLE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - BRAILLE LINE:  '(.*)'\s*$")
# The question table's rows hold point numbers each followed by a space.
SEQUENCE = re.compile(r"(?<![\d、：])(\d{1,2} ){3,}")
ZH_TABLE = "/usr/share/liblouis/tables/zh-chn.ctb"
# What Qt's bridge says of calls it has no answer for, whatever the program:
# Orca 48 asks objects to scroll themselves into view and subscribes to an
# event Qt 6.8 does not know; in Debian testing a client of the bus asks the
# application for its own bus address, which Qt 6.11 does not answer.
QT_GAPS = re.compile(r'does not implement "ScrollTo"|ScrollSubstringTo doesn.take take scroll type|'
                     r'Subscription string not handled|does not implement "GetApplicationBusAddress"')


def logged(log, pattern, start, end):
    """What Orca logged of a kind between two times of day (seconds since
    midnight)."""
    found = []
    with open(log, errors="replace") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                t = int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3])
                if start <= t < end:
                    found.append(m[4])
    return found


def spoken(log, start, end):
    """What Orca said between two times of day."""
    return [s.strip() for s in logged(log, SPEECH, start, end)]


def brailled(log, start, end):
    """The lines Orca wrote to the braille display between two times of day."""
    return logged(log, BRAILLE, start, end)


def now():
    t = datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def orca_prefs(folder, table):
    """Orca's preferences: braille on (its default), and where a table is
    given, contracted braille with that table, as a player sets it in Orca's
    braille preferences."""
    os.makedirs(folder, exist_ok=True)
    braille = {"enableBraille": True}
    if table:
        braille.update(enableContractedBraille=True, brailleContractionTable=table)
    prefs = {"general": dict(braille, firstStart=False),
             "profiles": {"default": dict(braille, profile=["Default", "default"])},
             "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump(prefs, f)
    # Orca 51 keeps its preferences in GSettings, a profile's under
    # /org/gnome/orca/PROFILE/; it is started on the keyfile back-end, whose
    # file is in the test's own configuration folder.
    keyfile = os.path.join(os.environ["XDG_CONFIG_HOME"], "glib-2.0", "settings", "keyfile")
    os.makedirs(os.path.dirname(keyfile), exist_ok=True)
    with open(keyfile, "w") as f:
        f.write("[org/gnome/orca/default/braille]\nenabled=true\n")
        if table:
            f.write(f"contracted-braille=true\ncontraction-table='{table}'\n")


def orca_major():
    found = re.search(r"(\d+)\.\d+", subprocess.run(["orca", "--version"], stdout=subprocess.PIPE,
                                                       stderr=subprocess.DEVNULL, text=True).stdout)
    return int(found.group(1)) if found else 0


def listening(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) == 0


class Keyboard:
    """Keys pressed by their key codes through XTEST, as a keyboard sends
    them. xdotool 3.20160805 looks a key up by its symbol and, where the map
    gives the key more levels than it knows (xkb-data 2.48 adds Ctrl+Alt's
    XF86Next_VMode to KP_Add), holds Alt with it: Orca 51 heard Alt+KP_Add,
    which is no command."""

    def __init__(self):
        self.x11, self.xtest = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)

    def press(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if not code:
            raise ValueError(f"no key for {name}")
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XSync(self.display, 0)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def play_round(binary, work, table):
    """Plays one keyboard round with Orca on the braille table given (None:
    Orca's default) and checks what it said and wrote."""
    tag = os.path.basename(table) if table else "default table"
    log = os.path.join(work, f"orca-{tag}.log")
    env = dict(os.environ, BRLAPI_HOST="127.0.0.1:37")
    prefs = os.path.join(work, f"prefs-{tag}")
    orca_prefs(prefs, table)
    orca = subprocess.Popen(["orca", "--replace", "--user-prefs", prefs, "--debug-file", log],
                            env=dict(env, GSETTINGS_BACKEND="keyfile"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(lambda: os.path.exists(log) and spoken(log, 0, 86400), 30):
        check(False, f"Orca said nothing ({tag})")
        orca.kill()
        return

    game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game_err = open(os.path.join(work, f"game-{tag}.err"), "w")
    opened = now()
    game = subprocess.Popen([binary], env=game_env, stderr=game_err)
    check(game_window.find(game.pid, 20) is not None, f"the game shows its window ({tag})")
    time.sleep(3)
    # Orca writes its log through a buffer: what each step heard is read once
    # Orca has ended, from the times the step began and ended.
    steps = [("the window opens", opened, now())]
    expectations = []
    keyboard = Keyboard()

    def step(what, keys, seconds=1.5):
        start = now()
        for key in keys.split():
            # KEY:2 is a double press, as a hand does it: Orca 48 acts on the
            # first press at once (KP_Add starts reading from the focus, which
            # moves Orca's focus) and counts a press after a move as a first.
            name, _, times = key.partition(":")
            for _ in range(int(times or 1)):
                keyboard.press(name)
                time.sleep(0.04)
            time.sleep(0.15)
        time.sleep(seconds)
        steps.append((what, start, now()))
        return len(steps) - 1

    def expect(index, test, what):
        expectations.append((index, test, what))

    braille_expectations = []

    def expect_braille(index, test, what):
        braille_expectations.append((index, test, what))

    def reads(text):
        """The text as Orca writes it on this table: as it is, or in the
        Chinese contraction table's cells (liblouis, as Orca uses it)."""
        if not table:
            return text
        return louis.translateString([table], text, mode=louis.dotsIO | louis.ucBrl).replace("\u2800", " ")

    def shows(*parts):
        return lambda lines, said: any(all(reads(part) in line for part in parts) for line in lines)

    def shows_spoken(pattern, count=1):
        """Each message of that form that Orca spoke in the step is on the
        display too, whole."""
        def test(lines, said):
            messages = re.findall(pattern, said)
            return len(messages) >= count and all(any(reads(m) in line for line in lines) for m in messages)
        return test

    def hears(*parts):
        return lambda said: all(part in said for part in parts)

    def matches(pattern):
        return lambda said: re.search(pattern, said) is not None

    expect(0, hears("出题数", "3"), "the window opens on 出题数 with its value 3")
    expect(0, hears("游戏已经开始"), "the start hint is spoken when the window opens")
    expect_braille(0, shows("出题数", "3"), "the focused 出题数 and its value")
    expect_braille(0, shows("游戏已经开始， 请点击开始观察。"), "the start hint")
    expect(step("Down in 出题数", "Down"), lambda said: "4" in said and "collapsed" not in said,
           "Down in 出题数 says the new value, 4, and nothing else")
    expect(step("Up in 出题数", "Up"), lambda said: "3" in said and "collapsed" not in said,
           "Up in 出题数 says the new value, 3")
    expect(step("Where am I (KP_Enter) in 出题数", "KP_Enter", 2), hears("出题数", "3"),
           "where-am-I in 出题数 says its name and its value")
    # A review of the window before the game reads what shows and nothing
    # hidden; what appears later must be found by the review after it.
    expect(step("Flat review of the window", "KP_Add:2", 4),
           lambda said: "游戏已经开始" in said and "正确答案" not in said and "随机出题" not in said
           and "notification" not in said,
           "flat review at the start reads the shown controls only")
    expect(step("Tab", "Tab"), hears("开始游戏"), "Tab from 出题数 reaches 开始游戏")
    expect(step("Space on 开始游戏", "space"), hears("游戏已经开始"), "开始游戏 is confirmed by the hint")
    expect(step("Tab", "Tab"), hears("开始观察"), "Tab after 开始游戏 goes on to 开始观察")
    observed = step("Space on 开始观察: the observation plays", "space", 13)
    for q in (1, 2, 3):
        expect(observed, matches(f"题目 {q}：\\d+(、\\d+){{3,8}}"), f"question {q} is heard once it has played")
    expect(observed, hears("观察时间到"), "the end of the observation is announced")
    for q in (1, 2, 3):
        expect_braille(observed, shows_spoken(f"题目 {q}：\\d+(?:、\\d+){{3,8}}"), f"question {q}'s points, as spoken")
    expect_braille(observed, shows("观察时间到！ 请点击下面的随机出题。"), "the end of the observation")
    expect(step("Tab", "Tab"), hears("观察模式", "1", "开始观察时的模式"), "Tab after 开始观察 goes on to 组合框2")
    step("Tab", "Tab")
    expect(step("Tab", "Tab"), hears("随机出题"), "then to 随机出题")
    picked = step("Space on 随机出题", "space")
    expect(picked, hears("系统已经随机挑选了一道题目"), "the pick is announced")
    expect_braille(picked, shows("系统已经随机挑选了一道题目 请观看一遍后 在下方验证答案"), "the pick message")
    expect(step("Tab", "Tab"), hears("观察模式", "观看一遍时的模式"), "组合框3 is told apart from 组合框2")
    expect(step("Tab", "Tab"), hears("观看一遍"), "then 观看一遍")
    watched = step("Space on 观看一遍: the watch plays", "space", 4)
    expect(watched, matches("主画板：\\d+(、\\d+){3,8}"), "the watch is heard once it has played")
    expect(watched, hears("播放完毕"), "the end of the watch is announced")
    expect_braille(watched, shows_spoken("主画板：\\d+(?:、\\d+){3,8}"), "the watch's points, as spoken")
    expect_braille(watched, shows("播放完毕 请给出你的答案"), "the end of the watch")
    expect(step("Tab", "Tab"), lambda said: "您的答案" in said and "1 selected" in said and said.count("selected") == 1,
           "Tab after 观看一遍 goes on to the answer box, its number said selected, once")
    expect(step("Tab", "Tab"), lambda said: "验证答案" in said and "selected" not in said,
           "then 验证答案, without a word of the answer box's selection")
    verified = step("Space on 验证答案 (3 questions)", "space", 2)
    expect(verified, matches("正确答案：[123]\\b"), "the correct answer is spoken with 3 questions")
    expect_braille(verified, shows_spoken("正确答案：[123]\\b"), "the correct answer with 3 questions, as spoken")
    # The message stays for Orca's flash time (5 s); then the line of the
    # control that has the focus comes back, not a blank one.
    after = step("Nothing: the message leaves the display", "", 6)
    expect_braille(after, lambda lines, said: bool(lines) and reads("验证答案") in lines[-1],
                   "the focused 验证答案 comes back after the message")
    # Flat review (the second KP_Add of a double press reads the whole window)
    # finds what appeared during the round, the answer with its label, and
    # reads each drop-down list's value.
    review = step("Flat review of the window", "KP_Add:2", 4)
    expect(review, lambda said: re.search("正确答案：\\s*[123]\\b", said) and said.count("正确答案") == 1,
           "flat review reads the correct answer with its label, once")
    expect(review, lambda said: "notification" not in said, "flat review reads no object that is not seen")
    # Orca 49 and later leave out of a flat review the label of a control
    # that shows too, and read the control's value where it stands.
    value_read = matches("出题数：\\s*3\\b") if orca_major() < 49 else matches("(^|/ )3 开始游戏")
    expect(review, value_read, "flat review reads the value of 出题数")

    # 30 questions: the quiz controls stay, so a watch and a verification
    # follow the new game at once; before any pick the answer is question 3.
    step("Tab, End: 30 questions", "Tab End")
    expect(step("Tab, Space on 开始游戏", "Tab space", 2), hears("游戏已经开始"), "the new game is confirmed")
    step("Tab to 观看一遍", "Tab Tab Tab Tab Tab Tab")
    # The new game hid 透明标签5, so the closing message goes into a hidden
    # label and is not announced; the points still are.
    expect(step("Space on 观看一遍", "space", 4), matches("主画板：\\d+(、\\d+){3,8}"),
           "the watch is heard with 30 questions")
    step("Tab to 验证答案", "Tab Tab")
    verified = step("Space on 验证答案 (30 questions)", "space", 3)
    expect(verified, hears("正确答案：3"), "the correct answer is spoken with 30 questions")
    expect_braille(verified, shows("正确答案：3"), "the correct answer with 30 questions")

    step("Esc", "Escape", 1)
    try:
        status = game.wait(timeout=5)
    except subprocess.TimeoutExpired:
        game.kill()
        status = None
    check(status == 0, f"the game exits with status 0: {status}")
    game_err.close()
    warnings = [line.strip() for line in open(os.path.join(work, f"game-{tag}.err"), errors="replace")
                if "accessib" in line.lower() and not QT_GAPS.search(line)]
    check(not warnings, f"no Qt accessibility warnings on stderr: {len(warnings)}")
    for line in sorted(set(warnings))[:5]:
        print(f"  {line}")

    keyboard.close()
    orca.terminate()
    try:
        orca.wait(timeout=10)
    except subprocess.TimeoutExpired:
        orca.kill()
    heard = [" / ".join(spoken(log, start, end)) for _, start, end in steps]
    read = [brailled(log, start, end) for _, start, end in steps]
    for index, test, what in expectations:
        check(test(heard[index]), f"{what} ({tag}): {heard[index] or '(nothing)'}")
    for index, test, what in braille_expectations:
        check(test(read[index], heard[index]), f"braille ({tag}): {what}: {' | '.join(read[index]) or '(nothing)'}")
    every_line = [line for lines in read for line in lines]
    check(every_line and all(line.strip() for line in every_line),
          f"braille ({tag}): no blank line is ever written: {every_line.count('')} blank")
    check(not any(SEQUENCE.search(line) for line in every_line),
          f"braille ({tag}): nothing of the question table: {[l for l in every_line if SEQUENCE.search(l)]}")

    print(f"\nWhat Orca said and wrote to braille, step by step ({tag}):")
    for (what, _, _), said, lines in zip(steps, heard, read):
        print(f"- {what}: " + (said or "(nothing)"))
        for line in lines:
            print(f"    braille: {line}")


def main(binary, work):
    # A braille display: brltty's virtual one, an X window, reached through
    # BrlAPI on a port of its own.
    brl = os.path.join(work, "brltty")
    os.makedirs(brl, exist_ok=True)
    display = subprocess.Popen(["brltty", "-n", "-e", "-q", "-b", "xw", "-x", "no", "-s", "no", "--stay-privileged",
                                "-P", os.path.join(brl, "pid"), "-U", brl, "-W", brl,
                                "-A", "auth=none,host=127.0.0.1:37"],
                               stdout=subprocess.DEVNULL, stderr=open(os.path.join(brl, "log"), "w"))
    ready = wait_for(lambda: listening(4101 + 37), 15)
    check(ready, "brltty's braille display listens on 127.0.0.1:37")
    try:
        for table in (None, ZH_TABLE):
            play_round(binary, work, table)
    finally:
        display.terminate()
    print()
    return summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
