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
GROUND = -12.4  # world y the feet stand on, clear of the frame and vignette at the bottom edge


def feet_below_pivot(key):
    """World units from a fighter sprite's centre down to its soles, at scale 1."""
    d = next(x for x in designs() if x.key == key)
    return (hip_y(d) + (d.thigh + d.shin + 8) * d.scale - CANVAS / 2) / 40.0


def stand(key, scale):
    return GROUND + feet_below_pivot(key) * scale


# What each picture shows, in gallery order, so that it matches the title and
# the unlock tags of the gallery files: the planet behind, the fighters (name,
# pose) from left to right, and what else is in the shot. A second fighter
# stands on the yellow side, facing the first.
SCENES = [
    ("earth", [("orlan", "win_2"), ("pelka", "win_1")], {"ball": 0}),                # The Tumbleberry Cup
    ("saturn", [("tavik", "smash2_2")], {"planets": True, "ball": 3}),                # Six Planets, One Ball
    ("venus", [("vordak", "win_1")], {"minions": True}),                              # Minion Parade
    ("earth", [("orlan", "ready1_0"), ("tavik", "ready2_0")], {"ball": 0}),          # Warm-Up Match
    ("mars", [("vordak", "rage_1")], {}),                                             # Full Rage!
    ("neptune", [("felise", "dash_0")], {"asteroids": True}),                         # Dodging Asteroids
    ("jupiter", [("korvan", "ultra_1")], {}),                                         # Korvan, the Borrower
    ("saturn", [("brasko", "dash_0"), ("lirra", "dash_0")], {"ball": 0}),            # Photo Finish
    ("earth", [("orlan", "smash1_1")], {"ball": 3}),                                  # A Thousand Swings
    ("venus", [("pelka", "win_1")], {}),                                              # Pockets Full of Secrets
    ("mars", [("vordak", "win_2")], {}),                                              # Champion of the Red Coliseum
    ("neptune", [("mipsy", "dash_0")], {"ball": 6}),                                  # Express Delivery
    ("saturn", [("tavik", "win_2"), ("tavik_mirror", "win_1")], {}),                  # Two Stars, One Spotlight
    ("venus", [("grumold", "idle_0")], {"asteroids": True}),                          # The Quietest Quarry
    ("jupiter", [("senno", "idle_0")], {}),                                           # Tea in the Great Storm
    ("saturn", [("lirra", "ultra_1")], {}),                                           # Nine Million Books
    ("earth", [("brasko", "win_1")], {}),                                             # The Vanishing Rabbit
    ("neptune", [("felise", "win_2")], {}),                                           # Four Thousand Stars
    ("earth", [("orlan", "smash2_2"), ("pelka", "win_1")], {}),                       # Whose Racket Is It Anyway?
    ("mars", [("vordak", "rage_0"), ("grumold", "hit_0")], {}),                       # Noise Complaint
    ("saturn", [("lirra", "ultra_1"), ("mipsy", "hit_0")], {}),                       # Thirty-Nine Overdue Books
    ("jupiter", [("senno", "smash1_1"), ("tavik", "dash_0")], {"ball": 6}),          # Let the Wind Decide
    ("venus", [("felise", "idle_0"), ("brasko", "idle_2")], {}),                      # Front-Row Nap
    ("earth", [(k, "win_%d" % (n % 4)) for n, k in enumerate(KEYS[:10])], {}),        # Champions of the Cup
]


def place_fighter(c, key, pose, x, scale, yellow):
    team = "yellow" if yellow else "purple"
    if key.endswith("_mirror"):
        base = key[:-len("_mirror")]
        name = "fighter_%s_%s_mirror_%s" % (base, team, pose)
    else:
        base = key
        name = "fighter_%s_%s_%s" % (key, team, pose)
    c.place(name, x, stand(base, scale), scale=scale, flip=yellow)


def gallery_picture(reg, i):
    c = Composer(reg)
    planet, cast, extra = SCENES[i]
    c.place("bg_%s_far" % planet, 0, 0)
    c.place("bg_stars_1", 0, 0)
    c.place("bg_stars_2", 0, 0)
    if planet == "earth":
        c.place("bg_earth_moon", 12, 7, scale=1.5)
        c.place("bg_earth_cloud_2", -10, -6, scale=1.5)
    else:
        c.place("bg_%s_planet" % planet, 10 - (i % 3) * 8, -6, scale=1.2)
    if extra.get("planets"):  # the other planets of the tour, small, round the ball
        for k, (other, x, y) in enumerate([("earth", -17, 8), ("mars", -6, 10), ("venus", 5, 9.5),
                                          ("jupiter", 16, 7.5), ("neptune", 18, -3)]):
            name = "bg_earth_moon" if other == "earth" else "bg_%s_planet" % other
            c.place(name, x, y, scale=0.9 if other == "earth" else 0.22 + 0.03 * k)
    if extra.get("asteroids"):
        for k, (x, y, sc, rot) in enumerate([(-18, 8, 1.6, 10), (-4, 10, 1.1, -30), (9, 7, 2.0, 45), (17, 1, 1.3, 80),
                                             (-16, -2, 1.0, -60), (3, 3, 0.8, 15)]):
            c.place("asteroid_%d" % (k % 5), x, y, scale=sc, rot=rot)
    if extra.get("minions"):  # the parade marches in from the right
        parade = ["orlan", "pelka", "mipsy", "tavik", "senno", "lirra", "brasko"]
        for k, who in enumerate(parade):
            team = "purple" if k % 2 == 0 else "yellow"
            c.place("minion_%s_%s" % (who, team), -2 + k * 3.6, GROUND + 4.6 + (k % 2) * 0.5, scale=2.5)
    n = len(cast)
    if n == 1:
        key, pose = cast[0]
        x = -12 if extra.get("minions") else -5
        place_fighter(c, key, pose, x, 4.2, False)
    elif n == 2:
        (a, pa), (b, pb) = cast
        place_fighter(c, b, pb, 10, 3.6, True)
        place_fighter(c, a, pa, -9, 3.6, False)
    else:  # a line-up across the whole picture, the second half on the yellow side
        for k, (key, pose) in enumerate(cast):
            x = -20 + k * (40.0 / (n - 1))
            place_fighter(c, key, pose, x, 1.9, k >= n // 2)
    if "ball" in extra:
        b = extra["ball"]
        if "planets" in extra:
            c.place("ball_%d" % b, 3, -1, scale=4.0, rot=-20)
        else:
            c.place("ball_%d" % b, 1 if n == 2 else 7, 1 if n == 2 else 2, scale=2.5, rot=-20)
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
    for i in range(len(SCENES)):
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
