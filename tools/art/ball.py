"""The ball: its twelve pictures, the glow around it, its trail images and
the particle it sheds."""
from svg import Doc, OUTLINE, PURPLE, YELLOW, darken, lighten, star_pts, pts_d

PX = 40.0  # px per world unit
NEUTRAL = "#e8ecf4"
OWNER = {"neutral": NEUTRAL, "purple": PURPLE, "yellow": YELLOW}


def berry(doc, cx, cy, rx, ry, col, shadow=False, power=False):
    """A shiny berry-ball; rx > ry draws the stretched (fast) look."""
    if power:
        # flame tail behind the core (the ball turns along its velocity, so "behind" is -x)
        doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx, cy - ry * 1.1, cx - rx * 1.6, cy - ry * 1.3, cx - rx * 2.1, cy,
            cx - rx * 1.6, cy + ry * 1.3, cx, cy + ry * 1.1, cx + rx * 1.3, cy, cx, cy - ry * 1.1),
            fill=doc.radial(col, hi=0.6, cx=0.8, cy=0.5), opacity=0.9)
        doc.ellipse(cx, cy, rx * 1.05, ry * 1.05, fill=doc.radial("#ff7a1a", hi=0.7), stroke=OUTLINE, stroke_width=2.5)
        doc.ellipse(cx + rx * 0.1, cy, rx * 0.6, ry * 0.6, fill=doc.glow("#fff6c0", inner_op=1.0))
        return
    fill = doc.radial(col, hi=0.65, lo=0.45)
    op = 0.62 if shadow else None
    if shadow:
        doc.ellipse(cx, cy, rx, ry, fill=doc.radial("#2a2238", hi=0.25), opacity=op)
        doc.ellipse(cx, cy, rx, ry, fill="none", stroke=col, stroke_width=3, stroke_dasharray="5 3")
        doc.ellipse(cx, cy, rx, ry, fill="none", stroke=OUTLINE, stroke_width=1.2, opacity=0.8)
        return
    doc.ellipse(cx, cy, rx, ry, fill=fill, stroke=OUTLINE, stroke_width=2.5)
    # seeds / dimples of the berry
    for dx, dy in ((-0.35, 0.3), (0.15, 0.45), (0.45, 0.05), (-0.05, -0.05), (-0.45, -0.2)):
        doc.ellipse(cx + dx * rx, cy + dy * ry, rx * 0.08, ry * 0.06, fill=darken(col, 0.35), opacity=0.6)
    doc.ellipse(cx - rx * 0.32, cy - ry * 0.38, rx * 0.28, ry * 0.17, fill="#ffffff", opacity=0.85,
                transform="rotate(-25 %.1f %.1f)" % (cx - rx * 0.32, cy - ry * 0.38))
    # little leaf crown
    doc.path("M%.1f %.1f q-5 -7 -1 -10 q3 4 1 10 Z M%.1f %.1f q5 -6 9 -4 q-3 5 -9 4 Z" % (
        cx + rx * 0.1, cy - ry * 0.9, cx + rx * 0.1, cy - ry * 0.9), fill="#4caf50", stroke=OUTLINE, stroke_width=1.2)


def ball_doc(kind, owner, shadow=False):
    power = kind == "power"
    oval = kind == "oval"
    w = 1.8 if oval else (2.0 if power else 1.2)
    h = 1.2
    doc = Doc(w * PX, h * PX)
    col = OWNER[owner]
    if oval:
        # motion streak behind the stretched ball
        doc.path("M%.1f 8 L2 %.1f L%.1f %.1f Z" % (w * PX * 0.55, h * PX / 2, w * PX * 0.55, h * PX - 8),
                 fill=doc.linear([(0, col, 0), (1, col, 0.7)], 0, 0, 1, 0))
        cx = w * PX - 23
        berry(doc, cx, h * PX / 2, 21, 19, col, shadow)
    elif power:
        cx = w * PX - 24
        berry(doc, cx, h * PX / 2, 20, 18, col, power=True)
    else:
        cx = w * PX / 2
        berry(doc, cx, h * PX / 2, 21, 21, col, shadow)
    return doc, (w, h), (cx / (w * PX), 0.5)


def glow_doc(owner, oval=False, ultra=False):
    w = 3.2 if oval else 2.6
    h = 2.6
    doc = Doc(w * PX, h * PX)
    col = "#ff8a1a" if ultra else lighten(OWNER[owner], 0.2)
    doc.ellipse(w * PX / 2, h * PX / 2, w * PX / 2, h * PX / 2, fill=doc.glow(col, inner_op=0.8))
    if ultra:
        doc.path(pts_d(star_pts(w * PX / 2, h * PX / 2, h * PX / 2, h * PX / 4, 8)), fill=doc.glow("#ffd23a", inner_op=0.6))
    return doc, (w, h)


def trail_doc(owner, power=False):
    doc = Doc(48, 48)
    col = "#ff7a1a" if power else OWNER[owner]
    doc.circle(24, 24, 22, fill=doc.glow(col, inner_op=0.9))
    doc.circle(24, 24, 12, fill=lighten(col, 0.4), opacity=0.7)
    return doc, (1.2, 1.2)


def build(reg):
    # 0 neutral circle, 1 neutral oval, 2 purple circle, 3 purple oval, 4 yellow circle, 5 yellow oval,
    # 6 purple power, 7 yellow power, 8-11 the shadow circle/oval of purple and yellow
    order = [("circle", "neutral", False), ("oval", "neutral", False), ("circle", "purple", False), ("oval", "purple", False),
             ("circle", "yellow", False), ("oval", "yellow", False), ("power", "purple", False), ("power", "yellow", False),
             ("circle", "purple", True), ("oval", "purple", True), ("circle", "yellow", True), ("oval", "yellow", True)]
    for i, (kind, owner, shadow) in enumerate(order):
        # the pivot is the ball's centre; a streak or flame trails behind it
        doc, size, piv = ball_doc(kind, owner, shadow)
        reg.sprite("ball_%d" % i, doc, "ball/ball_%d" % i, size, pivot=piv)
    glows = [("neutral", False, False), ("neutral", True, False), ("purple", False, False), ("purple", True, False),
             ("yellow", False, False), ("yellow", True, False), ("neutral", False, True)]
    for i, (owner, oval, ultra) in enumerate(glows):
        doc, size = glow_doc(owner, oval, ultra)
        reg.sprite("ball_glow_%d" % i, doc, "ball/glow_%d" % i, size, raster=0.5)  # one radial gradient
    trails = [("neutral", False), ("purple", False), ("yellow", False), ("purple", True), ("yellow", True)]
    for i, (owner, power) in enumerate(trails):
        doc, size = trail_doc(owner, power)
        reg.sprite("vfx_0_%d" % i, doc, "fx/balltrail_%d" % i, size)
    doc = Doc(16, 16)
    doc.circle(8, 8, 8, fill=doc.glow("#ffffff", inner_op=1.0))
    reg.sprite("ball_particle", doc, "ball/particle", (0.4, 0.4))
