"""Pictures of the versus set-up screens: the battle-settings panel and team
layouts, the team-select slots and controller icons, the stage-select planet
cards with their frames, locked look and arena layouts, and the character-select
widgets (level pips, music styles, coin counter, price tag, unlock and try
buttons, ready and name plates, locked mug shots, the versus burst).
Sized for the 1920x1080 canvas. Built after the fighters and backgrounds,
whose pictures it reuses."""

from svg import Doc, OUTLINE, PURPLE, YELLOW, darken, lighten, pts_d, star_pts, polar, Rand, smooth_closed
from uikit import ui, team_panel, fade_band, slant, gold_fill, sparkle, Inliner, arena_mini, HOVER_BLUE

D = "setup/"
TEAMS = (("purple", PURPLE), ("yellow", YELLOW))
NAMES = ["orlan", "pelka", "vordak", "mipsy", "tavik", "grumold", "senno", "lirra", "brasko", "felise", "korvan"]


# ---------------------------------------------------------------- battle settings
def figure(doc, x, y, s, col):
    """A little player token: head and shoulders in a team colour."""
    doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        x - s, y + s * 1.1, x - s, y + s * 0.1, x, y + s * 0.1, x + s, y + s * 0.1, x + s, y + s * 1.1),
        fill=doc.radial(col, hi=0.45), stroke=OUTLINE, stroke_width=max(3, s * 0.14), stroke_linejoin="round")
    doc.circle(x, y - s * 0.45, s * 0.55, fill=doc.radial(col, hi=0.55), stroke=OUTLINE, stroke_width=max(3, s * 0.14))
    doc.ellipse(x - s * 0.18, y - s * 0.62, s * 0.16, s * 0.1, fill="#ffffff", opacity=0.7)


LAYOUTS = ((1, 1), (2, 2), (1, 2), (2, 1))  # versus type: (purple, yellow) team sizes


def versus_layout(t):
    w, h = 340, 140
    doc = Doc(w, h)
    doc.path(slant(6, 10, w - 12, h - 20, 20), fill=doc.linear([(0, "#2a2340", 0.9), (1, "#140f22", 0.9)]), stroke=OUTLINE,
             stroke_width=6, stroke_linejoin="round")
    for side, n in enumerate(LAYOUTS[t]):
        col = PURPLE if side == 0 else YELLOW
        xs = ([78] if n == 1 else [52, 108]) if side == 0 else ([262] if n == 1 else [232, 288])
        for x in xs:
            figure(doc, x, 66, 24, col)
    doc.text(170, 84, "VS", 34, fill=gold_fill(doc), sw=7, italic=True, family="Noto Sans")
    return doc


def proceed_plate(hot):
    w, h = 560, 112
    doc = Doc(w, h)
    col = HOVER_BLUE if hot else "#4cd964"
    if hot:
        doc.path(slant(0, 0, w, h - 8, 34), fill="none", stroke=HOVER_BLUE, stroke_width=6, opacity=0.6)
    doc.path(slant(8, 8, w - 16, h - 24, 30), fill=doc.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.45))]), stroke=OUTLINE,
             stroke_width=7, stroke_linejoin="round")
    doc.path(slant(22, 16, w - 70, 20, 8), fill="#ffffff", opacity=0.22)
    for k in range(2):
        x = w - 80 + k * 22
        doc.path(pts_d([(x, h / 2 - 22), (x + 18, h / 2 - 6), (x, h / 2 + 10)]), fill="#ffffff", stroke=OUTLINE, stroke_width=3)
    return doc


# ---------------------------------------------------------------- team select
def team_header(side):
    w, h = 560, 120
    doc = Doc(w, h)
    col = TEAMS[side][1]
    # the two headers lean away from each other
    d = slant(8, 10, w - 16, h - 20, 36) if side == 0 else "M8 10 H%d L%d %d H%d Z" % (w - 44, w - 8, h - 10, 44)
    doc.path(d, fill=doc.linear([(0, lighten(col, 0.15)), (1, darken(col, 0.4))]), stroke=OUTLINE, stroke_width=8,
             stroke_linejoin="round")
    doc.path("M60 24 H%d" % (w - 60), stroke="#ffffff", stroke_width=8, stroke_linecap="round", opacity=0.3)
    return doc


def team_slot(side):
    """A free place on a team; the controller icon lands on it."""
    w, h = 420, 120
    doc = Doc(w, h)
    col = TEAMS[side][1]
    doc.rect(8, 8, w - 16, h - 16, rx=26, fill=doc.linear([(0, darken(col, 0.55), 0.85), (1, "#140f22", 0.9)]), stroke=OUTLINE,
             stroke_width=7)
    doc.rect(18, 18, w - 36, h - 36, rx=18, fill="none", stroke=col, stroke_width=4, stroke_dasharray="18 12", opacity=0.8)
    return doc


def team_column():
    w, h = 360, 900
    doc = Doc(w, h)
    doc.rect(6, 6, w - 12, h - 12, rx=40, fill=doc.linear([(0, "#2a2340", 0.8), (1, "#140f22", 0.8)]), stroke=OUTLINE, stroke_width=8)
    # no arrows of its own: the controllers' arrows beside the icons are the only ones
    doc.rect(18, 18, w - 36, h - 36, rx=30, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.2)
    return doc


def keyboard(doc, cx, cy, s, accent):
    doc.rect(cx - s, cy - s * 0.55, s * 2, s * 1.1, rx=s * 0.16, fill=doc.linear([(0, "#f4f4f8"), (1, "#c9cfdb")]), stroke=OUTLINE,
             stroke_width=6)
    for r in range(3):
        for c in range(7 - (r == 2) * 2):
            x = cx - s * 0.86 + c * s * 0.25 + (r == 2) * s * 0.25
            doc.rect(x, cy - s * 0.4 + r * s * 0.27, s * 0.19, s * 0.19, rx=3, fill="#3a3352")
    doc.rect(cx - s * 0.45, cy + s * 0.42 - s * 0.12, s * 0.9, s * 0.09, rx=3, fill=accent)


def gamepad(doc, cx, cy, s, col):
    pts = [(-0.6, -0.55), (0.6, -0.55), (1.15, -0.3), (1.2, 0.55), (0.9, 0.85), (0.45, 0.3), (-0.45, 0.3), (-0.9, 0.85),
           (-1.2, 0.55), (-1.15, -0.3)]
    doc.path(smooth_closed([(cx + s * x, cy + s * y) for x, y in pts]), fill=doc.radial(col, hi=0.4), stroke=OUTLINE, stroke_width=6)
    doc.path("M%.1f %.1f h%.1f M%.1f %.1f v%.1f" % (cx - s * 0.8, cy - s * 0.05, s * 0.4, cx - s * 0.6, cy - s * 0.25, s * 0.4),
             stroke=OUTLINE, stroke_width=s * 0.15, stroke_linecap="round")
    for (dx, dy), bc in zip(((0.6, -0.25), (0.8, -0.05), (0.4, -0.05), (0.6, 0.15)), ("#ffc21a", "#ff4f5e", "#3fa7ff", "#4cd964")):
        doc.circle(cx + s * dx, cy + s * dy, s * 0.11, fill=bc, stroke=OUTLINE, stroke_width=2)


def computer(doc, cx, cy, s):
    doc.rect(cx - s, cy - s * 0.7, s * 2, s * 1.25, rx=s * 0.18, fill=doc.linear([(0, "#c9cfdb"), (1, "#8a93a6")]), stroke=OUTLINE,
             stroke_width=6)
    doc.rect(cx - s * 0.8, cy - s * 0.52, s * 1.6, s * 0.9, rx=s * 0.1, fill="#1b3a2f")
    for x in (-0.35, 0.35):
        doc.rect(cx + s * x - s * 0.12, cy - s * 0.3, s * 0.24, s * 0.3, rx=3, fill="#4cd964")
    doc.path("M%.1f %.1f H%.1f" % (cx - s * 0.3, cy + s * 0.18, cx + s * 0.3), stroke="#4cd964", stroke_width=s * 0.08,
             stroke_linecap="round")
    doc.rect(cx - s * 0.5, cy + s * 0.55, s, s * 0.2, fill="#6a6380", stroke=OUTLINE, stroke_width=4)
    doc.path("M%.1f %.1f V%.1f" % (cx, cy - s * 0.7, cy - s * 0.95), stroke=OUTLINE, stroke_width=4)
    doc.circle(cx, cy - s * 1.0, s * 0.1, fill="#ff4f5e", stroke=OUTLINE, stroke_width=3)


CONTROLLER_LABELS = ("1", "2", "1", "2", "3", "4", "")
PAD_COLS = ("#ff4f5e", "#3fa7ff", "#4cd964", "#ff9f1a")


def controller_icon(k):
    """k: 0 keyboard set 1, 1 keyboard set 2, 2-5 gamepad 1-4, 6 computer."""
    w, h = 200, 130
    doc = Doc(w, h)
    doc.rect(6, 6, w - 12, h - 12, rx=30, fill=doc.linear([(0, "#3a3054"), (1, "#1b1430")]), stroke=OUTLINE, stroke_width=6)
    if k < 2:
        keyboard(doc, 92, 66, 58, "#ff4f5e" if k == 0 else "#3fa7ff")
    elif k < 6:
        gamepad(doc, 92, 66, 56, lighten(PAD_COLS[k - 2], 0.55))
    else:
        computer(doc, 100, 70, 44)
    label = CONTROLLER_LABELS[k]
    if label:
        doc.circle(166, 100, 22, fill="#ffffff", stroke=OUTLINE, stroke_width=5)
        doc.text(166, 111, label, 30, fill="#2a2340", stroke=None, family="Noto Sans")
    return doc


# ---------------------------------------------------------------- stage select
CARD = 240
PLANETS = ("earth", "mars", "venus", "jupiter", "saturn", "neptune")
CARD_SKY = {"earth": "#1e3a7a", "mars": "#5a1a1a", "venus": "#6a3a12", "jupiter": "#4a2a16", "saturn": "#3a3420",
            "neptune": "#10245a", "random": "#3b1656"}


def earth(doc, cx, cy, r):
    doc.circle(cx, cy, r, fill=doc.radial("#3f8ff0", hi=0.45, lo=0.45), stroke=OUTLINE, stroke_width=6)
    for pts in (((-0.5, -0.4), (-0.1, -0.6), (0.1, -0.3), (-0.2, 0.0), (-0.55, -0.05)),
                ((0.2, 0.05), (0.6, -0.1), (0.7, 0.3), (0.35, 0.6), (0.15, 0.35)),
                ((-0.6, 0.3), (-0.3, 0.35), (-0.35, 0.6), (-0.55, 0.55))):
        doc.path(smooth_closed([(cx + r * x, cy + r * y) for x, y in pts]), fill="#4caf50", stroke=OUTLINE, stroke_width=3)
    doc.path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
        cx + r * 0.25, cy - r * 0.97, r, r, cx + r * 0.25, cy + r * 0.97, r * 0.8, r, cx + r * 0.25, cy - r * 0.97),
        fill="#000000", opacity=0.25)
    doc.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.14, fill="#ffffff", opacity=0.5, transform="rotate(-30 %.1f %.1f)" % (
        cx - r * 0.35, cy - r * 0.45))


def planet_card(reg, planet, on):
    """A planet picture: its sky and the planet; the off look is dimmed, the on look glows."""
    doc = Doc(CARD, CARD)
    inl = Inliner(reg)
    sky = CARD_SKY[planet]
    doc.rect(0, 0, CARD, CARD, rx=34, fill=doc.linear([(0, lighten(sky, 0.15)), (1, darken(sky, 0.5))]))
    rnd = Rand(len(planet) * 7 + 3)
    for k in range(26):
        doc.circle(rnd.uniform(14, CARD - 14), rnd.uniform(14, CARD - 14), rnd.uniform(1, 2.6), fill="#ffffff",
                   opacity=round(rnd.uniform(0.3, 0.9), 2))
    if on:
        doc.circle(CARD / 2, CARD / 2, 118, fill=doc.glow("#ffffff", inner_op=0.4))
    if planet == "earth":
        earth(doc, CARD / 2, CARD / 2, 76)
        inl.place(doc, "bg_earth_moon", 184, 62, 56)
    elif planet == "saturn":
        inl.place(doc, "bg_saturn_planet", CARD / 2, CARD / 2, 220)
    else:
        inl.place(doc, "bg_%s_planet" % planet, CARD / 2, CARD / 2, 168)
    if not on:
        doc.rect(0, 0, CARD, CARD, rx=34, fill="#0c0818", opacity=0.45)
    return doc


def planet_border(kind):
    """kind 0 frame off, 1 frame on, 2 random frame off, 3 random frame on."""
    s = CARD + 24
    doc = Doc(s, s)
    on = kind % 2 == 1
    rnd = kind >= 2
    if on:
        doc.rect(2, 2, s - 4, s - 4, rx=44, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.6)
    col = (gold_fill(doc) if on else "#5c5478") if not rnd else (
        doc.linear([(0, PURPLE), (1, YELLOW)], 0, 0, 1, 1) if on else "#6a4a7a")
    doc.rect(8, 8, s - 16, s - 16, rx=40, fill="none", stroke=OUTLINE, stroke_width=18)
    doc.rect(8, 8, s - 16, s - 16, rx=40, fill="none", stroke=col, stroke_width=10)
    doc.rect(16, 16, s - 32, s - 32, rx=34, fill="none", stroke=OUTLINE, stroke_width=4)
    if on:
        for x, y in ((22, 22), (s - 22, 22), (22, s - 22), (s - 22, s - 22)):
            sparkle(doc, x, y, 16)
    return doc


def random_card(on):
    doc = Doc(CARD, CARD)
    doc.rect(0, 0, CARD, CARD, rx=34, fill=doc.linear([(0, "#5a2080"), (1, "#1a0b2c")]))
    for k in range(8):
        a0 = k * 45
        doc.path(pts_d([(CARD / 2, CARD / 2), polar(CARD / 2, CARD / 2, 200, a0), polar(CARD / 2, CARD / 2, 200, a0 + 22)]),
                 fill=PURPLE if k % 2 else YELLOW, opacity=0.18 if on else 0.08)
    doc.circle(CARD / 2, CARD / 2, 82, fill=doc.linear([(0, PURPLE), (1, YELLOW)], 0, 0, 1, 1), stroke=OUTLINE, stroke_width=6,
               opacity=1 if on else 0.5)
    doc.text(CARD / 2, CARD / 2 + 44, "?", 130, fill="#ffffff", sw=16, family="Noto Sans")
    if not on:
        doc.rect(0, 0, CARD, CARD, rx=34, fill="#0c0818", opacity=0.4)
    return doc


def padlock(doc, cx, cy, s, col="#ffc21a"):
    doc.path("M%.1f %.1f V%.1f A%.1f %.1f 0 0 1 %.1f %.1f V%.1f" % (cx - s * 0.5, cy, cy - s * 0.45, s * 0.5, s * 0.5, cx + s * 0.5,
                                                                    cy - s * 0.45, cy), fill="none", stroke=OUTLINE,
             stroke_width=s * 0.32, stroke_linecap="round")
    doc.path("M%.1f %.1f V%.1f A%.1f %.1f 0 0 1 %.1f %.1f V%.1f" % (cx - s * 0.5, cy, cy - s * 0.45, s * 0.5, s * 0.5, cx + s * 0.5,
                                                                    cy - s * 0.45, cy), fill="none", stroke="#c9cfdb",
             stroke_width=s * 0.16, stroke_linecap="round")
    doc.rect(cx - s * 0.8, cy - s * 0.05, s * 1.6, s * 1.2, rx=s * 0.2, fill=doc.linear([(0, lighten(col, 0.3)), (1, darken(col, 0.3))]),
             stroke=OUTLINE, stroke_width=max(3, s * 0.12))
    doc.circle(cx, cy + s * 0.45, s * 0.17, fill=OUTLINE)
    doc.path("M%.1f %.1f V%.1f" % (cx, cy + s * 0.5, cy + s * 0.8), stroke=OUTLINE, stroke_width=s * 0.14, stroke_linecap="round")


def locked_card():
    doc = Doc(CARD, CARD)
    doc.rect(0, 0, CARD, CARD, rx=34, fill=doc.linear([(0, "#2a2340"), (1, "#0c0818")]))
    doc.raw_def("hatch", '<pattern id="hatch" width="24" height="24" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
                         '<rect width="10" height="24" fill="#ffffff" opacity=".05"/></pattern>')
    doc.rect(0, 0, CARD, CARD, rx=34, fill="url(#hatch)")
    doc.circle(CARD / 2, CARD / 2, 80, fill="#1b1430", stroke="#3a3352", stroke_width=6)
    padlock(doc, CARD / 2, CARD / 2 - 4, 50)
    return doc


def question_mark():
    w, h = 200, 260
    doc = Doc(w, h)
    doc.circle(100, 130, 96, fill=doc.glow("#ffffff", inner_op=0.35))
    doc.text(100, 210, "?", 240, fill=doc.linear([(0, "#ffffff"), (1, "#ffe14d")]), sw=30, family="Noto Sans")
    return doc


def layout_card(mode):
    w, h = 440, 250
    doc = Doc(w, h)
    arena_mini(doc, 10, 10, w - 20, h - 20, mode)
    return doc


def caption_plate():
    """The plate behind the planet name and the mode caption."""
    w, h = 1000, 220
    doc = Doc(w, h)
    fade_band(doc, w, h, "#1d1233", 0.8, 60, edge=0.2)
    doc.path("M140 140 H%d" % (w - 140), stroke=PURPLE, stroke_width=5, stroke_linecap="round")
    doc.path("M160 150 H%d" % (w - 160), stroke=YELLOW, stroke_width=5, stroke_linecap="round")
    return doc


# ---------------------------------------------------------------- character select
def level_pip(full, team):
    doc = Doc(40, 40)
    col = dict(TEAMS)[team]
    if full:
        doc.path(pts_d(star_pts(20, 21, 18, 8)), fill=doc.radial(col, hi=0.55), stroke=OUTLINE, stroke_width=3.5,
                 stroke_linejoin="round")
    else:
        doc.path(pts_d(star_pts(20, 21, 16, 7)), fill="#1b1430", stroke="#5c5478", stroke_width=3, stroke_linejoin="round")
    return doc


def slot_plate(team, w, h):
    doc = Doc(w, h)
    col = dict(TEAMS)[team]
    doc.path(slant(6, 8, w - 12, h - 16, 22), fill=doc.linear([(0, "#2a2340", 0.92), (1, "#140f22", 0.92)]), stroke=OUTLINE,
             stroke_width=6, stroke_linejoin="round")
    doc.path("M%d %d H%d" % (34, h - 14, w - 40), stroke=col, stroke_width=6, stroke_linecap="round")
    return doc


def music_icon(k):
    """0 the original score (a note), 1 chiptune (a pixel note)."""
    doc = Doc(80, 80)
    doc.circle(40, 40, 36, fill=doc.radial("#3a3352" if k == 0 else "#1b3a2f", hi=0.35), stroke=OUTLINE, stroke_width=5)
    if k == 0:
        doc.path("M34 54 V20 L58 14 V46", fill="none", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")
        doc.ellipse(28, 55, 9, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=2, transform="rotate(-20 28 55)")
        doc.ellipse(52, 47, 9, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=2, transform="rotate(-20 52 47)")
    else:
        px = 6
        cells = ["....##..", "....###.", "....#.##", "....#...", "....#...", "..###...", ".####...", "..##...."]
        for r, row in enumerate(cells):
            for c, ch in enumerate(row):
                if ch == "#":
                    doc.rect(16 + c * px, 16 + r * px, px, px, fill="#4cd964")
    return doc


def coin(s=64):
    doc = Doc(s, s)
    c = s / 2
    doc.circle(c, c + s * 0.05, s * 0.42, fill=darken("#ffb21a", 0.35), stroke=OUTLINE, stroke_width=s * 0.07)
    doc.circle(c, c, s * 0.42, fill=gold_fill(doc), stroke=OUTLINE, stroke_width=s * 0.07)
    doc.circle(c, c, s * 0.3, fill="none", stroke="#ffffff", stroke_width=s * 0.04, opacity=0.6)
    # a berry stamped on the coin
    doc.circle(c, c + s * 0.04, s * 0.15, fill="#e08a00", stroke=darken("#e08a00", 0.4), stroke_width=s * 0.03)
    doc.path("M%.1f %.1f q-%.1f -%.1f %.1f -%.1f" % (c, c - s * 0.1, s * 0.1, s * 0.08, s * 0.14, s * 0.12), fill="none",
             stroke=darken("#e08a00", 0.4), stroke_width=s * 0.03)
    return doc


def draw_coin(doc, cx, cy, r):
    doc.circle(cx, cy + r * 0.1, r, fill=darken("#ffb21a", 0.35), stroke=OUTLINE, stroke_width=max(3, r * 0.16))
    doc.circle(cx, cy, r, fill=gold_fill(doc), stroke=OUTLINE, stroke_width=max(3, r * 0.16))
    doc.circle(cx, cy, r * 0.7, fill="none", stroke="#ffffff", stroke_width=max(2, r * 0.08), opacity=0.6)


def coin_counter():
    w, h = 280, 84
    doc = Doc(w, h)
    doc.rect(6, 10, w - 12, h - 20, rx=(h - 20) / 2, fill=doc.linear([(0, "#2a2340", 0.95), (1, "#140f22", 0.95)]), stroke=OUTLINE,
             stroke_width=6)
    draw_coin(doc, 44, h / 2 - 2, 28)
    return doc


def price_tag():
    w, h = 200, 84
    doc = Doc(w, h)
    doc.path("M40 8 H%d Q%d 8 %d 20 V%d Q%d %d %d %d H40 L8 %d Z" % (w - 18, w - 6, w - 6, h - 20, w - 6, h - 8, w - 18, h - 8, h / 2),
             fill=doc.linear([(0, "#ff6f7f"), (1, "#c2121f")]), stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    doc.circle(34, h / 2, 7, fill="#140f22", stroke="#ffffff", stroke_width=2)
    draw_coin(doc, 74, h / 2 - 2, 20)
    doc.text(140, h / 2 + 13, "100", 36, fill="#ffffff", sw=7, family="Noto Sans")
    return doc


def unlock_button(affordable):
    w, h = 340, 110
    doc = Doc(w, h)
    col = "#4cd964" if affordable else "#6a6380"
    doc.path(slant(6, 8, w - 12, h - 20, 26), fill=doc.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.45))]), stroke=OUTLINE,
             stroke_width=7, stroke_linejoin="round")
    doc.path(slant(22, 16, w - 70, 18, 6), fill="#ffffff", opacity=0.22)
    padlock(doc, 62, 56, 26, col="#ffc21a" if affordable else "#9aa3b5")
    draw_coin(doc, w - 54, 52, 20)
    if not affordable:
        doc.path("M%d 34 L%d 70" % (w - 74, w - 34), stroke="#ff4f5e", stroke_width=8, stroke_linecap="round")
    return doc


def try_button():
    w, h = 340, 110
    doc = Doc(w, h)
    col = HOVER_BLUE
    doc.path(slant(6, 8, w - 12, h - 20, 26), fill=doc.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.5))]), stroke=OUTLINE,
             stroke_width=7, stroke_linejoin="round")
    doc.path(slant(22, 16, w - 70, 18, 6), fill="#ffffff", opacity=0.22)
    # a little screen with a play mark: trying costs one video
    doc.rect(34, 30, 58, 44, rx=8, fill="#140f22", stroke=OUTLINE, stroke_width=4)
    doc.path("M56 40 L74 52 L56 64 Z", fill="#ffffff")
    return doc


def ready_plate(team):
    w, h = 300, 84
    doc = Doc(w, h)
    col = dict(TEAMS)[team]
    doc.path(slant(6, 8, w - 12, h - 16, 20), fill=doc.linear([(0, lighten(col, 0.15)), (1, darken(col, 0.4))]), stroke=OUTLINE,
             stroke_width=6, stroke_linejoin="round")
    doc.path("M28 58 L40 70 L62 40", fill="none", stroke=OUTLINE, stroke_width=11, stroke_linecap="round", stroke_linejoin="round")
    doc.path("M28 58 L40 70 L62 40", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    return doc


def locked_mugshot(reg, name, team):
    """The character's standing picture as a dark silhouette with a light rim."""
    src = "mugshot_%s_%s" % (name, team)
    inl = Inliner(reg)
    vb, inner = inl.body(src)
    vw, vh = [float(v) for v in vb.split()[2:]]
    doc = Doc(vw, vh)
    lock = doc.raw_def("lock", '<filter id="lock" color-interpolation-filters="sRGB" x="-5%" y="-5%" width="110%" height="110%">'
                               '<feMorphology in="SourceAlpha" operator="dilate" radius="3" result="d"/>'
                               '<feFlood flood-color="#b9b0d8"/><feComposite in2="d" operator="in" result="rim"/>'
                               '<feFlood flood-color="#1b1430"/><feComposite in2="SourceAlpha" operator="in" result="fill"/>'
                               '<feMerge><feMergeNode in="rim"/><feMergeNode in="fill"/></feMerge></filter>')
    doc.add('<g filter="%s">%s</g>' % (lock, inner))
    doc.text(vw / 2, vh * 0.52, "?", vh * 0.16, fill="#ffffff", sw=vh * 0.03, family="Noto Sans")
    return doc


def vs_frame(t):
    """The versus burst shown when every player has chosen: t from 0 to 1."""
    w, h = 1000, 700
    doc = Doc(w, h)
    c = (w / 2, h / 2)
    k = min(1.0, t * 1.6)
    doc.circle(c[0], c[1], 340 * (0.4 + 0.6 * k), fill=doc.glow("#ffffff", inner_op=1 - 0.6 * t))
    for i in range(16):
        a = i * 22.5 + t * 10
        p0, p1, p2 = polar(c[0], c[1], 80, a), polar(c[0], c[1], 80 + 300 * k, a - 4), polar(c[0], c[1], 80 + 300 * k, a + 4)
        doc.path(pts_d([p0, p1, p2]), fill=PURPLE if i % 2 else YELLOW, opacity=0.7 * (1 - 0.5 * t))
    s = 1.8 - 0.8 * k
    doc.begin(transform="translate(%.1f %.1f) scale(%.3f) rotate(-8)" % (c[0], c[1], s))
    for dx, dy in ((10, 12), (5, 6)):
        doc.text(dx, 90 + dy, "VS", 300, fill="#3a0a52", stroke="#3a0a52", sw=48, italic=True, family="Noto Sans")
    doc.text(0, 90, "VS", 300, fill=doc.raw_def("vsfill", '<linearGradient id="vsfill" gradientUnits="userSpaceOnUse" x1="0" y1="-120"'
                                                         ' x2="0" y2="100"><stop offset="0" stop-color="#fffbd0"/>'
                                                         '<stop offset=".45" stop-color="#ffe14d"/><stop offset=".5" stop-color="#ff8a1a"/>'
                                                         '<stop offset="1" stop-color="#ff3d8a"/></linearGradient>'),
             sw=34, italic=True, family="Noto Sans")
    doc.end()
    return doc


# ---------------------------------------------------------------- build
def build(reg):
    ui(reg, "setup_box", team_panel(1240, 660), D + "box", 1240, 660)
    for t in range(4):
        ui(reg, "setup_versus_%d" % t, versus_layout(t), D + "versus_%d" % t, 340, 140)
    for k in range(2):
        ui(reg, "setup_proceed_%d" % k, proceed_plate(k == 1), D + "proceed_%d" % k, 560, 112)
    ui(reg, "team_column", team_column(), D + "team_column", 360, 900)
    for side, (team, _) in enumerate(TEAMS):
        ui(reg, "team_header_%s" % team, team_header(side), D + "team_header_%s" % team, 560, 120)
        ui(reg, "team_slot_%s" % team, team_slot(side), D + "team_slot_%s" % team, 420, 120)
    for k in range(7):
        ui(reg, "controller_icon_%d" % k, controller_icon(k), D + "controller_icon_%d" % k, 200, 130)
    # planet pictures in the order the stage select's pictures read them:
    # random off, random on, then off and on for planets 0-5
    ui(reg, "stage_planet_0", random_card(False), D + "planet_random_off", CARD, CARD)
    ui(reg, "stage_planet_1", random_card(True), D + "planet_random_on", CARD, CARD)
    for pid, planet in enumerate(PLANETS):
        for on in (0, 1):
            ui(reg, "stage_planet_%d" % (2 + 2 * pid + on), planet_card(reg, planet, on == 1),
               D + "planet_%s_%s" % (planet, "on" if on else "off"), CARD, CARD)
    for k in range(4):
        ui(reg, "stage_planet_border_%d" % k, planet_border(k), D + "planet_border_%d" % k, CARD + 24, CARD + 24)
    ui(reg, "stage_planet_locked", locked_card(), D + "planet_locked", CARD, CARD)
    for mode in range(7):
        ui(reg, "stage_layout_%d" % mode, layout_card(mode), D + "layout_%d" % mode, 440, 250)
    ui(reg, "stage_question_mark", question_mark(), D + "question_mark", 200, 260)
    ui(reg, "stage_caption_plate", caption_plate(), D + "caption_plate", 1000, 220)
    for team, _ in TEAMS:
        for full in (0, 1):
            ui(reg, "charselect_level_pip_%s_%d" % (team, full), level_pip(full, team), D + "level_pip_%s_%d" % (team, full), 40, 40)
        ui(reg, "charselect_level_plate_%s" % team, slot_plate(team, 320, 96), D + "level_plate_%s" % team, 320, 96)
        ui(reg, "charselect_bgm_plate_%s" % team, slot_plate(team, 380, 110), D + "bgm_plate_%s" % team, 380, 110)
        ui(reg, "charselect_name_plate_%s" % team, slot_plate(team, 560, 120), D + "name_plate_%s" % team, 560, 120)
        ui(reg, "charselect_ready_%s" % team, ready_plate(team), D + "ready_%s" % team, 300, 84)
    for k in range(2):
        ui(reg, "charselect_music_%d" % k, music_icon(k), D + "music_%d" % k, 80, 80)
    ui(reg, "ui_coin", coin(), D + "coin", 64, 64)
    ui(reg, "ui_coin_counter", coin_counter(), D + "coin_counter", 280, 84, pivot=(0.0, 0.5))
    ui(reg, "ui_price_tag", price_tag(), D + "price_tag", 200, 84)
    for k in range(2):
        ui(reg, "charselect_btn_unlock_%d" % k, unlock_button(k == 0), D + "btn_unlock_%d" % k, 340, 110)
    ui(reg, "charselect_btn_try", try_button(), D + "btn_try", 340, 110)
    for name in NAMES:
        for team, _ in TEAMS:
            src = reg.sprites["mugshot_%s_%s" % (name, team)]
            reg.sprite("mugshot_%s_%s_locked" % (name, team), locked_mugshot(reg, name, team),
                       D + "mugshot_locked/%s_%s" % (name, team), tuple(src["size"]), pivot=tuple(src["pivot"]))
    names = []
    for f in range(5):
        n = "charselect_vs_%d" % f
        ui(reg, n, vs_frame(f / 4.0), D + "vs_%d" % f, 1000, 700)
        names.append(n)
    reg.anim("charselect_vs", {"play": (names, 15, False)}, "play")
