"""The ending story's pictures: for every fighter (ids 0-10) a backdrop of its
epilogue at or near its home planet, without the fighter, and the fighter
itself in a victory pose drawn large on a transparent picture.

The story screen lays the front picture's bottom edge on the backdrop's and
drifts it sideways by five units, right of the centre for most fighters, far
right for Orlan and Vordak and left for Tavik and Senno; the lowest quarter of
both lies under the text band, so nothing that tells the story is drawn there."""
import copy

from designs import GOLD, designs
from fighters import MIRROR
from puppet import OW, draw_fighter, pose, step
from story_scenes import SCENES
from svg import Doc, OUTLINE, PURPLE, pts_d, star_pts

PX = 40.0
FRONT_W, FRONT_H = 22 * PX, 24 * PX
# px from soles to the top of the head on the front picture; Brasko's top hat needs the headroom
FIGURE_H = {None: 780.0, "brasko": 720.0}


def held_upright(draw):
    """A prop drawn in picture space (y down, the hand at 0, 0) that stays upright whatever the tool angle:
    the puppet turns tool space by minus the tool angle, so the prop is turned back by it."""
    def tool(doc, d, p, team, mono=None):
        doc.begin(transform="rotate(%.1f)" % p["tool"])
        draw(doc)
        doc.end()
    return tool


def _trophy(doc):
    """The star-gold cup, held by its stem."""
    doc.path("M-8 8 H8 L13 20 H-13 Z", fill=doc.linear([(0, "#ffe27a"), (1, "#b8780a")]), stroke=OUTLINE, stroke_width=OW,
             stroke_linejoin="round")
    doc.path("M-5 -24 H5 L6 10 H-6 Z", fill=doc.linear([(0, "#c98a10"), (0.5, "#ffe27a"), (1, "#b8780a")], 0, 0, 1, 0),
             stroke=OUTLINE, stroke_width=OW)
    for s in (-1, 1):
        doc.path("M%d -64 C%d -66 %d -40 %d -36" % (22 * s, 40 * s, 36 * s, 14 * s), fill="none", stroke=OUTLINE, stroke_width=8,
                 stroke_linecap="round")
        doc.path("M%d -64 C%d -66 %d -40 %d -36" % (22 * s, 40 * s, 36 * s, 14 * s), fill="none", stroke=GOLD, stroke_width=3.5,
                 stroke_linecap="round")
    doc.path("M-28 -70 H28 C28 -44 16 -26 0 -24 C-16 -26 -28 -44 -28 -70 Z", fill=doc.radial(GOLD, hi=0.6), stroke=OUTLINE,
             stroke_width=OW, stroke_linejoin="round")
    doc.ellipse(0, -70, 28, 5, fill="#fff2b0", stroke=OUTLINE, stroke_width=2)
    doc.path(pts_d(star_pts(0, -48, 11, 4.6)), fill="#fff6c8", stroke=OUTLINE, stroke_width=1.5)
    doc.path("M-18 -62 Q-18 -42 -8 -32", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round")


def _teacup(doc):
    """Senno's cup of tea on its saucer, steam rising."""
    doc.ellipse(2, 6, 24, 5, fill="#e8e0cc", stroke=OUTLINE, stroke_width=OW)
    doc.path("M-14 -16 H18 C18 -2 12 5 2 5 C-8 5 -14 -2 -14 -16 Z", fill="#f4efe4", stroke=OUTLINE, stroke_width=OW,
             stroke_linejoin="round")
    doc.path("M18 -12 c8 0 8 10 0 10", fill="none", stroke=OUTLINE, stroke_width=3)
    doc.path("M-12 -12 H16", stroke="#7fb069", stroke_width=3)
    for k in range(3):
        doc.path("M%d -22 q-6 -8 0 -16 q6 -8 0 -16" % (-6 + 8 * k), fill="none", stroke="#ffffff", stroke_width=2.5,
                 stroke_linecap="round", opacity=0.75)


trophy = held_upright(_trophy)
teacup = held_upright(_teacup)


# each fighter's pose from its epilogue and the prop in its hand (None keeps its own tool): Orlan's racket
# raised to count the swings, Pelka shrugging with her net, Vordak and Brasko with the trophy, Mipsy
# zooming off on a delivery, Tavik bowing (his twin bows behind him), Grumold at ease, Senno with his tea,
# Lirra with the annotated book, Felise pointing her staff at the stars she put back, and Korvan, head
# bowed, holding his own blade up like a pupil at his first lesson
FRONTS = {
    "orlan": (dict(lean=-4, head=-8, legs=((-22, -12), (26, -16)), arms=((-150, 20), (100, 45)), tool=168, face="win"), None),
    "pelka": (dict(lean=-6, head=-10, legs=((-18, -14), (22, -20)), arms=((-75, -35), (80, 35)), tool=150, face="win"), None),
    "vordak": (dict(lean=-10, head=-14, legs=((-30, -10), (30, -12)), arms=((-165, 10), (105, 45)), tool=180, face="shout"), trophy),
    "mipsy": (dict(bob=-20, lean=22, head=-8, legs=((-40, -50), (-10, -60)), arms=((-80, 20), (85, 10)), tool=145, face="win"),
              None),
    "tavik": (dict(lean=40, head=16, legs=((-10, -4), (16, -6)), arms=((-70, 10), (45, 20)), tool=0, face="happy"), None),
    "grumold": (dict(lean=-2, head=-4, legs=((-16, -6), (16, -6)), arms=((-30, 10), (8, 6)), tool=4, face="happy"), None),
    "senno": (dict(lean=2, head=4, legs=((-16, -8), (18, -10)), arms=((-10, 80), (40, 80)), tool=90, face="blink"), teacup),
    "lirra": (dict(lean=-2, head=-6, legs=((-16, -10), (18, -14)), arms=((-30, 50), (75, 25)), tool=125, face="win"), None),
    "brasko": (dict(lean=-8, head=-10, legs=((-24, -8), (28, -10)), arms=((-100, -25), (115, 0)), tool=180, face="win",
                    fx=("sparkle",)), trophy),
    "felise": (dict(lean=-8, head=-16, legs=((-16, -10), (18, -14)), arms=((-20, 50), (110, 40)), tool=150, face="blink"), None),
    "korvan": (dict(lean=4, head=10, legs=((-16, -10), (18, -14)), arms=((20, 60), (40, 50)), tool=165, face="happy"), None),
}


# where the figure stands across its picture, in px from the centre: the story drifts Vordak's picture
# partly off the screen's right edge, so he stands left of his picture's middle
OFFSET = {"vordak": -110, "tavik": 10, "mipsy": -70, "lirra": -50, "korvan": -40}


def figure_extent(d):
    """Soles below and head top above the hip, in figure pixels at the design's own scale."""
    below = (d.thigh + d.shin + 8) * d.scale
    above = (d.torso_len + 1.78 * d.head_r + d.head_dy + 18) * d.scale
    return below, above


def head_again(doc, d, p):
    """Draws the head once more over the finished figure, as the puppet places it: Grumold's shoulders sit
    level with his face, and in a calm pose his arms would hide it."""
    up = 180 - p["lean"]
    neck = step((0.0, 0.0), up, d.torso_len)
    hx, hy = step(neck, up, d.head_r * 0.78 + d.head_dy)
    s = d.scale
    doc.begin(transform="translate(%.1f %.1f) rotate(%.1f) scale(%.3f %.3f)" % (p["dx"] * s, p["bob"] * s, p["rot"], s * p["sx"],
                                                                             s * p["sy"]))
    doc.begin(transform="rotate(%.1f %.1f %.1f)" % (p["head"], hx, hy))
    d.head(doc, d, p, hx, hy, PURPLE, None)
    doc.end()
    doc.end()


def front_doc(d, p, tool):
    doc = Doc(FRONT_W, FRONT_H)
    if tool is not None:
        d = copy.copy(d)
        d.tool = tool
    below, above = figure_extent(d)
    k = FIGURE_H.get(d.key, FIGURE_H[None]) / (below + above)
    hip_y = FRONT_H - 24 - below * k  # the pose's own bob still lifts a flyer off the ground
    cx = FRONT_W / 2
    fx = cx + OFFSET.get(d.key, 0)
    # a warm glow behind the winner, and a ground shadow the bottom edge cuts through
    doc.ellipse(fx, hip_y - above * k * 0.35, FRONT_W * 0.4, FRONT_H * 0.42, fill=doc.glow("#fff2c0", inner_op=0.35))
    if not d.float:
        doc.ellipse(fx, FRONT_H - 26, 150, 26, fill="#000000", opacity=0.25)
    else:  # a flyer zooms in: streaks behind it instead of a shadow
        for j, y in enumerate((0.34, 0.46, 0.58)):
            doc.path("M%.1f %.1f H%.1f" % (60 + 40 * j, FRONT_H * y, cx - 150), stroke="#ffffff", stroke_width=12,
                     stroke_linecap="round", opacity=0.7)
            doc.path("M%.1f %.1f H%.1f" % (70 + 40 * j, FRONT_H * y, cx - 160), stroke=PURPLE, stroke_width=5,
                     stroke_linecap="round", opacity=0.9)
    if d.key == "tavik":  # the mirror twin takes its bow just behind him
        doc.raw_def("mirror", MIRROR)
        doc.begin(transform="translate(%.1f %.1f) scale(%.3f)" % (cx - 190, hip_y - 40, k * 0.8), filter="url(#mirror)", opacity=0.9)
        draw_fighter(doc, d, p, PURPLE, 0, 0)
        doc.end()
    doc.begin(transform="translate(%.1f %.1f) scale(%.3f)" % (fx, hip_y, k))
    draw_fighter(doc, d, p, PURPLE, 0, 0)
    if d.key == "grumold":
        head_again(doc, d, p)
    doc.end()
    return doc


def build_story(reg, world):
    for fid, d in enumerate(designs()):
        kw, tool = FRONTS[d.key]
        p = pose(**kw)
        world(reg, "story_front_%d" % fid, front_doc(d, p, tool), "story/front_%d" % fid, 22, 24)
        doc = Doc(48 * PX, 27 * PX)
        # scenes paint their ground and tent cloth past the edges; the clip keeps the picture to its frame
        doc.raw_def("frame", '<clipPath id="frame"><rect width="1920" height="1080"/></clipPath>')
        doc.begin(clip_path="url(#frame)")
        SCENES[d.key](doc)
        doc.end()
        world(reg, "story_bg_%d" % fid, doc, "story/bg_%d" % fid, 48, 27)
