"""Builds pictures out of already generated sprites, placed in world units
(origin at the view centre, y up, 40 px per unit on a 1920 x 1080 page).
Used for the gallery pictures and for stage previews while reviewing."""
import json
import os
import re

from registry import ART
from svg import Doc

HEAD = re.compile(r'<svg[^>]*viewBox="([^"]+)"[^>]*>')
PX = 40.0


def inline_file(rel, prefix):
    """The viewBox and body of a generated SVG, its ids prefixed so that several copies can share a page."""
    text = open(os.path.join(ART, rel)).read()
    m = HEAD.search(text)
    body = text[m.end():text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda g: 'id="%s%s"' % (prefix, g.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda g: 'url(#%s%s)' % (prefix, g.group(1)), body)
    return m.group(1), body


class Composer:
    def __init__(self, reg=None, w=1920, h=1080):
        self.doc = Doc(w, h)
        self.w, self.h = w, h
        self.n = 0
        if reg is not None:
            self.sprites = reg.sprites
        else:
            self.sprites = json.load(open(os.path.join(ART, "manifest.json")))["sprites"]

    def _inline(self, name):
        e = self.sprites[name]
        vb, body = inline_file(e["file"], "c%d" % self.n)
        self.n += 1
        return e, vb, body

    def place(self, name, x, y, scale=1.0, flip=False, opacity=1.0, rot=0.0, ui=False):
        """World position of the sprite's pivot (or canvas pixels when ui)."""
        e, vb, body = self._inline(name)
        w, h = e["size"]
        if not e["ui"]:
            w, h = w * PX, h * PX
        if ui or e["ui"]:
            px, py = x, y
        else:
            px, py = self.w / 2 + x * PX, self.h / 2 - y * PX
        pvx, pvy = e["pivot"]
        tf = "translate(%.1f %.1f) rotate(%.1f) scale(%.3f %.3f)" % (px, py, rot, scale * (-1 if flip else 1), scale)
        self.doc.add('<g transform="%s"%s><svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%s">%s</svg></g>' % (
            tf, ' opacity="%.2f"' % opacity if opacity < 1 else "", -w * pvx, -h * (1 - pvy), w, h, vb, body))

    def write(self, path):
        self.doc.write(path)
