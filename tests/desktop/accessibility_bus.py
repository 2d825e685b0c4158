# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

"""What a screen reader gets from the real game over the AT-SPI bus.

Runs under an X server and a private D-Bus session (see accessibility_bus.sh):
starts the game with Qt's accessibility bridge on, reads its tree from the bus
as Orca would, plays a game with real clicks and listens to the events the
game sends meanwhile. Usage: accessibility_bus.py GAME_BINARY
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import game_window  # noqa: E402
from atspi_tree import walk  # noqa: E402
from harness import check, summary  # noqa: E402

R = Atspi.Role
S = Atspi.StateType
SEQUENCE = re.compile(r"^(\d{1,2} ){2,}$")

def pump(seconds):
    """Lets bus events arrive while time passes."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def still_there(nodes, question):
    """The nodes of which question holds; those gone before it is answered
    are left out."""
    found = []
    for n in nodes:
        try:
            if question(n):
                found.append(n)
        except GLib.Error:
            pass
    return found


def showing(node):
    return node.get_state_set().contains(S.SHOWING)


def said(node):
    """What a screen reader reads of a node: a notification's message is the
    one label inside it; anything else says its name."""
    if node.get_role() == R.NOTIFICATION and node.get_child_count() == 1:
        message = node.get_child_at_index(0)
        if message is not None and message.get_role() == R.LABEL:
            return message.get_name()
    return node.get_name()


def find(app, role, name):
    return still_there(walk(app), lambda n: n.get_role() == role and said(n) == name)


def one(app, role, name):
    found = find(app, role, name)
    check(len(found) == 1, f"one {role.value_nick} named {name!r}, found {len(found)}")
    return found[0] if found else None


def targets(node, relation):
    out = []
    for rel in node.get_relation_set():
        if rel.get_relation_type() == relation:
            out += [rel.get_target(i) for i in range(rel.get_n_targets())]
    return out


class Events:
    """Records the events a screen reader would be told of."""

    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:state-changed:showing", "object:state-changed:focused", "focus:",
                     "object:announcement"):
            self.listener.register(kind)

    def _on_event(self, event):
        source = event.source
        try:
            if source.get_process_id() != self.pid:
                return
            if event.type.startswith("object:announcement"):
                self.seen.append((event.type, event.detail1, None, event.any_data, True))
                return
            self.seen.append((event.type, event.detail1, source.get_role(), said(source), showing(source)))
        except GLib.Error:
            pass

    def take(self):
        seen, self.seen = self.seen, []
        return seen


def told(events):
    """The messages a screen reader is told as news: announcements (Qt 6.8
    and later) and notifications that show (before it)."""
    return [name for kind, detail, role, name, _ in events
            if kind.startswith("object:announcement")
            or (kind.startswith("object:state-changed:showing") and detail == 1 and role == R.NOTIFICATION)]


def focus_events(events):
    return [(role, name, is_showing) for kind, detail, role, name, is_showing in events
            if (kind.startswith("focus") or kind.startswith("object:state-changed:focused")) and detail == 1]


def main(binary):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    Atspi.init()
    # Brings the accessibility bus and its registry up before the game looks
    # for them.
    Atspi.get_desktop(0).get_child_count()
    game = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
    try:
        run(game)
    finally:
        game.kill()
        game.wait()
    return summary()


def run(game):
    app = None
    for _ in range(400):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_process_id() == game.pid:
                app = child
        if app is not None and any(n.get_role() == R.PUSH_BUTTON for n in walk(app)):
            break
        pump(0.05)
    check(app is not None, "the game is on the accessibility bus")
    if app is None:
        return
    events = Events(game.pid)
    window_id = game_window.find(game.pid, 10)
    check(window_id is not None, "the game shows its window")
    if window_id is None:
        return
    left, top, _, _ = game_window.geometry(window_id)

    def click(x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(left + x), str(top + y), "click", "1"], check=True)

    # Before Qt 6.8 a status text is a notification, whose showing is news;
    # from it, a label that announces.
    qt = tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])
    news = R.NOTIFICATION if qt < (6, 8) else R.LABEL
    # At start: labels are labels, boxes are named by the label beside them.
    count_label = one(app, R.LABEL, "出题数：")
    hint = one(app, news, "游戏已经开始， 请点击开始观察。")
    check(hint is not None and showing(hint), "the start hint shows")
    for box, label in (("出题数", "出题数："), ("观察模式", "观察模式：")):
        boxes = find(app, R.COMBO_BOX, box)
        check(len(boxes) == (1 if box == "出题数" else 2), f"combo boxes named {box}: {len(boxes)}")
        for b in boxes:
            by = targets(b, Atspi.RelationType.LABELLED_BY)
            check([t.get_name() for t in by] == [label], f"{box} labelled by {label}: {[t.get_name() for t in by]}")
    if count_label is not None:
        check([t.get_role() for t in targets(count_label, Atspi.RelationType.LABEL_FOR)] == [R.COMBO_BOX],
              "出题数： is the label for a combo box")
    filler = [n for n in walk(app) if n.get_role() == R.FILLER]
    check(not filler, f"no filler objects: {[n.get_name() for n in filler]}")
    hidden = [n for n in walk(app) if n.get_role() in (R.LABEL, R.NOTIFICATION) and not showing(n)]
    check(any(said(n).startswith("观察时间到") for n in hidden), "the quiz hint is there but not showing")
    # A notification is named by nothing but the label inside it, which a
    # braille display shows; a label inside with a name like the
    # notification's own would be dropped as a duplicate.
    # The window's announcer is one too where Qt has no announcements.
    notifications = [n for n in walk(app) if n.get_role() == R.NOTIFICATION]
    check(len(notifications) >= 4 if news == R.NOTIFICATION else not notifications,
          f"the four status texts are notifications before Qt 6.8, none from it: {len(notifications)}")
    for n in notifications:
        check(n.get_name() == "" and n.get_child_count() == 1, f"notification {said(n)!r} has one message inside")
        if n.get_child_count() == 1:
            message = n.get_child_at_index(0)
            check(message.get_role() == R.LABEL and not message.get_relation_set(),
                  f"the message of {said(n)!r} is a label of no other control")
    check(not find(app, R.LABEL, "正确答案："), "the answer's label says nothing of its own: the answer says it")
    frame = [n for n in walk(app) if n.get_role() == R.FRAME and n.get_name() == "Quorvel"]
    check(len(frame) == 1, "the window is a frame named Quorvel")
    boards = [n for n in walk(app) if n.get_role() == R.IMAGE and n.get_name().startswith("题目 ")]
    check(len(boards) == 3, f"three question boards: {len(boards)}")
    check(all(b.get_description() == "没有亮点" for b in boards), "no point lit before observation")

    # Observation: the focus never goes where nobody can see.
    events.take()
    click(952 + 92, 208 + 48)  # 开始观察
    board_one = [b for b in boards if b.get_name() == "题目 1"]
    lit = False
    for _ in range(40):
        pump(0.05)
        lit = bool(board_one) and board_one[0].get_description().startswith("亮点：")
        if lit:
            break
    check(lit, "board 1 describes its lit points while it plays")
    for _ in range(200):
        pump(0.1)
        quiz_hint = find(app, news, "观察时间到！ 请点击下面的随机出题。")
        if quiz_hint and showing(quiz_hint[0]) and "观察时间到！ 请点击下面的随机出题。" in told(events.seen):
            break
    seen = events.take()
    check("观察时间到！ 请点击下面的随机出题。" in told(seen), "the end of observation is announced")
    for role, name, is_showing in focus_events(seen):
        check(is_showing and role not in (R.TREE_TABLE, R.TABLE, R.TREE), f"focus went to {role.value_nick} {name!r}")

    # Pick, watch, verify.
    click(960 + 48, 391 + 45)  # 随机出题
    pump(0.3)
    check("系统已经随机挑选了一道题目 请观看一遍后 在下方验证答案" in told(events.seen),
          "the pick message is announced")
    click(1224 + 72, 443 + 28)  # 观看一遍
    pump(3.2)
    click(1176 + 60, 692 + 32)  # 验证答案
    pump(0.5)
    seen = events.take()
    check("播放完毕 请给出你的答案" in told(seen), "the end of the watch is announced")
    answers = [name for name in told(seen) if re.fullmatch("正确答案：[0-9]+", name)]
    check(len(answers) == 1 and 1 <= int(answers[0][5:]) <= 3, f"the answer is announced with its label: {answers}")
    if answers:
        answer = one(app, news, answers[0])
        if answer is not None:
            check(showing(answer), "the answer shows")
    for role, name, is_showing in focus_events(seen):
        check(is_showing and role not in (R.TREE_TABLE, R.TABLE, R.TREE), f"focus went to {role.value_nick} {name!r}")
    for board in boards + find(app, R.IMAGE, "主画板"):
        check(board.get_description().startswith("亮点："), f"{board.get_name()} describes its whole pattern")

    # Nothing of the question table or the scratch edit reaches the bus.
    def texts(node):
        found = [node.get_name(), node.get_description()]
        if "Text" in node.get_interfaces():
            # The text interface's own call: from at-spi2 2.56 on, the
            # object's get_text() hands back that interface instead.
            found.append(Atspi.Text.get_text(node, 0, -1))
        return found

    nodes = list(walk(app))
    for node in still_there(nodes, lambda n: any(SEQUENCE.match(t or "") for t in texts(n))):
        check(False, f"{node.get_role().value_nick} gives a sequence away")
    for node in still_there(nodes, lambda n: n.get_role() in (R.TREE_TABLE, R.TABLE, R.TREE, R.TABLE_CELL)):
        check(not showing(node), f"a {node.get_role().value_nick} shows")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
