"""The ten epilogue backdrops, one scene per fighter after the final, each at
or near its home planet and without the fighter (the front picture brings it).

Every scene is 1920 x 1080 and opaque. The bottom 270 px lie under the story
text band, so ground lines sit near y 760 and nothing that tells the story is
drawn below y 810. Where the front picture rests (the drift table) the scene
stays calm; the telling details stand on the other side."""
from designs import GOLD
from svg import OUTLINE, PURPLE, YELLOW, Rand, blob_d, darken, polar, pts_d, star_pts
from uikit import sparkle

W, H = 1920, 1080
GROUND = 770


def sky(doc, stops):
    doc.rect(0, 0, W, H, fill=doc.linear(stops))


def stars(doc, n, seed, y1=H, col="#ffffff", big=0.08):
    rnd = Rand(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(0, y1)
        r = rnd.uniform(1, 3.2)
        if rnd.next() < big:
            sparkle(doc, x, y, r * 4, col=col, op=0.9)
        else:
            doc.circle(x, y, r, fill=col, opacity=round(rnd.uniform(0.35, 1), 2))


def hills(doc, base, amp, col, seed, n=7, stroke=True):
    rnd = Rand(seed)
    pts = [(0, H)]
    for i in range(n + 1):
        pts.append((W * i / n, base - rnd.uniform(0, amp)))
    pts.append((W, H))
    d = "M0 %d" % H
    prev = pts[1]
    d += " L0 %.1f" % prev[1]
    for p in pts[2:-1]:
        mx = (prev[0] + p[0]) / 2
        d += " Q%.1f %.1f %.1f %.1f" % (prev[0], prev[1], mx, (prev[1] + p[1]) / 2)
        prev = p
    d += " L%d %.1f L%d %d Z" % (W, prev[1], W, H)
    doc.path(d, fill=col, stroke=OUTLINE if stroke else None, stroke_width=6 if stroke else None)


def planet(doc, x, y, r, col, bands=(), ring=None, spot=None):
    if ring:
        doc.ellipse(x, y, r * 2.1, r * 0.45, fill="none", stroke=OUTLINE, stroke_width=ring[1] + 8, transform="rotate(-12 %d %d)" % (x, y))
        doc.ellipse(x, y, r * 2.1, r * 0.45, fill="none", stroke=ring[0], stroke_width=ring[1], transform="rotate(-12 %d %d)" % (x, y))
    doc.circle(x, y, r, fill=doc.radial(col, hi=0.4), stroke=OUTLINE, stroke_width=6)
    for k, (dy, bw, bc) in enumerate(bands):
        doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - r * 0.98, y + dy * r, x, y + dy * r + r * 0.08, x + r * 0.98, y + dy * r),
                 fill="none", stroke=bc, stroke_width=bw * r, opacity=0.7)
    if spot:
        doc.ellipse(x + r * 0.3, y + r * 0.3, r * 0.2, r * 0.1, fill=spot, stroke=OUTLINE, stroke_width=3)
    if ring:  # the front half of the ring passes over the planet
        doc.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (x - r * 2.1, y, r * 2.1, r * 0.45, x + r * 2.1, y), fill="none",
                 stroke=OUTLINE, stroke_width=ring[1] + 8, transform="rotate(-12 %d %d)" % (x, y))
        doc.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (x - r * 2.1, y, r * 2.1, r * 0.45, x + r * 2.1, y), fill="none",
                 stroke=ring[0], stroke_width=ring[1], transform="rotate(-12 %d %d)" % (x, y))


def glow(doc, x, y, rx, ry, col, op):
    doc.ellipse(x, y, rx, ry, fill=doc.glow(col, inner_op=op))


def firework(doc, x, y, r, col, n=14):
    for k in range(n):
        x1, y1 = polar(x, y, r, 360.0 * k / n)
        x0, y0 = polar(x, y, r * 0.35, 360.0 * k / n)
        doc.line(x0, y0, x1, y1, stroke=col, stroke_width=6, stroke_linecap="round", opacity=0.9)
        doc.circle(x1, y1, 6, fill="#ffffff")
    glow(doc, x, y, r * 0.8, r * 0.8, col, 0.35)


def bunting(doc, x0, y0, x1, y1, sag, cols, n=14):
    doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2, x1, y1), fill="none",
             stroke=OUTLINE, stroke_width=4)
    for k in range(n):
        t = (k + 0.5) / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)
        doc.path("M%.1f %.1f l36 0 l-18 40 Z" % (x - 18, y), fill=cols[k % len(cols)], stroke=OUTLINE, stroke_width=3,
                 stroke_linejoin="round")


def crowd(doc, y, col, seed, arms=True, n=34):
    rnd = Rand(seed)
    for k in range(n):
        x = W * (k + rnd.uniform(-0.3, 0.3)) / (n - 1)
        hy = y - rnd.uniform(0, 30)
        doc.circle(x, hy, 26, fill=col)
        doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f V%d H%.1f Z" % (x - 40, hy + 90, x, hy + 10, x + 40, hy + 90, H, x - 40), fill=col)
        if arms and k % 3 == 0:
            doc.path("M%.1f %.1f L%.1f %.1f" % (x + 20, hy + 40, x + 44, hy - 40), stroke=col, stroke_width=16, stroke_linecap="round")


def vignette(doc):
    doc.rect(0, 0, W, H, fill=doc.raw_def("vig", '<radialGradient id="vig" r=".78"><stop offset=".62" stop-color="#000" '
                                                 'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".55"/>'
                                                 '</radialGradient>'))


# --------------------------------------------------------------------------- scenes
def orlan(doc):
    """Morning at the old court back on Earth: the net, the fence and the score board with its tally."""
    sky(doc, [(0, "#5fb4ff"), (0.55, "#ffd6a0"), (1, "#ff9f6b")])
    glow(doc, 1500, 560, 420, 300, "#fff2b0", 0.8)
    doc.circle(1500, 560, 90, fill="#fff6d0")
    for x, y, s in ((300, 180, 1.0), (900, 120, 0.8), (1700, 220, 0.7)):
        doc.path(blob_d(x, y, 130 * s, 44 * s, n=9, jitter=0.2, seed=int(x)), fill="#ffffff", opacity=0.85)
    rnd = Rand(4)  # the town behind the court
    x = 0
    while x < W:
        bw, bh = rnd.uniform(90, 170), rnd.uniform(140, 320)
        doc.rect(x, GROUND - 120 - bh, bw, bh + 120, fill="#7a86b8", opacity=0.85)
        for wy in range(int(GROUND - 100 - bh), GROUND - 140, 46):
            for wx in range(int(x + 16), int(x + bw - 24), 34):
                if rnd.next() < 0.5:
                    doc.rect(wx, wy, 16, 22, fill="#ffe9a8", opacity=0.7)
        x += bw + rnd.uniform(4, 20)
    # the court, seen from its side line
    doc.path("M0 %d L%d %d L%d %d L0 %d Z" % (GROUND - 110, W, GROUND - 110, W, H, H), fill="#3aa37a", stroke=OUTLINE, stroke_width=6)
    doc.path("M0 %d L%d %d L%d %d L0 %d Z" % (GROUND - 60, W, GROUND - 60, W, H, H), fill="#2f8f6a")
    doc.path("M0 %d H%d M0 %d H%d" % (GROUND - 86, W, GROUND + 10, W), stroke="#f4f4f4", stroke_width=8, opacity=0.9)
    for x in range(0, W + 1, 120):  # the chain-link fence along the back
        doc.path("M%d %d V%d" % (x, GROUND - 330, GROUND - 110), stroke="#5a6273", stroke_width=8)
    doc.raw_def("mesh", '<pattern id="mesh" width="36" height="36" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
                        '<path d="M0 0 H36 M0 0 V36" stroke="#d9e0ea" stroke-width="3" fill="none"/></pattern>')
    doc.rect(0, GROUND - 320, W, 210, fill="url(#mesh)", opacity=0.55)
    doc.path("M0 %d H%d" % (GROUND - 330, W), stroke="#5a6273", stroke_width=10)
    # the net
    doc.path("M780 %d V%d M1140 %d V%d" % (GROUND - 260, GROUND - 20, GROUND - 260, GROUND - 20), stroke=OUTLINE, stroke_width=14)
    doc.rect(780, GROUND - 250, 360, 130, fill="url(#mesh)")
    doc.rect(780, GROUND - 258, 360, 16, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
    # the score board: a thousand swings, counted in tallies
    doc.rect(170, GROUND - 470, 420, 250, rx=16, fill="#2b3a2e", stroke=OUTLINE, stroke_width=8)
    doc.rect(186, GROUND - 454, 388, 218, rx=10, fill="none", stroke="#a8662f", stroke_width=6)
    for g in range(5):
        gx = 214 + g * 72
        for k in range(4):
            doc.line(gx + k * 12, GROUND - 420, gx + k * 12 - 4, GROUND - 330, stroke="#f4f4f4", stroke_width=6, stroke_linecap="round")
        doc.line(gx - 10, GROUND - 350, gx + 48, GROUND - 400, stroke="#f4f4f4", stroke_width=6, stroke_linecap="round")
    doc.path("M260 %d V%d M500 %d V%d" % (GROUND - 220, GROUND - 110, GROUND - 220, GROUND - 110), stroke=OUTLINE, stroke_width=12)
    for k, x in enumerate((620, 680, 1240)):  # the kids' rackets, leaning on the fence until morning practice
        doc.path("M%d %d L%d %d" % (x, GROUND - 116, x + 16, GROUND - 200), stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
        doc.path("M%d %d L%d %d" % (x, GROUND - 116, x + 16, GROUND - 200), stroke="#7a4a22", stroke_width=6, stroke_linecap="round")
        doc.circle(x + 22, GROUND - 226, 26, fill=doc.radial("#e0b07a"), stroke=OUTLINE, stroke_width=5)
        doc.circle(x + 22, GROUND - 226, 19, fill=("#e23a2e", "#3aa0d8", "#ffc21a")[k])
    for x, y in ((980, GROUND - 30), (640, GROUND + 20)):  # practice balls on the court
        doc.circle(x, y, 20, fill=doc.radial("#e23a2e"), stroke=OUTLINE, stroke_width=4)
    vignette(doc)


def pelka(doc):
    """Night over an Earth city; the star-gold trophy stands in a glass case on Pelka's rooftop."""
    sky(doc, [(0, "#0b1030"), (0.6, "#27306a"), (1, "#4a3a7a")])
    stars(doc, 90, 11, 600)
    doc.circle(1580, 200, 90, fill=doc.radial("#f4f0dc", hi=0.2), stroke=OUTLINE, stroke_width=6)
    doc.circle(1550, 180, 14, fill="#d8d2bc")
    rnd = Rand(8)
    x = 0
    while x < W:  # far towers with lit windows
        bw, bh = rnd.uniform(80, 160), rnd.uniform(200, 480)
        doc.rect(x, GROUND - bh, bw, bh, fill="#1c2048")
        for wy in range(int(GROUND - bh + 20), GROUND - 20, 40):
            for wx in range(int(x + 12), int(x + bw - 20), 28):
                if rnd.next() < 0.35:
                    doc.rect(wx, wy, 12, 18, fill="#ffd86b", opacity=0.8)
        x += bw + rnd.uniform(6, 24)
    # the rooftop
    doc.rect(0, GROUND - 40, W, H, fill="#3b3a4e", stroke=OUTLINE, stroke_width=6)
    doc.rect(0, GROUND - 40, W, 26, fill="#55546a")
    for x in range(40, W, 260):
        doc.rect(x, GROUND - 100, 16, 60, fill="#55546a", stroke=OUTLINE, stroke_width=4)
    doc.path("M0 %d H%d" % (GROUND - 96, W), stroke="#55546a", stroke_width=10)
    # the pedestal and the case, in a pool of light
    glow(doc, 520, GROUND - 260, 300, 300, "#fff0a0", 0.55)
    doc.rect(430, GROUND - 190, 180, 150, fill="#6a6080", stroke=OUTLINE, stroke_width=6)
    doc.rect(410, GROUND - 210, 220, 30, fill="#8a82a8", stroke=OUTLINE, stroke_width=6)
    cx, by = 520, GROUND - 210
    doc.path("M%d %d H%d L%d %d H%d Z" % (cx - 24, by, cx + 24, cx + 14, by - 26, cx - 14), fill="#c98a10", stroke=OUTLINE, stroke_width=5)
    doc.rect(cx - 6, by - 70, 12, 46, fill="#ffc93c", stroke=OUTLINE, stroke_width=4)
    doc.path("M%d %d H%d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (cx - 50, by - 170, cx + 50, cx + 50, by - 120, cx + 28, by - 78, cx,
                                                                     by - 74, cx - 28, by - 78, cx - 50, by - 120, cx - 50, by - 170),
             fill=doc.radial("#ffc93c", hi=0.6), stroke=OUTLINE, stroke_width=6)
    doc.path(pts_d(star_pts(cx, by - 130, 22, 9)), fill="#fff6c8", stroke=OUTLINE, stroke_width=3)
    doc.rect(cx - 90, by - 230, 180, 230, rx=8, fill="#bfe8ff", opacity=0.18, stroke="#e6f6ff", stroke_width=5)
    doc.path("M%d %d l40 60" % (cx - 70, by - 210), stroke="#ffffff", stroke_width=6, opacity=0.5)
    # a velvet rope in front of the case: visits are supervised
    for x in (380, 660):
        doc.rect(x - 8, GROUND - 130, 16, 110, rx=6, fill="#ffc93c", stroke=OUTLINE, stroke_width=4)
        doc.circle(x, GROUND - 134, 12, fill="#ffc93c", stroke=OUTLINE, stroke_width=4)
        doc.ellipse(x, GROUND - 18, 26, 8, fill="#b8780a", stroke=OUTLINE, stroke_width=3)
    doc.path("M388 %d Q520 %d 652 %d" % (GROUND - 120, GROUND - 60, GROUND - 120), fill="none", stroke=OUTLINE, stroke_width=14,
             stroke_linecap="round")
    doc.path("M388 %d Q520 %d 652 %d" % (GROUND - 120, GROUND - 60, GROUND - 120), fill="none", stroke="#b3122e", stroke_width=8,
             stroke_linecap="round")
    # her loot, sorted and labelled, waiting to be given back
    for k, (x, col) in enumerate(((180, "#47b04b"), (290, "#cf9a4a"), (760, "#47b04b"))):
        doc.path(blob_d(x, GROUND - 80, 60, 50, n=8, jitter=0.12, seed=k + 3), fill=col, stroke=OUTLINE, stroke_width=5)
        doc.path("M%d %d l-14 -30 l28 0 Z" % (x, GROUND - 122), fill=darken(col, 0.2), stroke=OUTLINE, stroke_width=4)
        doc.rect(x - 16, GROUND - 84, 40, 24, rx=4, fill="#f4efe4", stroke=OUTLINE, stroke_width=3, transform="rotate(-10 %d %d)" % (x, GROUND - 72))
    vignette(doc)


def vordak(doc):
    """The festival on Mars: fireworks over the coliseum, bunting and a crowd on its feet."""
    sky(doc, [(0, "#2a0a1a"), (0.5, "#8a1f2a"), (1, "#ff7a3a")])
    stars(doc, 40, 2, 400)
    for x, y, r, col in ((300, 200, 120, "#ffd23a"), (760, 140, 90, "#ff5fa8"), (1250, 230, 140, "#7ad8ff"), (1700, 120, 80, "#ffd23a")):
        firework(doc, x, y, r, col)
    # the coliseum
    doc.path("M200 %d V%d Q960 %d 1720 %d V%d Z" % (GROUND, GROUND - 300, GROUND - 380, GROUND - 300, GROUND), fill="#b0543a",
             stroke=OUTLINE, stroke_width=8)
    for row, (y, hgt) in enumerate(((GROUND - 280, 90), (GROUND - 170, 100))):
        for k in range(13):
            x = 260 + k * 112
            doc.path("M%d %d V%d A36 36 0 0 1 %d %d V%d Z" % (x, y + hgt, y + 36, x + 72, y + 36, y + hgt), fill="#4a1a18")
    doc.path("M200 %d Q960 %d 1720 %d" % (GROUND - 300, GROUND - 380, GROUND - 300), fill="none", stroke="#e07a4a", stroke_width=10)
    bunting(doc, 0, 300, 960, 340, 30, ("#b83232", "#ffd23a", "#4a3a2a"))
    bunting(doc, 960, 340, W, 290, 30, ("#ffd23a", "#b83232", "#4a3a2a"))
    # the podium, waiting for its champion
    doc.rect(1380, GROUND - 120, 360, 120, fill="#ffd23a", stroke=OUTLINE, stroke_width=8)
    doc.rect(1380, GROUND - 120, 360, 24, fill="#fff27a")
    doc.path(pts_d(star_pts(1560, GROUND - 56, 34, 14)), fill="#b83232", stroke=OUTLINE, stroke_width=4)
    doc.rect(0, GROUND, W, H, fill="#6a2a1a", stroke=OUTLINE, stroke_width=6)
    crowd(doc, GROUND + 40, "#2a0a12", 5)
    vignette(doc)


def mipsy(doc):
    """Above the clouds of Venus: the delivery stand, parcels on their way and the library tower far off."""
    sky(doc, [(0, "#ffb86b"), (0.5, "#ffe3a8"), (1, "#fff3d6")])
    glow(doc, 500, 260, 380, 260, "#ffffff", 0.7)
    doc.circle(500, 260, 80, fill="#fffaf0")
    # the library tower on a cloud far away
    doc.rect(1560, 190, 120, 380, fill="#c9a0ff", stroke=OUTLINE, stroke_width=6)
    doc.path("M1540 190 L1620 90 L1700 190 Z", fill="#8a5ad8", stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    for y in range(240, 540, 80):
        doc.rect(1600, y, 40, 50, rx=20, fill="#fff2b0", stroke=OUTLINE, stroke_width=4)
    for x, y, s, op in ((300, 620, 1.4, 1), (900, 700, 1.8, 1), (1600, 600, 1.5, 1), (1300, 470, 0.8, 0.7)):
        doc.path(blob_d(x, y, 260 * s, 90 * s, n=11, jitter=0.18, seed=int(x + y)), fill="#ffffff", opacity=op, stroke="#f0c8a0",
                 stroke_width=6)
    for x, y, r in ((760, GROUND - 20, 70), (860, GROUND - 40, 90), (1500, GROUND - 30, 80), (1620, GROUND - 10, 60)):
        doc.circle(x, y, r, fill="#fffaf2", stroke="#f0c8a0", stroke_width=5)  # puffs of the cloud deck, half sunk in it
    doc.rect(0, GROUND + 10, W, H, fill="#fff6ea")
    doc.path(blob_d(960, GROUND + 20, 1200, 50, n=14, jitter=0.2, seed=9), fill="#fff6ea", stroke="#f0c8a0", stroke_width=6)
    for k, x in enumerate((760, 830)):  # two parcels waiting for the next run: a stack of overdue books
        doc.rect(x, GROUND - 120 + k * 10, 80, 70 - k * 10, rx=6, fill="#d9a066", stroke=OUTLINE, stroke_width=5)
    for j, col in enumerate(("#c0392b", "#2e4a9e", "#47b04b")):
        doc.rect(1480, GROUND - 80 - j * 26, 110 - j * 8, 24, rx=4, fill=col, stroke=OUTLINE, stroke_width=4)
    # the stand: a striped awning over a counter stacked with parcels, a lightning-bolt sign
    x0 = 180
    doc.rect(x0, GROUND - 260, 460, 240, fill="#6fe3b5", stroke=OUTLINE, stroke_width=8)
    for k in range(6):
        doc.path("M%d %d h77 v50 q-38 30 -77 0 Z" % (x0 - 10 + k * 80, GROUND - 330), fill="#ff7fb6" if k % 2 else "#ffffff",
                 stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    doc.circle(x0 + 230, GROUND - 410, 60, fill="#ffd23a", stroke=OUTLINE, stroke_width=7)
    doc.path("M%d %d l-34 56 h28 l-12 48 l44 -64 h-28 l14 -40 Z" % (x0 + 240, GROUND - 452), fill="#ffffff", stroke=OUTLINE,
             stroke_width=4, stroke_linejoin="round")
    for k, (px, py) in enumerate(((40, 110), (150, 100), (260, 120), (90, 40), (210, 36))):
        doc.rect(x0 + px, GROUND - 60 - py, 96, 70, rx=6, fill="#d9a066", stroke=OUTLINE, stroke_width=5)
        doc.path("M%d %d v70" % (x0 + px + 48, GROUND - 60 - py), stroke="#ff7fb6", stroke_width=8)
    # parcels zooming away, with speed streaks
    for k, (x, y) in enumerate(((900, 300), (1160, 220), (1380, 380))):
        for j in range(3):
            doc.line(x - 150 - j * 10, y - 10 + j * 14, x - 60, y - 10 + j * 14, stroke="#ffffff", stroke_width=6, stroke_linecap="round",
                     opacity=0.85)
        doc.rect(x - 50, y - 34, 90, 64, rx=6, fill="#d9a066", stroke=OUTLINE, stroke_width=5, transform="rotate(-12 %d %d)" % (x, y))
    vignette(doc)


def tavik(doc):
    """The circus big top on Jupiter, sold out: striped canvas, two spotlights on the ring, the front rows."""
    doc.rect(0, 0, W, H, fill="#2a0f1a")
    for k in range(16):  # the tent's stripes meet at the king pole above
        x0, y0 = polar(960, -300, 2400, k * 11.25)
        x1, y1 = polar(960, -300, 2400, (k + 1) * 11.25)
        doc.path("M960 -300 L%.1f %.1f L%.1f %.1f Z" % (x0, y0, x1, y1), fill="#b3122e" if k % 2 else "#f4e6d0", opacity=0.85)
    doc.rect(0, 0, W, H, fill=doc.linear([(0, "#000000", 0.1), (1, "#000000", 0.65)]))
    # the audience in the tiers
    for row in range(3):
        y = 430 + row * 80
        rnd = Rand(row + 2)
        for k in range(30):
            x = 30 + k * 66 + rnd.uniform(-10, 10)
            doc.circle(x, y, 22, fill=("#3a1a2a", "#2a1220", "#1a0a14")[row])
            doc.rect(x - 30, y + 14, 60, 70, rx=20, fill=("#3a1a2a", "#2a1220", "#1a0a14")[row])
    # the ring
    doc.ellipse(960, GROUND + 40, 900, 170, fill="#c2661a", stroke=OUTLINE, stroke_width=10)
    doc.ellipse(960, GROUND + 40, 850, 140, fill="#e9b98a")
    doc.ellipse(960, GROUND + 40, 850, 140, fill="none", stroke="#ffd23a", stroke_width=6, stroke_dasharray="30 24")
    for x, tx in ((560, 300), (1360, 1620)):  # two spotlights, one for each Tavik
        doc.path("M%d 0 L%d 0 L%d %d L%d %d Z" % (tx - 40, tx + 40, x + 220, GROUND + 60, x - 220, GROUND + 60),
                 fill=doc.linear([(0, "#fff6d0", 0.45), (1, "#fff6d0", 0.12)]))
        doc.ellipse(x, GROUND + 40, 240, 60, fill=doc.glow("#fff6d0", inner_op=0.7))
    # a quiet seat in the back row, lit anyway
    doc.path("M1760 0 L1800 0 L1700 460 L1620 460 Z", fill=doc.linear([(0, "#ffe9a8", 0.35), (1, "#ffe9a8", 0.1)]))
    glow(doc, 1660, 460, 90, 60, "#ffe9a8", 0.6)
    for x in (760, 1160):  # confetti
        rnd = Rand(x)
        for _ in range(20):
            doc.rect(x + rnd.uniform(-300, 300), rnd.uniform(100, 700), 14, 8, fill=(PURPLE, YELLOW, "#7ad8ff")[rnd.randint(0, 2)],
                     transform="rotate(%d %d %d)" % (rnd.randint(0, 90), x, 400))
    vignette(doc)


def grumold(doc):
    """Evening in Grumold's quarry on Mars: cut stone, a calm dusk, the coliseum a speck on the far horizon."""
    sky(doc, [(0, "#2a1f4a"), (0.55, "#b0506a"), (1, "#ffb27a")])
    stars(doc, 40, 6, 380)
    doc.circle(1500, 420, 110, fill=doc.radial("#ffd6a0", hi=0.2), opacity=0.9)
    doc.circle(300, 160, 26, fill="#d8c8e0")  # one of the little moons
    hills(doc, GROUND - 260, 80, "#7a3a3a", 3, stroke=False)
    # the coliseum, moved to the far side of the planet: a small ring of arches on the horizon
    cx, by = 1740, GROUND - 262
    doc.path("M%d %d V%d Q%d %d %d %d V%d Z" % (cx - 70, by, by - 34, cx, by - 46, cx + 70, by - 34, by), fill="#5a2030")
    for k in range(7):
        doc.path("M%d %d v-12 a5 5 0 0 1 10 0 v12 Z" % (cx - 60 + k * 18, by - 6), fill="#2a0a14")
    doc.path("M%d %d Q%d %d %d %d" % (cx - 70, by - 34, cx, by - 46, cx + 70, by - 34), fill="none", stroke="#c06a5a", stroke_width=3)
    hills(doc, GROUND - 160, 60, "#8a4634", 7)
    # quarry terraces with cut blocks
    for k, (y, x0, x1) in enumerate(((GROUND - 120, 0, 1100), (GROUND - 40, 0, 1400))):
        doc.path("M%d %d H%d L%d %d H%d Z" % (x0, y, x1, x1 + 60, H, x0), fill=("#a0583e", "#b8684a")[k], stroke=OUTLINE, stroke_width=6)
        for j in range(0, x1 - 100, 190):
            doc.rect(x0 + j + 30, y - 80 - (j % 3) * 14, 150, 80 + (j % 3) * 14, rx=6, fill=("#c27a5a", "#d08a66")[k],
                     stroke=OUTLINE, stroke_width=5)
            doc.path("M%d %d h120" % (x0 + j + 45, y - 60 - (j % 3) * 14), stroke="#ffffff", stroke_width=4, opacity=0.2)
    doc.rect(0, GROUND + 20, W, H, fill="#9a5a40")
    # a pick resting against the blocks, work done for the day
    doc.path("M380 %d L470 %d" % (GROUND - 60, GROUND - 300), stroke=OUTLINE, stroke_width=16, stroke_linecap="round")
    doc.path("M380 %d L470 %d" % (GROUND - 60, GROUND - 300), stroke="#a8662f", stroke_width=8, stroke_linecap="round")
    doc.path("M410 %d Q470 %d 540 %d Q480 %d 410 %d Z" % (GROUND - 330, GROUND - 330, GROUND - 280, GROUND - 300, GROUND - 300),
             fill="#a9b4c6", stroke=OUTLINE, stroke_width=5)
    vignette(doc)


def senno(doc):
    """The Great Storm of Jupiter gone calm, a stone platform in its eye and the kettle on."""
    sky(doc, [(0, "#3a2a5a"), (0.5, "#d08a5a"), (1, "#f4d0a0")])
    for k in range(7):  # the storm's spiral arms, quiet now
        r = 260 + k * 130
        doc.ellipse(1260, 330, r, r * 0.42, fill="none", stroke=("#f4d0a0", "#c2661a", "#ffe9c8")[k % 3], stroke_width=40 - k * 3,
                    opacity=0.35, transform="rotate(-8 1260 330)")
    doc.ellipse(1260, 330, 190, 80, fill=doc.radial("#e06a3a", hi=0.4), stroke=OUTLINE, stroke_width=6, transform="rotate(-8 1260 330)")
    doc.ellipse(1260, 330, 90, 34, fill="#f4a070", transform="rotate(-8 1260 330)")
    for x, y, s in ((200, 620, 1.0), (1700, 700, 1.2), (900, 680, 0.9)):
        doc.path(blob_d(x, y, 240 * s, 60 * s, n=10, jitter=0.2, seed=int(x)), fill="#ffe9c8", opacity=0.7)
    # the floating platform
    doc.path("M60 %d H1860 L1700 %d Q960 %d 220 %d Z" % (GROUND - 30, GROUND + 90, GROUND + 200, GROUND + 90), fill="#8a6a5a",
             stroke=OUTLINE, stroke_width=8)
    doc.rect(60, GROUND - 50, 1800, 30, rx=10, fill="#b89a80", stroke=OUTLINE, stroke_width=6)
    # the low tea table at the right, kettle steaming, two cups waiting
    tx = 1450
    doc.rect(tx - 180, GROUND - 130, 360, 26, rx=8, fill="#7a4a22", stroke=OUTLINE, stroke_width=6)
    for lx in (tx - 150, tx + 130):
        doc.rect(lx, GROUND - 104, 20, 60, fill="#5a3418", stroke=OUTLINE, stroke_width=4)
    doc.path("M%d %d C%d %d %d %d %d %d Z" % (tx - 70, GROUND - 130, tx - 80, GROUND - 230, tx + 30, GROUND - 230, tx + 20, GROUND - 130),
             fill=doc.radial("#4a6a5a", hi=0.3), stroke=OUTLINE, stroke_width=6)
    doc.path("M%d %d q40 -10 50 -50" % (tx + 14, GROUND - 170), fill="none", stroke=OUTLINE, stroke_width=10, stroke_linecap="round")
    doc.path("M%d %d q-30 -40 10 -60" % (tx - 66, GROUND - 160), fill="none", stroke=OUTLINE, stroke_width=6)
    for k in range(3):
        doc.path("M%d %d q-18 -30 0 -60 q18 -30 0 -60" % (tx + 70 + k * 20, GROUND - 240), fill="none", stroke="#ffffff", stroke_width=6,
                 stroke_linecap="round", opacity=0.6)
    for cx in (tx + 80, tx + 140):
        doc.path("M%d %d h36 q0 30 -18 30 q-18 0 -18 -30 Z" % (cx - 18, GROUND - 164), fill="#f4efe4", stroke=OUTLINE, stroke_width=4)
    for k, (x, y) in enumerate(((300, 300), (560, 180), (820, 420))):  # leaves drifting on the last breeze
        doc.path("M%d %d q30 -30 60 0 q-30 30 -60 0 Z" % (x, y), fill="#7fb069", stroke=OUTLINE, stroke_width=4,
                 transform="rotate(%d %d %d)" % (-20 + 25 * k, x, y))
    vignette(doc)


def lirra(doc):
    """Lirra's library on Venus: tall shelves, warm windows and the new shelf for the annotated book."""
    doc.rect(0, 0, W, H, fill=doc.linear([(0, "#2a1a3a"), (1, "#4a2a3a")]))
    for x in (700, 1220):  # arched windows onto the golden clouds
        doc.path("M%d 620 V220 A130 130 0 0 1 %d 220 V620 Z" % (x - 130, x + 130), fill=doc.linear([(0, "#ffd6a0"), (1, "#ffb86b")]),
                 stroke=OUTLINE, stroke_width=10)
        doc.path("M%d 620 V120 M%d 400 H%d" % (x, x - 130, x + 130), stroke=OUTLINE, stroke_width=8)
        doc.path(blob_d(x, 520, 110, 40, n=8, jitter=0.2, seed=x), fill="#ffffff", opacity=0.8)
        doc.path("M%d 620 L%d %d L%d %d L%d 620 Z" % (x - 130, x - 260, GROUND, x + 260, GROUND, x + 130),
                 fill=doc.linear([(0, "#ffd6a0", 0.3), (1, "#ffd6a0", 0.0)]))
    rnd = Rand(17)
    cols = ("#c0392b", "#2e4a9e", "#47b04b", "#e0a030", "#8a5ad8", "#3a8a8a", "#d86a8a")
    for sx, sw in ((0, 420), (1500, 420)):  # shelves left and right
        doc.rect(sx, 80, sw, GROUND - 60, fill="#5a3418", stroke=OUTLINE, stroke_width=8)
        for sy in range(140, GROUND - 60, 150):
            x = sx + 20
            while x < sx + sw - 40:
                bw, bh = rnd.uniform(22, 40), rnd.uniform(90, 124)
                doc.rect(x, sy + 126 - bh, bw, bh, fill=cols[rnd.randint(0, 6)], stroke=OUTLINE, stroke_width=3)
                doc.path("M%.1f %.1f h%.1f" % (x + 4, sy + 140 - bh, bw - 8), stroke=GOLD, stroke_width=3)
                x += bw + 2
            doc.rect(sx, sy + 126, sw, 18, fill="#7a4a22", stroke=OUTLINE, stroke_width=4)
    # the new shelf, in the middle, with its one annotated book and a little plaque
    glow(doc, 300, 420, 240, 200, "#fff0a0", 0.6)
    doc.rect(160, 350, 280, 170, rx=8, fill="#7a4a22", stroke=OUTLINE, stroke_width=8)
    doc.rect(180, 370, 240, 110, fill="#3a2212")
    doc.rect(268, 382, 64, 98, rx=4, fill=doc.radial("#c0392b"), stroke=OUTLINE, stroke_width=4)
    doc.path(pts_d(star_pts(300, 430, 14, 6)), fill=PURPLE, stroke=OUTLINE, stroke_width=2)
    doc.rect(240, 490, 120, 22, rx=4, fill="#ffc93c", stroke=OUTLINE, stroke_width=3)
    doc.rect(0, GROUND, W, H, fill="#3a2222", stroke=OUTLINE, stroke_width=6)
    for x in range(-200, W, 160):
        doc.path("M%d %d L%d %d" % (x, GROUND, x + 120, H), stroke="#000000", stroke_width=3, opacity=0.25)
    # books flying home to their shelves
    for k, (x, y, a) in enumerate(((820, 180, -20), (1040, 120, 15), (1320, 300, -10))):
        doc.rect(x - 34, y - 24, 68, 48, rx=4, fill=cols[k + 1], stroke=OUTLINE, stroke_width=4, transform="rotate(%d %d %d)" % (a, x, y))
        doc.path("M%d %d l-40 20 M%d %d l-40 -10" % (x - 40, y + 10, x - 40, y - 10), stroke="#ffffff", stroke_width=4,
                 stroke_linecap="round", opacity=0.7)
    vignette(doc)



def brasko(doc):
    """The Brasko Spectacular on Saturn: red curtains, footlights and the front-row seat the trophy turns up in."""
    doc.rect(0, 0, W, H, fill="#12081a")
    glow(doc, 960, 420, 900, 520, "#5a2a8a", 0.5)
    # the back drop: Saturn painted on the stage's sky cloth
    doc.rect(240, 60, 1440, 640, fill=doc.linear([(0, "#1a1240"), (1, "#3a2260")]), stroke=OUTLINE, stroke_width=8)
    stars(doc, 50, 12, 600)
    planet(doc, 1260, 320, 130, "#e0c090", bands=((-0.3, 0.12, "#c09060"), (0.2, 0.1, "#f4e0b0")), ring=("#f4d89a", 16))
    for side in (0, 1):  # the curtains, gathered up at the sides
        s = 1 if side == 0 else -1
        x0 = 0 if side == 0 else W
        for k in range(5):
            x = x0 + s * k * 70
            doc.path("M%d 0 H%d Q%d 500 %d %d H%d Q%d 500 %d 0 Z" % (x, x + s * 80, x + s * 60, x + s * 110, GROUND, x + s * 20,
                                                                       x + s * 10, x),
                     fill=doc.linear([(0, "#d02040"), (1, "#7a0a1e")], 0, 0, 1, 0), stroke=OUTLINE, stroke_width=5)
    doc.path("M0 0 H%d V80 Q960 150 0 80 Z" % W, fill="#b3122e", stroke=OUTLINE, stroke_width=8)
    doc.path("M0 78 Q960 148 %d 78" % W, fill="none", stroke=GOLD, stroke_width=8)
    # the stage and its footlights
    doc.rect(0, GROUND - 60, W, 120, fill="#6a3a1a", stroke=OUTLINE, stroke_width=8)
    for x in range(0, W, 120):
        doc.path("M%d %d V%d" % (x, GROUND - 60, GROUND + 60), stroke="#000000", stroke_width=3, opacity=0.3)
    for x in range(120, W, 200):
        glow(doc, x, GROUND - 70, 90, 50, "#fff2b0", 0.7)
        doc.ellipse(x, GROUND - 56, 26, 10, fill="#fff6d0", stroke=OUTLINE, stroke_width=3)
    # the vanishing cabinet at the left of the stage, its door ajar and a glow inside
    x0, y0 = 250, GROUND - 70
    doc.rect(x0, y0 - 330, 200, 330, rx=10, fill=doc.linear([(0, "#3a2a6a"), (1, "#1f1640")]), stroke=OUTLINE, stroke_width=8)
    doc.rect(x0 + 20, y0 - 300, 160, 280, rx=6, fill="#0d0816", stroke=OUTLINE, stroke_width=5)
    glow(doc, x0 + 100, y0 - 160, 90, 130, "#fff0a0", 0.6)
    doc.path("M%d %d L%d %d L%d %d L%d %d Z" % (x0 + 180, y0 - 300, x0 + 250, y0 - 320, x0 + 250, y0, x0 + 180, y0 - 20),
             fill=doc.linear([(0, "#4a3a8a"), (1, "#2a1f50")]), stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    for sx, sy in ((x0 + 215, y0 - 240), (x0 + 215, y0 - 90)):
        doc.path(pts_d(star_pts(sx, sy, 18, 7)), fill=YELLOW, stroke=OUTLINE, stroke_width=2.5)
    doc.path(pts_d(star_pts(x0 + 100, y0 - 370, 30, 12)), fill=YELLOW, stroke=OUTLINE, stroke_width=4)
    for x, y in ((x0 + 40, y0 - 380), (x0 + 170, y0 - 400), (x0 + 100, y0 - 200)):
        sparkle(doc, x, y, 16)
    # the front row below the stage
    doc.rect(0, GROUND + 60, W, H, fill="#1a0a14")
    for k in range(9):
        x = 110 + k * 220
        doc.path("M%d %d q0 -70 80 -70 q80 0 80 70 Z" % (x - 80, GROUND + 170), fill="#8a1a2a", stroke=OUTLINE, stroke_width=5)
    vignette(doc)


def felise(doc):
    """Felise's observatory on a Saturn moon: the sky full of stars again, the rings across it, a quiet hill."""
    sky(doc, [(0, "#070a1e"), (0.6, "#1a2450"), (1, "#3a4a7a")])
    doc.path("M-200 520 Q900 140 2200 380", fill="none", stroke="#f4d89a", stroke_width=90, opacity=0.35)
    doc.path("M-200 560 Q900 190 2200 420", fill="none", stroke="#c8a870", stroke_width=30, opacity=0.4)
    stars(doc, 260, 31, 700, big=0.1)
    planet(doc, 1520, 260, 150, "#e0c090", bands=((-0.35, 0.12, "#c09060"), (0.15, 0.1, "#f4e0b0"), (0.5, 0.08, "#b08050")),
           ring=("#f4d89a", 18))
    hills(doc, GROUND - 80, 60, "#2a3260", 13)
    # the observatory on the hill at the left: dome, slit, telescope to the sky
    x = 380
    doc.rect(x - 170, GROUND - 300, 340, 220, fill="#e2e8f2", stroke=OUTLINE, stroke_width=8)
    doc.path("M%d %d A170 170 0 0 1 %d %d Z" % (x - 180, GROUND - 300, x + 180, GROUND - 300), fill=doc.radial("#f0f4fa", hi=0.3),
             stroke=OUTLINE, stroke_width=8)
    doc.path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 20, GROUND - 470, x + 30, GROUND - 470, x + 30, GROUND - 300, x - 20, GROUND - 300),
             fill="#1a2450", stroke=OUTLINE, stroke_width=5)
    doc.path("M%d %d L%d %d" % (x + 4, GROUND - 380, x + 150, GROUND - 560), stroke=OUTLINE, stroke_width=34, stroke_linecap="round")
    doc.path("M%d %d L%d %d" % (x + 4, GROUND - 380, x + 150, GROUND - 560), stroke="#3a4a66", stroke_width=22, stroke_linecap="round")
    doc.rect(x - 50, GROUND - 200, 100, 120, rx=40, fill="#ffd86b", stroke=OUTLINE, stroke_width=6)
    # the seat Felise saves for Brasko, and a firework from his "very quiet" show
    doc.rect(820, GROUND - 150, 260, 24, rx=8, fill="#7a4a22", stroke=OUTLINE, stroke_width=5)
    for lx in (840, 1040):
        doc.rect(lx, GROUND - 126, 18, 56, fill="#5a3418", stroke=OUTLINE, stroke_width=4)
    doc.path("M900 %d q20 -30 60 -10 q-10 20 -60 10 Z" % (GROUND - 150), fill="#ff9c45", stroke=OUTLINE, stroke_width=3)
    firework(doc, 1100, 180, 70, "#ffd23a", n=12)
    doc.rect(0, GROUND - 20, W, H, fill="#2a3260")
    vignette(doc)


def korvan(doc):
    """The arena above Neptune the morning after: the Cup's banners still up, a practice target set out
    where the fighters showed Korvan their moves, the planet vast below."""
    sky(doc, [(0, "#040a26"), (0.55, "#12307a"), (1, "#3a8ad0")])
    stars(doc, 120, 41, 520)
    planet(doc, 1500, 1180, 700, "#3a6cf0", bands=((-0.9, 0.04, "#7ab0ff"), (-0.78, 0.03, "#2a50c0"), (-0.66, 0.05, "#5a90ff")))
    glow(doc, 1500, 480, 700, 120, "#9ad0ff", 0.4)
    # the arena's floating deck and its empty stands
    doc.path("M80 %d H1840 L1700 %d Q960 %d 220 %d Z" % (GROUND - 30, GROUND + 90, GROUND + 190, GROUND + 90), fill="#2a3a6a",
             stroke=OUTLINE, stroke_width=8)
    doc.rect(80, GROUND - 50, 1760, 30, rx=10, fill="#4a5a9a", stroke=OUTLINE, stroke_width=6)
    for k in range(3):
        y = GROUND - 330 + k * 80
        doc.path("M%d %d H%d L%d %d H%d Z" % (100 + k * 20, y, 640 - k * 20, 660 - k * 20, y + 70, 80 + k * 20), fill=("#3a4a80", "#34437a", "#2e3c70")[k],
                 stroke=OUTLINE, stroke_width=5)
    # the Cup's banners: purple and yellow, each with the trophy's star
    for k, (x, col) in enumerate(((760, PURPLE), (1200, YELLOW), (1640, PURPLE))):
        doc.path("M%d 80 V%d" % (x, GROUND - 50), stroke=OUTLINE, stroke_width=12)
        doc.path("M%d 110 h140 v190 l-70 -40 l-70 40 Z" % x, fill=col, stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
        doc.path(pts_d(star_pts(x + 70, 190, 34, 14)), fill="#ffffff", stroke=OUTLINE, stroke_width=3)
    # the practice target, and practice balls where the lessons were
    tx, ty = 420, GROUND - 150
    doc.rect(tx - 8, ty, 16, 100, fill="#5a3418", stroke=OUTLINE, stroke_width=4)
    for r, col in ((90, "#ffffff"), (70, "#ff3d5a"), (50, "#ffffff"), (30, "#ff3d5a"), (12, "#ffffff")):
        doc.circle(tx, ty - 40, r, fill=col)
    doc.circle(tx, ty - 40, 90, fill="none", stroke=OUTLINE, stroke_width=6)
    for x, y in ((560, GROUND - 40), (640, GROUND - 60), (300, GROUND - 50)):
        doc.circle(x, y, 20, fill=doc.radial("#e23a2e"), stroke=OUTLINE, stroke_width=4)
    vignette(doc)


SCENES = {"orlan": orlan, "pelka": pelka, "vordak": vordak, "mipsy": mipsy, "tavik": tavik, "grumold": grumold, "senno": senno,
          "lirra": lirra, "brasko": brasko, "felise": felise, "korvan": korvan}
