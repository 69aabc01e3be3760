"""Pictures of the arcade run: the ladder screen (heading plate, the rail of
eight seats, the bonus-stage portrait, the reveal bursts), the continue screen
(backdrop, label plates, countdown digits) and the ending story (a backdrop
and a victory picture per fighter, the band behind the typed text).

Everything here is a world sprite (40 px per unit at 1080p) except the
bonus portrait, which matches the other portraits. Fighters are drawn with
the puppet and the fighter designs, so this family follows the fighters."""
import math

from arcade_story import build_story
from fighters import portrait_frame, portrait_rim
from svg import Doc, OUTLINE, PURPLE, YELLOW, Rand, darken, lighten, mix, polar, pts_d, star_pts
from uikit import Inliner, slant, sparkle

PX = 40.0
KORVAN_RED = "#ff3048"


def world(reg, name, doc, rel, w, h, pivot=(0.5, 0.5)):
    reg.sprite(name, doc, "arcade/" + rel, (w, h), pivot=pivot)


# --------------------------------------------------------------------------- ladder screen
def heading_plate():
    """The plate behind the ladder's heading, in the main menu's heading style, widened."""
    w, h = 24 * PX, 3.5 * PX
    doc = Doc(w, h)
    doc.path(slant(10, 14, w - 20, h - 28, 44), fill=doc.linear([(0, PURPLE), (1, darken(PURPLE, 0.45))]), stroke=OUTLINE,
             stroke_width=8, stroke_linejoin="round")
    doc.path(slant(58, 22, w - 136, 22, 8), fill="#ffffff", opacity=0.2)
    doc.path("M%d %d H%d" % (70, h - 24, w - 70), stroke=YELLOW, stroke_width=8, stroke_linecap="round")
    for k in range(3):  # a row of chevrons at each end says "climb on"
        for x0, s in ((64 + k * 26, 1), (w - 64 - k * 26, -1)):
            doc.path("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (x0 - 7 * s, h / 2 - 16, 14 * s, 16, -14 * s, 16), fill="none",
                     stroke=YELLOW if k == 1 else "#ffffff", stroke_width=6, stroke_linecap="round", stroke_linejoin="round",
                     opacity=0.35 + 0.25 * k)
    for x in (72, w - 46):
        sparkle(doc, x, 22, 16)
    return doc


RAIL_W, RAIL_H = 46 * PX, 5.5 * PX
SEAT = 176        # a 4-unit portrait and the rim that shows around it
SEAT_STEP = 224   # 5.6 units between seat centres


def seat_x(i):
    return RAIL_W / 2 + (i - 3.5) * SEAT_STEP


def ladder_rail():
    """The band behind the eight ladder portraits. Seat i is centred (i - 3.5) x 5.6 units from the middle;
    the seats' rims run from purple to yellow up the ladder, and the last seat, the final opponent's, is
    a red socket in a spiked gold frame with a crown on its top edge."""
    w, h = RAIL_W, RAIL_H
    doc = Doc(w, h)
    cy = h / 2
    band = "M14 %.1f L54 %.1f H%.1f L%.1f %.1f L%.1f %.1f H54 Z" % (cy, 40, w - 54, w - 14, cy, w - 54, h - 40)
    doc.path(band, fill=doc.linear([(0, "#2a2340", 0.94), (1, "#140f22", 0.94)]), stroke=OUTLINE, stroke_width=8,
             stroke_linejoin="round")
    doc.path("M60 52 H%.1f" % (w - 60), stroke="#ffffff", stroke_width=3, opacity=0.16)
    # the track the run climbs along: purple where it starts, red where it ends
    grad = doc.linear([(0, PURPLE), (0.7, YELLOW), (1, KORVAN_RED)], 0, 0, 1, 0)
    doc.path("M40 %.1f H%.1f" % (cy, w - 40), stroke=OUTLINE, stroke_width=24, stroke_linecap="round")
    doc.path("M40 %.1f H%.1f" % (cy, w - 40), stroke=grad, stroke_width=12, stroke_linecap="round")
    for i in range(7):  # chevrons between the seats point to the next stage
        x = (seat_x(i) + seat_x(i + 1)) / 2
        for k, col in ((12, OUTLINE), (5, "#ffffff")):
            doc.path("M%.1f %.1f l12 15 l-12 15" % (x - 6, cy - 15), fill="none", stroke=col, stroke_width=k,
                     stroke_linecap="round", stroke_linejoin="round")
    for i in range(7):
        x = seat_x(i)
        rim = mix(PURPLE, YELLOW, i / 6.0)
        doc.rect(x - SEAT / 2, cy - SEAT / 2, SEAT, SEAT, rx=28, fill="#0d0a16", stroke=OUTLINE, stroke_width=8)
        doc.rect(x - SEAT / 2 + 6, cy - SEAT / 2 + 6, SEAT - 12, SEAT - 12, rx=22, fill="none", stroke=rim, stroke_width=5)
        doc.rect(x - SEAT / 2 + 16, cy - SEAT / 2 + 14, SEAT - 32, 20, rx=10, fill="#ffffff", opacity=0.05)
    # the final seat
    x = seat_x(7)
    fs = SEAT + 4
    doc.rect(x - fs / 2 - 14, cy - fs / 2 + 4, fs + 28, fs - 8, rx=24, fill=doc.glow(KORVAN_RED, inner_op=0.5))
    gold = doc.linear([(0, "#fff27a"), (0.5, "#ffb01a"), (1, "#b8560a")])
    for sx in (-1, 1):  # spikes on the frame's sides, kept inside the band
        for sy in (-0.3, 0.0, 0.3):
            bx = x + sx * fs / 2
            doc.poly([(bx, cy + sy * fs - 16), (bx + sx * 26, cy + sy * fs), (bx, cy + sy * fs + 16)], fill=gold, stroke=OUTLINE,
                     stroke_width=5, stroke_linejoin="round")
    doc.rect(x - fs / 2, cy - fs / 2, fs, fs, rx=30, fill=gold, stroke=OUTLINE, stroke_width=8)
    doc.rect(x - fs / 2 + 12, cy - fs / 2 + 12, fs - 24, fs - 24, rx=22, fill="#14060a", stroke=OUTLINE, stroke_width=5)
    doc.rect(x - fs / 2 + 17, cy - fs / 2 + 17, fs - 34, fs - 34, rx=18, fill="none", stroke=KORVAN_RED, stroke_width=4)
    top = cy - fs / 2
    crown = [(x - 42, top + 14), (x - 48, top - 6), (x - 22, top + 5), (x, top - 10), (x + 22, top + 5), (x + 48, top - 6), (x + 42, top + 14)]
    doc.poly(crown, fill=gold, stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    doc.circle(x, top + 2, 6, fill=KORVAN_RED, stroke=OUTLINE, stroke_width=2.5)
    return doc


def bonus_portrait(reg):
    """Portrait 12, the bonus stage: a bull's-eye rising over a wave of minions, in the portraits' frame."""
    ink = Inliner(reg)
    doc = Doc(200, 200)
    portrait_frame(doc, "#ff8a1a", ray_op=0.1)
    for r, col in ((62, "#ffffff"), (50, "#ff3d5a"), (37, "#ffffff"), (24, "#ff3d5a"), (11, "#ffffff")):
        doc.circle(100, 78, r, fill=col)
    doc.circle(100, 78, 62, fill="none", stroke=OUTLINE, stroke_width=5)
    # the ball on its way in, with a speed streak
    doc.path("M24 40 L78 70", stroke="#ffffff", stroke_width=10, stroke_linecap="round", opacity=0.6)
    doc.circle(84, 72, 12, fill=doc.radial(PURPLE, hi=0.5), stroke=OUTLINE, stroke_width=4)
    for x, y, w, kind in ((36, 156, 60, "pelka"), (164, 156, 60, "mipsy"), (100, 166, 70, "orlan")):
        ink.place(doc, "minion_" + kind, x, y, w)
    doc.end()
    portrait_rim(doc)
    reg.sprite("portrait_bonus", doc, "portraits/bonus", (160, 160), ui=True)


def cover_shards(seed, size, n=3):
    """The square cover (side size, centred at 0) cut into an n x n grid of tiles, each split along a
    diagonal that alternates, so the pieces tile the cover exactly before they fly apart."""
    rnd = Rand(seed)
    step = size / n
    # jitter the inner grid points so the cuts look torn rather than ruled
    pts = {}
    for i in range(n + 1):
        for j in range(n + 1):
            inner = 0 < i < n and 0 < j < n
            jx = rnd.uniform(-step * 0.22, step * 0.22) if inner else 0.0
            jy = rnd.uniform(-step * 0.22, step * 0.22) if inner else 0.0
            pts[i, j] = (-size / 2 + i * step + jx, -size / 2 + j * step + jy)
    shards = []
    for i in range(n):
        for j in range(n):
            a, b, c, d = pts[i, j], pts[i + 1, j], pts[i + 1, j + 1], pts[i, j + 1]
            if (i + j) % 2:
                shards += [[a, b, c], [a, c, d]]
            else:
                shards += [[a, b, d], [b, c, d]]
    return shards


def reveal_frames(reg, stem, n, units, cover_units, col, cover_cols, seed, boss=False):
    """A burst that tears the covered portrait apart: a flash, the cover's pieces (each with its bit of the
    question mark) flying off, a ring and sparks. cover_cols: the cover's top and bottom colours."""
    fill_top, fill_bottom = cover_cols
    glyph = "?"
    size = units * PX
    c = size / 2
    cover = cover_units * PX
    shards = cover_shards(seed, cover)
    names = []
    rnd = Rand(seed + 7)
    spin = [rnd.uniform(-1, 1) for _ in shards]
    for f in range(n):
        t = f / float(n - 1)
        doc = Doc(size, size)
        e = 1 - (1 - t) ** 2  # out-quad: fast at first, then easing off
        # glow and flash behind everything
        doc.circle(c, c, size * (0.28 + 0.18 * e), fill=doc.glow(col, inner_op=0.9 * (1 - t * 0.9)))
        if f <= 2:
            doc.rect(c - cover / 2 - 6, c - cover / 2 - 6, cover + 12, cover + 12, rx=cover * 0.16,
                     fill="#ffffff", opacity=(0.95, 0.7, 0.3)[f])
        # the burst star
        rays = 14 if boss else 10
        k = 0.45 + 0.55 * e
        doc.path(pts_d(star_pts(c, c, size * 0.45 * k, size * 0.2 * k, rays, rot=-90 + f * 6)), fill=col,
                 opacity=max(0.0, 0.9 - t), stroke=OUTLINE if boss else None, stroke_width=3 if boss else None)
        doc.path(pts_d(star_pts(c, c, size * 0.33 * k, size * 0.15 * k, rays, rot=-90 + 180.0 / rays - f * 4)), fill="#ffffff",
                 opacity=max(0.0, 0.85 - t * 1.1))
        doc.circle(c, c, size * (0.2 + 0.24 * e), fill="none", stroke=lighten(col, 0.4), stroke_width=12 * (1 - t) + 1,
                   opacity=1 - t)
        if boss:  # dark lightning forks out of the boss's seat
            for j in range(6):
                a0 = j * 60 + 20 + f * 5
                pts = [(c, c)]
                r = 0
                for s in range(4):
                    r += size * 0.1 * (0.3 + 0.7 * e)  # four steps stay inside the picture
                    a = a0 + (-14 if s % 2 else 14)
                    pts.append(polar(c, c, r, a))
                d = pts_d(pts, close=False)
                doc.path(d, fill="none", stroke=OUTLINE, stroke_width=9 * (1 - t) + 2, stroke_linejoin="round", opacity=1 - t * 0.8)
                doc.path(d, fill="none", stroke=KORVAN_RED, stroke_width=4 * (1 - t) + 1, stroke_linejoin="round", opacity=1 - t * 0.8)
        # the cover pieces fly outwards, turning, and fade in the last frames
        if f >= 1:
            for i, pts in enumerate(shards):
                gx = sum(p[0] for p in pts) / len(pts)
                gy = sum(p[1] for p in pts) / len(pts)
                ln = math.hypot(gx, gy)
                ux, uy = (gx / ln, gy / ln) if ln > cover * 0.08 else (math.cos(i * 2.4), math.sin(i * 2.4))
                dist = size * 0.16 * e * (0.75 + 0.25 * (i % 3))
                ox = c + gx + ux * dist
                oy = c + gy + uy * dist + size * 0.05 * t * t  # and they drop a little as they go
                op = 1.0 if t < 0.45 else max(0.0, 1 - (t - 0.45) / 0.5)
                if op <= 0.02:
                    continue
                sh = [(p[0] - gx, p[1] - gy) for p in pts]
                doc.begin(transform="translate(%.1f %.1f) rotate(%.1f) scale(%.2f)" % (ox, oy, spin[i] * 80 * e, 1 - 0.5 * e),
                          opacity=round(op, 2))
                doc.path(pts_d(sh), fill=doc.linear([(0, fill_top), (1, fill_bottom)]), stroke=OUTLINE, stroke_width=5,
                         stroke_linejoin="round")
                # each piece keeps its bit of the cover's mark
                clip = doc.raw_def("sh%d" % i, '<clipPath id="sh%d"><path d="%s"/></clipPath>' % (i, pts_d(sh)))
                doc.begin(clip_path=clip)
                doc.text(-gx, -gy + cover * 0.22, glyph, cover * 0.62, fill="#ffffff", stroke=None)
                doc.end()
                doc.path(pts_d(sh), fill="none", stroke=lighten(col, 0.5), stroke_width=2, opacity=0.6)
                doc.end()
        else:
            # first frame: the cover is still whole but cracking, its mark glowing
            h = cover / 2
            doc.rect(c - h, c - h, cover, cover, rx=cover * 0.15, fill=doc.linear([(0, fill_top), (1, fill_bottom)]),
                     stroke=OUTLINE, stroke_width=6, opacity=0.85)
            doc.text(c, c + cover * 0.22, glyph, cover * 0.62, fill="#ffffff", sw=cover * 0.06)
            for pts in shards:
                doc.path(pts_d([(c + x, c + y) for x, y in pts], close=True), fill="none", stroke=lighten(col, 0.6), stroke_width=2,
                         opacity=0.55, stroke_linejoin="round")
        # sparks, once the cover has burst
        sr = Rand(seed + 3)
        for j in range(12 if boss else 9) if f else ():
            a = 360.0 * j / (12 if boss else 9) + sr.uniform(-12, 12)
            r0 = size * (0.16 + 0.3 * e)
            r1 = r0 + size * 0.12 * (1 - t)
            x0, y0 = polar(c, c, r0, a)
            x1, y1 = polar(c, c, r1, a)
            doc.line(x0, y0, x1, y1, stroke="#ffffff" if j % 2 else lighten(col, 0.3), stroke_width=6 * (1 - t) + 1,
                     stroke_linecap="round", opacity=1 - t * 0.7)
        name = "%s_%d" % (stem, f)
        world(reg, name, doc, "%s/%d" % (stem.replace("vfx_", ""), f), units, units)
        names.append(name)
    reg.anim(stem, {"play": (names, 20, False)}, "play")


# --------------------------------------------------------------------------- continue screen
DIGIT_W, DIGIT_H = 8 * PX, 10 * PX


def digit(n):
    """One countdown digit: a bright gold face, a thick dark outline, a stacked drop for weight and a warm
    halo round it all, so it stands out on the dark continue backdrop."""
    doc = Doc(DIGIT_W, DIGIT_H)
    x, y, size = DIGIT_W / 2 - 4, DIGIT_H * 0.83, DIGIT_H * 0.9
    s = str(n)
    doc.text(x + 4, y + 6, s, size, fill="#ff9a1a", stroke="#ff9a1a", sw=size * 0.24, family="Noto Sans", opacity=0.3)
    for k in range(6, 0, -1):
        doc.text(x + k * 1.4, y + k * 2.4, s, size, fill="#3a0a52", stroke="#3a0a52", sw=size * 0.15, family="Noto Sans")
    # the gradient spans the figure's own height (a text box is taller than its glyph)
    face = doc.raw_def("dface", '<linearGradient id="dface" gradientUnits="userSpaceOnUse" x1="0" y1="%.1f" x2="0" y2="%.1f">'
                                '<stop offset="0" stop-color="#ffffff"/><stop offset=".38" stop-color="#fff27a"/>'
                                '<stop offset=".62" stop-color="#ffc21a"/><stop offset="1" stop-color="#ff7a1a"/>'
                                '</linearGradient>' % (y - size * 0.72, y))
    doc.text(x, y, s, size, fill=face, stroke=OUTLINE, sw=size * 0.14, family="Noto Sans")
    # a fine light line just inside the outline (doc.text would fill its stroke copy, so this one is written out)
    doc.add('<text x="%.1f" y="%.1f" font-family="Noto Sans" font-weight="900" font-size="%.1f" text-anchor="middle" fill="none" '
            'stroke="#ffffff" stroke-width="%.1f" opacity=".5">%s</text>' % (x, y, size, size * 0.02, s))
    return doc


def label_plate(over):
    """The plate behind CONTINUE (bright, leaning forward) or GAME OVER (dark red, cracked)."""
    w, h = 22 * PX, 5 * PX
    doc = Doc(w, h)
    if not over:
        doc.path(slant(12, 18, w - 24, h - 36, 48), fill=doc.linear([(0, lighten(PURPLE, 0.1)), (1, darken(PURPLE, 0.5))]),
                 stroke=OUTLINE, stroke_width=9, stroke_linejoin="round")
        doc.path(slant(64, 28, w - 146, 30, 10), fill="#ffffff", opacity=0.2)
        doc.path("M%d %d H%d" % (84, h - 34, w - 84), stroke=YELLOW, stroke_width=9, stroke_linecap="round")
        for x, y, r in ((52, 34, 20), (w - 52, 34, 20), (w - 90, h - 40, 12)):
            sparkle(doc, x, y, r)
        return doc
    doc.rect(14, 18, w - 28, h - 36, rx=28, fill=doc.linear([(0, "#5a0e1c"), (1, "#1a0609")]), stroke=OUTLINE, stroke_width=9)
    doc.rect(28, 32, w - 56, h - 64, rx=18, fill="none", stroke=KORVAN_RED, stroke_width=4, opacity=0.7)
    doc.rect(32, 28, w - 64, 28, rx=14, fill="#ffffff", opacity=0.07)
    # the plate has taken a hit: two cracks run in from its rim, with a chip knocked out of a corner
    rnd = Rand(5)
    for x0, y0, a, n in ((w * 0.2, 18, 75, 4), (w * 0.74, h - 18, 250, 5)):
        spine = [(x0, y0)]
        for k in range(n):
            a += rnd.uniform(-30, 30)
            spine.append(polar(spine[-1][0], spine[-1][1], 22 + rnd.uniform(0, 14), a))
        wedge = [(x0 - 9, y0)] + [(x + 4 * (n - k) / n, y) for k, (x, y) in enumerate(spine[1:])] + \
                [(x - 4 * (n - k) / n, y) for k, (x, y) in reversed(list(enumerate(spine[1:])))] + [(x0 + 9, y0)]
        doc.poly(wedge, fill="#07020a", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
        doc.path(pts_d([(x + 5, y) for x, y in spine], close=False), fill="none", stroke="#ff8a9a", stroke_width=2, opacity=0.5)
    doc.poly([(w - 14, 60), (w - 14, 18 + 28), (w - 44, 18), (w - 70, 18), (w - 40, 40)], fill="#07020a", stroke=OUTLINE,
             stroke_width=4, stroke_linejoin="round")
    return doc


def spotlight(doc, src_x, pool_x, pool_y, top_w, pool_w, op):
    """A cone of cold light from above the picture onto a pool on the floor, a faint wider cone around it
    for a soft edge; the cone's foot follows the pool's near rim."""
    for widen, k in ((1.25, 0.35), (1.0, 1.0)):
        pw, tw = pool_w * widen, top_w * widen
        doc.path("M%.1f -20 L%.1f -20 L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
            src_x - tw / 2, src_x + tw / 2, pool_x + pw, pool_y, pw, pw * 0.24, pool_x - pw, pool_y),
            fill=doc.linear([(0, "#d8e8ff", op * k), (1, "#d8e8ff", op * k * 0.3)]))
    doc.ellipse(pool_x, pool_y, pool_w * 1.25, pool_w * 0.26, fill=doc.glow("#e4efff", inner_op=min(1.0, op * 2.2)))


def continue_bg():
    """The continue backdrop: a dark stage before a curtain, the main spotlight on the countdown's place
    (x 15, right of centre) and a softer one on the label's, dust in the beams, and the worn ball left
    lying in the dark."""
    w, h = 48 * PX, 27 * PX
    doc = Doc(w, h)
    doc.rect(0, 0, w, h, fill=doc.linear([(0, "#0b0814"), (0.65, "#1c1130"), (1, "#07050c")]))
    for k in range(16):  # the curtain's folds behind the stage
        x = k * 128
        doc.rect(x, 0, 64, h * 0.72, fill="#000000", opacity=0.22)
        doc.rect(x + 64, 0, 20, h * 0.72, fill="#ffffff", opacity=0.025)
    floor_y = h * 0.7
    doc.rect(0, floor_y, w, h - floor_y, fill=doc.linear([(0, "#1a1226"), (1, "#07050c")]))
    doc.path("M0 %.1f H%.1f" % (floor_y, w), stroke="#000000", stroke_width=6, opacity=0.6)
    for k in range(-12, 13):  # boards running towards the player
        doc.path("M%.1f %.1f L%.1f %.1f" % (w / 2 + k * 80, floor_y, w / 2 + k * 220, h), stroke="#ffffff", stroke_width=2, opacity=0.05)
    digit_x = w / 2 + 15 * PX
    spotlight(doc, w / 2 - 60, w / 2, h * 0.86, 70, 330, 0.12)
    spotlight(doc, digit_x - 140, digit_x, h * 0.86, 90, 300, 0.3)
    rnd = Rand(21)
    for k in range(80):  # dust turning in the main beam
        t = rnd.uniform(0.05, 0.95)
        y = t * h * 0.86
        half = 45 + (300 - 45) * t
        x = digit_x - 140 * (1 - t) + rnd.uniform(-half * 0.85, half * 0.85)
        doc.circle(x, y, rnd.uniform(1.5, 3.5), fill="#ffffff", opacity=round(rnd.uniform(0.15, 0.55), 2))
    # the worn ball, lying in the dark at the left, a thin rim light on it
    bx, by = w * 0.16, h * 0.8
    doc.ellipse(bx + 10, by + 52, 70, 14, fill="#000000", opacity=0.5)
    doc.circle(bx, by, 56, fill=doc.radial("#4a3a66", hi=0.25, lo=0.5), stroke=OUTLINE, stroke_width=6)
    doc.path("M%.1f %.1f A56 56 0 0 1 %.1f %.1f" % (bx + 20, by - 52, bx + 56, by), fill="none", stroke="#cfe0ff", stroke_width=4,
             opacity=0.5)
    doc.path("M%.1f %.1f l18 16 l-8 20 l20 12" % (bx - 26, by - 34), fill="none", stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round")
    doc.rect(0, 0, w, h, fill=doc.raw_def("vig", '<radialGradient id="vig" r=".75"><stop offset=".55" stop-color="#000" '
                                                 'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".75"/>'
                                                 '</radialGradient>'))
    return doc


def text_panel():
    """The half-transparent band the epilogue text is typed on, with the team rules along its top."""
    w, h = 48 * PX, 7 * PX
    doc = Doc(w, h)
    doc.rect(0, 12, w, h - 12, fill=doc.linear([(0, "#140f22", 0.72), (1, "#07050c", 0.9)]))
    doc.path("M0 10 H%.1f" % w, stroke=PURPLE, stroke_width=6, opacity=0.85)
    doc.path("M0 18 H%.1f" % w, stroke=YELLOW, stroke_width=3, opacity=0.6)
    return doc


def build(reg):
    world(reg, "arcade_heading_plate", heading_plate(), "heading_plate", 24, 3.5)
    world(reg, "arcade_ladder_rail", ladder_rail(), "ladder_rail", 46, 5.5)
    bonus_portrait(reg)
    # the covers' colours are those of the portrait covers (hud_avatar_cover_0/1)
    reveal_frames(reg, "vfx_arcade_reveal", 7, 7.0, 4.0, "#ffd23a", ("#3a3352", "#140f22"), 3)
    reveal_frames(reg, "vfx_arcade_reveal_korvan", 8, 9.0, 5.0, KORVAN_RED, ("#5a0e1c", "#140609"), 11, boss=True)
    for n in range(10):
        world(reg, "continue_digit_%d" % n, digit(n), "continue/digit_%d" % n, 8, 10)
    world(reg, "continue_label_plate", label_plate(False), "continue/label_plate", 22, 5)
    world(reg, "continue_gameover_plate", label_plate(True), "continue/gameover_plate", 22, 5)
    world(reg, "continue_bg", continue_bg(), "continue/bg", 48, 27)
    world(reg, "story_text_panel", text_panel(), "story/text_panel", 48, 7)
    build_story(reg, world)
