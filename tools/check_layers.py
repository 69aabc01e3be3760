#!/usr/bin/env python3
"""Fails when a game folder includes a header of a folder above it.

The build runs this before it compiles the game, so a backward include
stops the build instead of slowly tangling the layers. Usage:
check_layers.py SOURCE_ROOT [STAMP_FILE]
"""
import pathlib
import re
import sys

# Lowest first. A folder may include its own tier and the tiers below it.
TIERS = [
    ["engine"],
    ["data", "input", "persist", "audio", "services"],
    ["ui"],
    ["match"],
    ["presentation"],
    ["screens", "extras"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(TIERS) for folder in folders}

# Folders of one tier that must not include each other both ways: the first
# may include the second (the game data makes the controllers), never the
# other way round.
ONE_WAY = [("data", "input")]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.M)


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(root.glob("*/**/*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        if folder not in RANK:
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if target not in RANK or target == folder:
                continue
            rel = path.relative_to(root)
            if folder == "engine":
                problems.append(f"{rel}: the platform layer includes {target}/")
            elif RANK[target] > RANK[folder]:
                problems.append(f"{rel}: {folder}/ includes {target}/, a layer above it")
            elif (target, folder) in ONE_WAY:
                problems.append(f"{rel}: {folder}/ includes {target}/, which includes {folder}/")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    if len(sys.argv) > 2:
        pathlib.Path(sys.argv[2]).write_text("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
