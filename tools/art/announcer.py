"""Announcer pictures: the eleven announcer text types and the smash, strike,
time-up and tie overlays shown at (0, -1.9) of the arena."""
import math

from svg import Doc, OUTLINE, PURPLE, YELLOW, darken, lighten, pts_d, star_pts, polar

PX = 40.0
GOLD = ("#fff7b0", "#ffb300")


def lettering(doc, x, y, s, size, top, bottom, shadow, italic=True, outline_only=False):
    """Chunky announcer lettering: extruded shadow, dark outline, gradient fill."""
    if outline_only:
        doc.add('<text x="%.1f" y="%.1f" font-family="sans-serif" font-weight="900" font-size="%.1f" font-style="italic" '
                'text-anchor="middle" fill="none" stroke="#ffffff" stroke-width="%.1f" stroke-linejoin="round">%s</text>'
                % (x, y, size, size * 0.06, s))
        return
    for k in range(4, 0, -1):
        doc.text(x + k * size * 0.025, y + k * size * 0.03, s, size, fill=shadow, stroke=shadow, sw=size * 0.2, italic=italic)
    doc.text(x, y, s, size, fill=doc.linear([(0, top), (0.55, lighten(bottom, 0.2)), (1, bottom)]), stroke=OUTLINE,
             sw=size * 0.18, italic=italic)
    doc.text(x, y - size * 0.04, s, size, fill="none", stroke="#ffffff", sw=size * 0.02, italic=italic, opacity=0.6)


def text_pic(s, w, h, top, bottom, shadow, outline_only=False, size=None):
    doc = Doc(w * PX, h * PX)
    size = size or min(h * PX * 0.75, w * PX * 1.25 / max(3, len(s)))
    lettering(doc, w * PX / 2, h * PX / 2 + size * 0.36, s, size, top, bottom, shadow, outline_only=outline_only)
    return doc


def burst_bg(doc, w, h, col, points=16, inner=0.7):
    c = (w / 2, h / 2)
    pts = []
    for i in range(points * 2):
        a = math.radians(i * 180.0 / points)
        r = 1.0 if i % 2 == 0 else inner
        pts.append((c[0] + math.cos(a) * w * 0.48 * r, c[1] + math.sin(a) * h * 0.48 * r))
    doc.path(pts_d(pts), fill=doc.radial(col, hi=0.55), stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")


def smash_overlay():
    w, h = 26 * PX, 12 * PX
    doc = Doc(w, h)
    burst_bg(doc, w, h, "#ff4f7b", 18, 0.72)
    doc.ellipse(w / 2, h / 2, w * 0.34, h * 0.3, fill=doc.glow("#fff3a0", inner_op=0.9))
    lettering(doc, w / 2, h / 2 + 70, "SMASH!", 200, *GOLD, shadow="#7a1030")
    return doc


def strike_overlay(col, dark):
    w, h = 44 * PX, 12 * PX
    doc = Doc(w, h)
    doc.path("M0 %.1f L%.1f 0 L%.1f %.1f L0 %.1f Z" % (h * 0.3, w, w, h * 0.7, h), fill=doc.linear([(0, col, 0), (0.2, col, 0.9), (0.8, col, 0.9), (1, col, 0)], 0, 0, 1, 0))
    doc.path("M0 %.1f L%.1f %.1f" % (h * 0.62, w, h * 0.18), stroke="#ffffff", stroke_width=10, opacity=0.8)
    doc.path("M0 %.1f L%.1f %.1f" % (h * 0.85, w, h * 0.42), stroke="#ffffff", stroke_width=4, opacity=0.6)
    lettering(doc, w / 2, h / 2 + 95, "STRIKE!", 270, "#ffffff", lighten(col, 0.1), shadow=dark)
    return doc


def time_overlay():
    w, h = 26 * PX, 10 * PX
    doc = Doc(w, h)
    cx, cy, r = w * 0.16, h / 2, h * 0.36
    doc.circle(cx, cy, r, fill=doc.radial("#ffffff", hi=0.2, lo=0.2), stroke=OUTLINE, stroke_width=8)
    doc.circle(cx, cy, r * 0.86, fill="none", stroke="#ff4f5e", stroke_width=10)
    for i in range(12):
        p0 = polar(cx, cy, r * 0.7, i * 30)
        p1 = polar(cx, cy, r * 0.6, i * 30)
        doc.line(p0[0], p0[1], p1[0], p1[1], stroke=OUTLINE, stroke_width=5)
    doc.line(cx, cy, cx, cy - r * 0.55, stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
    doc.line(cx, cy, cx + r * 0.4, cy, stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
    doc.rect(cx - 16, cy - r - 26, 32, 22, rx=5, fill="#ff4f5e", stroke=OUTLINE, stroke_width=5)
    lettering(doc, w * 0.6, h / 2 + 60, "TIME UP!", 170, "#ffffff", "#5fd4ff", shadow="#0c3a66")
    return doc


def tie_overlay():
    w, h = 22 * PX, 10 * PX
    doc = Doc(w, h)
    doc.path("M0 %.1f L%.1f 0 L%.1f %.1f L0 %.1f Z" % (h * 0.2, w * 0.5, w * 0.5, h, h * 0.8), fill=PURPLE, opacity=0.9)
    doc.path("M%.1f 0 L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (w * 0.5, w, h * 0.2, w, h * 0.8, w * 0.5, h), fill=YELLOW, opacity=0.9)
    lettering(doc, w / 2, h / 2 + 70, "DRAW!", 210, "#ffffff", "#c9d6ff", shadow="#2a2040")
    return doc


TYPES = [  # type: (text, width, height, top, bottom, shadow)
    ("SMASH!", 16, 5, "#fff7b0", "#ffb300", "#7a1030"),
    ("ULTRA!", 16, 5, "#ffffff", PURPLE, "#3a0a52"),
    ("ULTRA!", 16, 5, "#ffffff", YELLOW, "#6a4a00"),
    ("STRIKE!", 18, 5, "#ffffff", PURPLE, "#3a0a52"),
    ("STRIKE!", 18, 5, "#ffffff", YELLOW, "#6a4a00"),
    ("DOUBLE STRIKE!", 26, 5, "#ffffff", "#ff7a3a", "#5a1a0a"),
    ("PURPLE TEAM", 22, 4, "#ffffff", PURPLE, "#3a0a52"),
    ("YELLOW TEAM", 22, 4, "#ffffff", YELLOW, "#6a4a00"),
    ("WINNER!", 22, 6, "#fff7b0", "#ffb300", "#6a3000"),
    ("YOU LOSE...", 22, 5, "#e6ecff", "#7f8db5", "#1e2440"),
    ("SMASH!", 6, 2, "", "", "", ),
]


def build(reg):
    for t, (s, w, h, top, bottom, shadow) in enumerate(TYPES):
        doc = text_pic(s, w, h, top, bottom, shadow, outline_only=(t == 10))
        reg.sprite("fancy_text_%d" % t, doc, "announcer/text_%d" % t, (w, h))
    reg.sprite("fancy_smash", smash_overlay(), "announcer/smash", (26, 12))
    # The strike banner spans most of the view and comes as the round ends,
    # on top of everything the match holds; it shows for a second and fades,
    # and its thick outlined letters look the same from a quarter of the pixels.
    reg.sprite("fancy_strike_1", strike_overlay(PURPLE, "#3a0a52"), "announcer/strike_1", (44, 12), raster=0.5)
    reg.sprite("fancy_strike_2", strike_overlay(YELLOW, "#6a4a00"), "announcer/strike_2", (44, 12), raster=0.5)
    reg.sprite("fancy_time", time_overlay(), "announcer/time", (26, 10))
    reg.sprite("fancy_tie", tie_overlay(), "announcer/tie", (22, 10))
