"""Pictures of the extras and front-end screens: the gallery pictures and their
thumbnails, the gallery widgets, the two studio logos of the credits and the
large boss pictures of the ladder. Gallery pictures are composed from the
fighter and backdrop sprites, so this family builds last."""
import os

import extras_ui
from compose import Composer
from designs import designs
from fighters import CANVAS, hip_y
from registry import ART
from svg import Doc, OUTLINE, PURPLE, YELLOW, darken, lighten, pts_d, star_pts

KEYS = ["orlan", "pelka", "vordak", "mipsy", "tavik", "grumold", "senno", "lirra", "brasko", "felise", "korvan"]
PLANETS = ["earth", "mars", "venus", "jupiter", "saturn", "neptune"]
POSES = ["win_2", "rage_0", "smash1_1", "ultra_1", "smash2_2", "win_1", "idle_0", "dash_0"]
PICTURES = 24
GROUND = -12.4  # world y the feet stand on, clear of the frame and vignette at the bottom edge


def feet_below_pivot(key):
    """World units from a fighter sprite's centre down to its soles, at scale 1."""
    d = next(x for x in designs() if x.key == key)
    return (hip_y(d) + (d.thigh + d.shin + 8) * d.scale - CANVAS / 2) / 40.0


def stand(key, scale):
    return GROUND + feet_below_pivot(key) * scale


def gallery_picture(reg, i):
    c = Composer(reg)
    planet = PLANETS[i % 6]
    c.place("bg_%s_far" % planet, 0, 0)
    c.place("bg_stars_1", 0, 0)
    c.place("bg_stars_2", 0, 0)
    if planet == "earth":
        c.place("bg_earth_moon", 12, 7, scale=1.5)
        c.place("bg_earth_cloud_2", -10, -6, scale=1.5)
    else:
        c.place("bg_%s_planet" % planet, 10 - (i % 3) * 8, -6, scale=1.2)
    a = KEYS[i % 11]
    b = KEYS[(i * 7 + 3) % 11]
    if b == a:  # a picture of two fighters never pairs one with itself
        b = KEYS[(i * 7 + 4) % 11]
    duo = i % 3 == 2
    if duo:
        c.place("fighter_%s_yellow_%s" % (b, POSES[(i + 3) % len(POSES)]), 10, stand(b, 3.6), scale=3.6, flip=True)
    scale = 3.6 if duo else 4.2
    c.place("fighter_%s_purple_%s" % (a, POSES[i % len(POSES)]), -9 if duo else -5, stand(a, scale), scale=scale)
    if i % 4 == 1:
        c.place("ball_%d" % (3 if i % 2 else 6), 6, 2, scale=2.5, rot=-20)
    # picture frame vignette
    vig = c.doc.raw_def("vig", '<radialGradient id="vig" r=".75"><stop offset=".6" stop-color="#000" stop-opacity="0"/>'
                               '<stop offset="1" stop-color="#000" stop-opacity=".6"/></radialGradient>')
    c.doc.rect(0, 0, 1920, 1080, fill=vig)
    c.doc.rect(8, 8, 1904, 1064, rx=24, fill="none", stroke=OUTLINE, stroke_width=16)
    rel = "gallery/picture_%02d" % i
    reg.sprite("gallery_%d" % i, c.doc, rel, (480, 270), ui=True)
    reg.alias("gallery_thumb_%d" % i, "gallery_%d" % i, size=(160, 90), ui=True)


def boss_picture(reg, k):
    c = Composer(reg, 400, 400)
    d = c.doc
    d.rect(0, 0, 400, 400, rx=30, fill=d.radial("#8e1b2b", hi=0.35, cx=0.5, cy=0.45))
    d.path(pts_d(star_pts(200, 200, 210, 150, 14)), fill="#ff3048", opacity=0.25)
    pose = "rage_1" if k == 0 else "idle_0"
    c.place("fighter_korvan_yellow_%s" % pose, 200, 250, scale=1.45, ui=True, flip=True)
    d.rect(4, 4, 392, 392, rx=30, fill="none", stroke=OUTLINE, stroke_width=8)
    if k == 1:  # the ladder's last seat: a crown says "final" in every language, where a word would not
        gold = d.linear([(0, "#fff27a"), (0.5, "#ffb01a"), (1, "#b8560a")])
        d.ellipse(200, 350, 120, 50, fill=d.glow("#ffd23a", inner_op=0.55))
        d.path(pts_d([(142, 376), (132, 316), (172, 344), (200, 300), (228, 344), (268, 316), (258, 376)]), fill=gold,
               stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
        d.path("M146 364 H254", stroke="#b8560a", stroke_width=5)
        for x in (172, 200, 228):
            d.circle(x, 352, 7, fill="#ff3048", stroke=OUTLINE, stroke_width=3)
    reg.sprite("portrait_korvan_big_%d" % k, d, "portraits/korvan_big_%d" % k, (400, 400), ui=True)


def build(reg):
    if not reg.dry:
        missing = [n for n in ("bg_earth_far", "fighter_orlan_purple_idle_0") if
                   not os.path.exists(os.path.join(ART, reg.sprites[n]["file"]))]
        if missing:
            raise SystemExit("extras are built from the other families; build them first")
    for i in range(PICTURES):
        gallery_picture(reg, i)
    extras_ui.build(reg)
    for k in range(2):
        boss_picture(reg, k)
    doc = Doc(180, 106)
    doc.rect(4, 4, 172, 98, rx=10, fill="none", stroke="#ffffff", stroke_width=8)
    reg.sprite("ui_gallery_frame", doc, "gallery/frame", (180, 106), ui=True)
    doc = Doc(196, 122)
    doc.rect(5, 5, 186, 112, rx=14, fill="none", stroke="#ffe14d", stroke_width=10)
    for x, y in ((5, 5), (191, 5), (5, 117), (191, 117)):
        doc.circle(x, y, 9, fill="#ffe14d", stroke=OUTLINE, stroke_width=3)
    reg.sprite("ui_gallery_cursor", doc, "gallery/cursor", (196, 122), ui=True)
    doc = Doc(160, 90)
    doc.rect(0, 0, 160, 90, rx=8, fill="#ffffff")
    reg.sprite("ui_gallery_mask", doc, "gallery/mask", (160, 90), ui=True)
    doc = Doc(160, 90)
    doc.rect(0, 0, 160, 90, rx=8, fill="#1c1630")
    doc.rect(62, 40, 36, 30, rx=5, fill="#8a82a8", stroke=OUTLINE, stroke_width=3)
    doc.path("M68 40 v-8 a12 12 0 0 1 24 0 v8", fill="none", stroke="#8a82a8", stroke_width=6)
    reg.sprite("ui_gallery_locked", doc, "gallery/locked", (160, 90), ui=True)
