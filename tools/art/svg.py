"""Tiny SVG builder shared by every art generator.

A Doc collects <defs> (gradients, keyed by their look so that each is written
once per file) and a flat list of body elements. Numbers are rounded to keep the
files small; coordinates are in pixels of the doc's viewBox.
"""
import math
import os

OUTLINE = "#1d1233"
PURPLE = "#cf29f8"   # 207, 41, 248
YELLOW = "#ffeb04"   # 255, 235, 4
TEAM = {"purple": PURPLE, "yellow": YELLOW}
TEAM_DARK = {"purple": "#6a0f8c", "yellow": "#b86e00"}


def fmt(v):
    if isinstance(v, float):
        r = round(v, 1)
        if r == int(r):
            return str(int(r))
        return ("%.1f" % r).replace("-0.", "-.").lstrip("0") if abs(r) < 1 else "%.1f" % r
    return str(v)


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def lighten(c, t=0.35):
    return mix(c, "#ffffff", t)


def darken(c, t=0.35):
    return mix(c, "#000000", t)


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []
        self._stack = [self.body]

    # --- defs -------------------------------------------------------------
    def radial(self, color, hi=0.45, lo=0.3, cx=0.35, cy=0.3, r=0.8):
        """Ball-shaded fill: light top-left, base, dark rim. Returns url()."""
        gid = "r%s%d%d" % (color.lstrip("#"), int(hi * 100), int(cx * 100))
        if gid not in self.defs:
            self.defs[gid] = (
                '<radialGradient id="%s" cx="%s" cy="%s" r="%s">'
                '<stop offset="0" stop-color="%s"/><stop offset=".55" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></radialGradient>'
                % (gid, fmt(cx), fmt(cy), fmt(r), lighten(color, hi), color, darken(color, lo)))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, name=None):
        """stops: list of (offset, colour[, opacity])."""
        key = name or "l" + "".join(s[1].lstrip("#") + str(s[0]).replace(".", "")
                                    + (str(s[2]).replace(".", "") if len(s) > 2 else "")
                                    for s in stops) + "%d%d%d%d" % (x1 * 9, y1 * 9, x2 * 9, y2 * 9)
        if key not in self.defs:
            ss = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                fmt(s[0]), s[1], ' stop-opacity="%s"' % fmt(s[2]) if len(s) > 2 else "") for s in stops)
            self.defs[key] = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                              % (key, fmt(x1), fmt(y1), fmt(x2), fmt(y2), ss))
        return "url(#%s)" % key

    def glow(self, color, name=None, inner_op=1.0):
        """Radial glow from colour to transparent."""
        gid = name or "w" + color.lstrip("#") + str(int(inner_op * 10))
        if gid not in self.defs:
            self.defs[gid] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset=".5" stop-color="%s" stop-opacity="%s"/>'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                              % (gid, color, fmt(inner_op), color, fmt(inner_op * 0.45), color))
        return "url(#%s)" % gid

    def raw_def(self, key, text):
        if key not in self.defs:
            self.defs[key] = text
        return "url(#%s)" % key

    # --- body -------------------------------------------------------------
    def add(self, text):
        self._stack[-1].append(text)

    def el(self, tag, **a):
        self.add("<%s %s/>" % (tag, attrs(a)))

    def begin(self, **a):
        self._stack[-1].append(None)  # placeholder replaced at end()
        self._stack.append([])
        self._stack[-1].append("<g %s>" % attrs(a) if a else "<g>")

    def end(self):
        inner = self._stack.pop()
        inner.append("</g>")
        parent = self._stack[-1]
        idx = len(parent) - 1 - parent[::-1].index(None)
        parent[idx] = "".join(inner)

    def circle(self, x, y, r, **a):
        self.el("circle", cx=x, cy=y, r=r, **a)

    def ellipse(self, x, y, rx, ry, **a):
        self.el("ellipse", cx=x, cy=y, rx=rx, ry=ry, **a)

    def rect(self, x, y, w, h, **a):
        self.el("rect", x=x, y=y, width=w, height=h, **a)

    def path(self, d, **a):
        self.el("path", d=d, **a)

    def poly(self, pts, close=True, **a):
        self.path(pts_d(pts, close), **a)

    def line(self, x1, y1, x2, y2, **a):
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)

    def text(self, x, y, s, size, fill="#fff", stroke=OUTLINE, sw=None, anchor="middle",
             weight="900", family="sans-serif", italic=False, **a):
        """Bold outlined lettering: stroke copy under the fill copy."""
        base = dict(x=x, y=y, font_family=family, font_weight=weight, font_size=size,
                    text_anchor=anchor, font_style="italic" if italic else None, **a)
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        if stroke:
            self.add('<text %s>%s</text>' % (attrs(dict(base, fill=stroke, stroke=stroke,
                                                        stroke_width=sw or size * 0.16,
                                                        stroke_linejoin="round")), s))
        self.add('<text %s>%s</text>' % (attrs(dict(base, fill=fill)), s))

    def svg(self):
        while len(self._stack) > 1:
            self.end()
        defs = "<defs>%s</defs>" % "".join(self.defs.values()) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">%s%s</svg>\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h), defs, "".join(self.body)))

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = self.svg()
        with open(path, "w") as f:
            f.write(data)


def pts_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return d + ("Z" if close else "")


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob_d(cx, cy, rx, ry, n=10, jitter=0.15, seed=1, rot=0.0):
    """Smooth irregular closed shape (rocks, clouds, splats)."""
    rnd = Rand(seed)
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts):
    """Closed Catmull-Rom through pts as cubic Beziers."""
    n = len(pts)
    d = "M%s %s" % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + "Z"


class Rand:
    """Deterministic LCG so regenerated files are byte-identical."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def randint(self, a, b):
        return a + int(self.next() * (b - a + 1))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)
