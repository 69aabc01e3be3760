"""HUD and interface pictures: team panels, hit-point pips, rage bars, won-round
icons, timer, round captions, player markers, touch controls, button glyphs,
menu panel and the small widgets of the menu screens.

UI sprites are sized in pixels of a 1920x1080 canvas; the round captions,
player markers and menu panel live in the arena and are sized in world units."""
import math

from svg import Doc, OUTLINE, PURPLE, YELLOW, TEAM, TEAM_DARK, darken, lighten, pts_d, star_pts, polar

PX = 40.0
PLAYER_COLS = {0: "#9aa3b5", 1: "#ff4f5e", 2: "#3fa7ff", 3: "#4cd964", 4: "#ff9f1a"}
PLAYER_TEXT = {0: "COM", 1: "P1", 2: "P2", 3: "P3", 4: "P4"}


def ui(reg, name, doc, rel, w, h, pivot=(0.5, 0.5)):
    reg.sprite(name, doc, "hud/" + rel, (w, h), pivot=pivot, ui=True)


def panel(team):
    w, h = 600, 130
    doc = Doc(w, h)
    col = TEAM[team]
    mirror = team == "yellow"
    doc.begin(transform="translate(600 0) scale(-1 1)" if mirror else None)
    doc.path("M6 6 H560 Q590 6 580 36 L556 110 Q550 124 532 124 H6 Z", fill=doc.linear([(0, "#2a2340"), (1, "#140f22")]),
             stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    doc.path("M10 10 H556 Q580 10 574 32 L566 56 H10 Z", fill=col, opacity=0.35)
    doc.path("M6 112 H540", stroke=col, stroke_width=6)
    doc.rect(14, 12, 106, 106, rx=16, fill=darken(col, 0.55), stroke=col, stroke_width=4)
    doc.end()
    return doc


def hp_pip(team, broken=0.0):
    doc = Doc(44, 44)
    col = TEAM[team]
    pts = [(22, 3), (40, 22), (22, 41), (4, 22)]
    doc.path(pts_d(pts), fill=doc.radial(col, hi=0.55), stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    doc.path(pts_d([(22, 8), (34, 22), (22, 22), (10, 22)]), fill="#ffffff", opacity=0.35)
    return doc


def hp_break(t):
    doc = Doc(88, 88)
    c = 44
    for k in range(6):
        a = k * 60 + 20
        x, y = polar(c, c, 8 + 34 * t, a)
        doc.path(pts_d([polar(x, y, 8, a), polar(x, y, 6, a + 130), polar(x, y, 6, a + 230)]), fill="#ffffff",
                 stroke=OUTLINE, stroke_width=2, opacity=1 - t * 0.8)
    doc.circle(c, c, 30 * t + 4, fill="none", stroke="#ffffff", stroke_width=5 * (1 - t) + 0.5, opacity=1 - t)
    return doc


def win_icon(kind):
    doc = Doc(48, 48)
    if kind == 0:
        doc.circle(24, 24, 19, fill="#1c1630", stroke="#5c5478", stroke_width=4)
        doc.path(pts_d(star_pts(24, 25, 11, 5)), fill="#3a3352")
    else:
        col = PURPLE if kind == 1 else YELLOW
        doc.circle(24, 24, 20, fill=doc.radial(col, hi=0.5), stroke=OUTLINE, stroke_width=4)
        doc.path(pts_d(star_pts(24, 25, 13, 6)), fill="#ffffff", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    return doc


def win_burst(t):
    doc = Doc(120, 120)
    c = 60
    doc.circle(c, c, 56 * (0.4 + 0.6 * t), fill=doc.glow("#fff3a0", inner_op=1 - t))
    for k in range(10):
        a = k * 36 + 18 * t
        p0, p1 = polar(c, c, 14 + 30 * t, a), polar(c, c, 26 + 32 * t, a)
        doc.line(p0[0], p0[1], p1[0], p1[1], stroke="#ffffff", stroke_width=5 * (1 - t) + 1, stroke_linecap="round")
    return doc


RAGE_FILL = {(0, 0): ("#ffb347", "#ff3b2f"), (0, 1): ("#7ff0ff", "#1b8fff"),
             (1, 0): ("#ffffff", "#ffd23a"), (1, 1): ("#ffffff", "#7affc8")}


def rage_bar(mode, idx):
    w, h = 260, 22
    doc = Doc(w, h)
    a, b = RAGE_FILL[(mode, idx)]
    doc.rect(0, 0, w, h, rx=6, fill=doc.linear([(0, a), (1, b)]))
    doc.rect(0, 2, w, 5, rx=2, fill="#ffffff", opacity=0.45)
    if mode == 1:
        for k in range(0, w, 26):
            doc.path("M%d 0 l12 0 l-10 22 l-12 0 Z" % k, fill="#ffffff", opacity=0.3)
    return doc


def rage_frame():
    doc = Doc(276, 38)
    doc.rect(3, 3, 270, 32, rx=9, fill="#140f22", stroke=OUTLINE, stroke_width=5)
    doc.rect(8, 8, 260, 22, rx=6, fill="#2a2340")
    return doc


def rage_word():
    """The bar's name, laid over the fill so that a filling bar never hides it."""
    doc = Doc(276, 38)
    doc.text(16, 26, "RAGE", 16, fill="#ffffff", anchor="start", sw=3, opacity=0.85)
    return doc


def rage_full(t):
    doc = Doc(300, 70)
    for k in range(9):
        x = 18 + k * 33
        hgt = 34 + 16 * math.sin(k * 1.9 + t * 6.28)
        doc.path("M%.1f 58 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f 58 Z" % (x - 14, x - 16, 58 - hgt * 0.5, x, 58 - hgt, x + 16, 58 - hgt * 0.5, x + 14),
                 fill="#ff8a1a" if k % 2 else "#ffd23a", opacity=0.75)
    doc.rect(10, 44, 280, 18, rx=9, fill=doc.glow("#fff3a0", inner_op=0.8))
    return doc


def rage_label(team):
    doc = Doc(220, 60)
    col = TEAM[team]
    doc.path("M12 8 H208 L196 52 H0 Z", fill=doc.linear([(0, "#ff5a3a"), (1, "#c2121f")]), stroke=OUTLINE, stroke_width=5,
             stroke_linejoin="round")
    doc.path("M12 8 H208 L205 18 H9 Z", fill=col, opacity=0.9)
    doc.text(104, 45, "RAGE MAX!", 30, fill="#fff7b0", sw=6, italic=True)
    return doc


def timer_bg():
    doc = Doc(170, 120)
    doc.path("M10 6 H160 L146 100 Q140 114 124 114 H46 Q30 114 24 100 Z", fill=doc.linear([(0, "#2a2340"), (1, "#140f22")]),
             stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    doc.path("M16 10 H154 L150 30 H20 Z", fill="#ffffff", opacity=0.12)
    doc.path("M10 6 L24 100", stroke=PURPLE, stroke_width=5)
    doc.path("M160 6 L146 100", stroke=YELLOW, stroke_width=5)
    return doc


def caption(s, w, h, size):
    doc = Doc(w * PX, h * PX)
    doc.path("M20 %.1f L%.1f 8 L%.1f %.1f L%.1f %.1f Z" % (h * PX * 0.5, w * PX - 40, w * PX - 20, h * PX * 0.5, 40, h * PX - 8),
             fill=doc.linear([(0, "#2a2340", 0.9), (1, "#140f22", 0.9)]), stroke=OUTLINE, stroke_width=5)
    doc.text(w * PX / 2, h * PX / 2 + size * 0.36, s, size, fill=doc.linear([(0, "#ffffff"), (1, "#bfe9ff")]), sw=size * 0.16,
             italic=True)
    return doc


def round_number(n):
    doc = Doc(3 * PX, 3.5 * PX)
    if n:
        doc.circle(60, 70, 56, fill=doc.radial("#ffb300", hi=0.5), stroke=OUTLINE, stroke_width=6)
        doc.text(60, 70 + 34, str(n), 96, fill="#ffffff", sw=14, italic=True)
    return doc


def pointer(num):
    w, h = 2.0 * PX, 1.8 * PX
    doc = Doc(w, h)
    col = PLAYER_COLS[num]
    doc.path("M6 6 H74 Q78 6 78 10 V40 Q78 46 72 46 H50 L40 66 L30 46 H8 Q2 46 2 40 V10 Q2 6 6 6 Z",
             fill=doc.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.15))]), stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    doc.text(40, 37, PLAYER_TEXT[num], 26 if num else 22, fill="#ffffff", sw=5)
    return doc


def char_pointer(num, pos):
    doc = Doc(96, 64)
    col = PLAYER_COLS[num]
    tail_x = {0: 14, 1: 48, 2: 82}[pos]
    doc.path("M6 4 H90 Q94 4 94 8 V40 Q94 44 90 44 H%d L%d 60 L%d 44 H6 Q2 44 2 40 V8 Q2 4 6 4 Z" % (tail_x + 10, tail_x, tail_x - 10),
             fill=col, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    doc.text(48, 35, PLAYER_TEXT[num], 26, fill="#ffffff", sw=5)
    return doc


def score_mini(state):
    doc = Doc(48, 48)
    if state == 0:
        doc.circle(24, 24, 18, fill="#1c1630", stroke="#8a82a8", stroke_width=4)
    elif state == 1:
        doc.circle(24, 24, 20, fill=doc.radial("#4cd964", hi=0.5), stroke=OUTLINE, stroke_width=4)
        doc.path("M14 25 L21 32 L35 16", fill="none", stroke="#ffffff", stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    else:
        doc.circle(24, 24, 20, fill=doc.radial("#ff4f5e", hi=0.5), stroke=OUTLINE, stroke_width=4)
        doc.path("M16 16 L32 32 M32 16 L16 32", stroke="#ffffff", stroke_width=6, stroke_linecap="round")
    return doc


def round_button(col, glyph, size=180, pressed=False, label=None):
    doc = Doc(size, size)
    c = size / 2
    r = size * 0.44
    doc.circle(c, c + 6, r, fill="#000000", opacity=0.3)
    doc.circle(c, c + (4 if pressed else 0), r, fill=doc.radial(darken(col, 0.2) if pressed else col, hi=0.5), stroke=OUTLINE,
               stroke_width=6, opacity=0.92)
    doc.circle(c, c + (4 if pressed else 0), r * 0.8, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.4)
    doc.begin(transform="translate(0 %d)" % (4 if pressed else 0))
    glyph(doc, c, r)
    doc.end()
    if label:
        doc.text(c, c + r * 0.68, label, size * 0.12, fill="#ffffff", sw=4)
    return doc


def g_dash(doc, c, r):
    for k in (-1, 1):
        doc.path("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (c - r * 0.35 + k * r * 0.22, c - r * 0.38, r * 0.35, r * 0.38, -r * 0.35, r * 0.38),
                 fill="none", stroke="#ffffff", stroke_width=r * 0.16, stroke_linecap="round", stroke_linejoin="round")


def g_smash(doc, c, r):
    doc.path(pts_d(star_pts(c, c - r * 0.08, r * 0.52, r * 0.24, 8)), fill="#ffffff", stroke=OUTLINE, stroke_width=3)


def g_ultra(doc, c, r):
    doc.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
        c + r * 0.1, c - r * 0.62, c - r * 0.32, c + r * 0.05, c - r * 0.02, c + r * 0.05, c - r * 0.12, c + r * 0.6,
        c + r * 0.34, c - r * 0.12, c + r * 0.04, c - r * 0.12), fill="#fff7b0", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


def g_pause(doc, c, r):
    for k in (-1, 1):
        doc.rect(c + k * r * 0.22 - r * 0.12, c - r * 0.38, r * 0.24, r * 0.76, rx=4, fill="#ffffff", stroke=OUTLINE, stroke_width=3)


def stick_base():
    doc = Doc(320, 320)
    doc.circle(160, 160, 150, fill=doc.glow("#ffffff", inner_op=0.18))
    doc.circle(160, 160, 140, fill="#140f22", fill_opacity=0.45, stroke="#ffffff", stroke_width=5, stroke_opacity=0.6)
    for a in (0, 90, 180, 270):
        x, y = polar(160, 160, 112, a)
        doc.path(pts_d([polar(x, y, 16, a), polar(x, y, 12, a + 130), polar(x, y, 12, a - 130)]), fill="#ffffff", opacity=0.6)
    return doc


def stick_knob():
    doc = Doc(150, 150)
    doc.circle(75, 80, 62, fill="#000000", opacity=0.3)
    doc.circle(75, 75, 62, fill=doc.radial("#e8ecf4", hi=0.5), stroke=OUTLINE, stroke_width=6)
    doc.circle(75, 75, 38, fill="none", stroke="#9aa3b5", stroke_width=4)
    return doc


PLATFORM_GLYPHS = {  # platform: (square, cross, circle) as (label, colour)
    0: (("X", "#3fa7ff"), ("A", "#4cd964"), ("B", "#ff4f5e")),
    1: (("\u25a1", "#e070ff"), ("\u00d7", "#6fa8ff"), ("\u25cb", "#ff6f7f")),
    2: (("Y", "#e8ecf4"), ("B", "#e8ecf4"), ("A", "#e8ecf4")),
    3: (("J", "#e8ecf4"), ("K", "#e8ecf4"), ("L", "#e8ecf4")),
}


def icon_button(platform, idx):
    label, col = PLATFORM_GLYPHS[platform][idx]
    return glyph_button(platform, label, col)


def glyph_button(platform, label, col):
    """A face-button glyph: a round pad button, or a key cap on a keyboard (platform 3)."""
    doc = Doc(64, 64)
    if platform == 3:
        doc.rect(6, 8, 52, 50, rx=10, fill="#3a3352", stroke=OUTLINE, stroke_width=4)
        doc.rect(10, 10, 44, 40, rx=8, fill=doc.linear([(0, "#f4f4f8"), (1, "#c9cfdb")]))
        doc.text(32, 41, label, 28, fill="#2a2340", stroke=None)
    else:
        doc.circle(32, 32, 27, fill=doc.radial("#3a3352", hi=0.4), stroke=OUTLINE, stroke_width=4)
        doc.text(32, 43, label, 32, fill=col, stroke=None)
    return doc


def menu_panel():
    w, h = 22 * PX, 14 * PX
    doc = Doc(w, h)
    doc.rect(6, 6, w - 12, h - 12, rx=36, fill=doc.linear([(0, "#2a2340", 0.95), (1, "#140f22", 0.95)]), stroke=OUTLINE,
             stroke_width=10)
    doc.rect(20, 20, w - 40, h - 40, rx=26, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.25)
    doc.path("M40 20 H%.1f" % (w * 0.45), stroke=PURPLE, stroke_width=8, stroke_linecap="round")
    doc.path("M%.1f %.1f H%.1f" % (w * 0.55, h - 20, w - 40), stroke=YELLOW, stroke_width=8, stroke_linecap="round")
    return doc


def simple(col, w=16, h=16):
    doc = Doc(w, h)
    doc.rect(0, 0, w, h, fill=col)
    return doc


def build(reg):
    for team in ("purple", "yellow"):
        ui(reg, "hud_panel_%s" % team, panel(team), "panel_%s" % team, 600, 130)
        ui(reg, "hud_hp_pip_%s" % team, hp_pip(team), "hp_pip_%s" % team, 44, 44)
        ui(reg, "hud_rage_label_%s" % team, rage_label(team), "rage_label_%s" % team, 220, 60)
    names = []
    for i in range(4):
        n = "hud_hp_break_%d" % i
        ui(reg, n, hp_break(i / 3.0), "hp_break_%d" % i, 88, 88)
        names.append(n)
    reg.anim("hud_hp_break", {"play": (names, 16, False)}, "play")
    for k in range(3):
        ui(reg, "hud_icon_win_%d" % k, win_icon(k), "icon_win_%d" % k, 48, 48)
    names = []
    for i in range(4):
        n = "hud_icon_win_burst_%d" % i
        ui(reg, n, win_burst(i / 3.0), "icon_win_burst_%d" % i, 120, 120)
        names.append(n)
    reg.anim("hud_icon_win_burst", {"play": (names, 14, False)}, "play")
    for idx in (0, 1):
        for mode in (0, 1):
            ui(reg, "hud_rage_bar_%d" % (mode + 2 * idx), rage_bar(mode, idx), "rage_bar_%d" % (mode + 2 * idx), 260, 22,
               pivot=(0.0, 0.5))
    ui(reg, "hud_rage_bar_frame", rage_frame(), "rage_bar_frame", 276, 38)
    ui(reg, "hud_rage_bar_word", rage_word(), "rage_bar_word", 276, 38)
    names = []
    for i in range(4):
        n = "hud_rage_full_%d" % i
        ui(reg, n, rage_full(i / 4.0), "rage_full_%d" % i, 300, 70)
        names.append(n)
    reg.anim("hud_rage_full", {"play": (names, 12, True)}, "play")
    ui(reg, "hud_timer_bg", timer_bg(), "timer_bg", 170, 120)
    reg.sprite("hud_label_round_0", caption("ROUND", 12, 3.2, 96), "hud/label_round_0", (12, 3.2))
    reg.sprite("hud_label_round_1", caption("FINAL ROUND", 18, 3.2, 96), "hud/label_round_1", (18, 3.2))
    for n in range(10):
        reg.sprite("hud_round_number_%d" % n, round_number(n), "hud/round_number_%d" % n, (3, 3.5))
    for num in range(5):
        reg.sprite("hud_pointer_%d" % num, pointer(num), "hud/pointer_%d" % num, (2.0, 1.8), pivot=(0.5, 0.0))
        for pos in range(3):
            ui(reg, "ui_charpointer_%d" % (pos + 3 * num), char_pointer(num, pos), "charpointer_%d" % (pos + 3 * num), 96, 64)
    for k in range(3):
        ui(reg, "hud_score_mini_%d" % k, score_mini(k), "score_mini_%d" % k, 48, 48)
    reg.sprite("hud_menu_panel", menu_panel(), "hud/menu_panel", (22, 14))
    # touch controls
    ui(reg, "touch_stick_base", stick_base(), "touch_stick_base", 320, 320)
    ui(reg, "touch_stick_knob", stick_knob(), "touch_stick_knob", 150, 150)
    for name, col, glyph, size, label in (("dash", "#3fa7ff", g_dash, 180, "DASH"), ("smash", "#ff4f5e", g_smash, 200, "SMASH"),
                                          ("ultra", "#ffb300", g_ultra, 200, "ULTRA"), ("pause", "#6a6380", g_pause, 110, None)):
        for pressed in (False, True):
            n = "touch_%s%s" % (name, "_down" if pressed else "")
            ui(reg, n, round_button(col, glyph, size, pressed, label), n, size, size)
    names = []
    for i, glow in enumerate((0.0, 0.6)):
        doc = round_button("#ffb300", g_ultra, 200, False, "ULTRA")
        if glow:
            doc.circle(100, 100, 98, fill="none", stroke="#fff7b0", stroke_width=8, opacity=glow)
        n = "touch_ultra_ready_%d" % i
        ui(reg, n, doc, n, 200, 200)
        names.append(n)
    reg.anim("touch_ultra", {"idle": (["touch_ultra"], 1, True), "ready": (names, 6, True)}, "ready",
             {"Idle": "idle", "Ready": "ready"})
    for idx in range(3):
        for platform in range(4):
            n = platform + 4 * idx
            ui(reg, "ui_icon_button_%d" % n, icon_button(platform, idx), "icon_button_%d" % n, 64, 64)
    doc = Doc(640, 70)
    doc.text(320, 50, "PRESS ANY BUTTON", 46, fill="#ffffff", sw=8, italic=True)
    ui(reg, "hud_label_press_0", doc, "label_press_0", 640, 70)
    doc = Doc(1920, 84)
    doc.rect(0, 0, 1920, 84, fill=doc.linear([(0, "#000000", 0.55), (1, "#000000", 0.85)]))
    doc.rect(0, 0, 1920, 4, fill="#ffffff", opacity=0.25)
    ui(reg, "ui_ribbon", doc, "ribbon", 1920, 84)
    doc = Doc(60, 60)
    doc.path("M14 8 L50 30 L14 52 Q8 30 14 8 Z", fill=doc.radial("#ffe14d", hi=0.5), stroke=OUTLINE, stroke_width=4,
             stroke_linejoin="round")
    ui(reg, "ui_arrow", doc, "arrow", 60, 60)
    ui(reg, "ui_white", simple("#ffffff"), "white", 16, 16)
    ui(reg, "ui_black", simple("#000000"), "black", 16, 16)
    # portrait widgets: frame (tinted by the game), covers, the random slot
    doc = Doc(176, 176)
    doc.rect(5, 5, 166, 166, rx=28, fill="none", stroke="#ffffff", stroke_width=10)
    ui(reg, "hud_avatar_border", doc, "avatar_border", 176, 176)
    for k in range(2):
        doc = Doc(160, 160)
        top, bottom = (("#3a3352", "#140f22"), ("#5a0e1c", "#140609"))[k]
        doc.rect(4, 4, 152, 152, rx=24, fill=doc.linear([(0, top), (1, bottom)]), stroke=OUTLINE, stroke_width=6)
        if k == 0:
            doc.text(80, 108, "?", 100, fill="#ffffff", sw=10)
        else:  # the final opponent's cover: a crown over a dim red mark, so the cover's text stays readable on it
            doc.path("M52 52 L46 18 L66 34 L80 12 L94 34 L114 18 L108 52 Z", fill=doc.linear([(0, "#fff27a"), (1, "#ff9a1a")]),
                     stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
            doc.text(80, 142, "?", 92, fill="#ff3048", stroke=None, opacity=0.4)
        ui(reg, "hud_avatar_cover_%d" % k, doc, "avatar_cover_%d" % k, 160, 160)
    doc = Doc(160, 160)
    doc.rect(4, 4, 152, 152, rx=24, fill=doc.linear([(0, PURPLE), (1, YELLOW)], 0, 0, 1, 1), stroke=OUTLINE, stroke_width=6)
    doc.text(80, 116, "?", 110, fill="#ffffff", sw=12)
    ui(reg, "portrait_random", doc, "portrait_random", 160, 160)
    build_menu_bits(reg)


KEYCAPS = ("K", "L", "ENTER", "ESC")


def keycap(label):
    w = 64 if len(label) == 1 else 110
    doc = Doc(w, 64)
    doc.rect(4, 8, w - 8, 50, rx=10, fill="#3a3352", stroke=OUTLINE, stroke_width=4)
    doc.rect(8, 10, w - 16, 40, rx=8, fill=doc.linear([(0, "#f4f4f8"), (1, "#c9cfdb")]))
    doc.text(w / 2, 40, label, 28 if len(label) == 1 else 22, fill="#2a2340", stroke=None)
    return doc, w


def build_menu_bits(reg):
    # keyboard hints of the button ribbon, in the order the ribbon cycles them
    for k, label in enumerate(KEYCAPS):
        doc, w = keycap(label)
        ui(reg, "ui_ribbon_key_%d" % k, doc, "ribbon_key_%d" % k, w, 64)
    # character-select statistics: frame and team bars (scaled in x by the screen)
    doc = Doc(300, 30)
    doc.rect(3, 3, 294, 24, rx=8, fill="#140f22", stroke=OUTLINE, stroke_width=4)
    ui(reg, "ui_stat_frame", doc, "stat_frame", 300, 30, pivot=(0.0, 0.5))
    for team in ("purple", "yellow"):
        doc = Doc(288, 18)
        doc.rect(0, 0, 288, 18, rx=6, fill=doc.linear([(0, lighten(TEAM[team], 0.3)), (1, TEAM[team])]))
        doc.rect(0, 2, 288, 4, rx=2, fill="#ffffff", opacity=0.4)
        ui(reg, "ui_stat_bar_%s" % team, doc, "stat_bar_%s" % team, 288, 18, pivot=(0.0, 0.5))
    # the bonus stage's caption icon: a minion face
    doc = Doc(80, 80)
    doc.circle(40, 44, 30, fill=doc.radial(YELLOW, hi=0.5), stroke=OUTLINE, stroke_width=5)
    for x in (30, 50):
        doc.ellipse(x, 40, 5, 8, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
        doc.circle(x + 1, 42, 3, fill=OUTLINE)
    doc.path("M30 56 Q40 64 50 56", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    doc.path(pts_d(star_pts(66, 16, 12, 5)), fill="#ff4f5e", stroke=OUTLINE, stroke_width=2)
    ui(reg, "hud_icon_bonus", doc, "icon_bonus", 80, 80)
    # the drifting star of the menu screens
    reg.alias("ui_star", "vfx_34_0")
    # net pattern behind the portrait grid and the black bars of the select screens
    doc = Doc(960, 540)
    doc.raw_def("net", '<pattern id="net" width="24" height="24" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
                       '<rect width="24" height="24" fill="none" stroke="#ffffff" stroke-width="2" opacity=".18"/></pattern>')
    doc.rect(0, 0, 960, 540, fill="url(#net)")
    ui(reg, "ui_net", doc, "net", 960, 540)
    doc = Doc(1920, 60)
    doc.rect(0, 0, 1920, 60, fill="#0d0a16")
    doc.rect(0, 50, 1920, 4, fill=PURPLE)
    doc.rect(0, 54, 1920, 4, fill=YELLOW)
    ui(reg, "ui_black_line", doc, "black_line", 1920, 60)
