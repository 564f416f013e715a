#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Kalvera.exe under Wine on an X server of its own, the way a player would, and checks
what the window shows against the tile sheet: start-up, a new game, falling while active and
not while another window is, the pause screen, the settings dialog, a game to a new high score,
its registry value, and the table loaded again by a second start; then two copies of the game
open at once, each storing a high score, and neither losing the other's; then a round by game
pad only, with XInput answered by a test double in the prefix's system folder. Screenshots of
every step go to the output folder.

    end_to_end.py BUILD_DIR TILES_PNG OUTPUT_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

# No byte code beside the sources, where it would be a file without a licence.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb import start_xvfb  # noqa: E402

CAPTION = "Kalvera v0.04 by Tolvane"
TILE, COLUMNS, ROWS = 20, 11, 15
WINE = os.environ.get("KALVERA_WINE64", "/usr/lib/wine/wine64")
WINESERVER = "/usr/lib/wine/wineserver"
PIECE = range(34, 41)  # the falling piece's bright blocks
GAME_OVER = range(105, 112)
REGISTRY_KEY = r"HKCU\Software\Ulmstead\Kalvera\HighScore"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_ppm(data):
    """(width, height, rgb bytes) of a binary PPM."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    check(fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM")
    return int(fields[1]), int(fields[2]), data[at + 1:]


def pixel(image, x, y):
    width, _, rgb = image
    i = (y * width + x) * 3
    return tuple(rgb[i:i + 3])


def contrast(a, b):
    def luminance(colour):
        c = [v / 255 for v in colour]
        c = [v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def block(image, left, top):
    """The 20 x 20 block of pixels at (left, top) as bytes."""
    width, _, rgb = image
    return b"".join(rgb[((top + y) * width + left) * 3:((top + y) * width + left + TILE) * 3]
                    for y in range(TILE))


def tile_numbers(tiles_png):
    """Each tile of the sheet's pixels against its number; the first of equal tiles wins."""
    sheet = read_ppm(subprocess.run(["convert", tiles_png, "-depth", "8", "ppm:-"], check=True,
                                    capture_output=True, timeout=30).stdout)
    return {block(sheet, t % 16 * TILE, t // 16 * TILE): t for t in reversed(range(160))}


class Session:
    def __init__(self, build, tiles, out):
        self.build, self.out = build, out
        self.probe_exe = os.path.join(build, "tests", "win32", "window-probe.exe")
        self.game_exe = os.path.join(build, "Kalvera.exe")
        self.tiles = tile_numbers(tiles)
        self.game = None
        self.shots = 0

    def run(self, *command, timeout=30):
        return subprocess.run(command, capture_output=True, text=True, timeout=timeout)

    def probe(self, *args):
        result = self.run(WINE, self.probe_exe, *args)
        return result.stdout.strip() if result.returncode == 0 else None

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)

    def wait_for(self, what, predicate, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = predicate()
            if value:
                return value
            time.sleep(0.2)
        raise Failure("timed out waiting for " + what)

    def start(self):
        # What Wine says about the game goes to the output folder.
        log = open(os.path.join(self.out, "wine.log"), "ab")
        self.game = subprocess.Popen([WINE, self.game_exe], stdout=log, stderr=log,
                                     env=dict(os.environ, WINEDEBUG="err+all"))
        self.wait_for("the main window", lambda: self.game.poll() is None and self.probe(
            "client", CAPTION) or self.game.poll() is not None and "exit", 60)
        check(self.game.poll() is None, "the game exited with %s" % self.game.poll())
        self.wait_for("the main window in front", lambda: self.probe("foreground") == CAPTION)

    def stop(self):
        """Exit from the menu, by its access key."""
        self.key("Escape")
        time.sleep(0.5)
        self.shot("menu")
        # Opened by Esc, the menu opens on its first item, highlighted at 3:1 or more against
        # the rows below it (the third item's row, right of its text).
        left, top, _, _ = map(int, self.probe("client", CAPTION).split())
        screen = read_ppm(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                         capture_output=True, timeout=30).stdout)
        first, third = pixel(screen, left + 150, top + 10), pixel(screen, left + 150, top + 44)
        check(contrast(first, third) >= 3, "the menu's first item %s beside %s" % (first, third))
        self.key("x")
        self.game.wait(timeout=20)
        self.game = None

    def shot(self, name):
        self.shots += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.shots, name))
        self.run("import", "-window", "root", path)
        return path

    def view(self, name=None):
        """The tile numbers the view shows, column by column (-1: no tile of the sheet)."""
        left, top, width, height = map(int, self.probe("client", CAPTION).split())
        check((width, height) == (220, 320), "client area %dx%d, not 220x320" % (width, height))
        if name:
            self.shot(name)
        screen = read_ppm(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                         capture_output=True, timeout=30).stdout)
        return [self.tiles.get(block(screen, left + c * TILE, top + r * TILE), -1)
                for c in range(COLUMNS) for r in range(ROWS)]

    def window(self, caption):
        return self.probe("client", caption) is not None

    def parts(self, caption):
        """The window's children as the system's accessible objects read them, in the order
        they were made: (class, visible, role, name, value, place)."""
        lines = (self.probe("parts", caption) or "").splitlines()
        return [tuple((line.split("\t") + [""] * 6)[:6]) for line in lines]

    def said(self):
        """What the main window's live region last said."""
        return self.parts(CAPTION)[2][3]

    def expect_said(self, words):
        self.wait_for("%r said" % words, lambda: self.said() == words, 10)


# What a screen reader finds in the dialogs, in the order the controls were made (a radio
# group's frame after its items): each edit box named by the last label made before it, as the
# system's rule has it, visible or not, and reading its text as its value.
EXPECTED_NAMES = {
    "Settings": [("Button", "Ok"), ("Button", "Traditional"), ("Button", "Rectangles"),
                 ("Button", "Method"), ("Button", "Growth"), ("Edit", "Every \u2026 levels"),
                 ("Button", "Next level"), ("Edit", "Every \u2026 pieces"),
                 ("Button", '"Status: Lines: Width:"'),
                 ("Button", '"[score,level,lines,width,pieces]"'), ("Button", "Statusbar")],
    "New high score!": [("Edit", "You set a new high score, enter your name:"), ("Button", "Ok"),
                        ("Button", "Cancel")],
}


def check_names(s, caption):
    parts = s.parts(caption)
    named = [(p[0], p[3]) for p in parts if p[0] in ("Button", "Edit")]
    check(named == EXPECTED_NAMES[caption], "%s reads %s" % (caption, parts))
    # Each edit box reads as editable text (role 42).
    edits = [p for p in parts if p[0] == "Edit"]
    check(all(p[2] == "42" for p in edits), "%s: edit boxes read as %s" % (caption, edits))


def piece_cells(view):
    return sorted(i for i, t in enumerate(view) if t in PIECE)


def lowest_row(view):
    return max(i % ROWS for i in piece_cells(view))


def registry_entries(session):
    """The stored values by name, "hs0" .. "hs9", as bytes."""
    out = session.run(WINE, "reg", "query", REGISTRY_KEY).stdout
    entries = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[1] == "REG_BINARY":
            entries[parts[0]] = bytes.fromhex(parts[2] if len(parts) > 2 else "")
    return entries


def registry_entry(session):
    entry = registry_entries(session).get("hs0")
    check(entry is not None, "no hs0 value under " + REGISTRY_KEY)
    return entry


def focus_walk(s, caption, stops):
    """Tabs once round the dialog, a screenshot of each focused control: the focus comes back
    to where it started, and each control shows its focus, the pixels about it that change
    from the picture with the next control focused (that one's own pixels aside) enough in
    number and at 3:1 or more."""
    start = s.probe("focus")
    seen = []
    for i in range(stops):
        fields = (s.probe("focus").split("\t") + [""] * 6)[:6]
        # An empty edit box shows its focus by the system's caret alone, which blinks.
        place = None if fields[0] == "Edit" and not fields[4] else [int(v) for v in
                                                                       fields[5].split()]
        path = s.shot("%s-focus-%d" % (caption.split()[0].lower(), i))
        seen.append((place, read_ppm(subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                                                    capture_output=True, timeout=30).stdout)))
        s.key("Tab")
        time.sleep(0.2)
    check(s.probe("focus") == start, "%d tabs in %s lead from %r to %r"
          % (stops, caption, start, s.probe("focus")))
    for i, (place, focused) in enumerate(seen):
        other, unfocused = seen[(i + 1) % stops]
        if place is None:
            continue
        other = other or [0, 0, 0, 0]
        changed, best = focus_change(focused, unfocused, place, other)
        check(changed >= (place[2] + place[3]) // 2 and best >= 3,
              "%s: the control at %s shows its focus in %d pixels at %.2f:1"
              % (caption, place, changed, best))


def focus_change(focused, unfocused, place, other):
    """The pixels within 3 of `place` that differ between the two pictures, leaving out those
    near `other`, and the largest contrast between a pixel's two colours."""
    x0, y0, w, h = place
    ox, oy, ow, oh = other
    changed, best = 0, 1.0
    for y in range(y0 - 3, y0 + h + 3):
        for x in range(x0 - 3, x0 + w + 3):
            if ox - 3 <= x < ox + ow + 3 and oy - 3 <= y < oy + oh + 3:
                continue
            a, b = pixel(focused, x, y), pixel(unfocused, x, y)
            if a != b:
                changed += 1
                best = max(best, contrast(a, b))
    return changed, best


def drop_to_the_name_dialog(s):
    for _ in range(120):
        if s.window("New high score!"):
            break
        s.key("ctrl")
        time.sleep(0.1)
    s.wait_for("the new-high-score dialog", lambda: s.window("New high score!"))


def enter_name(s, name, shot):
    """Types the name into the dialog up now; the rows of the table that follows, shot."""
    s.run("xdotool", "type", "--delay", "60", name)
    s.key("Return")
    s.wait_for("the high-score table", lambda: s.window("View High Scores"))
    time.sleep(0.5)  # the list view paints its rows after the window maps
    s.shot(shot)
    return s.probe("rows", "View High Scores").splitlines()


def play(s):
    s.start()
    view = s.view("start")
    check(all(t == 0 for t in view), "the start-up view is not the grey wall: %s" % view)
    check([p[3] for p in s.parts(CAPTION)] == ["Play field", "[space] new game, [esc] menu", ""],
          "the main window's parts read %s" % s.parts(CAPTION))

    s.key("space")
    s.expect_said("New game started.")
    view = s.wait_for("the falling piece", lambda: piece_cells(s.view()) and s.view())
    s.view("new-game")
    check(len(piece_cells(view)) == 4, "the piece shows %d blocks" % len(piece_cells(view)))
    check(sum(t >= 144 for t in view) > 100, "the new board is not empty granite")

    # Level 0 moves the piece a row every 61 ticks: 1.5 s is two rows or more.
    row = lowest_row(s.view())
    time.sleep(1.5)
    check(lowest_row(s.view("falling")) >= row + 2, "the piece does not fall")

    other = subprocess.Popen([WINE, s.probe_exe, "other", "6"])
    s.wait_for("another window in front", lambda: s.probe("foreground") == "Other")
    before = s.view()
    time.sleep(1.5)
    check(s.view("inactive") == before, "the piece moved while another window was active")
    other.wait(timeout=30)
    left, top, _, _ = map(int, s.probe("client", CAPTION).split())
    s.run("xdotool", "mousemove", str(left + 110), str(top + 150), "click", "1")
    s.wait_for("the main window in front again", lambda: s.probe("foreground") == CAPTION)
    before = piece_cells(s.view())
    time.sleep(1.5)
    check(piece_cells(s.view()) != before, "the piece does not fall once the window is active again")

    s.key("Return")
    paused = [1] * (COLUMNS * ROWS)
    for i in range(7):
        paused[(2 + i) * ROWS + 7] = 137 + i
    s.wait_for("the pause screen", lambda: s.view() == paused)
    s.view("paused")
    s.expect_said("Game paused.")
    s.key("Return")
    s.wait_for("the game again", lambda: piece_cells(s.view()))
    s.expect_said("Game resumed.")

    s.key("F3")
    s.wait_for("the settings dialog", lambda: s.window("Settings"))
    before = s.view()
    time.sleep(1.5)
    check(s.view("settings") == before, "the game ticked behind the settings dialog")
    check_names(s, "Settings")
    focus_walk(s, "Settings", 7)
    s.key("Return")
    s.wait_for("the settings dialog to close", lambda: not s.window("Settings"))

    drop_to_the_name_dialog(s)
    view = s.view("game-over")
    top_row = [view[c * ROWS] for c in range(COLUMNS)]
    check(any(t in GAME_OVER for t in top_row), "no GAME OVER in the top row: %s" % top_row)
    check(s.said().startswith("Game over. Final score "), "the end said %r" % s.said())
    check_names(s, "New high score!")
    focus_walk(s, "New high score!", 3)

    rows = enter_name(s, "Tester", "high-scores")
    s.expect_said("New high score, place 1 in the table.")
    entry = registry_entry(s)
    check(len(entry) == 276, "hs0 holds %d bytes, not 276" % len(entry))
    check(entry[:7] == b"Tester\0", "hs0's name is %r" % entry[:16])
    score = int.from_bytes(entry[256:260], "little")
    check(score > 0, "hs0's score is %d" % score)
    check(len(rows) == 10, "the table lists %d rows" % len(rows))
    check(rows[0].split("\t")[:3] == ["1", "Tester", str(score)], "row 1 is %r" % rows[0])
    s.key("Return")
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))
    s.stop()

    # A second start loads the table back from the registry.
    s.start()
    s.key("Escape")
    time.sleep(0.5)
    s.key("v")
    s.wait_for("the high-score table", lambda: s.window("View High Scores"))
    time.sleep(0.5)
    s.shot("restart-high-scores")
    rows = s.probe("rows", "View High Scores").splitlines()
    check(rows and rows[0].split("\t")[:3] == ["1", "Tester", str(score)],
          "after a restart row 1 is %r" % (rows[:1],))
    s.key("Return")
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))
    s.stop()


def two_games(s):
    """Two copies of the game open at once, both with the table loaded: the second stores a high
    score and exits; then the first, whose table in memory does not have it, stores one too.
    Both are stored, and the first's table lists both."""
    s.start()
    first = s.game
    s.game = subprocess.Popen([WINE, s.game_exe], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    s.wait_for("the second window", lambda: s.probe("count", CAPTION) == "2", 60)
    s.wait_for("the second window in front", lambda: s.probe("foreground") == CAPTION)
    s.key("space")
    drop_to_the_name_dialog(s)
    enter_name(s, "Alpha", "two-games-second")
    s.key("Return")
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))
    s.stop()

    s.game = first
    s.wait_for("the first window alone", lambda: s.probe("count", CAPTION) == "1")
    s.wait_for("the first window in front", lambda: s.probe("foreground") == CAPTION)
    s.key("space")
    drop_to_the_name_dialog(s)
    rows = enter_name(s, "Bravo", "two-games-first")
    names = [row.split("\t")[1] for row in rows]
    check("Alpha" in names and "Bravo" in names, "the first game's table lists %s" % names)
    stored = [entry[:entry.index(0)].decode() for entry in registry_entries(s).values()]
    check("Alpha" in stored and "Bravo" in stored, "stored: %s" % stored)
    s.key("Return")
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))
    s.stop()


# XInput's button bits, as the test double reads them from its state file.
PAD_A, PAD_B, PAD_START, PAD_BACK = 0x1000, 0x2000, 0x0010, 0x0020
PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT = 0x0001, 0x0002, 0x0004, 0x0008


class Pad:
    """The double's one pad: plugged in while its state file exists."""

    def __init__(self, session, path):
        self.s, self.path = session, path

    def set(self, buttons):
        with open(self.path, "w") as f:
            f.write("%x 0\n" % buttons)

    def plug(self):
        self.set(0)
        self.s.probe("devices", CAPTION)

    def unplug(self):
        os.remove(self.path)

    def press(self, buttons, times=1):
        for _ in range(times):
            self.set(buttons)
            time.sleep(0.12)
            self.set(0)
            time.sleep(0.12)


def pad_game(s, pad):
    """From a new game to a name stored and the table shown, the menu and the settings, by pad
    only (the name typed as the system's on-screen keyboard would); then the pad unplugged in a
    game, which pauses it, and plugged in again."""
    s.start()
    pad.plug()
    pad.press(PAD_START)
    s.wait_for("a game started by Start", lambda: piece_cells(s.view()))
    pad.press(PAD_LEFT)
    s.view("pad-game")
    for _ in range(120):
        if s.window("New high score!"):
            break
        pad.press(PAD_B)
    s.wait_for("the new-high-score dialog", lambda: s.window("New high score!"))
    s.run("xdotool", "type", "--delay", "60", "Pad")
    s.shot("pad-name")
    pad.press(PAD_A)
    s.wait_for("the high-score table", lambda: s.window("View High Scores"))
    time.sleep(0.5)
    s.shot("pad-high-scores")
    names = [row.split("\t")[1] for row in s.probe("rows", "View High Scores").splitlines()]
    check(names.count("Pad") == 1, "the table's names are %s" % names)
    pad.press(PAD_B)
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))

    # The menu opens on its first item: three down is the fourth, the table; then two down is
    # the third, the settings.
    pad.press(PAD_BACK)
    time.sleep(0.3)
    pad.press(PAD_DOWN, 3)
    s.shot("pad-menu")
    pad.press(PAD_A)
    s.wait_for("the table from the menu", lambda: s.window("View High Scores"))
    pad.press(PAD_B)
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))
    pad.press(PAD_BACK)
    time.sleep(0.3)
    pad.press(PAD_DOWN, 2)
    pad.press(PAD_A)
    s.wait_for("the settings dialog", lambda: s.window("Settings"))
    pad.press(PAD_DOWN)
    pad.press(PAD_RIGHT)  # Rectangles
    pad.press(PAD_DOWN)
    pad.press(PAD_A)  # Growth off
    pad.press(PAD_DOWN)
    pad.press(PAD_RIGHT)  # every 11 levels
    time.sleep(0.3)
    s.shot("pad-settings")
    pad.press(PAD_B)
    s.wait_for("the settings to close", lambda: not s.window("Settings"))

    # The second game's name dialog has the name from the first, which south stores.
    pad.press(PAD_START)
    s.wait_for("a second game", lambda: piece_cells(s.view()))
    for _ in range(120):
        if s.window("New high score!"):
            break
        pad.press(PAD_B)
    s.wait_for("the second new-high-score dialog", lambda: s.window("New high score!"))
    pad.press(PAD_A)
    s.wait_for("the second table", lambda: s.window("View High Scores"))
    names = [row.split("\t")[1] for row in s.probe("rows", "View High Scores").splitlines()]
    check(names.count("Pad") == 2, "the table's names are %s" % names)
    pad.press(PAD_B)
    s.wait_for("the table to close", lambda: not s.window("View High Scores"))

    pad.press(PAD_START)
    s.wait_for("a third game", lambda: piece_cells(s.view()))
    pad.unplug()
    paused = [1] * (COLUMNS * ROWS)
    for i in range(7):
        paused[(2 + i) * ROWS + 7] = 137 + i
    s.wait_for("the game paused by the unplugged pad", lambda: s.view() == paused)
    s.view("pad-unplugged")
    pad.plug()
    pad.press(PAD_START)
    s.wait_for("the game resumed by the pad plugged in again", lambda: piece_cells(s.view()))
    s.stop()


def main():
    build, tiles, out = sys.argv[1:4]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    scratch = tempfile.mkdtemp(prefix="kalvera-e2e.")
    xvfb = None
    env = os.environ
    env.update(WINEPREFIX=os.path.join(scratch, "prefix"), HOME=os.path.join(scratch, "home"),
               WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d;xinput1_4=n")
    os.makedirs(env["HOME"])
    os.makedirs(env["WINEPREFIX"])
    session = Session(build, tiles, out)
    try:
        xvfb, env["DISPLAY"] = start_xvfb("1024x768")
        # One server for the whole run, so that no helper of Wine holds a pipe of a command
        # the test waits for.
        subprocess.run([WINESERVER, "-p"], check=True)
        subprocess.run([WINE, "wineboot", "-i"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        # No window manager runs here: Wine draws every frame itself, dialogs' too.
        session.run(WINE, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Decorated",
                    "/d", "N", "/f")
        # XInput from the test double, where the game looks for it; without its state file it
        # has no pad, which the other rounds play with.
        system = os.path.join(env["WINEPREFIX"], "drive_c", "windows", "system32")
        shutil.copy(os.path.join(build, "tests", "win32", "xinput1_4.dll"), system)
        pad_state = os.path.join(scratch, "pad")
        env["KALVERA_PAD_STATE"] = "Z:" + pad_state
        play(session)
        two_games(session)
        pad_game(session, Pad(session, pad_state))
        print("end-to-end: passed; screenshots in", out)
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        session.shot("failure")
        print("end-to-end: FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        if session.game:
            session.game.kill()
        subprocess.run([WINESERVER, "-k"], capture_output=True)
        if xvfb:
            xvfb.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
