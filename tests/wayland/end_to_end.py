#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the desktop edition in a Wayland session of its own: sway on its headless back end
with the pixman renderer, keys from one virtual keyboard (wtype) and screenshots from grim.

First a table of environments (Qt's Wayland plugin there or not, QT_QPA_PLATFORM set or not,
an X server or not) against the platform the game opens on or its one line of error; then a
game played as a player would against what the view shows, to a new high score that leaves no
window urgent, and last the frame Qt draws itself where the compositor asks it to. Screenshots
of every step go to the output folder.

sway refuses to run as root: as root the session runs as the user nobody.

    end_to_end.py KALVERA TILES_PNG QT_PLUGIN_DIR OUTPUT_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The board's tiles and how a view is read from a screenshot: as the Windows edition's run does.
# No byte code beside the sources, where it would be a file without a licence.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "win32"))
import end_to_end as win32  # noqa: E402
from xvfb import start_xvfb  # noqa: E402
from end_to_end import (COLUMNS, GAME_OVER, ROWS, TILE, Failure, block, check,  # noqa: E402
                        lowest_row, piece_cells, read_ppm)

CAPTION = "Kalvera v0.04 by Tolvane"
APP_ID = "io.github.ulmstead.Kalvera"
TOOLS = {"sway": "sway", "swaymsg": "sway", "grim": "grim", "wtype": "wtype", "Xvfb": "xvfb",
         "xdotool": "xdotool", "convert": "imagemagick"}
MISSING = ('kalvera: cannot open the display (Could not find the Qt platform plugin "wayland" '
           'in ""); install the package qt6-wayland')
FALLBACK = 'Could not find the Qt platform plugin "wayland" in ""; install the package qt6-wayland'

# plugin there, QT_QPA_PLATFORM, an X server: where the window opens, or the line on stderr.
ENVIRONMENTS = [
    (True, None, False, "wayland"),
    (True, None, True, "wayland"),
    (True, "wayland", False, "wayland"),
    (True, "xcb", True, "x11"),
    (False, None, False, MISSING),
    (False, "wayland", False, MISSING),
    (False, "wayland", True, MISSING),
    (False, None, True, "x11, " + FALLBACK),
]


class Session:
    def __init__(self, kalvera, tiles, qt_plugins, out):
        self.out = out
        self.work = tempfile.mkdtemp(prefix="kalvera-wayland.")
        os.chmod(self.work, 0o755)
        self.user = []
        if os.geteuid() == 0:
            self.user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
        self.runtime = self.mkdir("run", 0o700)
        self.data = self.mkdir("data", 0o700)
        # The game twice: as installed, and beside a qt.conf that points Qt at a copy of its
        # plugin folder without the Wayland plugins, as on a machine without qt6-wayland.
        self.game = {plugin: self.copy_game(kalvera, folder)
                     for plugin, folder in ((True, "with"), (False, "without"))}
        plugins = os.path.join(self.work, "plugins")
        os.makedirs(os.path.join(plugins, "platforms"))
        for name in os.listdir(qt_plugins):
            if name != "platforms":
                os.symlink(os.path.join(qt_plugins, name), os.path.join(plugins, name))
        for name in os.listdir(os.path.join(qt_plugins, "platforms")):
            if "wayland" not in name:
                os.symlink(os.path.join(qt_plugins, "platforms", name),
                           os.path.join(plugins, "platforms", name))
        with open(os.path.join(self.work, "without", "qt.conf"), "w") as conf:
            conf.write("[Paths]\nPlugins=%s\n" % plugins)
        self.tiles = win32.tile_numbers(tiles)
        self.env = {"PATH": "/usr/bin:/bin", "HOME": self.work, "LANG": "C.UTF-8",
                    "XDG_RUNTIME_DIR": self.runtime, "XDG_DATA_HOME": self.data}
        # A sanitizer build's settings go with it.
        self.env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        self.sway = self.keyboard = self.xvfb = None
        self.games = []
        self.shots = 0

    def mkdir(self, name, mode):
        path = os.path.join(self.work, name)
        os.mkdir(path, mode)
        if self.user:
            os.chown(path, 65534, 65534)
        return path

    def copy_game(self, kalvera, folder):
        os.mkdir(os.path.join(self.work, folder))
        return shutil.copy(kalvera, os.path.join(self.work, folder, "kalvera"))

    def command(self, command, **env):
        """A command of the session: as its user, in its environment alone."""
        return self.user + ["env", "-i"] + ["%s=%s" % kv for kv in dict(self.env, **env).items()] \
            + list(command)

    def spawn(self, command, log, **env):
        with open(os.path.join(self.out, log), "ab") as out:
            return subprocess.Popen(self.command(command, **env), stdout=out, stderr=out)

    def run(self, *command, timeout=20, text=True):
        return subprocess.run(self.command(command), capture_output=True, text=text,
                              timeout=timeout)

    # wait_for(what, predicate, timeout=20): the predicate's first true value, polled.
    wait_for = win32.Session.wait_for

    def start(self):
        config = os.path.join(self.work, "sway.conf")
        with open(config, "w") as out:
            out.write("output HEADLESS-1 resolution 800x600 position 0 0\nxwayland disable\n")
        self.sway = self.spawn(["sway", "-c", config], "sway.log", WLR_BACKENDS="headless",
                               WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")

        def sockets():
            names = os.listdir(self.runtime)
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            wayland = [n for n in names if n.startswith("wayland-") and "." not in n]
            return ipc and wayland and (ipc[0], wayland[0])
        ipc, wayland = self.wait_for("sway's sockets", sockets)
        self.env.update(SWAYSOCK=os.path.join(self.runtime, ipc), WAYLAND_DISPLAY=wayland)
        # One keyboard for the whole run: when a virtual keyboard goes, the seat loses its
        # keyboard and the focused window its activation.
        self.keyboard = self.spawn(["wtype", "-s", "3600000"], "wtype.log")
        self.xvfb, self.display = start_xvfb("800x600", self.user)

    def stop(self):
        for game in self.games:
            if game.poll() is None:
                game.kill()
                game.wait(timeout=10)
        for process in (self.keyboard, self.sway, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.work, ignore_errors=True)

    def launch(self, log, plugin=True, **env):
        game = self.spawn([self.game[plugin]], log, **env)
        self.games.append(game)
        return game

    def close(self, game):
        game.terminate()
        game.wait(timeout=10)

    def tree(self):
        return json.loads(self.run("swaymsg", "-t", "get_tree").stdout)

    def windows(self):
        """The session's windows, by their titles."""
        found = {}

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("name"):
                found[node["name"]] = node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.tree())
        return found

    def urgent(self):
        """Whatever sway marks urgent: windows and the workspaces that hold them."""
        found = []

        def walk(node):
            if node.get("urgent"):
                found.append("%s %r" % (node.get("type"), node.get("name")))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.tree())
        return found

    def key(self, *keys):
        args = []
        for k in keys:
            args += ["-k", k]
        self.run("wtype", *args)

    def type(self, text):
        self.run("wtype", "-d", "40", text)

    def shot(self, name, area=None):
        self.shots += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.shots, name))
        # Written here: the session's user may not reach the output folder.
        with open(path, "wb") as out:
            out.write(self.run("grim", *(["-g", area] if area else []), "-", text=False).stdout)
        return path

    def content(self, node):
        rect, inner = node["rect"], node["window_rect"]
        return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]

    def main_rect(self):
        """Where the game's window is on the screen, frame included if it draws one; or None."""
        node = self.windows().get(CAPTION)
        return node and self.content(node)

    def view(self, name=None):
        """The tile numbers the view shows, column by column (-1: no tile of the sheet)."""
        left, top, width, height = self.main_rect()
        check((width, height) == (220, 320), "the window is %dx%d, not 220x320" % (width, height))
        if name:
            self.shot(name)
        screen = read_ppm(self.grab())
        return [self.tiles.get(block(screen, left + c * TILE, top + r * TILE), -1)
                for c in range(COLUMNS) for r in range(ROWS)]

    def grab(self):
        return self.run("grim", "-t", "ppm", "-", text=False).stdout

    def on_x11(self):
        return self.run("env", "DISPLAY=" + self.display, "xdotool", "search", "--name",
                        CAPTION).stdout.strip()


def environments(s):
    """Each environment against the platform the window opens on, or the game's one line."""
    for n, (plugin, platform, x11, want) in enumerate(ENVIRONMENTS):
        env = {}
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        if x11:
            env["DISPLAY"] = s.display
        log = "environment-%d.log" % n
        game = s.launch(log, plugin, **env)

        def outcome():
            if game.poll() is not None:
                return "exit"
            if CAPTION in s.windows():
                return "wayland"
            if s.on_x11():
                return "x11"
            return None
        got = s.wait_for("the window or an exit", outcome, timeout=30)
        if got != "exit":
            s.close(game)
        with open(os.path.join(s.out, log)) as out:
            lines = out.read().splitlines()
        if got == "exit":
            got = "\n".join(lines)
        elif lines:
            got += ", " + "\n".join(lines)
        check(got == want, "plugin %s, QT_QPA_PLATFORM=%s, %s: got %r, not %r"
              % ("there" if plugin else "missing", platform, "X server" if x11 else "no X server",
                 got, want))
        s.wait_for("the window to go", lambda: CAPTION not in s.windows() and not s.on_x11())


def activations_after(log, title):
    """Activation requests for the main window sent after the window titled `title` was made."""
    text = open(log, errors="replace").read()
    main = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\)"
                     r"(?:(?!get_xdg_surface).)*set_title\(\"%s\"\)" % re.escape(CAPTION),
                     text, re.S)
    check(main, "the main window's surface is not in the protocol log")
    made = text.find('set_title("%s")' % title)
    check(made >= 0, "no window titled %s in the protocol log" % title)
    return re.findall(r"xdg_activation_v1@\d+\.activate\(\"\w+\", %s\)" % main.group(1),
                      text[made:])


def falls(s, view):
    """Whether the piece of this view is two rows or more lower 1.5 s later: level 0 moves it a
    row every 61 ticks."""
    time.sleep(1.5)
    return lowest_row(s.view()) >= lowest_row(view) + 2


# The pause screen: the backdrop, with the caption in row 7 from column 2 on.
PAUSED = [137 + c - 2 if r == 7 and 2 <= c < 9 else 1 for c in range(COLUMNS) for r in range(ROWS)]

# Keys against what the view shows next, each with the screenshot's name.
KEY_STEPS = [
    (None, "start", "the grey wall", lambda s, v: all(t == 0 for t in v)),
    ("space", "new-game", "a new game: a piece of 4 blocks on empty granite",
     lambda s, v: len(piece_cells(v)) == 4 and sum(t >= 144 for t in v) > 100),
    (None, "falling", "the piece falling", falls),
    ("Return", "paused", "the pause screen", lambda s, v: v == PAUSED),
    ("Return", "resumed", "the game again", lambda s, v: len(piece_cells(v)) == 4),
]


def play(s):
    # The protocol log shows when Qt asks the compositor to activate a window.
    game = s.launch("game.log", WAYLAND_DEBUG="1")
    main = s.wait_for("the main window", lambda: s.windows().get(CAPTION))
    check(main.get("shell") == "xdg_shell", "the window is not a native Wayland one: %s"
          % main.get("shell"))
    check(main["type"] == "floating_con", "sway tiles the fixed-size window")
    s.wait_for("the main window focused", lambda: s.windows()[CAPTION].get("focused"))
    for key, name, what, shows in KEY_STEPS:
        if key:
            s.key(key)
        s.wait_for(what, lambda: shows(s, s.view()))
        s.view(name)

    for _ in range(120):
        if "New high score!" in s.windows():
            break
        s.key("space")
        time.sleep(0.1)
    dialog = s.wait_for("the new-high-score dialog", lambda: s.windows().get("New high score!"))
    check(dialog.get("focused"), "the name dialog does not have the focus")
    view = s.view("game-over")
    top_row = [view[c * ROWS] for c in range(COLUMNS)]
    check(any(t in GAME_OVER for t in top_row), "no GAME OVER in the top row: %s" % top_row)

    s.type("Tester")
    s.key("Return")
    viewer = s.wait_for("the high-score table", lambda: s.windows().get("View High Scores"))
    check(viewer.get("focused"), "the high-score table does not have the focus")
    # A late activation request reaches the compositor within a round trip or two.
    time.sleep(1)
    s.shot("high-scores")
    check(not s.urgent(), "urgent after the name was entered: %s" % s.urgent())
    late = activations_after(os.path.join(s.out, "game.log"), "View High Scores")
    check(not late, "the main window asked to be activated after the table opened: %s" % late)

    s.key("Return")
    s.wait_for("the table to close", lambda: "View High Scores" not in s.windows())
    s.wait_for("the main window focused again", lambda: s.windows()[CAPTION].get("focused"))
    time.sleep(0.5)
    s.shot("after-high-scores")
    check(not s.urgent(), "urgent after the table closed: %s" % s.urgent())
    s.close(game)
    s.wait_for("the window to go", lambda: CAPTION not in s.windows())


def colours(image, left, top, width, height):
    """The colours of the pixels of a rectangle of a screenshot."""
    line, _, rgb = image
    return {rgb[((top + y) * line + left + x) * 3:((top + y) * line + left + x) * 3 + 3]
            for x in range(width) for y in range(height)}


def drawn_frame(s):
    """Where the compositor leaves the frame to the window, Qt draws one: the title starts at
    its left edge, with no icon over it."""
    s.run("swaymsg", "for_window [app_id=\"%s\"] border csd" % APP_ID)
    game = s.launch("frame.log")
    # The window maps before it learns that it draws its frame.
    left, top, width, height = s.wait_for(
        "the window in a frame around its 220x320",
        lambda: (rect := s.main_rect()) and rect[2:] != (220, 320) and rect)
    time.sleep(0.5)
    s.shot("own-frame", "%d,%d %dx%d" % (left - 20, top - 20, width + 40, height + 40))
    screen = read_ppm(s.grab())
    # Qt puts the icon 8 pixels from the left and 4 from the top, 22 pixels square.
    check(len(colours(screen, left + 10, top + 8, 15, 15)) == 1,
          "something is drawn where the icon would cover the title")
    # The status panel's caption, under the view.
    check(len(colours(screen, left + 23, top + 335, 180, 10)) > 2,
          "the status panel shows no caption")
    s.close(game)


def main():
    kalvera, tiles, qt_plugins, out = sys.argv[1:5]
    missing = sorted({package for tool, package in TOOLS.items() if not shutil.which(tool)})
    if not os.path.exists(os.path.join(qt_plugins, "platforms", "libqwayland-generic.so")):
        missing.append("qt6-wayland")
    if missing:
        print("skipped: install %s" % " ".join(missing))
        return 77
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    session = Session(kalvera, tiles, qt_plugins, out)
    try:
        session.start()
        for stage in (environments, play, drawn_frame):
            stage(session)
        print("wayland end-to-end: passed; screenshots in", out)
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        session.shot("failure")
        print("wayland end-to-end: FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
