#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""Two copies of the desktop edition open at once on an X server of their own, as a player with
two windows has them: each plays a game to a new high score and enters a name, the first
"Alpha", then the second "Bravo". Both are stored, and the second window's viewer, shown after
its entry, lists both. Screenshots of the viewers go to the output folder.

    two_windows.py KALVERA OUTPUT_DIR
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

# No byte code beside the sources, where it would be a file without a licence.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb import start_xvfb  # noqa: E402


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=30)


def wait_for(what, find, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise Failure("no " + what)


def windows(pid, name):
    """The ids of the visible windows of process `pid` whose title is `name`."""
    result = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^" + name + "$")
    return result.stdout.split()


def play_to_a_high_score(game, name, shots, shot):
    main = wait_for("main window", lambda: windows(game.pid, "Kalvera v0.04 by Tolvane"))[0]
    run("xdotool", "windowfocus", "--sync", main)
    run("xdotool", "key", "--window", main, "space")
    # Ctrl drops until the game is over and the name dialog comes.
    dialog = None
    for _ in range(80):
        dialog = windows(game.pid, "New high score!")
        if dialog:
            break
        run("xdotool", "windowfocus", "--sync", main)
        run("xdotool", "key", "Control_L")
        time.sleep(0.05)
    check(dialog, "no name dialog for " + name)
    run("xdotool", "windowfocus", "--sync", dialog[0])
    run("xdotool", "type", "--delay", "40", name)
    run("xdotool", "key", "Return")
    viewer = wait_for("viewer after " + name, lambda: windows(game.pid, "View High Scores"))
    time.sleep(0.3)
    run("import", "-window", "root", os.path.join(shots, shot))
    run("xdotool", "windowfocus", "--sync", viewer[0])
    run("xdotool", "key", "Return")


def main():
    kalvera, shots = sys.argv[1:3]
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="kalvera-two-windows.") as scratch:
        xvfb, display = start_xvfb("1024x768")
        games = []
        try:
            env = dict(os.environ, DISPLAY=display, HOME=scratch,
                       XDG_DATA_HOME=os.path.join(scratch, "data"), QT_QPA_PLATFORM="xcb")
            os.environ["DISPLAY"] = env["DISPLAY"]
            # Both windows open before either stores a score.
            for _ in range(2):
                games.append(subprocess.Popen([kalvera], env=env, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))
            for game in games:
                wait_for("main window", lambda: windows(game.pid, "Kalvera v0.04 by Tolvane"))
            play_to_a_high_score(games[0], "Alpha", shots, "two-windows-1-first.png")
            play_to_a_high_score(games[1], "Bravo", shots, "two-windows-2-second.png")

            database = os.path.join(scratch, "data", "Ulmstead", "Kalvera", "highscores.sqlite")
            with sqlite3.connect(database) as db:
                names = [bytes(value).split(b"\0")[0].decode()
                         for name, value in db.execute(
                             "SELECT name, value FROM HighScore ORDER BY name")]
            check({"Alpha", "Bravo"} <= set(names), "stored: %s" % names)
        finally:
            for game in games:
                game.kill()
                game.wait()
            xvfb.kill()
            xvfb.wait()
    print("two windows: passed; Alpha and Bravo both stored")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("two windows: FAILED: %s" % failure)
        sys.exit(1)
