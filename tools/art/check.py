#!/usr/bin/env python3
"""Checks assets/art against its manifest: every file parses as SVG, every
sprite's file exists, every animation frame is a known sprite, every default
and trigger target is a state, names follow the scheme, no file is orphaned
and no file embeds a raster. Exit status 1 with one line per problem."""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from registry import ART  # noqa: E402

NAME = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*$")
MAX_BYTES = 96 * 1024


def main():
    problems = []
    man = json.load(open(os.path.join(ART, "manifest.json")))
    sprites, anims = man["sprites"], man["animations"]
    used = set()
    for n, e in sprites.items():
        if not NAME.match(n):
            problems.append("sprite name %s breaks the naming scheme" % n)
        if not {"file", "size", "pivot", "ui"} <= set(e) <= {"file", "size", "pivot", "ui", "raster"}:
            problems.append("sprite %s has fields %s" % (n, sorted(e)))
        path = os.path.join(ART, e["file"])
        used.add(os.path.normpath(path))
        if not os.path.exists(path):
            problems.append("sprite %s: missing %s" % (n, e["file"]))
            continue
        if len(e["size"]) != 2 or min(e["size"]) <= 0:
            problems.append("sprite %s: bad size %s" % (n, e["size"]))
        if not 0 < e.get("raster", 1) <= 1:
            problems.append("sprite %s: raster outside 0-1 %s" % (n, e["raster"]))
        if not all(0 <= v <= 1 for v in e["pivot"]):
            problems.append("sprite %s: pivot outside the picture %s" % (n, e["pivot"]))
    for n, a in anims.items():
        if not NAME.match(n):
            problems.append("animation name %s breaks the naming scheme" % n)
        if a["default"] not in a["states"]:
            problems.append("animation %s: default %s is no state" % (n, a["default"]))
        for t, st in a["triggers"].items():
            if st not in a["states"]:
                problems.append("animation %s: trigger %s leads to unknown state %s" % (n, t, st))
        for st, s in a["states"].items():
            if not s["frames"]:
                problems.append("animation %s/%s has no frames" % (n, st))
            for f in s["frames"]:
                if f not in sprites:
                    problems.append("animation %s/%s: unknown sprite %s" % (n, st, f))
            if "next" in s and s["next"] not in a["states"]:
                problems.append("animation %s/%s: next %s is no state" % (n, st, s["next"]))
    for root, _, files in os.walk(ART):
        for f in files:
            if not f.endswith(".svg"):
                continue
            path = os.path.normpath(os.path.join(root, f))
            rel = os.path.relpath(path, ART)
            if path not in used:
                problems.append("orphan file %s" % rel)
            size = os.path.getsize(path)
            if size > MAX_BYTES:
                problems.append("%s is %d bytes" % (rel, size))
            text = open(path).read()
            if "data:image" in text or "<image" in text:
                problems.append("%s embeds a raster image" % rel)
            try:
                ET.fromstring(text)
            except ET.ParseError as err:
                problems.append("%s does not parse: %s" % (rel, err))
    for p in problems:
        print(p)
    print("%d sprites, %d animation sets, %d problems" % (len(sprites), len(anims), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
