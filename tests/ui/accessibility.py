#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop edition as a screen reader meets it, over the accessibility bus on an X server of
its own: the tree at start, in a game, paused, in the menu, with each dialog up and after the
game's end; the words announced on the way; the focus back on the game after each dialog and
the menu; and a ring around every focused control of the dialogs, at 3:1 or more against what
the control shows unfocused. Screenshots of each focused control go to the output folder.

    dbus-run-session -- accessibility.py KALVERA OUTPUT_DIR
"""
import os
import subprocess
import sys
import tempfile
import time

# No byte code beside the sources, where it would be a file without a licence.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb import start_xvfb  # noqa: E402

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command):
    return subprocess.run(command, capture_output=True, timeout=30)


def pump(seconds=0.0):
    """Delivers the bus's events for `seconds` at least."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, find, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("no " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def value(node):
    try:
        v = node.queryValue()
    except NotImplementedError:
        return None
    return (v.currentValue, v.minimumValue, v.maximumValue)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


class Game:
    def __init__(self, kalvera, env):
        self.process = subprocess.Popen([kalvera], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.said = []
        self.listener = self.heard
        self.focus = []
        pyatspi.Registry.registerEventListener(self.listener, "object:state-changed:showing",
                                               "object:state-changed:focused")
        self.app = wait_for("application on the bus", self.find_app)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                return app
        return None

    def heard(self, event):
        if event.detail1 == 1 and event.type.endswith("focused"):
            self.focus.append((role(event.source), event.source.name))
        elif event.detail1 == 1 and role(event.source) == "notification":
            self.said.append(event.source.name)

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def window(self, title):
        return wait_for("window " + title, lambda: next(
            (w for w in self.windows() if w is not None and w.name == title and
             w.getState().contains(pyatspi.STATE_SHOWING)), None))

    def view(self):
        main = self.window("Kalvera v0.04 by Tolvane")
        return next(n for n in walk(main) if role(n) == "image")

    def key(self, *keys):
        run("xdotool", "key", "--delay", "30", *keys)
        pump(0.15)

    def expect_said(self, words):
        wait_for("announcement " + repr(words), lambda: self.said and self.said[-1] == words, 5)

    def expect_view(self, description):
        view = self.view()
        wait_for("view described " + repr(description),
                 lambda: view.description == description, 5)
        check(view.name == "Play field", "view named %r" % view.name)

    def expect_focus_on_game(self, after):
        view = self.view()
        wait_for("focus on the game after " + after, lambda: focused(view), 5)


# The controls every dialog holds, in tab order: role, name and, for a spin button, the value
# and its range.
SettingsControls = [
    ("push button", "Ok", None),
    ("radio button", "Traditional", None),
    ("radio button", "Rectangles", None),
    ("check box", "Growth", None),
    ("spin button", "Every \u2026 levels", (10.0, 5.0, 50.0)),
    ("check box", "Next level", None),
    ("spin button", "Every \u2026 pieces", (100.0, 5.0, 1000.0)),
    ("radio button", "\"Status: Lines: Width:\"", None),
    ("radio button", "\"[score,level,lines,width,pieces]\"", None),
]
NameControls = [
    ("text", "You set a new high score, enter your name:", None),
    ("push button", "Ok", None),
    ("push button", "Cancel", None),
]


def controls(window):
    return [(role(n), n.name, value(n)) for n in walk(window)
            if role(n) in ("push button", "radio button", "check box", "spin button", "text")]


class Screen:
    def __init__(self, shots):
        self.shots = shots

    def grab(self, name):
        path = os.path.join(self.shots, name + ".png")
        run("import", "-window", "root", path)
        raw = run("convert", path, "-depth", "8", "rgb:-").stdout
        size = run("identify", "-format", "%w %h", path).stdout.split()
        return int(size[0]), raw

    @staticmethod
    def luminance(pixel):
        def channel(c):
            c /= 255.0
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b = (channel(c) for c in pixel)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b

    @staticmethod
    def row_colour(width, picture, left, right, y):
        """The commonest colour from `left` to `right` on line `y`."""
        colours = [tuple(picture[(y * width + x) * 3:(y * width + x) * 3 + 3])
                   for x in range(left, right)]
        return max(set(colours), key=colours.count)

    def contrast(self, a, b):
        high, low = sorted((self.luminance(a), self.luminance(b)), reverse=True)
        return (high + 0.05) / (low + 0.05)

    def focus_change(self, width, before, after, box, ignore):
        """The changed pixels around `box`, leaving out those about `ignore` (the control focused
        in `before`), and the largest contrast between a pixel's two colours."""
        x0, y0, w, h = box
        ix, iy, iw, ih = ignore
        changed, best = 0, 1.0
        for y in range(max(0, y0 - 4), y0 + h + 4):
            for x in range(max(0, x0 - 4), min(width, x0 + w + 4)):
                if ix - 3 <= x < ix + iw + 3 and iy - 3 <= y < iy + ih + 3:
                    continue
                i = (y * width + x) * 3
                a, b = before[i:i + 3], after[i:i + 3]
                if a != b:
                    changed += 1
                    la, lb = self.luminance(a), self.luminance(b)
                    best = max(best, (max(la, lb) + 0.05) / (min(la, lb) + 0.05))
        return changed, best


def check_focus_ring(game, screen, window, names, shot):
    """Tabs through the dialog: each control, once focused, is ringed at 3:1 or more."""
    nodes = [n for n in walk(window)
             if role(n) in ("push button", "radio button", "check box", "spin button", "text")]
    extents = {}
    for n in nodes:
        e = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents[n.name] = (e.x, e.y, e.width, e.height)
    seen = {}
    for _ in range(len(names) + 3):
        current = next((n for n in nodes if focused(n)), None)
        check(current is not None, "%s: no control focused" % shot)
        if current.name not in seen:
            seen[current.name] = screen.grab("%s-%d" % (shot, len(seen)))
        game.key("Tab")
        if len(seen) == len(names):
            break
    check(sorted(seen) == sorted(names), "%s: focus reached %s" % (shot, sorted(seen)))
    for name in names:
        # The same control unfocused: the picture with the next control focused.
        other = names[(names.index(name) + 1) % len(names)]
        width, focused_shot = seen[name]
        _, unfocused_shot = seen[other]
        changed, contrast = screen.focus_change(width, unfocused_shot, focused_shot,
                                                extents[name], extents[other])
        x, y, w, h = extents[name]
        check(changed >= w + h, "%s: %s shows too little focus (%d pixels change)"
              % (shot, name, changed))
        check(contrast >= 3.0, "%s: %s focused at %.2f:1" % (shot, name, contrast))


def main():
    kalvera, shots = sys.argv[1:3]
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="kalvera-accessibility.") as scratch:
        xvfb, os.environ["DISPLAY"] = start_xvfb("1024x768")
        env = dict(os.environ, HOME=scratch, XDG_DATA_HOME=os.path.join(scratch, "data"),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = None
        try:
            game = Game(kalvera, env)
            screen = Screen(shots)
            game.expect_view("No game yet. Space starts a new game, Esc opens the menu.")
            game.expect_focus_on_game("start")

            game.key("space")
            game.expect_said("New game started.")
            game.expect_view("Game in play. Score 0, lines 0, width 11.")
            main = game.window("Kalvera v0.04 by Tolvane")
            status = [n.name for n in walk(main) if role(n) == "status bar"]
            check(status == ["Score:0 Lines:0 Width:11"], "the status bar reads %s" % status)
            game.key("Return")
            game.expect_said("Game paused.")
            game.expect_view("Game paused. Score 0, lines 0, width 11. Enter resumes.")
            game.key("Return")
            game.expect_said("Game resumed.")

            # The menu opens on its first item, and closing it gives the game the focus back.
            game.key("Escape")
            # A popup is in no window's tree: a screen reader follows the focus into it.
            wait_for("the menu's first item focused", lambda: game.focus and
                     game.focus[-1] == ("menu item", "New game [F2/Space]"), 5)
            # Its first item highlighted at 3:1 or more against the rows below it (the third
            # item's), each row by its commonest colour, the text's aside: the menu opens at the
            # view's top-left corner.
            e = game.view().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            pump(0.3)  # its first paint, which may come after the focus
            width, picture = screen.grab("menu")
            first, third = (screen.row_colour(width, picture, e.x + 4, e.x + 170, e.y + y)
                            for y in (10, 52))
            check(screen.contrast(first, third) >= 3,
                  "the menu's first item %s beside %s, at %d,%d" % (first, third, e.x, e.y))
            game.key("Escape")
            game.expect_focus_on_game("the menu")

            game.key("F3")
            settings = game.window("Settings")
            check(controls(settings) == SettingsControls, "settings: %s" % controls(settings))
            # Tab stops at the checked item of each radio group.
            stops = [c[1] for c in SettingsControls if c[1] not in (
                "Rectangles", "\"[score,level,lines,width,pieces]\"")]
            check_focus_ring(game, screen, settings, stops, "settings")
            game.key("Tab", "Tab", "Tab")  # from Ok on to the first spin edit
            check(next(n for n in walk(settings) if focused(n)).name == "Every \u2026 levels",
                  "the tabs did not reach the spin edit")
            game.key("Up")
            check(value(next(n for n in walk(settings) if role(n) == "spin button")) ==
                  (11.0, 5.0, 50.0), "the spin edit's value after Up")
            game.key("Down")
            game.key("shift+Tab", "shift+Tab", "shift+Tab", "Return")
            game.expect_focus_on_game("the settings")

            # To the end: Ctrl drops until the name dialog comes.
            for _ in range(80):
                if any(w is not None and w.name == "New high score!" and
                       w.getState().contains(pyatspi.STATE_SHOWING) for w in game.windows()):
                    break
                game.key("Control_L")
            named = game.window("New high score!")
            check(any(s.startswith("Game over. Final score ") for s in game.said),
                  "no end heard: %s" % game.said)
            check(controls(named) == NameControls, "name dialog: %s" % controls(named))
            check_focus_ring(game, screen, named, [c[1] for c in NameControls], "name")
            run("xdotool", "type", "--delay", "30", "Ann")
            game.key("Return")
            game.expect_said("New high score, place 1 in the table.")
            table = game.window("View High Scores")
            rows = [n for n in walk(table) if role(n) in ("table cell", "list item")]
            check([n.name for n in walk(table) if role(n) == "tree"] == ["High scores"],
                  "the table unnamed")
            ann = [n for n in rows if n.name == "Ann"]
            check(ann and ann[0].getState().contains(pyatspi.STATE_SELECTED),
                  "the new row not selected")
            check(controls(table)[-1] == ("push button", "Ok", None), "viewer: %s"
                  % controls(table))
            screen.grab("viewer")
            game.key("Return")
            game.expect_focus_on_game("the viewer")
            score = [s for s in game.said if s.startswith("Game over.")][-1]
            game.expect_view(score + " Space starts a new game.")
        finally:
            if game:
                game.process.kill()
                game.process.wait()
            xvfb.kill()
            xvfb.wait()
    print("accessibility: passed; heard %s" % game.said)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("accessibility: FAILED: %s" % failure)
        sys.exit(1)
