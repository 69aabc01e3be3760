"""Front-end pictures: the title logo and key art, the parallax layers shared by
the title and the main menu, the scene-change cover with its captions, the
main-menu buttons and curtain, the options widgets and clear-save box, the
language names in their own scripts, the how-to-play board with key caps and
pad parts, and the thanks picture. Sized for the 1920x1080 canvas.

Built after the fighters, minions and effects, whose pictures it reuses."""
import math

from svg import Doc, OUTLINE, PURPLE, YELLOW, darken, lighten, mix, pts_d, star_pts, polar, Rand, blob_d, smooth_closed
from hud import glyph_button
from uikit import ui, plate, team_panel, header_band, fade_band, slant, gold_fill, sparkle, Inliner, lettering, arena_mini, HOVER_BLUE

D = "front/"

# ---------------------------------------------------------------- title logo
# Advance widths of the bold italic face in em, measured once by eye against
# the rendered word; each letter is placed on its own so it can tumble.
ADVANCE = {"T": 0.6, "u": 0.66, "m": 1.0, "b": 0.66, "l": 0.31, "e": 0.6, "r": 0.46, "y": 0.6}


def title_logo():
    w, h = 1300, 420
    doc = Doc(w, h)
    word = "Tumbleberry"
    size = 176
    total = sum(ADVANCE[c] for c in word) * size
    x = (w - total) / 2 + 10
    # the berry emblem: a big two-tone berry behind the middle of the word
    doc.circle(650, 196, 200, fill=doc.glow("#ffd6ff", inner_op=0.45))
    # swoosh ribbon under the word in the team colours
    doc.path("M120 318 Q650 430 1180 300 L1190 336 Q650 470 110 352 Z", fill=OUTLINE)
    doc.path("M130 322 Q650 428 1176 306 L1180 318 Q650 444 126 334 Z", fill=PURPLE)
    doc.path("M126 334 Q650 444 1180 318 L1184 330 Q650 458 122 346 Z", fill=YELLOW)
    letters = []
    for i, c in enumerate(word):
        adv = ADVANCE[c] * size
        bounce = 16 * math.sin(i * 1.3 + 0.4)
        rot = 7 * math.sin(i * 2.1 + 1.0)
        letters.append((x + adv / 2, 250 + bounce, rot, c))
        x += adv
    # one gradient across the whole word (user space), so every letter shares the same bands
    grad = doc.raw_def("logofill", '<linearGradient id="logofill" gradientUnits="userSpaceOnUse" x1="0" y1="110" x2="0" y2="270">'
                                   '<stop offset="0" stop-color="#fffbd0"/><stop offset=".35" stop-color="#ffe14d"/>'
                                   '<stop offset=".6" stop-color="#ffb21a"/><stop offset=".62" stop-color="#ff7a1a"/>'
                                   '<stop offset="1" stop-color="#ff3d8a"/></linearGradient>')
    for depth_pass in range(3):
        for cx, cy, rot, c in letters:
            tf = "rotate(%.1f %.1f %.1f)" % (rot, cx, cy - 60)
            doc.begin(transform=tf)
            if depth_pass == 0:
                for k in range(7, 0, -1):
                    doc.text(cx + k * 3, cy + k * 4, c, size, fill="#3a0a52", stroke="#3a0a52", sw=46, italic=True, family="Noto Sans")
            elif depth_pass == 1:
                doc.text(cx, cy, c, size, fill=OUTLINE, stroke=OUTLINE, sw=34, italic=True, family="Noto Sans")
            else:
                doc.text(cx, cy, c, size, fill=grad, stroke=None, italic=True, family="Noto Sans")
                doc.text(cx - 2, cy - 5, c, size, fill="none", stroke="#ffffff", sw=3, italic=True, family="Noto Sans",
                         opacity=0.55)
            doc.end()
    # two berries tumbling off the ends, one per team
    for bx, by, col in ((84, 300, PURPLE), (1240, 300, YELLOW)):
        berry(doc, bx, by, 52, col)
    for sx, sy, r in ((250, 70, 22), (1080, 60, 18), (640, 40, 14), (1230, 170, 12), (60, 190, 12)):
        sparkle(doc, sx, sy, r)
    return doc



def berry(doc, x, y, r, col, leaf=True):
    doc.circle(x + r * 0.08, y + r * 0.12, r, fill="#000000", opacity=0.25)
    doc.circle(x, y, r, fill=doc.radial(col, hi=0.6), stroke=OUTLINE, stroke_width=max(3, r * 0.16))
    for a in (200, 250, 300, 20, 70, 130):
        px, py = polar(x, y, r * 0.55, a)
        doc.circle(px, py, r * 0.07, fill=darken(col, 0.35), opacity=0.6)
    doc.ellipse(x - r * 0.32, y - r * 0.36, r * 0.28, r * 0.17, fill="#ffffff", opacity=0.8, transform="rotate(-30 %.1f %.1f)" % (
        x - r * 0.32, y - r * 0.36))
    if leaf:
        doc.path("M%.1f %.1f q%.1f %.1f %.1f %.1f q%.1f %.1f %.1f %.1f Z" % (
            x, y - r * 0.9, -r * 0.5, -r * 0.5, -r * 0.05, -r * 0.75, r * 0.3, r * 0.25, r * 0.05, r * 0.75),
            fill="#4caf50", stroke=OUTLINE, stroke_width=max(2, r * 0.07))
        doc.path("M%.1f %.1f q%.1f %.1f %.1f %.1f q%.1f %.1f %.1f %.1f Z" % (
            x, y - r * 0.9, r * 0.45, -r * 0.45, r * 0.85, -r * 0.2, -r * 0.35, r * 0.4, -r * 0.85, r * 0.2),
            fill="#66c96a", stroke=OUTLINE, stroke_width=max(2, r * 0.07))


# ---------------------------------------------------------------- parallax layers
LAYER_W = 2880  # one and a half screens, so the menu camera can pan across it


def bg_far():
    w, h = LAYER_W, 1080
    doc = Doc(w, h)
    doc.rect(0, 0, w, h, fill=doc.linear([(0, "#0c0818"), (0.55, "#25113f"), (1, "#3b1656")]))
    rnd = Rand(41)
    # nebulae: purple on the left half, warm yellow on the right
    for k in range(14):
        x = rnd.uniform(0, w)
        y = rnd.uniform(100, 900)
        col = mixcol(x / w)
        doc.path(blob_d(x, y, rnd.uniform(220, 420), rnd.uniform(90, 170), n=9, jitter=0.3, seed=k + 3),
                 fill=doc.glow(col, inner_op=0.35), transform="rotate(%.1f %.1f %.1f)" % (rnd.uniform(-25, 25), x, y))
    for k in range(260):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(0.8, 2.6)
        doc.circle(x, y, r, fill="#ffffff", opacity=round(rnd.uniform(0.3, 0.9), 2))
    for k in range(16):
        sparkle(doc, rnd.uniform(0, w), rnd.uniform(0, h * 0.8), rnd.uniform(6, 14), op=0.8)
    return doc


def mixcol(t):
    return mix("#b03cff", "#ffcf3a", t) if 0.3 < t < 0.7 else ("#b03cff" if t <= 0.3 else "#ffb02a")


def bg_mid():
    w, h = LAYER_W, 1080
    doc = Doc(w, h)
    rnd = Rand(77)
    # distant planets of the versus stages, small, far apart
    for x, y, r, col, ring in ((300, 260, 70, "#c0563b", False), (1050, 170, 46, "#4a78d6", False),
                               (1700, 300, 90, "#d9b98a", True), (2500, 210, 60, "#e3a35a", False)):
        doc.circle(x, y, r * 1.5, fill=doc.glow(lighten(col, 0.3), inner_op=0.25))
        doc.circle(x, y, r, fill=doc.radial(col, hi=0.4, lo=0.5), stroke=OUTLINE, stroke_width=5)
        doc.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
            x + r * 0.2, y - r * 0.98, r, r, x + r * 0.2, y + r * 0.98, r * 0.8, r, x + r * 0.2, y - r * 0.98),
            fill="#000000", opacity=0.25)
        if ring:
            doc.ellipse(x, y, r * 1.9, r * 0.42, fill="none", stroke="#f0dcb0", stroke_width=12, transform="rotate(-14 %d %d)" % (x, y))
            doc.ellipse(x, y, r * 1.9, r * 0.42, fill="none", stroke=OUTLINE, stroke_width=3, transform="rotate(-14 %d %d)" % (x, y))
    # drifting asteroids and berries
    for k in range(11):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(420, 760)
        r = rnd.uniform(18, 44)
        doc.path(blob_d(x, y, r, r * 0.8, n=8, jitter=0.2, seed=k + 11), fill=doc.radial("#7a6a8e", hi=0.3, lo=0.4),
                 stroke=OUTLINE, stroke_width=5)
        doc.circle(x - r * 0.2, y - r * 0.1, r * 0.2, fill="#4e4162", opacity=0.8)
    for k, (x, y) in enumerate(((560, 520), (1330, 640), (2140, 520), (2720, 660))):
        berry(doc, x, y, 26, PURPLE if k % 2 == 0 else YELLOW)
    return doc


def bg_near():
    """The berry planet's horizon along the bottom, transparent above."""
    w, h = LAYER_W, 1080
    doc = Doc(w, h)
    top = 800
    d = "M0 %d" % (top + 40)
    rnd = Rand(5)
    for x in range(0, w + 1, 160):
        d += " Q%d %d %d %d" % (x + 80, top + rnd.uniform(-40, 20), x + 160, top + rnd.uniform(0, 50))
    d += " V%d H0 Z" % h
    doc.path(d, fill=doc.linear([(0, "#7b2aa8"), (0.25, "#4a1670"), (1, "#1a0b2c")]), stroke=OUTLINE, stroke_width=8)
    doc.path(d, fill="none", stroke="#e9a8ff", stroke_width=4, opacity=0.5, transform="translate(0 8)")
    for k in range(22):
        x = rnd.uniform(30, w - 30)
        y = rnd.uniform(top + 90, h - 40)
        rx = rnd.uniform(30, 80)
        doc.ellipse(x, y, rx, rx * 0.28, fill="#2b0d44", opacity=0.8)
        doc.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (x - rx, y, rx, rx * 0.28, x + rx, y), fill="none",
                 stroke="#a45bd1", stroke_width=3, opacity=0.6)
    # little sprouts and crystals on the ridge
    for k in range(18):
        x = 80 + k * 160 + rnd.uniform(-30, 30)
        y = top + 30 + rnd.uniform(-10, 20)
        col = YELLOW if k % 3 == 0 else "#7df3ff"
        doc.path(pts_d([(x, y - 46), (x + 12, y), (x - 12, y)]), fill=doc.linear([(0, "#ffffff"), (1, col)]), stroke=OUTLINE,
                 stroke_width=4, stroke_linejoin="round")
    return doc


def keyart(reg):
    """Two fighters face off over the ball: the picture behind the title logo."""
    w, h = 1920, 1080
    doc = Doc(w, h)
    inl = Inliner(reg)
    # split burst: purple left, yellow right
    for k in range(24):
        a0, a1 = k * 15 - 90, k * 15 - 83
        p0, p1 = polar(960, 640, 1400, a0), polar(960, 640, 1400, a1)
        col = PURPLE if math.cos(math.radians(a0 + 3.5)) < 0 else YELLOW
        doc.path(pts_d([(960, 640), p0, p1]), fill=col, opacity=0.16)
    doc.circle(960, 640, 340, fill=doc.glow("#ffffff", inner_op=0.35))
    inl.place(doc, "fighter_orlan_purple_smash1_1", 520, 610, 900)
    inl.place(doc, "fighter_vordak_yellow_ready1_0", 1410, 610, 900, flip=True)
    inl.place(doc, "ball_7", 960, 540, 140)
    for k in range(7):
        y = 450 + k * 30
        doc.path("M%d %d H%d" % (700 + (k % 3) * 20, y, 880 - (k % 2) * 30), stroke="#ffffff", stroke_width=6, stroke_linecap="round",
                 opacity=0.5)
    return doc


def lobby_side(side, ready):
    """One side of the booth lobby on the title: waiting for a player, or ready."""
    w, h = 560, 360
    doc = Doc(w, h)
    col = PURPLE if side == 0 else YELLOW
    doc.rect(8, 8, w - 16, h - 16, rx=40, fill=doc.linear([(0, darken(col, 0.45 if ready else 0.7), 0.95), (1, "#140f22", 0.95)]),
             stroke=OUTLINE, stroke_width=10)
    doc.rect(22, 22, w - 44, h - 44, rx=30, fill="none", stroke=col, stroke_width=5 if ready else 4,
             stroke_dasharray=None if ready else "22 14", opacity=1 if ready else 0.7)
    header_band(doc, 13, 13, w - 26, 66, 32, col, 0.9 if ready else 0.4)
    cx, cy = w / 2, 214
    if ready:
        doc.circle(cx, cy, 96, fill=doc.glow("#ffffff", inner_op=0.4))
        doc.circle(cx, cy, 70, fill=doc.radial("#4cd964", hi=0.5), stroke=OUTLINE, stroke_width=8)
        doc.path("M%.1f %.1f l26 26 l46 -56" % (cx - 38, cy + 2), fill="none", stroke="#ffffff", stroke_width=16, stroke_linecap="round",
                 stroke_linejoin="round")
    else:
        berry(doc, cx, cy + 10, 62, col)
        doc.circle(cx, cy + 10, 96, fill="none", stroke="#ffffff", stroke_width=4, stroke_dasharray="10 14", opacity=0.5)
    return doc


def countdown_badge():
    doc = Doc(220, 220)
    doc.circle(110, 110, 104, fill=doc.glow("#fff3a0", inner_op=0.5))
    doc.circle(110, 110, 80, fill=doc.radial("#ff4f5e", hi=0.45), stroke=OUTLINE, stroke_width=10)
    doc.circle(110, 110, 66, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5)
    for k in range(12):
        x0, y0 = polar(110, 110, 88, k * 30)
        x1, y1 = polar(110, 110, 100, k * 30)
        doc.line(x0, y0, x1, y1, stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8)
    return doc


def notice_plate():
    w, h = 1000, 110
    doc = Doc(w, h)
    fade_band(doc, w, h, "#8e1b2b", 0.92, 40)
    doc.path("M90 16 H%d M70 %d H%d" % (w - 70, h - 16, w - 90), stroke="#ffffff", stroke_width=4, opacity=0.5)
    return doc


# ---------------------------------------------------------------- scene-change cover
def cover():
    w, h = 1920, 1080
    doc = Doc(w, h)
    doc.rect(0, 0, w, h, fill=doc.linear([(0, "#1a0f2e"), (1, "#0c0818")]))
    doc.raw_def("berrydots", '<pattern id="berrydots" width="120" height="120" patternUnits="userSpaceOnUse" '
                             'patternTransform="rotate(-20)"><circle cx="30" cy="30" r="10" fill="#cf29f8" opacity=".18"/>'
                             '<circle cx="90" cy="90" r="10" fill="#ffeb04" opacity=".12"/></pattern>')
    doc.rect(0, 0, w, h, fill="url(#berrydots)")
    # a bold diagonal band in the team colours through the middle
    doc.path("M0 690 L1920 330 V420 L0 780 Z", fill=PURPLE, opacity=0.9)
    doc.path("M0 780 L1920 420 V470 L0 830 Z", fill=YELLOW, opacity=0.9)
    doc.path("M0 690 L1920 330 M0 830 L1920 470", stroke=OUTLINE, stroke_width=8)
    berry(doc, 960, 540, 110, PURPLE)
    doc.circle(960, 540, 170, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.25)
    return doc


def cover_edge(left):
    """The cover's saw-tooth edge, placed against its left or right side."""
    w, h = 160, 1080
    doc = Doc(w, h)
    teeth = 9
    base = w if left else 0
    tip = 30 if left else w - 30
    notch = w * 0.55 if left else w * 0.45
    poly = [(base, 0)]
    for k in range(teeth):
        y0, y1 = k * h / teeth, (k + 1) * h / teeth
        poly += [(tip, (y0 + y1) / 2), (notch, y1)]
    poly[-1] = (base, h)
    doc.path(pts_d(poly), fill="#1a0f2e", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    doc.path(pts_d([(x + (14 if left else -14), y) for x, y in poly[1:-1]], close=False), fill="none",
             stroke=PURPLE if left else YELLOW, stroke_width=8, stroke_linejoin="round", opacity=0.9)
    return doc


def caption_frame(kind):
    """Plate for the loading caption (0) and the press-a-key caption (1) under the mascot."""
    w, h = 460, 92
    doc = Doc(w, h)
    col = HOVER_BLUE if kind == 0 else YELLOW
    doc.path(slant(6, 8, w - 12, h - 16, 28), fill=doc.linear([(0, "#2a2340", 0.92), (1, "#140f22", 0.92)]), stroke=OUTLINE,
             stroke_width=6, stroke_linejoin="round")
    doc.path("M%d %d H%d" % (60, h - 14, w - 60), stroke=col, stroke_width=6, stroke_linecap="round")
    if kind == 1:
        doc.path(slant(0, 2, w, h - 4, 30), fill="none", stroke=YELLOW, stroke_width=4, opacity=0.6)
    for k in range(3):
        doc.circle(w - 52 + k * 14 - 20, 24, 4, fill=col, opacity=0.5 + 0.25 * k)
    return doc


def prompt_frame():
    w, h = 940, 130
    doc = Doc(w, h)
    doc.path("M60 12 H880 L928 65 L880 118 H60 L12 65 Z", fill=doc.linear([(0, "#1d1233", 0.0), (0.5, "#1d1233", 0.85), (1, "#1d1233", 0.0)],
                                                                           0, 0, 1, 0))
    doc.path("M110 20 H830", stroke=PURPLE, stroke_width=6, stroke_linecap="round", opacity=0.9)
    doc.path("M110 110 H830", stroke=YELLOW, stroke_width=6, stroke_linecap="round", opacity=0.9)
    for x, flip in ((60, 1), (880, -1)):
        doc.path(pts_d([(x, 65), (x + 34 * flip, 45), (x + 34 * flip, 85)]), fill="#ffffff", stroke=OUTLINE, stroke_width=4)
    return doc


# ---------------------------------------------------------------- main menu
BTN_W, BTN_H = 660, 132
ITEMS = ("arcade", "versus", "gallery", "options", "credits", "quit")
ITEM_COLS = ("#ff6f3c", "#cf29f8", "#3fa7ff", "#4cd964", "#ffc21a", "#ff4f5e")


def icon(doc, item, cx, cy, s):
    """The picture in a menu button's medallion, s = radius."""
    st = dict(stroke=OUTLINE, stroke_width=max(3, s * 0.09), stroke_linejoin="round")
    if item == "arcade":  # trophy
        doc.path("M%.1f %.1f H%.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - s * 0.5, cy - s * 0.5, cx + s * 0.5, cx + s * 0.5, cy + s * 0.15, cx, cy + s * 0.2, cx - s * 0.5, cy + s * 0.15,
            cx - s * 0.5, cy - s * 0.5), fill=gold_fill(doc), **st)
        doc.path("M%.1f %.1f q-%.1f 0 -%.1f %.1f q0 %.1f %.1f %.1f M%.1f %.1f q%.1f 0 %.1f %.1f q0 %.1f -%.1f %.1f" % (
            cx - s * 0.5, cy - s * 0.4, s * 0.3, s * 0.3, s * 0.25, s * 0.3, s * 0.35, s * 0.25,
            cx + s * 0.5, cy - s * 0.4, s * 0.3, s * 0.3, s * 0.25, s * 0.3, s * 0.35, s * 0.25), fill="none", **st)
        doc.rect(cx - s * 0.12, cy + s * 0.18, s * 0.24, s * 0.22, fill="#ffb21a", **st)
        doc.rect(cx - s * 0.4, cy + s * 0.4, s * 0.8, s * 0.2, rx=s * 0.05, fill="#8a5a2a", **st)
        doc.path(pts_d(star_pts(cx, cy - s * 0.18, s * 0.2, s * 0.09)), fill="#ffffff")
    elif item == "versus":  # two berries clashing with a spark
        berry(doc, cx - s * 0.38, cy + s * 0.12, s * 0.38, PURPLE, leaf=False)
        berry(doc, cx + s * 0.38, cy + s * 0.12, s * 0.38, YELLOW, leaf=False)
        doc.path(pts_d(star_pts(cx, cy - s * 0.3, s * 0.36, s * 0.14, 6)), fill="#ffffff", **st)
    elif item == "gallery":  # framed landscape
        doc.rect(cx - s * 0.62, cy - s * 0.48, s * 1.24, s * 0.96, rx=s * 0.1, fill="#c98a3a", **st)
        doc.rect(cx - s * 0.46, cy - s * 0.32, s * 0.92, s * 0.64, fill="#5fc8ff", stroke=OUTLINE, stroke_width=max(2, s * 0.05))
        doc.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx - s * 0.46, cy + s * 0.32, cx - s * 0.15, cy - s * 0.05, cx + s * 0.05, cy + s * 0.15, cx + s * 0.22, cy,
            cx + s * 0.46, cy + s * 0.32), fill="#4caf50", stroke=OUTLINE, stroke_width=max(2, s * 0.05))
        doc.circle(cx + s * 0.22, cy - s * 0.15, s * 0.09, fill=YELLOW)
    elif item == "options":  # gear
        pts = []
        for k in range(16):
            r = s * (0.62 if k % 2 == 0 else 0.46)
            for da in (-7, 7):
                pts.append(polar(cx, cy, r, k * 22.5 + da))
        doc.path(pts_d(pts), fill=doc.linear([(0, "#e8ecf4"), (1, "#9aa3b5")]), **st)
        doc.circle(cx, cy, s * 0.2, fill="#2a2340", **st)
    elif item == "credits":  # star with a ribbon
        doc.path(
            "M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
                cx - s * 0.3, cy + s * 0.1, cx - s * 0.45, cy + s * 0.62, cx - s * 0.22, cy + s * 0.5, cx - s * 0.05, cy + s * 0.2,
                cx + s * 0.3, cy + s * 0.1, cx + s * 0.45, cy + s * 0.62, cx + s * 0.22, cy + s * 0.5, cx + s * 0.05, cy + s * 0.2),
            fill="#ff4f5e", **st)
        doc.path(pts_d(star_pts(cx, cy - s * 0.05, s * 0.6, s * 0.27)), fill=gold_fill(doc), **st)
    else:  # quit: door with an arrow leaving
        doc.rect(cx - s * 0.45, cy - s * 0.58, s * 0.62, s * 1.12, rx=s * 0.06, fill="#8a5a2a", **st)
        doc.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx - s * 0.45, cy - s * 0.58, cx - s * 0.05, cy - s * 0.45, cx - s * 0.05, cy + s * 0.62, cx - s * 0.45, cy + s * 0.54),
            fill="#5a3818", **st)
        doc.path("M%.1f %.1f H%.1f" % (cx + s * 0.02, cy, cx + s * 0.52), stroke="#ffffff", stroke_width=s * 0.16, stroke_linecap="round")
        doc.path(pts_d([(cx + s * 0.66, cy), (cx + s * 0.38, cy - s * 0.26), (cx + s * 0.38, cy + s * 0.26)]), fill="#ffffff",
                 stroke=OUTLINE, stroke_width=max(2, s * 0.05))


def menu_button(i, state):
    """state 0 idle, 1 hover, 2 click flash, 3 click pressed."""
    w, h = BTN_W, BTN_H
    doc = Doc(w, h)
    col = ITEM_COLS[i]
    press = 6 if state == 3 else 0
    doc.path(slant(20, 22, w - 26, h - 30, 36), fill="#000000", opacity=0.35)
    doc.begin(transform="translate(0 %d)" % press)
    if state == 0:
        fill = doc.linear([(0, "#3a3054"), (1, "#1b1430")])
        rim = "#ffffff"
    elif state == 1:
        fill = doc.linear([(0, lighten(col, 0.15)), (1, darken(col, 0.35))])
        rim = "#fffd38"
    else:
        fill = doc.linear([(0, "#ffffff"), (1, lighten(col, 0.45))]) if state == 2 else doc.linear([(0, darken(col, 0.1)), (1, darken(col, 0.5))])
        rim = "#ffffff"
    if state == 1:
        doc.path(slant(2, 2, w - 4, h - 18, 40), fill="none", stroke="#fffd38", stroke_width=6, opacity=0.45)
    doc.path(slant(8, 8, w - 16, h - 24, 36), fill=fill, stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
    doc.path(slant(22, 16, w - 60, 24, 8), fill="#ffffff", opacity=0.14 if state != 2 else 0.5)
    doc.path("M%d %d H%d" % (120, h - 26, w - 40), stroke=rim, stroke_width=4, opacity=0.35 if state == 0 else 0.9)
    # medallion with the item picture
    mx, my, mr = 74, h / 2 - 8, 52
    doc.circle(mx, my, mr, fill=doc.radial(col if state else darken(col, 0.3), hi=0.45), stroke=OUTLINE, stroke_width=7)
    doc.circle(mx, my, mr - 8, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.45)
    icon(doc, ITEMS[i], mx, my, mr * 0.8)
    if state == 1:
        for x in (w - 70, w - 46):
            doc.path(pts_d([(x, h / 2 - 24), (x + 18, h / 2 - 8), (x, h / 2 + 8)]), fill="#fffd38", stroke=OUTLINE, stroke_width=3)
    doc.end()
    return doc


def heading():
    w, h = 760, 130
    doc = Doc(w, h)
    doc.path(slant(10, 14, w - 20, h - 28, 40), fill=doc.linear([(0, PURPLE), (1, darken(PURPLE, 0.45))]), stroke=OUTLINE,
             stroke_width=8, stroke_linejoin="round")
    doc.path(slant(26, 22, w - 90, 22, 8), fill="#ffffff", opacity=0.2)
    doc.path("M%d %d H%d" % (60, h - 24, w - 60), stroke=YELLOW, stroke_width=8, stroke_linecap="round")
    for x in (44, w - 44):
        sparkle(doc, x, 22, 16)
    return doc


def side_curtain():
    """The backdrop of the button column at the right of the main menu, centred where a
    highlighted button rests (x = 1540 on the canvas)."""
    w, h = 840, 1080
    doc = Doc(w, h)
    body = "M140 0 H%d V%d H0 Z" % (w, h)
    doc.path(body, fill=doc.linear([(0, "#2a1440", 0.92), (1, "#120b20", 0.96)]), stroke=OUTLINE, stroke_width=10)
    doc.raw_def("curt", '<pattern id="curt" width="60" height="60" patternUnits="userSpaceOnUse" patternTransform="rotate(-30)">'
                        '<rect width="30" height="60" fill="#ffffff" opacity=".04"/></pattern>')
    doc.path(body, fill="url(#curt)")
    doc.path("M140 0 L0 1080", stroke=PURPLE, stroke_width=24)
    doc.path("M172 0 L32 1080", stroke=YELLOW, stroke_width=10)
    # a faint berry watermark low in the column, under the last buttons
    doc.circle(560, 900, 260, fill=doc.glow("#e9a8ff", inner_op=0.18))
    doc.circle(560, 900, 170, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.06)
    for sx, sy, r in ((300, 60, 18), (760, 140, 14), (700, 1020, 16)):
        sparkle(doc, sx, sy, r, op=0.7)
    return doc


# what each main-menu item shows in the parallax view while it is highlighted
VIGNETTES = (("orlan", "purple", "win_2"), ("vordak", "yellow", "ready1_0"), ("lirra", "purple", "idle_0"),
             ("pelka", "yellow", "idle_0"), ("senno", "purple", "win_1"), ("tavik", "yellow", "backward_0"))


def vignette(reg, i):
    w, h = 900, 900
    doc = Doc(w, h)
    inl = Inliner(reg)
    col = ITEM_COLS[i]
    doc.circle(450, 450, 430, fill=doc.glow(lighten(col, 0.3), inner_op=0.45))
    for k in range(12):
        p0, p1 = polar(450, 450, 440, k * 30), polar(450, 450, 440, k * 30 + 12)
        doc.path(pts_d([(450, 450), p0, p1]), fill=col, opacity=0.12)
    # the item's picture, large, behind the fighter
    doc.circle(600, 300, 170, fill=doc.radial(col, hi=0.45), stroke=OUTLINE, stroke_width=12)
    doc.circle(600, 300, 150, fill="none", stroke="#ffffff", stroke_width=5, opacity=0.4)
    icon(doc, ITEMS[i], 600, 300, 130)
    name, team, p = VIGNETTES[i]
    inl.place(doc, "fighter_%s_%s_%s" % (name, team, p), 360, 520, 900, flip=team == "yellow")
    return doc


# ---------------------------------------------------------------- options
def row_highlight():
    w, h = 1180, 88
    doc = Doc(w, h)
    doc.path(slant(4, 6, w - 8, h - 12, 24), fill=doc.linear([(0, HOVER_BLUE, 0.0), (0.2, HOVER_BLUE, 0.28), (0.8, HOVER_BLUE, 0.28),
                                                              (1, HOVER_BLUE, 0.0)], 0, 0, 1, 0))
    doc.path("M40 %d H%d" % (h - 8, w - 40), stroke=HOVER_BLUE, stroke_width=4, stroke_linecap="round")
    return doc


TRACK_W, TRAVEL = 196, 146


def slider_track():
    w, h = TRACK_W, 40
    doc = Doc(w, h)
    x0 = (w - TRAVEL) / 2
    doc.rect(6, 10, w - 12, 20, rx=10, fill="#0d0a16", stroke=OUTLINE, stroke_width=5)
    doc.rect(x0, 15, TRAVEL, 10, rx=5, fill=doc.linear([(0, "#3a3352"), (1, HOVER_BLUE)], 0, 0, 1, 0))
    for k in range(11):
        x = x0 + TRAVEL * k / 10
        doc.path("M%.1f 32 V37" % x, stroke="#ffffff", stroke_width=2, opacity=0.5)
    return doc


def slider_knob(hot):
    doc = Doc(48, 48)
    col = HOVER_BLUE if hot else "#e8ecf4"
    if hot:
        doc.circle(24, 24, 23, fill=doc.glow(HOVER_BLUE, inner_op=0.7))
    doc.circle(24, 24, 16, fill=doc.radial(col, hi=0.5), stroke=OUTLINE, stroke_width=5)
    doc.circle(20, 19, 5, fill="#ffffff", opacity=0.8)
    return doc


def value_arrow(left, hot):
    doc = Doc(60, 60)
    col = HOVER_BLUE if hot else "#ffe14d"
    pts = [(14, 8), (50, 30), (14, 52)]
    if left:
        pts = [(60 - x, y) for x, y in pts]
    doc.path(pts_d(pts), fill=doc.radial(col, hi=0.5), stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    return doc


def toggle(on):
    w, h = 132, 64
    doc = Doc(w, h)
    doc.rect(6, 8, w - 12, h - 16, rx=(h - 16) / 2, fill="#4cd964" if on else "#3a3352", stroke=OUTLINE, stroke_width=5)
    doc.rect(14, 14, w - 28, 10, rx=5, fill="#ffffff", opacity=0.2)
    kx = w - 32 if on else 32
    doc.circle(kx, h / 2, 20, fill=doc.radial("#f4f4f8", hi=0.4), stroke=OUTLINE, stroke_width=5)
    return doc


def check(on):
    doc = Doc(64, 64)
    doc.rect(6, 6, 52, 52, rx=12, fill=doc.linear([(0, "#3a3352"), (1, "#1b1430")]), stroke=OUTLINE, stroke_width=5)
    doc.rect(12, 12, 40, 40, rx=8, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.3)
    if on:
        doc.path("M16 33 L28 45 L50 18", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
        doc.path("M16 33 L28 45 L50 18", fill="none", stroke="#4cd964", stroke_width=7, stroke_linecap="round", stroke_linejoin="round")
    return doc


def confirm_box():
    w, h = 1040, 480
    doc = Doc(w, h)
    plate(doc, 6, 6, w - 12, h - 12, r=36, sw=10)
    doc.rect(6, 6, w - 12, 80, rx=36, fill="#ff4f5e", opacity=0.9)
    doc.rect(6, 50, w - 12, 36, fill="#ff4f5e", opacity=0.9)
    doc.path("M16 86 H%d" % (w - 16), stroke=OUTLINE, stroke_width=6)
    # warning sign at the top-left of the box
    doc.path(pts_d([(70, 18), (112, 80), (28, 80)]), fill=YELLOW, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    doc.rect(66, 38, 8, 24, rx=3, fill=OUTLINE)
    doc.circle(70, 70, 4.5, fill=OUTLINE)
    return doc


def choice_plate(hot):
    w, h = 380, 92
    doc = Doc(w, h)
    if hot:
        doc.path(slant(0, 0, w, h - 6, 26), fill="none", stroke=HOVER_BLUE, stroke_width=5, opacity=0.6)
    doc.path(slant(8, 8, w - 16, h - 20, 22), fill=doc.linear([(0, "#3a3054"), (1, "#1b1430")]) if not hot else
             doc.linear([(0, lighten(HOVER_BLUE, 0.2)), (1, darken(HOVER_BLUE, 0.55))]), stroke=OUTLINE, stroke_width=6,
             stroke_linejoin="round")
    doc.path(slant(20, 14, w - 60, 16, 6), fill="#ffffff", opacity=0.15)
    return doc


# ---------------------------------------------------------------- languages
# (code, name in its own script, font family, small second line or None)
LANGUAGES = (
    ("en", "English", "Noto Sans", None),
    ("id", "Bahasa Indonesia", "Noto Sans", None),
    ("jp", "日本語", "Noto Sans CJK JP", None),
    ("jt", "Basa Jawa", "Noto Sans", ("ꦧꦱꦗꦮ", "Noto Sans Javanese")),
    ("ko", "한국어", "Noto Sans CJK KR", None),
    ("ch", "简体中文", "Noto Sans CJK SC", None),
    ("de", "Deutsch", "Noto Sans", None),
    ("es", "Español", "Noto Sans", None),
    ("th", "ภาษาไทย", "Noto Sans Thai", None),
    ("fr", "Français", "Noto Sans", None),
    ("ar", "العربية", "Noto Sans Arabic", None),
)


def language_name(name, family, second):
    w, h = 640, 150
    doc = Doc(w, h)
    size = 84 if len(name) < 12 else 64
    y = 100 if second is None else 86
    if family == "Noto Sans Thai" or family == "Noto Sans Arabic":
        y = 96 if second is None else y
    lettering(doc, w / 2, y, name, size, family=family, weight="700" if "Javanese" in family else "900", sw=size * 0.2, depth=3)
    if second:
        lettering(doc, w / 2, 138, second[0], 30, family=second[1], weight="700", sw=6, fill="#ffe14d")
    return doc


def language_panel():
    w, h = 800, 240
    doc = team_panel(w, h, r=36, sw=9)
    doc.circle(w / 2, h / 2, 150, fill=doc.glow("#ffffff", inner_op=0.12))
    return doc


# ---------------------------------------------------------------- how to play
def howto_board():
    w, h = 1920, 1080
    doc = Doc(w, h)
    doc.rect(0, 0, w, h, fill=doc.linear([(0, "#1a0f2e", 0.96), (1, "#0c0818", 0.96)]))
    doc.raw_def("grid", '<pattern id="grid" width="48" height="48" patternUnits="userSpaceOnUse">'
                        '<path d="M48 0 H0 V48" fill="none" stroke="#ffffff" stroke-width="1.5" opacity=".06"/></pattern>')
    doc.rect(0, 0, w, h, fill="url(#grid)")
    # heading strip
    doc.path(slant(560, 40, 800, 110, 40), fill=doc.linear([(0, PURPLE), (1, darken(PURPLE, 0.45))]), stroke=OUTLINE, stroke_width=8)
    doc.path("M620 136 H1300", stroke=YELLOW, stroke_width=8, stroke_linecap="round")
    # three columns: keyboard set 1, keyboard set 2, gamepad; the bottom right stays clear for the
    # mascot and its caption, which the cover shows there
    for k, (x, col) in enumerate(((90, PURPLE), (700, YELLOW), (1310, HOVER_BLUE))):
        cw, ch = 520, 620
        plate(doc, x, 190, cw, ch, r=36, sw=9)
        header_band(doc, x + 9, 199, cw - 18, 90, 30, col)
        if k < 2:
            kb_icon(doc, x + 62, 244, 34)
        else:
            pad_icon(doc, x + 62, 244, 34)
        for r in range(5):
            doc.path("M%d %d H%d" % (x + 40, 400 + r * 96, x + cw - 40), stroke="#ffffff", stroke_width=2, opacity=0.1)
    # the goal of a round at a glance: smash the ball through the minions into the other goal
    arena_mini(doc, 90, 846, 440, 196, 0)
    doc.path("M230 944 Q330 880 432 920", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round",
             stroke_dasharray="16 12")
    doc.path(pts_d([(452, 930), (420, 936), (434, 906)]), fill="#ffffff")
    doc.circle(222, 948, 15, fill=doc.radial(PURPLE, hi=0.6), stroke=OUTLINE, stroke_width=4)
    return doc


def kb_icon(doc, cx, cy, s):
    doc.rect(cx - s, cy - s * 0.6, s * 2, s * 1.2, rx=s * 0.2, fill="#e8ecf4", stroke=OUTLINE, stroke_width=4)
    for r in range(3):
        for c in range(5):
            doc.rect(cx - s * 0.82 + c * s * 0.34, cy - s * 0.42 + r * s * 0.3, s * 0.24, s * 0.2, rx=2, fill="#3a3352")


def pad_icon(doc, cx, cy, s):
    pts = [(-0.6, -0.55), (0.6, -0.55), (1.15, -0.3), (1.2, 0.55), (0.9, 0.85), (0.45, 0.3), (-0.45, 0.3), (-0.9, 0.85),
           (-1.2, 0.55), (-1.15, -0.3)]
    doc.path(smooth_closed([(cx + s * x, cy + s * y) for x, y in pts]), fill="#e8ecf4", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round")
    doc.path("M%.1f %.1f h%.1f M%.1f %.1f v%.1f" % (cx - s * 0.78, cy, s * 0.4, cx - s * 0.58, cy - s * 0.2, s * 0.4),
             stroke="#3a3352", stroke_width=s * 0.14, stroke_linecap="round")
    for dx, dy in ((0.6, -0.15), (0.8, 0.05), (0.4, 0.05), (0.6, 0.25)):
        doc.circle(cx + s * dx, cy + s * dy - s * 0.05, s * 0.1, fill="#3a3352")


# key caps: (sprite suffix, label)
KEYS = (("w", "W"), ("a", "A"), ("s", "S"), ("d", "D"), ("j", "J"), ("k", "K"), ("l", "L"), ("y", "Y"), ("o", "O"),
        ("up", "\u2191"), ("down", "\u2193"), ("left", "\u2190"), ("right", "\u2192"),
        ("kp1", "1"), ("kp2", "2"), ("kp3", "3"), ("comma", ","), ("period", "."), ("slash", "/"),
        ("enter", "ENTER"), ("esc", "ESC"), ("space", "SPACE"), ("f6", "F6"))


def key_cap(suffix, label):
    wide = len(label) > 2
    w = 150 if label == "SPACE" else (120 if wide else 76)
    h = 76
    doc = Doc(w, h)
    doc.rect(4, 8, w - 8, h - 10, rx=12, fill="#3a3352", stroke=OUTLINE, stroke_width=5)
    doc.rect(9, 9, w - 18, h - 24, rx=9, fill=doc.linear([(0, "#ffffff"), (1, "#c9cfdb")]))
    if suffix.startswith("kp"):  # the number pad's keys say so, as real key caps do
        doc.text(15, 23, "NUM", 11, fill="#6a6380", stroke=None, anchor="start", family="Noto Sans")
        doc.text(w / 2 + 6, 53, label, 30, fill="#2a2340", stroke=None, family="Noto Sans")
        return doc, w
    size = 34 if not wide else 22
    doc.text(w / 2, 48 if not wide else 44, label, size, fill="#2a2340", stroke=None, family="Noto Sans")
    return doc, w


def pad_part(kind):
    if kind == "stick":
        doc = Doc(96, 96)
        doc.circle(48, 50, 40, fill="#1b1430", stroke=OUTLINE, stroke_width=5)
        doc.circle(48, 46, 28, fill=doc.radial("#6a6380", hi=0.4), stroke=OUTLINE, stroke_width=5)
        doc.circle(48, 46, 18, fill="none", stroke="#9aa3b5", stroke_width=3)
        for a in (0, 90, 180, 270):
            x, y = polar(48, 50, 40, a)
            doc.path(pts_d([polar(x, y, 6, a), polar(x, y, 5, a + 120), polar(x, y, 5, a - 120)]), fill="#ffffff")
        return doc, 96, 96
    if kind == "dpad":
        doc = Doc(96, 96)
        d = "M36 8 H60 V36 H88 V60 H60 V88 H36 V60 H8 V36 H36 Z"
        doc.path(d, fill=doc.linear([(0, "#4a4262"), (1, "#1b1430")]), stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
        for pts in (((48, 14), (56, 26), (40, 26)), ((48, 82), (56, 70), (40, 70)), ((14, 48), (26, 40), (26, 56)),
                    ((82, 48), (70, 40), (70, 56))):
            doc.path(pts_d(pts), fill="#c9cfdb")
        return doc, 96, 96
    if kind in ("start", "select"):
        doc = Doc(96, 60)
        doc.rect(8, 14, 80, 34, rx=17, fill=doc.linear([(0, "#4a4262"), (1, "#1b1430")]), stroke=OUTLINE, stroke_width=5)
        if kind == "start":
            doc.path("M40 22 L58 31 L40 40 Z", fill="#e8ecf4")
        else:
            doc.path("M34 24 H62 M34 31 H62 M34 38 H62", stroke="#e8ecf4", stroke_width=3)
        return doc, 96, 60
    # shoulder buttons l / r
    doc = Doc(120, 64)
    left = kind == "shoulder_l"
    d = "M12 52 Q12 14 60 12 Q108 14 108 52 Z"
    doc.path(d, fill=doc.linear([(0, "#5a5276"), (1, "#1b1430")]), stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    doc.text(60, 46, "L" if left else "R", 26, fill="#e8ecf4", stroke=None, family="Noto Sans")
    return doc, 120, 64


# the fourth face button; on a keyboard it is the ultra key, as the pads' top button is
TOP_GLYPHS = {0: ("Y", "#ffc21a"), 1: ("\u25b3", "#4cd9a0"), 2: ("X", "#e8ecf4"), 3: ("L", "#e8ecf4")}


def top_button(platform):
    return glyph_button(platform, *TOP_GLYPHS[platform])


# ---------------------------------------------------------------- thanks
def thanks_picture(reg):
    w, h = 1920, 1080
    doc = Doc(w, h)
    inl = Inliner(reg)
    doc.rect(0, 0, w, h, fill=doc.linear([(0, "#3b1656"), (1, "#0c0818")]))
    for k in range(20):
        a0 = k * 18
        p0, p1 = polar(960, 1180, 1800, a0 - 186), polar(960, 1180, 1800, a0 - 180)
        doc.path(pts_d([(960, 1180), p0, p1]), fill="#ffffff", opacity=0.05)
    rnd = Rand(9)
    for k in range(70):  # confetti
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.75)
        col = (PURPLE, YELLOW, "#51d4ff", "#ff4f5e", "#4cd964")[k % 5]
        doc.rect(x, y, 14, 24, rx=3, fill=col, transform="rotate(%.0f %.1f %.1f)" % (rnd.uniform(0, 180), x, y), opacity=0.9)
    doc.circle(960, 420, 240, fill=doc.glow("#ffd6ff", inner_op=0.4))
    berry(doc, 960, 400, 150, PURPLE)
    heart = "M960 520 C860 440 830 360 900 330 C940 314 960 350 960 350 C960 350 980 314 1020 330 C1090 360 1060 440 960 520 Z"
    doc.path(heart, fill="#ff4f7a", stroke=OUTLINE, stroke_width=10, transform="translate(0 -40)")
    poses = (("orlan", "purple", "win_1", 330, False), ("mipsy", "purple", "win_2", 610, False),
             ("pelka", "yellow", "win_2", 1310, True), ("grumold", "yellow", "win_1", 1590, True))
    for name, team, p, x, flip in poses:
        inl.place(doc, "fighter_%s_%s_%s" % (name, team, p), x, 800, 620, flip=flip)
    doc.rect(0, 990, w, 90, fill="#000000", opacity=0.45)
    return doc


# ---------------------------------------------------------------- build
def build(reg):
    ui(reg, "title_logo", title_logo(), D + "title_logo", 1300, 420)
    ui(reg, "title_keyart", keyart(reg), D + "title_keyart", 1920, 1080)
    ui(reg, "title_prompt_frame", prompt_frame(), D + "title_prompt_frame", 940, 130)
    for side, team in enumerate(("purple", "yellow")):
        for ready in (0, 1):
            ui(reg, "title_lobby_%s_%d" % (team, ready), lobby_side(side, ready == 1), D + "title_lobby_%s_%d" % (team, ready), 560, 360)
    ui(reg, "title_countdown", countdown_badge(), D + "title_countdown", 220, 220)
    ui(reg, "title_notice_plate", notice_plate(), D + "title_notice_plate", 1000, 110)
    for k, fn in enumerate((bg_far, bg_mid, bg_near)):
        ui(reg, "front_bg_%d" % k, fn(), D + "bg_%d" % k, LAYER_W, 1080)
    ui(reg, "transition_cover", cover(), D + "cover", 1920, 1080)
    # The cover as it slides in over a match, whose pictures are all still
    # held: a quarter of the pixels, soft but in motion, until it hides them.
    reg.alias("transition_cover_soft", "transition_cover", raster=0.5)
    ui(reg, "transition_cover_edge_left", cover_edge(True), D + "cover_edge_left", 160, 1080, pivot=(1.0, 0.5))
    ui(reg, "transition_cover_edge_right", cover_edge(False), D + "cover_edge_right", 160, 1080, pivot=(0.0, 0.5))
    for k in range(2):
        ui(reg, "transition_caption_%d" % k, caption_frame(k), D + "caption_%d" % k, 460, 92)
    ui(reg, "menu_heading", heading(), D + "menu_heading", 760, 130)
    ui(reg, "menu_side_curtain", side_curtain(), D + "menu_side_curtain", 840, 1080)
    for i in range(len(ITEMS)):
        ui(reg, "menu_vignette_%d" % i, vignette(reg, i), D + "menu_vignette_%d" % i, 900, 900)
    for i, item in enumerate(ITEMS):
        names = []
        for s, st in enumerate(("idle", "hover", "click_0", "click_1")):
            n = "menu_button_%d_%s" % (i, st)
            ui(reg, n, menu_button(i, s), D + "menu_button_%d_%s" % (i, st), BTN_W, BTN_H)
            names.append(n)
        reg.anim("menu_button_%d" % i, {"idle": ([names[0]], 1, True), "hover": ([names[1]], 1, True),
                                         "click": (names[2:], 12, False)}, "idle",
                 {"Idle": "idle", "Hover": "hover", "Click": "click"})
    ui(reg, "options_panel", team_panel(1320, 860), D + "options_panel", 1320, 860)
    ui(reg, "options_row_highlight", row_highlight(), D + "options_row_highlight", 1180, 88)
    ui(reg, "options_slider_track", slider_track(), D + "options_slider_track", TRACK_W, 40,
       pivot=(((TRACK_W + TRAVEL) / 2.0) / TRACK_W, 0.5))
    for k in range(2):
        ui(reg, "options_slider_knob_%d" % k, slider_knob(k == 1), D + "options_slider_knob_%d" % k, 48, 48)
        ui(reg, "options_toggle_%d" % k, toggle(k == 1), D + "options_toggle_%d" % k, 132, 64)
        ui(reg, "ui_check_%d" % k, check(k == 1), D + "check_%d" % k, 64, 64)
        ui(reg, "options_choice_%d" % k, choice_plate(k == 1), D + "options_choice_%d" % k, 380, 92)
    for side, left in (("left", True), ("right", False)):
        ui(reg, "ui_value_arrow_%s" % side, value_arrow(left, False), D + "value_arrow_%s" % side, 60, 60)
        ui(reg, "ui_value_arrow_%s_hover" % side, value_arrow(left, True), D + "value_arrow_%s_hover" % side, 60, 60)
    ui(reg, "options_confirm_box", confirm_box(), D + "options_confirm_box", 1040, 480)
    for code, name, family, second in LANGUAGES:
        ui(reg, "ui_language_%s" % code, language_name(name, family, second), D + "language_%s" % code, 640, 150)
    ui(reg, "language_panel", language_panel(), D + "language_panel", 800, 240)
    ui(reg, "howto_board", howto_board(), D + "howto_board", 1920, 1080)
    for suffix, label in KEYS:
        doc, w = key_cap(suffix, label)
        ui(reg, "key_cap_%s" % suffix, doc, D + "keys/%s" % suffix, w, 76)
    for kind in ("stick", "dpad", "start", "select", "shoulder_l", "shoulder_r"):
        doc, w, h = pad_part(kind)
        ui(reg, "pad_%s" % kind, doc, D + "pad_%s" % kind, w, h)
    for platform in range(4):
        ui(reg, "ui_icon_button_%d" % (platform + 12), top_button(platform), D + "icon_button_%d" % (platform + 12), 64, 64)
    ui(reg, "thanks_picture", thanks_picture(reg), D + "thanks", 1920, 1080)
