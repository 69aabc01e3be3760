"""Shared look of the menu screens: dark outlined plates, bright rims, team
stripes and the inlining of already generated sprites into a new picture.

Every menu picture is sized in pixels of the 1920x1080 canvas."""
import json
import os

from compose import inline_file
from registry import ART
from svg import Doc, OUTLINE, PURPLE, YELLOW

PANEL_TOP = "#2a2340"
PANEL_BOTTOM = "#140f22"
HOVER_BLUE = "#51d4ff"   # the options and battle-settings highlight colour
GOLD = ("#fff27a", "#ffc21a", "#ff8a1a")


def ui(reg, name, doc, rel, w, h, pivot=(0.5, 0.5)):
    reg.sprite(name, doc, rel, (w, h), pivot=pivot, ui=True)


def panel_fill(doc, alpha=1.0):
    if alpha < 1:
        return doc.linear([(0, PANEL_TOP, alpha), (1, PANEL_BOTTOM, alpha)])
    return doc.linear([(0, PANEL_TOP), (1, PANEL_BOTTOM)])


def gold_fill(doc):
    return doc.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])])


def plate(doc, x, y, w, h, r=24, alpha=0.97, rim="#ffffff", rim_op=0.25, sw=8, top=None, bottom=None):
    """The standard dark panel: outline, inner rim, optional purple top and yellow bottom stripes."""
    doc.rect(x, y, w, h, rx=r, fill=panel_fill(doc, alpha), stroke=OUTLINE, stroke_width=sw)
    doc.rect(x + sw * 1.6, y + sw * 1.6, w - sw * 3.2, h - sw * 3.2, rx=max(2, r - sw), fill="none", stroke=rim,
             stroke_width=3, opacity=rim_op)
    doc.rect(x + sw, y + sw, w - 2 * sw, min(h * 0.3, 40), rx=max(2, r - sw), fill="#ffffff", opacity=0.06)
    if top:
        doc.path("M%.1f %.1f H%.1f" % (x + r + 10, y + sw * 1.6, x + w * 0.45), stroke=top, stroke_width=8, stroke_linecap="round")
    if bottom:
        doc.path("M%.1f %.1f H%.1f" % (x + w * 0.55, y + h - sw * 1.6, x + w - r - 10), stroke=bottom, stroke_width=8,
                 stroke_linecap="round")


def team_panel(w, h, r=40, sw=10):
    """A whole picture that is one standard panel with the purple and yellow stripes."""
    doc = Doc(w, h)
    plate(doc, 6, 6, w - 12, h - 12, r=r, sw=sw, top=PURPLE, bottom=YELLOW)
    return doc


def header_band(doc, x, y, w, hh, r, col, op=1.0):
    """The coloured top band of a rounded panel whose outer corner radius is r, with its dark rule."""
    doc.path("M%.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f V%.1f H%.1f V%.1f Q%.1f %.1f %.1f %.1f Z" % (
        x + r, y, x + w - r, x + w, y, x + w, y + r * 0.8, y + hh, x, y + r * 0.8, x, y, x + r, y), fill=col, opacity=op)
    doc.path("M%.1f %.1f H%.1f" % (x, y + hh, x + w), stroke=OUTLINE, stroke_width=6)


def fade_band(doc, w, h, col, op, k, edge=0.15):
    """A slanted band across a w x h picture that fades out at both ends (captions sit on it)."""
    doc.path(slant(8, 10, w - 16, h - 20, k), fill=doc.linear([(0, col, 0.0), (edge, col, op), (1 - edge, col, op), (1, col, 0.0)],
                                                              0, 0, 1, 0))


def slant(x, y, w, h, k):
    """A parallelogram leaning right by k pixels, as a path."""
    return "M%.1f %.1f H%.1f L%.1f %.1f H%.1f Z" % (x + k, y, x + w, x + w - k, y + h, x)


def sparkle(doc, x, y, r, col="#ffffff", op=1.0):
    doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1fZ" % (
        x, y - r, x + r * 0.12, y - r * 0.12, x + r, y, x + r * 0.12, y + r * 0.12, x, y + r, x - r * 0.12, y + r * 0.12,
        x - r, y, x - r * 0.12, y - r * 0.12, x, y - r), fill=col, opacity=op)


class Inliner:
    """Draws generated sprites inside another doc, renaming their gradient ids."""

    def __init__(self, reg):
        self.sprites = reg.sprites if reg is not None else json.load(open(os.path.join(ART, "manifest.json")))["sprites"]
        self.n = 0

    def body(self, name):
        vb, inner = inline_file(self.sprites[name]["file"], "i%d_" % self.n)
        self.n += 1
        return vb, inner

    def place(self, doc, name, cx, cy, w, h=None, flip=False, opacity=1.0, rot=0.0, extra=""):
        """Draw sprite name with its centre at (cx, cy), w x h pixels (h defaults to the aspect)."""
        vb, inner = self.body(name)
        vw, vh = [float(v) for v in vb.split()[2:]]
        h = h or w * vh / vw
        tf = "translate(%.1f %.1f) rotate(%.1f) scale(%d 1)" % (cx, cy, rot, -1 if flip else 1)
        doc.add('<g transform="%s"%s%s><svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%s">%s</svg></g>' % (
            tf, ' opacity="%.2f"' % opacity if opacity < 1 else "", extra, -w / 2, -h / 2, w, h, vb, inner))


def lettering(doc, x, y, s, size, fill="#ffffff", family="Noto Sans", weight="900", sw=None, italic=False, depth=0,
              depth_col="#3a0a52", anchor="middle"):
    """Outlined lettering with an optional stacked drop for depth."""
    for k in range(depth, 0, -1):
        doc.text(x + k * 2, y + k * 3, s, size, fill=depth_col, stroke=depth_col, sw=(sw or size * 0.16) + 2, family=family,
                 weight=weight, italic=italic, anchor=anchor)
    doc.text(x, y, s, size, fill=fill, sw=sw, family=family, weight=weight, italic=italic, anchor=anchor)


def _minion(doc, x, y, r, col):
    doc.circle(x, y, r, fill=col, stroke=OUTLINE, stroke_width=max(1.5, r * 0.3))


def _goal(doc, x, y, r, col):
    doc.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, y - r * 1.6, x + r, y, x, y + r * 1.6, x - r, y),
             fill=col, stroke=OUTLINE, stroke_width=max(2, r * 0.3), stroke_linejoin="round")


def arena_mini(doc, x, y, w, h, mode):
    """A top view of an arena variant's layout: field, goals, minion lines, bumpers, asteroids.

    mode: 0 classic, 1 circle, 2 bumper, 3 corner, 4 ring, 5 chaos, 6 random."""
    import math as _m
    r = h * 0.045
    doc.rect(x, y, w, h, rx=h * 0.1, fill=doc.linear([(0, "#3a2f58"), (1, "#221a38")]), stroke=OUTLINE, stroke_width=max(3, h * 0.04))
    doc.rect(x + h * 0.04, y + h * 0.04, w - h * 0.08, h - h * 0.08, rx=h * 0.08, fill="none", stroke="#ffffff", stroke_width=2,
             opacity=0.2)
    if mode == 6:
        doc.text(x + w / 2, y + h * 0.72, "?", h * 0.7, fill="#ffffff", sw=h * 0.1, family="Noto Sans")
        return
    doc.path("M%.1f %.1f V%.1f" % (x + w / 2, y + h * 0.1, y + h * 0.9), stroke="#ffffff", stroke_width=max(2, h * 0.015),
             stroke_dasharray="%.1f %.1f" % (h * 0.05, h * 0.04), opacity=0.35)
    doc.circle(x + w / 2, y + h / 2, h * 0.12, fill="none", stroke="#ffffff", stroke_width=max(2, h * 0.015), opacity=0.35)
    for side, col in ((0, PURPLE), (1, YELLOW)):
        def X(f):
            return x + (f if side == 0 else 1 - f) * w
        if mode == 3:  # two goals per team, in the top and bottom corners
            for gy in (0.2, 0.8):
                _goal(doc, X(0.06), y + gy * h, r * 1.2, col)
                for k in range(3):
                    a = _m.radians(-60 + k * 60)
                    _minion(doc, X(0.06 + 0.1 * _m.cos(a) * h / w * 2.2), y + gy * h + (0.12 * _m.sin(a)) * h * (1 if gy < 0.5 else -1) +
                            (0.06 * h if gy < 0.5 else -0.06 * h), r, col)
            continue
        gy = y + h / 2
        if mode != 4:
            _goal(doc, X(0.06), gy, r * 1.5, col)
        if mode in (0, 5):
            for k in range(5):
                _minion(doc, X(0.16), y + h * (0.22 + k * 0.14), r, col)
        elif mode == 1:
            for k in range(5):
                a = _m.radians(-70 + k * 35)
                _minion(doc, X(0.06 + 0.13 * _m.cos(a) * h / w * 2.4), gy + 0.3 * h * _m.sin(a), r, col)
        elif mode == 2:
            for k in range(3):
                _minion(doc, X(0.17), y + h * (0.36 + k * 0.14), r, col)
            for fy in (0.22, 0.78):
                _minion(doc, X(0.11), y + h * fy, r, col)
        elif mode == 4:  # the ring turns around a goal that follows its fighter up and down
            doc.path("M%.1f %.1f V%.1f" % (X(0.1), y + h * 0.12, y + h * 0.88), stroke=col, stroke_width=max(2, h * 0.02),
                     stroke_linecap="round", stroke_dasharray="%.1f %.1f" % (h * 0.04, h * 0.03), opacity=0.7)
            _goal(doc, X(0.1), gy, r * 1.5, col)
            for k in range(6):
                a = _m.radians(k * 60 + 30)
                _minion(doc, X(0.1) + 0.17 * h * _m.cos(a), gy + 0.17 * h * _m.sin(a), r, col)
    if mode == 2:
        for by in (0.3, 0.7):
            doc.circle(x + w / 2, y + h * by, h * 0.08, fill="#9aa3b5", stroke=OUTLINE, stroke_width=max(2, h * 0.02))
            doc.circle(x + w / 2, y + h * by, h * 0.045, fill="#ff4f5e")
    if mode == 5:
        from svg import blob_d as _blob
        for k, (fx, fy, fr) in enumerate(((0.4, 0.25, 0.07), (0.58, 0.68, 0.09), (0.5, 0.45, 0.05), (0.36, 0.72, 0.05))):
            doc.path(_blob(x + w * fx, y + h * fy, h * fr, h * fr * 0.8, n=7, jitter=0.2, seed=k + 2), fill="#7a6a8e",
                     stroke=OUTLINE, stroke_width=max(2, h * 0.02))
