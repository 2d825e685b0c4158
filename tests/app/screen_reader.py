# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""What a blind player hears: the real screen reader (Orca) with the real game.

Started by screen_reader.sh inside a private D-Bus session, under an X server.
Starts openbox and Orca, whose debug log holds every "SPEECH OUTPUT" line,
then the game, and plays a keyboard round with xdotool. Each step collects
what Orca said while it ran; the whole transcript is printed, and the checks
name what a player must hear at each step.

Usage: screen_reader.py GAME_BINARY WORK_DIR
"""

import os
import re
import subprocess
import sys
import time
from datetime import datetime

failures = []
passed = 0


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)


SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(\{|\[|None)")


def spoken(log, start, end):
    """What Orca said between two times of day (seconds since midnight)."""
    said = []
    with open(log, errors="replace") as f:
        for line in f:
            m = SPEECH.match(line)
            if m:
                t = int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3])
                if start <= t < end:
                    said.append(m[4].strip())
    return said


def now():
    t = datetime.now()
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def main(binary, work):
    log = os.path.join(work, "orca.log")
    env = dict(os.environ)
    manager = subprocess.Popen(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)
    wait_for(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                   capture_output=True, text=True).stdout, 10)
    orca = subprocess.Popen(["orca", "--replace", "--user-prefs", os.path.join(work, "prefs"), "--debug-file", log],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(lambda: os.path.exists(log) and spoken(log, 0, 86400), 30):
        print("FAIL: Orca said nothing")
        return 1

    game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game_err = open(os.path.join(work, "game.err"), "w")
    opened = now()
    game = subprocess.Popen([binary], env=game_env, stderr=game_err)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid), "--name", "^Quorvel$"],
                   capture_output=True, timeout=20)
    time.sleep(3)
    # Orca writes its log through a buffer: what each step heard is read once
    # Orca has ended, from the times the step began and ended.
    steps = [("the window opens", opened, now())]
    expectations = []

    def step(what, keys, seconds=1.5):
        start = now()
        for key in keys.split():
            subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(0.15)
        time.sleep(seconds)
        steps.append((what, start, now()))
        return len(steps) - 1

    def expect(index, test, what):
        expectations.append((index, test, what))

    def hears(*parts):
        return lambda said: all(part in said for part in parts)

    def matches(pattern):
        return lambda said: re.search(pattern, said) is not None

    expect(0, hears("出题数", "3"), "the window opens on 出题数 with its value 3")
    expect(0, hears("游戏已经开始"), "the start hint is spoken when the window opens")
    expect(step("Down in 出题数", "Down"), lambda said: "4" in said and "collapsed" not in said,
           "Down in 出题数 says the new value, 4, and nothing else")
    expect(step("Up in 出题数", "Up"), lambda said: "3" in said and "collapsed" not in said,
           "Up in 出题数 says the new value, 3")
    expect(step("Where am I (KP_Enter) in 出题数", "KP_Enter", 2), hears("出题数", "3"),
           "where-am-I in 出题数 says its name and its value")
    # A review of the window before the game reads what shows and nothing
    # hidden; what appears later must be found by the review after it.
    expect(step("Flat review of the window", "KP_Add KP_Add", 4),
           lambda said: "游戏已经开始" in said and "正确答案" not in said and "随机出题" not in said,
           "flat review at the start reads the shown controls only")
    expect(step("Tab", "Tab"), hears("开始游戏"), "Tab from 出题数 reaches 开始游戏")
    expect(step("Space on 开始游戏", "space"), hears("游戏已经开始"), "开始游戏 is confirmed by the hint")
    expect(step("Tab", "Tab"), hears("开始观察"), "Tab after 开始游戏 goes on to 开始观察")
    observed = step("Space on 开始观察: the observation plays", "space", 13)
    for q in (1, 2, 3):
        expect(observed, matches(f"题目 {q}：\\d+(、\\d+){{3,8}}"), f"question {q} is heard once it has played")
    expect(observed, hears("观察时间到"), "the end of the observation is announced")
    expect(step("Tab", "Tab"), hears("观察模式", "1", "开始观察时的模式"), "Tab after 开始观察 goes on to 组合框2")
    step("Tab", "Tab")
    expect(step("Tab", "Tab"), hears("随机出题"), "then to 随机出题")
    expect(step("Space on 随机出题", "space"), hears("系统已经随机挑选了一道题目"), "the pick is announced")
    expect(step("Tab", "Tab"), hears("观察模式", "观看一遍时的模式"), "组合框3 is told apart from 组合框2")
    expect(step("Tab", "Tab"), hears("观看一遍"), "then 观看一遍")
    watched = step("Space on 观看一遍: the watch plays", "space", 4)
    expect(watched, matches("主画板：\\d+(、\\d+){3,8}"), "the watch is heard once it has played")
    expect(watched, hears("播放完毕"), "the end of the watch is announced")
    expect(step("Tab", "Tab"), lambda said: "您的答案" in said and "1 selected" in said and said.count("selected") == 1,
           "Tab after 观看一遍 goes on to the answer box, its number said selected, once")
    expect(step("Tab", "Tab"), lambda said: "验证答案" in said and "selected" not in said,
           "then 验证答案, without a word of the answer box's selection")
    expect(step("Space on 验证答案 (3 questions)", "space", 2), matches("正确答案：[123]\\b"),
           "the correct answer is spoken with 3 questions")
    # Flat review (the second KP_Add of a double press reads the whole window)
    # finds what appeared during the round, the answer with its label, and
    # reads each drop-down list's value.
    review = step("Flat review of the window", "KP_Add KP_Add", 4)
    expect(review, lambda said: re.search("正确答案：\\s*[123]\\b", said) and said.count("正确答案") == 1,
           "flat review reads the correct answer with its label, once")
    expect(review, matches("出题数：\\s*3\\b"), "flat review reads the value of 出题数")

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
    expect(step("Space on 验证答案 (30 questions)", "space", 3), hears("正确答案：3"),
           "the correct answer is spoken with 30 questions")

    step("Esc", "Escape", 1)
    try:
        status = game.wait(timeout=5)
    except subprocess.TimeoutExpired:
        game.kill()
        status = None
    check(status == 0, f"the game exits with status 0: {status}")
    game_err.close()
    warnings = [line.strip() for line in open(os.path.join(work, "game.err"), errors="replace")
                if "accessib" in line.lower()]
    check(not warnings, f"no Qt accessibility warnings on stderr: {len(warnings)}")
    for line in sorted(set(warnings))[:5]:
        print(f"  {line}")

    orca.terminate()
    try:
        orca.wait(timeout=10)
    except subprocess.TimeoutExpired:
        orca.kill()
    manager.terminate()
    heard = [" / ".join(spoken(log, start, end)) for _, start, end in steps]
    for index, test, what in expectations:
        check(test(heard[index]), f"{what}: {heard[index] or '(nothing)'}")

    print("\nWhat Orca said, step by step:")
    for (what, _, _), said in zip(steps, heard):
        print(f"- {what}: " + (said or "(nothing)"))
    print(f"\n{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
