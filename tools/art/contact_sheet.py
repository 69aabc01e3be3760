#!/usr/bin/env python3
"""Review aid: lays the manifest's sprites out on one sheet and renders a PNG.

Usage: contact_sheet.py OUT.png [REGEX] [--cell PX] [--cols N] [--bg COLOUR]
Sprites whose name matches REGEX are drawn (default: all) in name order,
each inside a cell and labelled. Needs rsvg-convert (librsvg2-bin)."""
import argparse
import json
import os
import re
import subprocess
import tempfile

from registry import ART

HEAD = re.compile(r'<svg[^>]*viewBox="([^"]+)"[^>]*>')


def inline(path, prefix):
    text = open(path).read()
    m = HEAD.search(text)
    body = text[m.end():text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda g: 'id="%s%s"' % (prefix, g.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda g: 'url(#%s%s)' % (prefix, g.group(1)), body)
    return m.group(1), body


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("pattern", nargs="?", default=".")
    ap.add_argument("--cell", type=int, default=120)
    ap.add_argument("--cols", type=int, default=12)
    ap.add_argument("--bg", default="#5a6175")
    a = ap.parse_args()
    man = json.load(open(os.path.join(ART, "manifest.json")))
    names = [n for n in sorted(man["sprites"]) if re.search(a.pattern, n)]
    seen, picked = set(), []
    for n in names:
        f = man["sprites"][n]["file"]
        if f not in seen:
            seen.add(f)
            picked.append(n)
    cols = min(a.cols, max(1, len(picked)))
    rows = (len(picked) + cols - 1) // cols
    c = a.cell
    W, H = cols * c, rows * (c + 14)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="%d" height="%d" fill="%s"/>'
             % (W, H, W, H, a.bg)]
    for i, n in enumerate(picked):
        x, y = (i % cols) * c, (i // cols) * (c + 14)
        vb, body = inline(os.path.join(ART, man["sprites"][n]["file"]), "s%d_" % i)
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#7a8299"/>' % (x + 1, y + 1, c - 2, c - 2))
        parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s">%s</svg>' % (x + 2, y + 2, c - 4, c - 4, vb, body))
        parts.append('<text x="%d" y="%d" font-family="sans-serif" font-size="9" fill="#fff">%s</text>' % (x + 2, y + c + 10, n[-28:]))
    parts.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as t:
        t.write("".join(parts))
    subprocess.run(["rsvg-convert", t.name, "-o", a.out], check=True)
    os.unlink(t.name)
    print("%d sprites on %s" % (len(picked), a.out))


if __name__ == "__main__":
    main()
