"""Pooled match effects by number, the ultra objects (book wall, black hole,
winds, air smash), ultra backdrop bands, speed lines and the ultra tooltip."""
import math

from svg import Doc, OUTLINE, PURPLE, YELLOW, TEAM, TEAM_DARK, Rand, blob_d, darken, lighten, mix, pts_d, star_pts, polar

PX = 40.0
SIDE = {1: "purple", 2: "yellow"}


def burst(doc, c, r, col, t, points=8, inner=0.45, rot=0.0):
    """Comic impact star that grows and thins out as t goes 0 -> 1."""
    k = 0.55 + 0.45 * t
    op = 1.0 - t * 0.85
    doc.circle(c, c, r * k * 1.1, fill=doc.glow(col, inner_op=0.8 * op))
    doc.path(pts_d(star_pts(c, c, r * k, r * k * inner, points, rot)), fill=col, opacity=op, stroke=OUTLINE,
             stroke_width=3 * (1 - t) + 0.5, stroke_linejoin="round")
    doc.path(pts_d(star_pts(c, c, r * k * 0.6, r * k * 0.6 * inner, points, rot + 180.0 / points)), fill="#ffffff", opacity=op)


def sparks(doc, c, r, col, t, n=8, seed=1, length=0.35):
    rnd = Rand(seed)
    for i in range(n):
        a = 360.0 * i / n + rnd.uniform(-15, 15)
        r0 = r * (0.3 + 0.7 * t)
        r1 = r0 + r * length * (1 - t)
        x0, y0 = polar(c, c, r0, a)
        x1, y1 = polar(c, c, r1, a)
        doc.line(x0, y0, x1, y1, stroke=col, stroke_width=5 * (1 - t) + 1, stroke_linecap="round", opacity=1 - t * 0.7)


def ring(doc, c, r, col, t, w=6):
    doc.circle(c, c, r * (0.3 + 0.7 * t), fill="none", stroke=col, stroke_width=w * (1 - t) + 0.5, opacity=1 - t)


def seq(reg, fid, n, size, draw, fps=20, loop=False, triggers=None, path=None, raster=None):
    """Register effect fid as n frames; draw(doc, i, t, w, h) paints frame i.
    raster (0-1) marks frames of soft shapes only, as Registry.sprite does."""
    names = []
    w, h = size
    for i in range(n):
        doc = Doc(w * PX, h * PX)
        t = i / max(1, n - 1) if not loop else i / float(n)
        draw(doc, i, t, w * PX, h * PX)
        name = "vfx_%s_%d" % (fid, i)
        reg.sprite(name, doc, "fx/%s/%d" % (path or fid, i), size, raster=raster)
        names.append(name)
    reg.anim("vfx_%s" % fid, {"play": (names, fps, loop)}, "play", triggers or {})
    return names


def smash_fx(col):
    def draw(doc, i, t, w, h):
        c = w / 2
        burst(doc, c, w * 0.42, col, t, 10, 0.42, rot=i * 7)
        sparks(doc, c, w * 0.48, "#ffffff", t, 10, seed=3)
        ring(doc, c, w * 0.5, lighten(col, 0.3), t)
    return draw


def wallhit(doc, i, t, w, h):
    c = w / 2
    ring(doc, c, w * 0.48, "#ffffff", t, 8)
    sparks(doc, c, w * 0.45, "#dff6ff", t, 7, seed=5)
    doc.circle(c, c, w * 0.2 * (1 - t), fill="#ffffff", opacity=1 - t)


def goalhit(col):
    def draw(doc, i, t, w, h):
        c = w / 2
        rnd = Rand(11)
        doc.circle(c, c, w * 0.45 * (0.4 + 0.6 * t), fill=doc.glow(col, inner_op=1 - t))
        for k in range(10):
            a = rnd.uniform(0, 360)
            dist = w * (0.1 + 0.38 * t) * rnd.uniform(0.7, 1.1)
            x, y = polar(c, c, dist, a)
            s = w * 0.06 * (1 - 0.6 * t)
            pts = [polar(x, y, s * 1.6, a), polar(x, y, s, a + 120), polar(x, y, s, a + 240)]
            doc.path(pts_d(pts), fill=lighten(col, 0.3), stroke=OUTLINE, stroke_width=1.5, opacity=1 - t * 0.6)
        burst(doc, c, w * 0.3, "#ffffff", min(1, t * 1.5), 6, 0.5)
    return draw


def minionhit(doc, i, t, w, h):
    c = w / 2
    burst(doc, c, w * 0.45, "#ffe14d", t, 7, 0.5, rot=-10)
    if t < 0.7:
        doc.text(c, c + w * 0.09, "POW", w * 0.26, fill="#ff4f7b", sw=w * 0.05, opacity=1 - t)


def asteroidhit(doc, i, t, w, h):
    c = w / 2
    rnd = Rand(21)
    doc.circle(c, c, w * 0.42 * (0.5 + 0.5 * t), fill=doc.glow("#c9b8a0", inner_op=0.8 * (1 - t)))
    for k in range(9):
        a = rnd.uniform(0, 360)
        x, y = polar(c, c, w * (0.08 + 0.38 * t) * rnd.uniform(0.6, 1.0), a)
        doc.path(blob_d(x, y, w * 0.05 * (1 - 0.5 * t), w * 0.04 * (1 - 0.5 * t), n=6, jitter=0.3, seed=k),
                 fill="#8a7560", stroke=OUTLINE, stroke_width=1.5, opacity=1 - t * 0.5)
    sparks(doc, c, w * 0.45, "#ffb347", t, 6, seed=8)


def ballspawn(doc, i, t, w, h):
    c = w / 2
    # rings fall inwards, then a flash where the ball appears
    for k in range(3):
        tt = max(0.0, min(1.0, t * 1.6 - k * 0.25))
        doc.circle(c, c, w * 0.48 * (1 - tt) + 2, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.3 + 0.6 * tt if tt < 1 else 0)
    if t > 0.6:
        f = (t - 0.6) / 0.4
        doc.circle(c, c, w * 0.35 * f, fill=doc.glow("#ffffff", inner_op=1 - f * 0.5))
        doc.path(pts_d(star_pts(c, c, w * 0.3 * f, w * 0.08 * f, 4)), fill="#ffffff", opacity=1 - f * 0.4)


def crescent(doc, w, h, col, t, scale=1.0):
    cx, cy = w * 0.5, h / 2
    r = h * 0.42 * scale
    doc.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f Z" % (
        cx, cy - r, r, r, cx, cy + r, r * 0.75, r, cx, cy - r), fill=doc.radial(col, hi=0.6), stroke=OUTLINE, stroke_width=3)
    for k in range(3):
        y = cy - r * 0.6 + k * r * 0.6
        doc.line(cx - r * (1.2 + 0.3 * ((k + t * 3) % 1)), y, cx - r * 0.2, y, stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                 opacity=0.8)


def airsmash_idle(col):
    def draw(doc, i, t, w, h):
        doc.ellipse(w / 2, h / 2, w * 0.48, h * 0.45, fill=doc.glow(col, inner_op=0.5))
        crescent(doc, w, h, col, t, 1.0 + 0.06 * math.sin(t * 6.28))
    return draw


def airsmash_hit(col):
    def draw(doc, i, t, w, h):
        c = w / 2
        burst(doc, c, w * 0.45, col, t, 6, 0.35, rot=90)
        sparks(doc, c, w * 0.48, "#ffffff", t, 8, seed=31)
    return draw


def fingers(col, dark=False):
    glove = "#1a1420" if dark else "#f4f4f4"
    def draw(doc, i, t, w, h):
        rnd = Rand(50 + i)
        cx, cy = w * 0.45, h / 2
        doc.ellipse(cx, cy, w * 0.45, h * 0.45, fill=doc.glow(col, inner_op=0.45))
        for k in range(7):
            a = -70 + k * 23 + rnd.uniform(-8, 8)
            r = w * rnd.uniform(0.22, 0.4)
            x, y = polar(cx - w * 0.1, cy, r, a)
            doc.path("M%.1f %.1f L%.1f %.1f" % (cx - w * 0.25, cy, x, y), stroke=col, stroke_width=6, opacity=0.35, stroke_linecap="round")
            doc.circle(x, y, w * 0.06, fill=glove, stroke=OUTLINE, stroke_width=2, opacity=0.5 + 0.5 * (k % 2))
        for k in range(4):
            a = -60 + k * 40 + i * 10
            p0 = polar(cx - w * 0.1, cy, w * 0.42, a - 15)
            p1 = polar(cx - w * 0.1, cy, w * 0.42, a + 15)
            doc.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (p0[0], p0[1], w * 0.42, w * 0.42, p1[0], p1[1]), fill="none",
                     stroke="#ffffff", stroke_width=3, stroke_linecap="round")
    return draw


def number_fx(n):
    def draw(doc, i, t, w, h):
        c = w / 2
        s = 1.6 - 0.6 * min(1, t * 1.5)
        doc.circle(c, c, w * 0.45, fill=doc.glow("#ffe14d", inner_op=0.8 * (1 - t)))
        ring(doc, c, w * 0.5, "#ffffff", t, 8)
        doc.text(c, c + w * 0.22 * s, str(n), w * 0.62 * s, fill=doc.linear([(0, "#fff7b0"), (1, "#ffb300")]), sw=w * 0.06,
                 opacity=1.0 if t < 0.8 else 1 - (t - 0.8) * 4)
    return draw


def book(doc, x, y, w, h, col, rot=0.0, team=None):
    doc.begin(transform="rotate(%.1f %.1f %.1f)" % (rot, x + w / 2, y + h / 2))
    doc.rect(x, y, w, h, rx=2, fill=doc.radial(col, hi=0.35), stroke=OUTLINE, stroke_width=2.5)
    doc.rect(x + w * 0.08, y + 2, w * 0.14, h - 4, fill=darken(col, 0.3))
    doc.line(x + w * 0.3, y + h * 0.25, x + w * 0.85, y + h * 0.25, stroke=team or "#ffd23a", stroke_width=2.5)
    doc.line(x + w * 0.3, y + h * 0.75, x + w * 0.85, y + h * 0.75, stroke=team or "#ffd23a", stroke_width=2.5)
    doc.end()


BOOK_COLS = ("#c0392b", "#2e86c1", "#27ae60", "#8e44ad", "#d35400", "#16a085", "#7f5539")


def bookwall_doc(team, damage):
    w, h = 3.0 * PX, 23.2 * PX
    doc = Doc(w, h)
    rnd = Rand(9)
    col = TEAM[team]
    doc.rect(4, 0, w - 8, h, rx=10, fill=doc.glow(col, inner_op=0.35))
    y = 2
    k = 0
    while y < h - 10:
        bh = rnd.uniform(18, 30)
        bw = rnd.uniform(w * 0.6, w * 0.9)
        off = rnd.uniform(-8, 8)
        tilt = rnd.uniform(-4, 4) + (rnd.uniform(-14, 14) if damage >= 2 and k % 4 == 1 else 0)
        book(doc, (w - bw) / 2 + off, y, bw, bh, BOOK_COLS[k % len(BOOK_COLS)], tilt, col if k % 3 == 0 else None)
        y += bh - 1
        k += 1
    if damage >= 1:
        for j in range(damage * 3):
            yy = rnd.uniform(40, h - 40)
            doc.path("M%.1f %.1f l14 8 l-8 12 l16 10" % (rnd.uniform(20, 60), yy), fill="none", stroke="#ffffff", stroke_width=3,
                     stroke_linecap="round", opacity=0.85)
    doc.rect(w - 10, 0, 6, h, fill=col, opacity=0.8)
    return doc


def bookshatter(col):
    def draw(doc, i, t, w, h):
        rnd = Rand(77)
        for k in range(16):
            x0, y0 = w * 0.5, rnd.uniform(h * 0.05, h * 0.95)
            vx = rnd.uniform(0.2, 1.0) * w * 0.45
            vy = rnd.uniform(-1, 1) * h * 0.05
            x = x0 + vx * t
            y = y0 + vy * t + h * 0.06 * t * t
            op = 1 - t * 0.8
            doc.begin(opacity=op)
            if k % 3 == 0:
                doc.rect(x - 10, y - 12, 20, 24, fill="#fffaf0", stroke=OUTLINE, stroke_width=1.5,
                         transform="rotate(%.1f %.1f %.1f)" % (rnd.uniform(-60, 60) + t * 200, x, y))
            else:
                book(doc, x - 18, y - 10, 36, 20, BOOK_COLS[k % len(BOOK_COLS)], rnd.uniform(-40, 40) + t * 180 * (1 if k % 2 else -1), col)
            doc.end()
        doc.rect(w * 0.3, 0, w * 0.4, h, fill=doc.glow(col, inner_op=0.6 * (1 - t)))
    return draw


def blackhole(col):
    def draw(doc, i, t, w, h):
        c = w / 2
        doc.circle(c, c, w * 0.5, fill=doc.glow(col, inner_op=0.5))
        for k in range(4):
            a0 = k * 90 + t * 90
            pts = []
            for j in range(14):
                rr = w * 0.48 * (1 - j / 14.0)
                pts.append(polar(c, c, rr, a0 + j * 22))
            d = "M" + " L".join("%.1f %.1f" % p for p in pts)
            doc.path(d, fill="none", stroke=lighten(col, 0.3) if k % 2 else "#ffffff", stroke_width=4, stroke_linecap="round",
                     opacity=0.7)
        doc.circle(c, c, w * 0.17, fill="#07040e", stroke=OUTLINE, stroke_width=3)
        doc.circle(c, c, w * 0.19, fill="none", stroke=lighten(col, 0.4), stroke_width=2.5)
    return draw


def gust(col):
    def draw(doc, i, t, w, h):
        for k in range(4):
            y = h * (0.2 + 0.2 * k)
            x0 = w * (0.05 + 0.08 * ((k + i) % 3))
            x1 = w * (0.75 + 0.05 * (k % 2))
            d = "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" % (x0, y, w * 0.4, y - h * 0.12, w * 0.6, y + h * 0.12, x1, y)
            doc.path(d, fill="none", stroke=col, stroke_width=7, stroke_linecap="round", opacity=0.5)
            doc.path(d, fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.9)
        # curl at the head of the gust
        cx, cy = w * 0.82, h * 0.5
        r = h * 0.22
        doc.path("M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f" % (cx - r, cy, r, r, cx, cy + r * 0.5), fill="none", stroke="#ffffff",
                 stroke_width=5, stroke_linecap="round")
    return draw


def globalwind(col):
    """The steady wind's frames: nothing of their own. Its faint wash (a
    tenth of the side's colour) lay under SENNO's own ultra band, which shows
    the same colour at up to half, while it cost a pass over the view; its
    streaks are small pictures (wind_streak), scattered by the game over the
    two frames."""
    def draw(doc, i, t, w, h):
        pass
    return draw


def wind_streak(col):
    """One streak of the steady wind, 200 x 10 px; the game sizes and fades each."""
    doc = Doc(200, 10)
    doc.rect(0, 0, 200, 10, rx=5, fill=col)
    return doc, (5, 0.25)


def ultraglow(doc, i, t, w, h):
    c = w / 2
    doc.circle(c, c, w * 0.5 * (0.5 + 0.5 * t), fill=doc.glow("#fff3a0", inner_op=1 - 0.6 * t))
    for k in range(12):
        a = k * 30 + t * 20
        p0 = polar(c, c, w * 0.12, a)
        p1 = polar(c, c, w * (0.3 + 0.2 * t), a)
        doc.line(p0[0], p0[1], p1[0], p1[1], stroke="#ffffff", stroke_width=5 * (1 - t) + 1, stroke_linecap="round", opacity=1 - t * 0.6)


def snatch(col):
    def draw(doc, i, t, w, h):
        c = w / 2
        ring(doc, c, w * 0.5, col, t, 7)
        # a grabbing paw closing on the spot
        k = 1 - t
        for j in range(4):
            a = -90 + (j - 1.5) * 40 * (0.4 + 0.6 * k)
            p0 = polar(c, c + w * 0.1, w * 0.08, a)
            p1 = polar(c, c + w * 0.1, w * (0.28 + 0.1 * k), a)
            doc.line(p0[0], p0[1], p1[0], p1[1], stroke=OUTLINE, stroke_width=9, stroke_linecap="round", opacity=1 - t * 0.5)
            doc.line(p0[0], p0[1], p1[0], p1[1], stroke="#8d8fa6", stroke_width=5, stroke_linecap="round", opacity=1 - t * 0.5)
        doc.circle(c, c + w * 0.1, w * 0.13, fill="#8d8fa6", stroke=OUTLINE, stroke_width=2.5, opacity=1 - t * 0.5)
        sparks(doc, c, w * 0.45, col, t, 8, seed=17)
    return draw


# The wash fades out well inside the view: its faint fringe used to reach
# the top and bottom edges, and each band then cost a whole pass over the
# view while it showed. The band is the middle BAND_SHARE of the view's height.
BAND_SHARE = 0.58


def ultra_band_doc(team):
    w, h = 48 * PX, 27 * PX
    band = BAND_SHARE * h
    doc = Doc(w, band)
    col = TEAM[team]
    at = lambda y: 0.5 + (y - 0.5 * h) / band  # noqa: E731  (a height of the view, as a share of the band)
    doc.rect(0, 0, w, band, fill=doc.linear([(0, col, 0), (at(0.3 * h), col, 0.35), (0.5, darken(col, 0.2), 0.5),
                                            (at(0.7 * h), col, 0.35), (1, col, 0)], 0, 0, 0, 1))
    # chevrons pointing towards the opponent, over the middle 40 % of the view
    y0 = at(0.3 * h) * band
    for k in range(8):
        x = k * w / 8
        doc.path("M%.1f %.1f l80 %.1f l-80 %.1f l-40 0 l80 %.1f l-80 %.1f Z" % (x, y0, h * 0.2, h * 0.2, -h * 0.2, -h * 0.2),
                 fill="#ffffff", opacity=0.12)
    return doc, (48, 27 * BAND_SHARE)


def ultra_line_doc(team, kind):
    w, h = (20.0, 0.6) if kind == 1 else (14.0, 0.4)
    doc = Doc(w * PX, h * PX)
    col = TEAM[team]
    doc.rect(0, 0, w * PX, h * PX, rx=h * PX / 2, fill=doc.linear([(0, col, 0), (0.7, lighten(col, 0.3), 0.8), (1, "#ffffff", 1)], 0, 0, 1, 0))
    return doc, (w, h)


def tooltip_doc(team, bob):
    w, h = 3.2 * PX, 1.8 * PX
    doc = Doc(w, h)
    col = TEAM[team]
    y0 = 4 + bob
    doc.path("M8 %.1f h112 a8 8 0 0 1 8 8 v30 a8 8 0 0 1 -8 8 h-46 l-10 12 l-10 -12 h-46 a8 8 0 0 1 -8 -8 v-30 a8 8 0 0 1 8 -8 Z" % y0,
             fill=doc.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.2))]), stroke=OUTLINE, stroke_width=3.5)
    doc.text(w / 2, y0 + 33, "ULTRA!", 28, fill="#ffffff", sw=5)
    return doc


def build(reg):
    cols = {"purple": PURPLE, "yellow": YELLOW}
    seq(reg, 1, 5, (4, 4), smash_fx(PURPLE), 24)
    seq(reg, 7, 5, (4, 4), smash_fx(YELLOW), 24)
    seq(reg, 2, 4, (2.5, 2.5), wallhit, 24)
    seq(reg, 3, 5, (4, 4), goalhit(PURPLE), 20)
    seq(reg, 4, 5, (4, 4), goalhit(YELLOW), 20)
    seq(reg, 5, 4, (2.5, 2.5), minionhit, 20)
    seq(reg, 6, 5, (3, 3), asteroidhit, 20)
    seq(reg, 8, 6, (4, 4), ballspawn, 10)
    seq(reg, 10, 3, (3, 3), airsmash_idle(PURPLE), 14, loop=True)
    seq(reg, 11, 3, (3, 3), airsmash_idle(YELLOW), 14, loop=True)
    seq(reg, 12, 4, (3.5, 3.5), airsmash_hit(PURPLE), 20)
    seq(reg, 13, 4, (3.5, 3.5), airsmash_hit(YELLOW), 20)
    seq(reg, 14, 3, (4, 5), fingers(PURPLE), 18, loop=True)
    seq(reg, 15, 3, (4, 5), fingers(YELLOW), 18, loop=True)
    for n in range(1, 5):
        seq(reg, 15 + n, 5, (3, 3), number_fx(n), 16)
    seq(reg, 20, 5, (6, 23.2), bookshatter(PURPLE), 14)
    seq(reg, 21, 5, (6, 23.2), bookshatter(YELLOW), 14)
    for k in range(3):
        doc = Doc(40, 48)
        if k == 0:
            doc.rect(6, 6, 28, 36, fill="#fffaf0", stroke=OUTLINE, stroke_width=2, transform="rotate(-12 20 24)")
            for j in range(4):
                doc.line(11, 14 + j * 6, 28, 12 + j * 6, stroke="#9aa0b0", stroke_width=1.5)
        else:
            book(doc, 4, 12, 32, 22, BOOK_COLS[k], -20 * k)
        reg.sprite("vfx_22_%d" % k, doc, "fx/22/%d" % k, (1.0, 1.2))
    for fid, col in ((23, PURPLE), (24, YELLOW)):
        doc = Doc(4 * PX, 1.2 * PX)
        doc.path("M0 24 Q80 4 160 12 L160 36 Q80 44 0 24 Z", fill=doc.linear([(0, col, 0), (1, lighten(col, 0.3), 0.8)], 0, 0, 1, 0))
        reg.sprite("vfx_%d_0" % fid, doc, "fx/%d/0" % fid, (4, 1.2))
    # a glow with faint rays that grows to a quarter of the view: soft at any size
    seq(reg, 25, 4, (6, 6), ultraglow, 18, triggers={"Idle": "play"}, raster=0.5)
    seq(reg, 26, 4, (3, 3), snatch(PURPLE), 16)
    seq(reg, 27, 4, (3, 3), snatch(YELLOW), 16)
    seq(reg, 28, 4, (6, 6), blackhole(PURPLE), 12, loop=True)
    seq(reg, 29, 4, (6, 6), blackhole(YELLOW), 12, loop=True)
    seq(reg, 30, 3, (6, 3), gust(PURPLE), 10, loop=True)
    seq(reg, 31, 3, (6, 3), gust(YELLOW), 10, loop=True)
    # empty frames of one unit: the effect keeps its animation, which the streaks follow
    seq(reg, 32, 2, (1, 1), globalwind(PURPLE), 6, loop=True)
    seq(reg, 33, 2, (1, 1), globalwind(YELLOW), 6, loop=True)
    for name, col in (("white", "#ffffff"), ("purple", lighten(PURPLE, 0.3)), ("yellow", lighten(YELLOW, 0.3))):
        doc, size = wind_streak(col)
        reg.sprite("wind_streak_" + name, doc, "fx/wind_streak_" + name, size)
    for k in range(2):
        doc = Doc(40, 40)
        doc.circle(20, 20, 18, fill=doc.glow("#ffffff", inner_op=0.7))
        doc.path(pts_d(star_pts(20, 20, 18 - k * 4, 5, 4)), fill="#ffffff")
        reg.sprite("vfx_34_%d" % k, doc, "fx/34/%d" % k, (1.0, 1.0))
    reg.anim("vfx_34", {"play": (["vfx_34_0", "vfx_34_1"], 6, True)}, "play")
    doc = Doc(40, 40)
    doc.circle(20, 20, 19, fill=doc.glow("#c9f7ff", inner_op=1.0))
    doc.circle(20, 20, 7, fill="#ffffff")
    reg.sprite("vfx_35_0", doc, "fx/35/0", (1.0, 1.0))
    doc = Doc(120, 20)
    doc.rect(0, 4, 120, 12, rx=6, fill=doc.linear([(0, "#c9f7ff", 0), (1, "#ffffff", 0.9)], 0, 0, 1, 0))
    reg.sprite("vfx_36_0", doc, "fx/36/0", (3.0, 0.5))
    seq(reg, 37, 3, (4, 5), fingers("#8e1b2b", dark=True), 18, loop=True)
    seq(reg, 38, 3, (4, 5), fingers("#ff3048", dark=True), 18, loop=True)

    # ultra objects and overlays
    for team in ("purple", "yellow"):
        for dmg in range(3):
            reg.sprite("ultra_bookwall_%s_%d" % (team, dmg), bookwall_doc(team, dmg), "ultra/bookwall_%s_%d" % (team, dmg), (3.0, 23.2))
    for idx, team in enumerate(("purple", "yellow")):
        # A gradient band with faint chevrons: half the pixels look the same.
        doc, size = ultra_band_doc(team)
        reg.sprite("ultra_bg_%d" % idx, doc, "ultra/bg_%d" % idx, size, raster=0.5)
        for kind in (1, 2):
            doc, size = ultra_line_doc(team, kind)
            reg.sprite("ultra_line_%d" % (kind + 2 * idx - 1), doc, "ultra/line_%d" % (kind + 2 * idx - 1), size)
        names = []
        for k, bob in enumerate((0, 4)):
            n = "tooltip_ultra_%d_%d" % (idx, k)
            reg.sprite(n, tooltip_doc(team, bob), "ultra/tooltip_%d_%d" % (idx, k), (3.2, 1.8))
            names.append(n)
        reg.anim("tooltip_ultra_%d" % idx, {"idle": (names, 4, True)}, "idle")
    build_more(reg)


def slash(col):
    """The swing's slash, made as a child at the fighter's origin: an arc in front."""
    def draw(doc, i, t, w, h):
        cx, cy = w * 0.42, h * 0.5
        a0, a1 = -80 + 40 * t, 70 + 20 * t
        for k, (rr, sw, c) in enumerate(((0.44, 14, col), (0.4, 6, "#ffffff"), (0.34, 3, lighten(col, 0.4)))):
            p0 = polar(cx, cy, w * rr, a0 + k * 6)
            p1 = polar(cx, cy, w * rr, a1 - k * 6)
            doc.path("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (p0[0], p0[1], w * rr, w * rr, p1[0], p1[1]), fill="none", stroke=c,
                     stroke_width=sw * (1 - 0.6 * t), stroke_linecap="round", opacity=1 - 0.8 * t)
    return draw


def fighter_glow(team):
    doc = Doc(6 * PX, 8 * PX)
    doc.ellipse(3 * PX, 4 * PX, 2.8 * PX, 3.9 * PX, fill=doc.glow(TEAM[team], inner_op=0.55))
    return doc


def build_more(reg):
    seq(reg, "slash_1", 3, (8, 8), slash(PURPLE), 24, path="slash_1")
    seq(reg, "slash_2", 3, (8, 8), slash(YELLOW), 24, path="slash_2")
    for team in ("purple", "yellow"):
        reg.sprite("fighter_glow_%s" % team, fighter_glow(team), "fx/fighter_glow_%s" % team, (6, 8))
