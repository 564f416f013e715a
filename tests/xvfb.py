# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""An X server of a test's own on a free display, for the tests that drive a real window."""
import os
import subprocess


def start_xvfb(size, user=(), **popen):
    """Starts Xvfb with a screen of SIZE ("WIDTHxHEIGHT") as USER (a command prefix) and answers
    the process and its display (":N"). Xvfb picks the display itself and writes its number and a
    newline once it takes connections; -noreset keeps it up when its last client leaves."""
    read, write = os.pipe()
    xvfb = subprocess.Popen([*user, "Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **popen)
    os.close(write)
    with os.fdopen(read, "rb") as pipe:
        number = pipe.readline()
    if not number.endswith(b"\n"):
        xvfb.kill()
        xvfb.wait()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()
