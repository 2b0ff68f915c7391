#!/usr/bin/env python3
"""Checks that no include under src/ runs against the layers.

Each file under src/ belongs to a layer by its folder (the table below,
bottom up, the same as src/CMakeLists.txt and docs/architecture.md). A file
may include files of its own layer and of the layers below it. Inside the
platform's display stack the folders are ordered too: a folder may include
itself and the folders beneath it. Every violation is reported as
"<file>:<line>: ..." and the check then fails.

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside tools/)
"""
import os
import re
import sys

# (layer, folders) bottom up. A folder is a path under src/: a top folder
# ("services") or a platform folder ("platform/gpu"); "platform/*" stands for
# every platform folder not named elsewhere, "." for the files at the top of
# src/ (the build-time settings record).
LAYERS = [
    ("platform core", ["platform/base", "platform/events", "platform/loop", "platform/reflect"]),
    ("platform", ["platform/*"]),
    ("platform display stack", ["platform/draw", "platform/sound", "platform/display", "platform/anim",
                                "platform/render", "platform/device", "platform/library", "platform/gpu",
                                "platform/screen"]),
    ("framework core", ["base", "core", "serviceBase", "utilityBase", "subApplicationBase", "."]),
    ("utilities", ["utilities", "serialization"]),
    ("services", ["services"]),
    ("game base", ["gameBase"]),
    ("games", ["subApplications"]),
    ("stand-alone games", ["standAloneGames"]),
    ("program", ["main.cpp"]),
]

# The display stack bottom up; folders on one step do not include each other.
DISPLAY_STACK = [
    ["platform/draw", "platform/sound"],
    ["platform/display"],
    ["platform/anim", "platform/render", "platform/device", "platform/library"],
    ["platform/gpu"],
    ["platform/screen"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    """The layer folder of a path under src/ ("platform/gpu", "services", "." or "main.cpp")."""
    parts = rel.split("/")
    if len(parts) == 1:
        return parts[0] if parts[0] == "main.cpp" else "."
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


NAMED = {folder for _, folders in LAYERS for folder in folders}


def layer_of(rel):
    """(rank, layer name) of a path under src/, or None when no layer has it."""
    folder = folder_of(rel)
    if folder not in NAMED and folder.startswith("platform/"):
        folder = "platform/*"
    for rank, (name, folders) in enumerate(LAYERS):
        if folder in folders:
            return rank, name
    return None


def stack_step(folder):
    for step, folders in enumerate(DISPLAY_STACK):
        if folder in folders:
            return step
    return None


def resolve(src, rel, target):
    """The path under src/ an include names, or None for one from outside."""
    here = os.path.dirname(rel)
    for candidate in (os.path.normpath(os.path.join(here, target)), os.path.normpath(target)):
        if not candidate.startswith("..") and os.path.isfile(os.path.join(src, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def check(src):
    problems = []
    files = 0
    includes = 0
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith((".hpp", ".cpp", ".h", ".inc")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            shown = os.path.join(os.path.basename(os.path.normpath(src)), rel)
            files += 1
            mine = layer_of(rel)
            if mine is None:
                problems.append(f"{shown}:1: the folder {folder_of(rel)}/ belongs to no layer "
                                f"(give it one in tools/layercheck/check_layers.py and src/CMakeLists.txt)")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(src, rel, m.group(1))
                    if target is None:
                        continue
                    includes += 1
                    theirs = layer_of(target)
                    if theirs is None:
                        continue  # reported at the file itself
                    if theirs[0] > mine[0]:
                        problems.append(f"{shown}:{number}: includes {target}: {mine[1]} ({folder_of(rel)}) "
                                        f"may not include {theirs[1]} ({folder_of(target)}), a layer above it")
                        continue
                    a, b = folder_of(rel), folder_of(target)
                    if theirs[0] == mine[0] and a != b:
                        sa, sb = stack_step(a), stack_step(b)
                        if sa is not None and sb is not None and sb >= sa:
                            where = "above" if sb > sa else "beside"
                            problems.append(f"{shown}:{number}: includes {target}: in the display stack "
                                            f"{a} may not include {b}, which stands {where} it")
    return files, includes, problems


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    src = os.path.normpath(src)
    if not os.path.isdir(src):
        print(f"layer check: no folder {src}", file=sys.stderr)
        return 2
    files, includes, problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} include(s) against the layers in {files} files", file=sys.stderr)
        return 1
    print(f"layer check: {files} files, {includes} includes, all within the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
