#!/usr/bin/env python3
"""Checks that no include under src/ runs against the layers.

Each file under src/ belongs to a layer by its folder (the table below,
bottom up, the same as src/CMakeLists.txt and docs/architecture.md). A file
may include files of its own layer and of the layers below it. Inside the
platform's display stack the folders are ordered too: a folder may include
itself and the folders beneath it. Inside each game layer (GAME_ORDER) every
file stands on a step, by its folder or by its own name; a file may include
files of its own entry and of the steps beneath it. Includes are followed in
both forms ("…" and <…>) and through a macro the file defines
(#define X "…"; #include X). Every violation is reported as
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

# Each game layer bottom up: its steps, each a list of entries. An entry is
# a folder or a file (without its extension: header and source alike) under
# the layer's folder, "." for the files at its top; the longest entry that
# names a file places it. Entries on one step do not include each other.
GAME_ORDER = {
    "gameBase": [
        # interfaces and data
        ["interfaces", "enum", "DataObjects", "events", "dispatcher"],
        ["ServiceAggregation.hpp"],
        ["assets", "AssetLookup"],
        ["utils"],
        # the model and the widgets
        ["rewardData", "componenets", "GPUAccelerationDetector"],
        ["utils/ButtonCreator", "panels"],
        ["topBarComponent", "config"],
        ["communication", "sound"],
        # views, then the controllers that make them
        ["views"],
        ["controllers"],
        # the game base itself; the aggregation makes its parts
        ["GameBase", "ServiceAggregation.cpp", "ExtendedServiceAggregation"],
    ],
    "subApplications/vozizidOru": [
        # data and interfaces
        ["utils", "events", "enum/Constants", "GameBaseLink"],
        ["enum/Config", "ServiceUtilityAccessor.hpp", "gameStates", "resource/Assets.hpp"],
        ["enum", "characterBaseObjects"],
        ["gameObjects/IBoard", "controllers/IHintView"],
        # the model: cells, the turn engine, the board
        ["gameObjects/Node"],
        ["gameObjects/Group"],
        ["controllers"],
        # the board and its views
        ["gameObjects"],
        # the store of the game's art, which empties the pools of the views
        ["resource", "GameLayout"],
        # the scene, the start-up, the game
        ["VozizidOruGame"],
        ["Startup"],
        ["VozizidOru", "ServiceUtilityAccessor.cpp"],
    ],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>|([A-Za-z_]\w*))')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)\s+(?:"([^"]+)"|<([^>]+)>)')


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


def game_layer_of(rel):
    for layer in GAME_ORDER:
        if rel.startswith(layer + "/"):
            return layer
    return None


def entry_of(layer, rel):
    """(step, entry) of a file in a game layer, or None when no entry names it."""
    inner = rel[len(layer) + 1:]
    stem = os.path.splitext(inner)[0]
    best = None
    for step, entries in enumerate(GAME_ORDER[layer]):
        for entry in entries:
            if entry == ".":
                hit = "/" not in inner
            else:
                hit = inner == entry or stem == entry or inner.startswith(entry + "/")
            if hit and (best is None or len(entry) > len(best[1])):
                best = (step, entry)
    return best


def includes_of(path):
    """(line, target) of every include in a file; a target of None is a macro
    include the file does not define."""
    macros = {}
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            d = DEFINE.match(line)
            if d:
                macros[d.group(1)] = d.group(2) or d.group(3)
                continue
            m = INCLUDE.match(line)
            if not m:
                continue
            if m.group(3):
                found.append((number, macros.get(m.group(3)), m.group(3)))
            else:
                found.append((number, m.group(1) or m.group(2), None))
    return found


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
            game = game_layer_of(rel)
            mine_entry = entry_of(game, rel) if game else None
            if game and mine_entry is None:
                problems.append(f"{shown}:1: no step of {game}/ names this file "
                                f"(give it one in GAME_ORDER in tools/layercheck/check_layers.py)")
                continue
            for number, name, macro in includes_of(path):
                if name is None:
                    problems.append(f"{shown}:{number}: includes {macro}, a macro this file does not define "
                                    f"as a path: the check cannot follow it")
                    continue
                target = resolve(src, rel, name)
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
                if game and game_layer_of(target) == game:
                    their_entry = entry_of(game, target)
                    if their_entry is None or their_entry[1] == mine_entry[1]:
                        continue
                    if their_entry[0] >= mine_entry[0]:
                        where = "above" if their_entry[0] > mine_entry[0] else "beside"
                        problems.append(f"{shown}:{number}: includes {target}: inside {game}/ "
                                        f"{mine_entry[1]} may not include {their_entry[1]}, which stands {where} it")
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
