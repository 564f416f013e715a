#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks a Markdown file's names in backticks against the source tree: every path exists, and
every code name is found in the code (not in the docs). A name right before a path it is
said to be in (`Name`, `file`; `Name` (`file`); `Name` in `file`) must be found in that
file. Prints each name that is not there and fails if there is one."""

import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".js", ".mjs", ".cmake", ".txt", ".json", ".html", ".css",
                   ".py", ".sh", ".rc", ".manifest", ".webmanifest", ".in", ".nsi")
SKIPPED_FOLDERS = {".git", "node_modules", "LICENSES"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# What may stand between names and the file they are said to be in.
IN_FILE = re.compile(r"\s*(,|\(|\bin\b|\bfrom\b)\s*")
# Names with one of these endings are files.
FILE_SUFFIX = re.compile(r"\.(cpp|h|js|mjs|cmake|json|html|css|md|py|sh|png|rc|txt)$")


def source_files(root):
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        for name in files:
            if name.endswith(SOURCE_SUFFIXES) or name == "CMakeLists.txt":
                yield os.path.join(folder, name)


def is_path(name):
    return "/" in name or FILE_SUFFIX.search(name) is not None


def main():
    root, doc = sys.argv[1], sys.argv[2]
    texts = {}
    for path in source_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[os.path.relpath(path, root)] = f.read()
    words = set()
    for text in texts.values():
        words.update(IDENTIFIER.findall(text))
    basenames = {os.path.basename(p) for p in texts}
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        basenames.update(files)

    def exists(path):
        path = path.rstrip("/")
        return os.path.exists(os.path.join(root, path)) or ("/" not in path and path in basenames)

    def in_text(name, text):
        return all(re.search(r"\b%s\b" % re.escape(w), text) for w in IDENTIFIER.findall(name))

    missing = []
    with open(doc, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        # Table cells are separate clauses: a name is said to be in a file only within one.
        for cell in line.split("|"):
            spans = list(re.finditer(r"`([^`]+)`", cell))
            pending = []  # names that the next path names the file of
            for i, span in enumerate(spans):
                name = span.group(1)
                if is_path(name):
                    if not exists(name):
                        missing.append((number, name, "no such file or folder"))
                    elif pending and os.path.isfile(os.path.join(root, name)):
                        text = texts.get(os.path.normpath(name), "")
                        for n in pending:
                            if not in_text(n, text):
                                missing.append((number, n, "not in " + name))
                    pending = []
                    continue
                for word in IDENTIFIER.findall(name):
                    if word not in words:
                        missing.append((number, name, "no " + word + " in the code"))
                following = cell[span.end():spans[i + 1].start()] if i + 1 < len(spans) else ""
                pending = pending + [name] if IN_FILE.fullmatch(following) else []
    for number, name, why in missing:
        print("%s:%d: `%s`: %s" % (os.path.relpath(doc, root), number, name, why))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
