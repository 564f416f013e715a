#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the desktop edition on GNOME's mutter or KDE's KWin, in a Wayland session or an X11
one, the desktop running nested in an Xvfb of its own: keys and clicks typed into the
desktop's window with xdotool, screenshots taken from the X server.

The window's platform (the player's own QT_QPA_PLATFORM winning), a game, the settings over it
after F3, minimised never alone, a click on the game's view and Enter closing them; then a game
to its end, the name dialog and the table, each centred over the game; and no maximise or
resize in the frames the desktop draws.

    desktops.py mutter|kwin wayland|x11 KALVERA TILES_PNG OUTPUT_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "win32"))
import end_to_end as win32  # noqa: E402
from xvfb import start_xvfb  # noqa: E402
from end_to_end import (COLUMNS, ROWS, TILE, Failure, block, check, piece_cells,  # noqa: E402
                        read_ppm)

CAPTION = "Kalvera v0.04 by Tolvane"
DIALOGS = ("Settings", "New high score!", "View High Scores")
SCREEN = (800, 600)
# How far a dialog's client area may sit from the middle of the game's: the frames' title
# bars differ in height.
CENTRED = 16
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xprop": "x11-utils", "xwininfo": "x11-utils",
         "convert": "imagemagick", "dbus-run-session": "dbus-daemon", "dbus-send": "dbus-bin"}
DESKTOPS = {("mutter", "wayland"): ["mutter", "Xwayland"], ("mutter", "x11"): ["mutter"],
            ("kwin", "wayland"): ["kwin_wayland", "Xwayland"], ("kwin", "x11"): ["kwin_x11"]}
PACKAGES = {"mutter": "mutter", "Xwayland": "xwayland", "kwin_wayland": "kwin-wayland",
            "kwin_x11": "kwin-x11"}

# Lists every window KWin manages, one line each, to its log.
KWIN_WINDOWS = """
workspace.clientList().forEach(function (c) {
  var b = c.bufferGeometry;
  say(JSON.stringify({caption: c.caption, client: [b.x, b.y, b.width, b.height],
    active: c.active, minimized: c.minimized, maximizable: c.maximizable,
    minimizable: c.minimizable, resizeable: c.resizeable}));
});
"""


class Desktop:
    def __init__(self, desktop, session, kalvera, tiles, out):
        self.desktop, self.session, self.kalvera, self.out = desktop, session, kalvera, out
        self.work = tempfile.mkdtemp(prefix="kalvera-%s-%s." % (desktop, session))
        self.runtime = os.path.join(self.work, "run")
        os.mkdir(self.runtime, 0o700)
        self.tiles = win32.tile_numbers(tiles)
        self.processes = []
        self.games = []
        self.shots = 0
        self.scripts = 0
        self.env = {"PATH": "/usr/bin:/bin", "HOME": self.work, "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": self.runtime,
                    "XDG_DATA_HOME": os.path.join(self.work, "data")}
        self.env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        # Where the game's X11 windows are: the desktop's own X server, or its XWayland.
        self.x11 = None
        self.helper = os.path.join(self.work, "helper.pid")

    wait_for = win32.Session.wait_for

    def spawn(self, command, log, env):
        with open(os.path.join(self.out, log), "ab") as out:
            process = subprocess.Popen(command, stdout=out, stderr=out, env=env,
                                       start_new_session=True)
        self.processes.append(process)
        return process

    def run(self, *command, display=None, timeout=20):
        env = dict(self.env, DISPLAY=display or self.outer)
        return subprocess.run(command, capture_output=True, env=env, timeout=timeout)

    def start(self):
        xvfb, self.outer = start_xvfb("%dx%d" % SCREEN, start_new_session=True)
        self.processes.append(xvfb)
        env = dict(self.env, DISPLAY=self.outer)
        # A Wayland desktop's environment as its programs see it, from a program it starts;
        # kwin_wayland starts it in a session of its own, so it leaves its number for stop().
        shown = os.path.join(self.work, "env")
        helper = os.path.join(self.work, "helper")
        with open(helper, "w") as out:
            out.write("#!/bin/sh\necho $$ > %s.pid\nenv > %s.part && mv %s.part %s\n"
                      "exec sleep 600\n" % (helper, shown, shown, shown))
        os.chmod(helper, 0o755)
        if self.desktop == "mutter":
            command = ["mutter", "--wayland", "--nested", "--", helper] \
                if self.session == "wayland" else ["mutter", "--x11"]
            # Nested, mutter takes the size of its one output from here.
            env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = "%dx%d" % SCREEN
        elif self.session == "wayland":
            # KWin's binary carries a file capability that a container refuses to honour; a
            # copy has none.
            kwin = shutil.copy(shutil.which("kwin_wayland"),
                               os.path.join(self.work, "kwin_wayland"))
            command = [kwin, "--x11-display", self.outer, "--width", str(SCREEN[0]), "--height",
                       str(SCREEN[1]), "--socket", "wayland-kalvera", "--xwayland", helper]
        else:
            command = ["kwin_x11", "--replace"]
            # Composited through llvmpipe on Xvfb, the frames come out black.
            env["KWIN_COMPOSE"] = "N"
        # KWin's script output goes to its log.
        env["QT_LOGGING_RULES"] = "kwin_scripting=true"
        self.spawn(["dbus-run-session", "--"] + command, "desktop.log", env)
        self.helper = helper + ".pid"
        self.x11 = self.outer
        if self.session == "wayland":
            self.wait_for("the desktop's programs", lambda: os.path.exists(shown), 30)
            with open(shown) as lines:
                given = dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
            for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XAUTHORITY"):
                if given.get(name):
                    self.env[name] = given[name]
            self.x11 = given["DISPLAY"]
        self.wait_for("the desktop's window manager", self.managed, 30)

    def managed(self):
        """Whether a window manager runs on the X server the game's windows go to."""
        got = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", display=self.x11)
        return got.returncode == 0 and b"window id" in got.stdout

    def stop(self):
        for process in reversed(self.games + self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, 15)
                    process.wait(timeout=10)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    os.killpg(process.pid, 9)
        try:
            with open(self.helper) as pid:
                os.kill(int(pid.read()), 15)
        except (OSError, ValueError):
            pass  # never started, or gone with the desktop
        shutil.rmtree(self.work, ignore_errors=True)

    def launch(self, log, **env):
        env = dict(self.env, DISPLAY=self.x11, **env)
        game = subprocess.Popen([self.kalvera], stdout=open(os.path.join(self.out, log), "ab"),
                                stderr=subprocess.STDOUT, env=env, start_new_session=True)
        self.games.append(game)
        return game

    def close(self, game):
        game.terminate()
        game.wait(timeout=10)

    # What the desktop shows.

    def x11_windows(self):
        """The game's windows on the X server, by title: client area, allowed actions."""
        found = {}
        for title in (CAPTION,) + DIALOGS:
            ids = self.run("xdotool", "search", "--name", "^%s$" % title,
                           display=self.x11).stdout.split()
            for wid in ids:
                info = self.run("xwininfo", "-id", wid, display=self.x11).stdout.decode()
                values = dict(line.strip().split(": ", 1) for line in info.splitlines()
                              if ": " in line)
                rect = [int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                 "Width", "Height")]
                state = self.prop(wid, "_NET_WM_STATE")
                if values.get("Map State") != "IsViewable" and "HIDDEN" not in state:
                    continue  # withdrawn: a dialog closed, or Qt's own helper windows
                actions = self.prop(wid, "_NET_WM_ALLOWED_ACTIONS")
                found[title] = {"client": rect, "maximizable": "MAXIMIZE" in actions,
                                "minimizable": "MINIMIZE" in actions,
                                "resizeable": "ACTION_RESIZE" in actions,
                                "minimized": "HIDDEN" in state,
                                "active": "FOCUSED" in state}
        return found

    def prop(self, wid, name):
        return self.run("xprop", "-id", wid, name, display=self.x11).stdout.decode()

    def kwin(self, body):
        """What a script run in KWin says, line by line: its print goes to KWin's log."""
        self.scripts += 1
        tag = "kalvera-%d" % self.scripts
        path = os.path.join(self.work, tag + ".js")
        with open(path, "w") as out:
            out.write('function say(text) { print("%s " + text); }\n%s\nsay("end");\n'
                      % (tag, body))
        send = ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin"]
        self.run(*send, "/Scripting", "org.kde.kwin.Scripting.loadScript", "string:" + path,
                 "string:" + tag)
        self.run(*send, "/Scripting", "org.kde.kwin.Scripting.start")
        marker = "js: %s " % tag

        def said():
            with open(os.path.join(self.out, "desktop.log"), errors="replace") as log:
                lines = [line.split(marker, 1)[1].rstrip("\n") for line in log if marker in line]
            return "end" in lines and (lines[:lines.index("end")],)
        lines = self.wait_for("KWin's script", said, 10)[0]
        self.run(*send, "/Scripting", "org.kde.kwin.Scripting.unloadScript", "string:" + tag)
        return lines

    def kwin_windows(self):
        """The windows KWin manages, by title."""
        found = [json.loads(line) for line in self.kwin(KWIN_WINDOWS)]
        return {w["caption"]: w for w in found if w["caption"] in (CAPTION,) + DIALOGS}

    def minimise(self, title):
        if self.native():
            self.kwin("workspace.clientList().forEach(function (c) {"
                      " if (c.caption == %s) c.minimized = true; });" % json.dumps(title))
        else:
            self.run("xdotool", "search", "--name", "^%s$" % title, "windowminimize",
                     display=self.x11)

    def restore(self, title):
        if self.native():
            self.kwin("workspace.clientList().forEach(function (c) {"
                      " if (c.caption == %s) workspace.activeClient = c; });" % json.dumps(title))
        else:
            self.run("xdotool", "search", "--name", "^%s$" % title, "windowactivate",
                     display=self.x11)

    def native(self):
        return self.desktop == "kwin" and self.session == "wayland"

    def windows(self):
        return self.kwin_windows() if self.native() else self.x11_windows()

    def grab(self):
        return read_ppm(self.run("convert", "x:root", "-depth", "8", "ppm:-").stdout)

    def shot(self, name):
        self.shots += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.shots, name))
        self.run("convert", "x:root", path)
        return path

    def view(self, main):
        left, top, width, height = main["client"]
        check((width, height) == (220, 320), "the window is %dx%d, not 220x320" % (width, height))
        screen = self.grab()
        return [self.tiles.get(block(screen, left + c * TILE, top + r * TILE), -1)
                for c in range(COLUMNS) for r in range(ROWS)]

    def key(self, *keys):
        self.run("xdotool", *sum((["key", k] for k in keys), []))

    def type(self, text):
        self.run("xdotool", "type", "--delay", "60", text)

    def click(self, x, y):
        # A move first: a compositor takes a click where it last saw the pointer.
        self.run("xdotool", "mousemove", str(x - 3), str(y - 3))
        time.sleep(0.2)
        self.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.2", "click", "1")
        # Out of the way: a desktop draws the pointer into the picture.
        self.run("xdotool", "mousemove", str(SCREEN[0] - 5), str(SCREEN[1] - 5))


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def shown(d, title):
    """The windows, once the dialog `title` is open over the game."""
    windows = d.windows()
    return title in windows and CAPTION in windows and windows


def check_centred(d, title, windows):
    main, dialog = windows[CAPTION]["client"], windows[title]["client"]
    (mx, my), (dx, dy) = centre(main), centre(dialog)
    check(abs(mx - dx) <= CENTRED and abs(my - dy) <= CENTRED,
          "%s at %s is not centred over the game at %s" % (title, dialog, main))
    check(not windows[title]["maximizable"], "%s can be maximised" % title)


def platform(d):
    """Where the game's window opens by itself, and where the player's own choice puts it."""
    if d.session != "wayland":
        return
    # mutter leaves the frame to the window: the game goes to XWayland. KWin draws it.
    want = "x11" if d.desktop == "mutter" else "wayland"
    for log, env, expected in (("platform-own.log", {"QT_QPA_PLATFORM": "wayland"}, "wayland"),
                               ("platform.log", {}, want)):
        game = d.launch(log, WAYLAND_DEBUG="1", **env)

        def opened():
            if CAPTION in d.x11_windows():
                return "x11"
            with open(os.path.join(d.out, log), errors="replace") as text:
                if 'set_title("%s")' % CAPTION in text.read():
                    return "wayland"
            return game.poll() is not None and "exit"
        got = d.wait_for("the game's window", opened, 30)
        check(got == expected, "with %s the window opened on %s, not %s" % (env, got, expected))
        d.close(game)


def play(d):
    game = d.launch("game.log")
    main = d.wait_for("the main window", lambda: d.windows().get(CAPTION), 30)["client"]
    check(tuple(main[2:]) == (220, 320), "the window is %s" % main)
    left, top = main[0], main[1]
    # On the view's bottom row: below every dialog centred over the game.
    view_point = (left + 110, top + 290)
    frame = d.windows()[CAPTION]
    check(not frame["maximizable"] and not frame["resizeable"],
          "the game's frame can be maximised or resized: %s" % frame)
    d.click(*view_point)
    d.wait_for("the grey wall", lambda: all(t == 0 for t in d.view(d.windows()[CAPTION])))
    d.shot("start")
    d.key("space")
    d.wait_for("a new game", lambda: (lambda v: len(piece_cells(v)) == 4 and sum(
        t >= 144 for t in v) > 100)(d.view(d.windows()[CAPTION])))
    d.shot("new-game")

    d.key("F3")
    windows = d.wait_for("the settings", lambda: shown(d, "Settings"))
    time.sleep(0.5)
    d.shot("settings")
    check_centred(d, "Settings", windows)
    # Minimised, the settings go with the game (KWin on X11) or come straight back (KWin
    # under Wayland, mutter refuses): never alone, leaving the game blocked.
    d.minimise("Settings")
    time.sleep(1)
    d.shot("settings-minimised")
    windows = d.windows()
    check(not windows["Settings"]["minimized"] or windows[CAPTION]["minimized"],
          "the settings were minimised alone: %s" % windows)
    if windows[CAPTION]["minimized"]:
        d.restore(CAPTION)
        d.wait_for("the game back", lambda: not d.windows()[CAPTION]["minimized"])
    d.click(*view_point)
    time.sleep(1)
    d.shot("settings-after-click")
    d.key("Return")
    d.wait_for("Enter to close the settings after a click on the game",
               lambda: "Settings" not in d.windows(), 10)
    d.shot("settings-closed")

    def game_over():
        if w := shown(d, "New high score!"):
            return w
        d.key("space")
        return None
    windows = d.wait_for("the name dialog", game_over, 60)
    time.sleep(0.5)
    d.shot("name")
    check_centred(d, "New high score!", windows)
    d.click(*view_point)
    time.sleep(0.5)
    d.type("Tester")
    d.key("Return")
    windows = d.wait_for("the high-score table", lambda: shown(d, "View High Scores"))
    time.sleep(0.5)
    d.shot("high-scores")
    check_centred(d, "View High Scores", windows)
    d.key("Return")
    d.wait_for("the table to close", lambda: "View High Scores" not in d.windows(), 10)
    with open(os.path.join(d.work, "data", "Ulmstead", "Kalvera", "highscores.sqlite"), "rb") as db:
        check(b"Tester" in db.read(), "the name typed did not reach the table")
    d.close(game)


def main():
    desktop, session, kalvera, tiles, out = sys.argv[1:6]
    tools = dict(TOOLS, **{t: PACKAGES[t] for t in DESKTOPS[desktop, session]})
    missing = sorted({package for tool, package in tools.items() if not shutil.which(tool)})
    if missing:
        print("skipped: install %s" % " ".join(missing))
        return 77
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    d = Desktop(desktop, session, kalvera, tiles, out)
    try:
        d.start()
        for stage in (platform, play):
            stage(d)
        print("%s on %s: passed; screenshots in %s" % (desktop, session, out))
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        d.shot("failure")
        print("%s on %s: FAILED: %s" % (desktop, session, failure), file=sys.stderr)
        return 1
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main())
