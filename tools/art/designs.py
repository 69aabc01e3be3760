"""The eleven fighters: body proportions, colours, heads, backs, costume trims
and the tool each one smashes with. Ids follow the fighter numbering 0-10."""
import math

from puppet import Design, OW, face, head_ball, step
from svg import OUTLINE, darken, lighten, fmt, mix, pts_d, star_pts

GOLD = "#ffc93c"
STEEL = "#a9b4c6"
WOOD = "#a8662f"


def _d(*v):
    return " ".join(fmt(float(x)) for x in v)


def stroke_path(doc, d, col, w, **kw):
    doc.path(d, fill="none", stroke=OUTLINE, stroke_width=w + 2 * OW, stroke_linecap="round", stroke_linejoin="round")
    doc.path(d, fill="none", stroke=col, stroke_width=w, stroke_linecap="round", stroke_linejoin="round", **kw)


def handle(doc, length, w=6.0, col=WOOD):
    stroke_path(doc, "M0 -6 L0 %s" % fmt(length), col, w)


def charge_mark(doc, x, y, team, p):
    if "charge" in p["fx"]:
        doc.circle(x, y, 22, fill=doc.glow("#ffffff", inner_op=0.9))


# --------------------------------------------------------------------------- ORLAN
def orlan_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    hair = "#e8552a"
    # spikes swept back
    spikes = [(x - r * 1.05, y - r * 0.1), (x - r * 1.55, y - r * 0.55), (x - r * 0.85, y - r * 0.75),
              (x - r * 1.2, y - r * 1.25), (x - r * 0.35, y - r * 1.0), (x - r * 0.3, y - r * 1.55),
              (x + r * 0.2, y - r * 1.0), (x + r * 0.6, y - r * 1.35), (x + r * 0.75, y - r * 0.7),
              (x + r * 1.15, y - r * 0.75), (x + r * 0.9, y - r * 0.3)]
    doc.path(pts_d(spikes), fill=doc.radial(hair), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    head_ball(doc, d.skin, x, y, r)
    doc.path("M%s Q%s %s Z" % (_d(x - r * 0.95, y - r * 0.3, x - r * 0.2, y - r * 1.3), _d(x + r * 0.9, y - r * 0.9),
                                _d(x + r * 0.95, y - r * 0.35)), fill=hair, stroke=OUTLINE, stroke_width=OW)
    # headband with knot tails
    doc.path("M%s L%s L%s L%s Z" % (_d(x - r, y - r * 0.35), _d(x + r * 0.98, y - r * 0.5), _d(x + r, y - r * 0.22),
                                   _d(x - r * 0.98, y - r * 0.05)), fill=team, stroke=OUTLINE, stroke_width=OW)
    doc.path("M%s l-16 -6 l2 10 Z M%s l-18 8 l8 6 Z" % (_d(x - r * 0.95, y - r * 0.22), _d(x - r * 0.95, y - r * 0.2)),
             fill=team, stroke=OUTLINE, stroke_width=OW * 0.8, stroke_linejoin="round")
    doc.ellipse(x - r * 0.25, y + r * 0.05, r * 0.16, r * 0.22, fill=darken(d.skin, 0.1), stroke=OUTLINE, stroke_width=2)
    face(doc, d, p, x, y + 2, r)


def orlan_tool(doc, d, p, team, mono=None):
    handle(doc, 22, 8, "#7a4a22")
    doc.circle(0, 40, 22, fill=doc.radial("#e0b07a"), stroke=OUTLINE, stroke_width=OW)
    doc.circle(0, 40, 17.5, fill=doc.radial("#e23a2e"))
    doc.path("M-10 30 Q0 24 10 30", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6, stroke_linecap="round")
    charge_mark(doc, 0, 40, team, p)


def orlan_deco(doc, d, p, a, team):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    p1 = step(step(neck, up + 180, 4), up - 90, 12)
    p2 = step(step(hip, up, 10), up + 90, 14)
    doc.path("M%s L%s" % (_d(*p1), _d(*p2)), stroke=team, stroke_width=7, stroke_linecap="round")
    b1 = step(hip, up - 90, 15)
    b2 = step(hip, up + 90, 15)
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke=OUTLINE, stroke_width=8, stroke_linecap="round")
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke="#f4f4f4", stroke_width=4, stroke_linecap="round")


# --------------------------------------------------------------------------- PELKA
def pelka_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    fur = "#8d8fa6"
    for ex in (x - r * 0.55, x + r * 0.35):
        doc.circle(ex, y - r * 0.85, r * 0.36, fill=doc.radial(fur), stroke=OUTLINE, stroke_width=OW)
        doc.circle(ex, y - r * 0.85, r * 0.18, fill="#3b3a4e")
    head_ball(doc, fur, x, y, r)
    doc.path("M%s Q%s %s Q%s %s L%s Z" % (_d(x - r * 0.2, y - r * 0.28), _d(x + r * 0.4, y - r * 0.55), _d(x + r * 1.0, y - r * 0.3),
                                            _d(x + r * 1.05, y + r * 0.2), _d(x + r * 0.4, y + r * 0.25), _d(x - r * 0.25, y + r * 0.05)),
             fill="#3b3a4e")
    doc.ellipse(x + r * 0.62, y + r * 0.5, r * 0.42, r * 0.3, fill="#e9e6f2", stroke=OUTLINE, stroke_width=2)
    doc.ellipse(x + r * 0.98, y + r * 0.35, r * 0.13, r * 0.1, fill=OUTLINE)
    face(doc, d, p, x, y + 1, r, mouth_col="#b0304a")
    doc.path("M%s q-6 -10 0 -16" % _d(x - r * 0.2, y - r * 0.9), fill="none", stroke="#e9e6f2", stroke_width=3)


def pelka_back(doc, d, p, a, team, mono=None):
    hip = a["hip"]
    sw = p["tail"]
    base = step(hip, a["up"] - 100, 10)
    pts = [base, (base[0] - 22, base[1] - 8 - sw * 6), (base[0] - 40, base[1] - 30 - sw * 10), (base[0] - 42, base[1] - 54 - sw * 8)]
    for i, w in enumerate((24, 20)):
        pass
    d_ = "M%s C%s %s %s" % (_d(*pts[0]), _d(*pts[1]), _d(*pts[2]), _d(*pts[3]))
    stroke_path(doc, d_, "#8d8fa6", 20)
    doc.path(d_, fill="none", stroke="#3b3a4e", stroke_width=20, stroke_dasharray="9 9", opacity=0.85)
    doc.circle(pts[3][0], pts[3][1], 9, fill="#3b3a4e", stroke=OUTLINE, stroke_width=OW)


def pelka_deco(doc, d, p, a, team):
    neck, up = a["neck"], a["up"]
    c = step(neck, up + 180, 4)
    doc.ellipse(c[0], c[1], 19, 7, fill=team, stroke=OUTLINE, stroke_width=OW)
    tail = step(c, up - 150, 20)
    doc.path("M%s L%s l6 6 Z" % (_d(c[0] - 10, c[1]), _d(*tail)), fill=team, stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    hip = a["hip"]
    for k in (-1, 1):
        pk = step(step(hip, up, 18), up + 90 * k, 8)
        doc.circle(pk[0], pk[1], 3, fill="#f4f4f4", stroke=OUTLINE, stroke_width=1.5)


def pelka_tool(doc, d, p, team, mono=None):
    handle(doc, 50, 5, "#c98b4b")
    doc.ellipse(0, 66, 15, 19, fill="#ffffff", fill_opacity=0.25, stroke=OUTLINE, stroke_width=OW + 2)
    for k in range(-2, 3):
        doc.line(k * 6, 49, k * 6, 83, stroke="#ffffff", stroke_width=1.2, opacity=0.7)
        doc.line(-14, 66 + k * 7, 14, 66 + k * 7, stroke="#ffffff", stroke_width=1.2, opacity=0.7)
    doc.ellipse(0, 66, 15, 19, fill="none", stroke=team, stroke_width=3)
    charge_mark(doc, 0, 66, team, p)


# --------------------------------------------------------------------------- VORDAK
def vordak_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    head_ball(doc, d.skin, x, y + 2, r)
    # jaw and tusks
    doc.ellipse(x + r * 0.45, y + r * 0.55, r * 0.55, r * 0.35, fill=doc.radial(lighten(d.skin, 0.1)), stroke=OUTLINE, stroke_width=OW)
    for tx in (x + r * 0.15, x + r * 0.75):
        doc.path("M%s l4 -15 l5 14 Z" % _d(tx - 4, y + r * 0.45), fill="#fff6e0", stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    doc.ellipse(x + r * 0.8, y + r * 0.28, r * 0.16, r * 0.1, fill=darken(d.skin, 0.3))
    face(doc, d, p if p["face"] != "normal" else dict(p, face="angry"), x, y + 4, r, eye="#c0392b", mouth_col="#5a1010", eye_y=0.0)
    # horned helmet
    doc.path("M%s Q%s %s L%s Z" % (_d(x - r * 1.05, y - r * 0.15), _d(x, y - r * 1.55), _d(x + r * 1.05, y - r * 0.15),
                                   _d(x - r * 1.05, y - r * 0.15)), fill=doc.radial(STEEL), stroke=OUTLINE, stroke_width=OW)
    doc.path("M%s L%s" % (_d(x - r * 1.05, y - r * 0.2), _d(x + r * 1.05, y - r * 0.2)), stroke=team, stroke_width=6)
    doc.path("M%s L%s" % (_d(x, y - r * 1.05), _d(x, y - r * 0.25)), stroke=team, stroke_width=5)
    for k in (-1, 1):
        bx = x + k * r * 0.75
        doc.path("M%s C%s %s %s L%s Z" % (_d(bx - 6, y - r * 0.7), _d(bx + k * 18, y - r * 1.0), _d(bx + k * 26, y - r * 1.6),
                                           _d(bx + k * 14, y - r * 2.0), _d(bx + 6, y - r * 0.85)),
                 fill=doc.radial("#f2e7c9"), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")


def vordak_tool(doc, d, p, team, mono=None):
    handle(doc, 58, 9, "#6b3f1d")
    doc.rect(-27, 56, 54, 30, rx=5, fill=doc.radial("#8b96a8"), stroke=OUTLINE, stroke_width=OW)
    doc.rect(-27, 66, 54, 9, fill=team, stroke=OUTLINE, stroke_width=2)
    doc.rect(-31, 54, 8, 34, rx=3, fill=darken(STEEL, 0.2), stroke=OUTLINE, stroke_width=2)
    doc.rect(23, 54, 8, 34, rx=3, fill=darken(STEEL, 0.2), stroke=OUTLINE, stroke_width=2)
    charge_mark(doc, 0, 71, team, p)


def vordak_deco(doc, d, p, a, team):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    c = step(neck, up + 180, 20)
    doc.circle(c[0], c[1], 11, fill=doc.radial(STEEL), stroke=OUTLINE, stroke_width=OW)
    doc.path(pts_d(star_pts(c[0], c[1], 8, 3.5, 4)), fill=team)
    for sp in (a["sh_front"],):
        doc.path("M%s a18 14 0 0 1 36 0 Z" % _d(sp[0] - 18, sp[1] + 4), fill=doc.radial(STEEL), stroke=OUTLINE, stroke_width=OW)
        doc.circle(sp[0], sp[1] - 3, 3, fill=team)
    b1, b2 = step(hip, up - 90, 19), step(hip, up + 90, 19)
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke=OUTLINE, stroke_width=11, stroke_linecap="round")
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke="#5a3a1c", stroke_width=6, stroke_linecap="round")
    doc.rect(hip[0] - 6, hip[1] - 6, 12, 11, rx=2, fill=GOLD, stroke=OUTLINE, stroke_width=2)


# --------------------------------------------------------------------------- MIPSY
def mipsy_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    hair = "#ff7fb6"
    for k in (-1, 1):
        tx = x + k * r * 0.9 + (4 if k > 0 else -2)
        doc.ellipse(tx, y + r * 0.2, r * 0.32, r * 0.5, fill=doc.radial(hair), stroke=OUTLINE, stroke_width=OW,
                    transform="rotate(%d %s %s)" % (k * 20, fmt(tx), fmt(y)))
    # antennae
    for k, ax in ((0, x - r * 0.1), (1, x + r * 0.45)):
        tip = (ax + 4 + k * 10, y - r * 1.75 + k * 4)
        doc.path("M%s Q%s %s" % (_d(ax, y - r * 0.8), _d(ax - 8, y - r * 1.4), _d(*tip)), fill="none", stroke=OUTLINE, stroke_width=2.5)
        doc.circle(tip[0], tip[1], 5, fill=team, stroke=OUTLINE, stroke_width=2)
    head_ball(doc, d.skin, x, y, r)
    doc.path("M%s Q%s %s Q%s %s L%s Z" % (_d(x - r, y + r * 0.1), _d(x - r * 0.9, y - r * 1.1), _d(x + r * 0.2, y - r * 1.05),
                                            _d(x + r * 1.1, y - r * 0.9), _d(x + r * 0.95, y - r * 0.25), _d(x, y - r * 0.55)),
             fill=doc.radial(hair), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.ellipse(x + r * 0.7, y + r * 0.3, r * 0.15, r * 0.09, fill="#ff9fb0", opacity=0.8)
    face(doc, d, p, x, y + 3, r * 1.05, eye="#1e7a5c")


def mipsy_back(doc, d, p, a, team, mono=None):
    sp = step(a["neck"], a["up"] + 180, 14)
    flap = p["wing"]
    for i, (ang, ln) in enumerate(((-140 + flap * 30, 72), (-105 + flap * 25, 56))):
        rad = math.radians(ang)
        cx, cy = sp[0] + math.cos(rad) * ln * 0.5, sp[1] + math.sin(rad) * ln * 0.5
        doc.ellipse(cx, cy, ln * 0.55, 19 - i * 3, fill="#bff7ff", fill_opacity=0.6, stroke=OUTLINE, stroke_width=2.5,
                    transform="rotate(%s %s %s)" % (fmt(ang), fmt(cx), fmt(cy)))
        doc.ellipse(cx, cy, ln * 0.35, 4, fill=team, opacity=0.5, transform="rotate(%s %s %s)" % (fmt(ang), fmt(cx), fmt(cy)))


def mipsy_deco(doc, d, p, a, team):
    hip, up = a["hip"], a["up"]
    l = step(step(hip, up, 8), up - 90, 14)
    r = step(step(hip, up, 8), up + 90, 14)
    ll = step(step(hip, up + 180, 10), up - 90, 21)
    rr = step(step(hip, up + 180, 10), up + 90, 21)
    doc.path(pts_d([l, r, rr, ll]), fill=doc.radial(d.shirt), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s L%s" % (_d(*ll), _d(*rr)), stroke=team, stroke_width=4, stroke_linecap="round")


def mipsy_tool(doc, d, p, team, mono=None):
    handle(doc, 36, 4, "#3f8f4f")
    doc.rect(-15, 34, 30, 34, rx=7, fill="#b8f27a", fill_opacity=0.85, stroke=OUTLINE, stroke_width=OW)
    for k in range(1, 5):
        doc.line(-15 + k * 6, 35, -15 + k * 6, 67, stroke="#4f9a2a", stroke_width=1.3)
        doc.line(-14, 34 + k * 6.8, 14, 34 + k * 6.8, stroke="#4f9a2a", stroke_width=1.3)
    doc.rect(-15, 34, 30, 34, rx=7, fill="none", stroke=team, stroke_width=2.5)
    charge_mark(doc, 0, 51, team, p)


def mipsy_foot(doc, d, k, f, shade, mono=None):
    doc.ellipse(f[0] + 2, f[1] + 2, 7, 5, fill=darken("#ff7fb6", 0.2) if shade else "#ff7fb6", stroke=OUTLINE, stroke_width=OW)


# --------------------------------------------------------------------------- TAVIK
def tavik_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    # two floppy hat points with bells
    for k, col, tip in ((0, "#25212e", (x - r * 1.55, y - r * 0.2)), (1, team, (x + r * 1.45, y - r * 0.55))):
        base_l = (x - r * 0.85 + k * r * 0.6, y - r * 0.55)
        base_r = (x - r * 0.1 + k * r * 0.85, y - r * 0.75)
        mid = (x - r * 0.5 + k * r * 1.2, y - r * 1.9)
        doc.path("M%s Q%s %s Q%s %s Z" % (_d(*base_l), _d(*mid), _d(*tip), _d(mid[0] + 8, mid[1] + 10), _d(*base_r)),
                 fill=doc.radial(col), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
        doc.circle(tip[0], tip[1] + 4, 6, fill=doc.radial(GOLD), stroke=OUTLINE, stroke_width=2)
    head_ball(doc, "#f6f3f0", x, y, r)
    doc.path("M%s L%s L%s L%s Z" % (_d(x + r * 0.6, y - r * 0.55), _d(x + r * 0.85, y - r * 0.05), _d(x + r * 0.6, y + r * 0.4),
                                   _d(x + r * 0.35, y - r * 0.05)), fill="#25212e")
    doc.path("M%s Q%s %s Z" % (_d(x - r * 0.95, y - r * 0.5), _d(x, y - r * 0.95), _d(x + r * 0.95, y - r * 0.5)),
             fill=team, stroke=OUTLINE, stroke_width=OW)
    face(doc, d, p, x, y + 2, r, glow=None, mouth_col="#2a1020")
    doc.circle(x + r * 0.75, y + r * 0.3, r * 0.1, fill="#e34a6a", opacity=0.8)


def tavik_deco(doc, d, p, a, team):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    for i in range(3):
        c = step(hip, up, 10 + i * 12)
        c = step(c, up + 90, (-1) ** i * 5)
        doc.path(pts_d([step(c, up, 6), step(c, up + 90, 5), step(c, up, -6), step(c, up - 90, 5)]), fill=team,
                 stroke=OUTLINE, stroke_width=1.5)
    c = step(neck, up + 180, 2)
    for i in range(7):
        q = step(c, up - 90 + i * 30, 16)
        doc.circle(q[0], q[1], 6, fill="#ffffff", stroke=OUTLINE, stroke_width=2)


def tavik_tool(doc, d, p, team, mono=None):
    handle(doc, 40, 6, "#8a5a9a" if False else "#7a5230")
    doc.rect(-16, 40, 32, 26, rx=8, fill=doc.radial("#f6f3f0"), stroke=OUTLINE, stroke_width=OW)
    doc.rect(-16, 40, 16, 26, rx=8, fill=team)
    doc.rect(-16, 40, 32, 26, rx=8, fill="none", stroke=OUTLINE, stroke_width=OW)
    doc.path("M-16 53 L16 53", stroke=OUTLINE, stroke_width=2)
    charge_mark(doc, 0, 53, team, p)


# --------------------------------------------------------------------------- GRUMOLD
ROCK = "#8a7f72"
MOSS = "#6aa23a"


def grumold_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    doc.path("M%s Q%s %s L%s Q%s %s L%s Q%s %s Z" % (
        _d(x - r * 0.95, y + r * 0.6), _d(x - r * 1.15, y - r * 0.6), _d(x - r * 0.4, y - r * 0.95),
        _d(x + r * 0.5, y - r * 0.9), _d(x + r * 1.15, y - r * 0.7), _d(x + r * 1.05, y + r * 0.2),
        _d(x + r * 0.8, y + r * 0.8), _d(x, y + r * 1.05), _d(x - r * 0.95, y + r * 0.6)),
        fill=doc.radial(ROCK), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s Q%s %s Q%s %s L%s Z" % (_d(x - r * 0.9, y - r * 0.45), _d(x - r * 0.5, y - r * 1.25), _d(x + r * 0.1, y - r * 0.85),
                                            _d(x + r * 0.6, y - r * 1.2), _d(x + r * 1.0, y - r * 0.6), _d(x, y - r * 0.55)),
             fill=doc.radial(MOSS), stroke=OUTLINE, stroke_width=2.5)
    doc.path("M%s l8 10 l-4 9" % _d(x - r * 0.5, y + r * 0.1), fill="none", stroke=darken(ROCK, 0.4), stroke_width=2.5)
    f = p["face"]
    eg = "#ffae2b" if f not in ("rage", "shout") else "#ff5a1f"
    for ex in (x + r * 0.15, x + r * 0.62):
        if f in ("hurt", "dead", "blink", "happy", "win"):
            doc.path("M%s l12 0" % _d(ex - 6, y - r * 0.05), stroke=eg, stroke_width=4, stroke_linecap="round")
        else:
            doc.ellipse(ex, y - r * 0.05, r * 0.14, r * 0.11, fill=eg, stroke=OUTLINE, stroke_width=2)
            doc.circle(ex, y - r * 0.05, r * 0.3, fill=doc.glow(eg, inner_op=0.6))
    doc.path("M%s L%s" % (_d(x - r * 0.05, y - r * 0.32), _d(x + r * 0.85, y - r * 0.3)), stroke=darken(ROCK, 0.45), stroke_width=6,
             stroke_linecap="round")
    mouth = "M%s q%s %s %s 0" % (_d(x + r * 0.1, y + r * 0.45), fmt(r * 0.3), fmt(6 if f in ("shout", "rage", "win") else 2), fmt(r * 0.6))
    doc.path(mouth, fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")


def grumold_deco(doc, d, p, a, team):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    c = step(hip, up, d.torso_len * 0.58)
    doc.path(pts_d([step(c, up, 12), step(c, up + 90, 8), step(c, up, -12), step(c, up - 90, 8)]), fill=team, stroke=OUTLINE,
             stroke_width=2.5)
    doc.circle(c[0], c[1], 20, fill=doc.glow(team, inner_op=0.7))
    for sp in (a["sh_front"],):
        doc.path("M%s Q%s %s Z" % (_d(sp[0] - 20, sp[1] + 6), _d(sp[0], sp[1] - 26), _d(sp[0] + 20, sp[1] + 6)),
                 fill=doc.radial(MOSS), stroke=OUTLINE, stroke_width=2.5)


def grumold_tool(doc, d, p, team, mono=None):
    doc.path("M-8 -6 L8 -6 L18 70 Q0 84 -18 70 Z", fill=doc.radial("#7b7064"), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M-12 40 L12 44 M-15 58 L15 60", stroke=darken(ROCK, 0.4), stroke_width=2.5)
    doc.path("M-16 66 Q0 80 16 66", fill="none", stroke=team, stroke_width=4)
    doc.path("M-18 70 Q-10 60 -6 72 Q0 62 6 72 Q12 62 18 70", fill=MOSS, stroke=OUTLINE, stroke_width=2)
    charge_mark(doc, 0, 58, team, p)


def grumold_foot(doc, d, k, f, shade, mono=None):
    doc.path("M%s l-10 0 q-4 -14 8 -16 l12 0 q10 4 8 16 Z" % _d(f[0] + 10, f[1] + 8), fill=darken(ROCK, 0.3 if shade else 0.1),
             stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")


# --------------------------------------------------------------------------- SENNO
def senno_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    head_ball(doc, d.skin, x, y, r)
    # flowing beard in front of the chest
    sway = p["cape"] * 6
    doc.path("M%s Q%s %s Q%s %s L%s Z" % (_d(x - r * 0.1, y + r * 0.35), _d(x + r * 0.2, y + r * 1.9), _d(x + r * 0.55 - sway, y + r * 2.0),
                                            _d(x + r * 0.75, y + r * 1.2), _d(x + r * 1.05, y + r * 0.6), _d(x + r * 0.8, y + r * 0.25)),
             fill=doc.radial("#f4f4f8"), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    face(doc, d, p if p["face"] != "normal" else dict(p, face="blink"), x, y, r, mouth_col="#7a3020")
    for ex in (x + r * 0.18, x + r * 0.6):
        doc.path("M%s q8 -8 16 0" % _d(ex - 8, y - r * 0.25), fill="none", stroke="#f4f4f8", stroke_width=5, stroke_linecap="round")
    doc.path("M%s q-14 -2 -22 8" % _d(x + r * 0.5, y + r * 0.3), fill="none", stroke="#f4f4f8", stroke_width=4, stroke_linecap="round")
    doc.path("M%s q14 -2 20 10" % _d(x + r * 0.5, y + r * 0.3), fill="none", stroke="#f4f4f8", stroke_width=4, stroke_linecap="round")
    # wide conical straw hat
    doc.path("M%s Q%s %s L%s Q%s %s Z" % (_d(x - r * 1.7, y - r * 0.35), _d(x - r * 0.5, y - r * 1.2), _d(x + r * 0.1, y - r * 1.55),
                                          _d(x + r * 0.25, y - r * 1.55), _d(x + r * 0.9, y - r * 1.1), _d(x + r * 1.8, y - r * 0.45)),
             fill=doc.radial("#e0b95e"), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s Q%s %s" % (_d(x - r * 0.85, y - r * 0.78), _d(x + r * 0.1, y - r * 0.95), _d(x + r * 0.95, y - r * 0.82)),
             fill="none", stroke=team, stroke_width=6)
    for k in range(3):
        doc.path("M%s L%s" % (_d(x - r * 1.2 + k * r * 0.2, y - r * 0.5), _d(x - r * 0.1 + k * 6, y - r * 1.4)), stroke=darken("#e0b95e", 0.3),
                 stroke_width=1.5)


def senno_deco(doc, d, p, a, team):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    p1 = step(step(neck, up + 180, 2), up - 90, 14)
    p2 = step(step(hip, up, 6), up + 90, 16)
    doc.path("M%s L%s" % (_d(*p1), _d(*p2)), stroke=OUTLINE, stroke_width=12, stroke_linecap="round")
    doc.path("M%s L%s" % (_d(*p1), _d(*p2)), stroke=team, stroke_width=7, stroke_linecap="round")
    for i in range(6):
        q = (p1[0] + (p2[0] - p1[0]) * i / 5.0, p1[1] + (p2[1] - p1[1]) * i / 5.0)
        doc.circle(q[0] + 4, q[1] - 2, 3.2, fill="#6b3a1a", stroke=OUTLINE, stroke_width=1.2)


def senno_tool(doc, d, p, team, mono=None):
    handle(doc, 16, 6, "#6b3a1a")
    doc.path("M0 12 C-30 20 -34 58 -6 76 Q0 80 6 76 C34 58 30 20 0 12 Z", fill=doc.radial("#4caf50"), stroke=OUTLINE,
             stroke_width=OW, stroke_linejoin="round")
    doc.path("M0 14 L0 74 M0 34 L-14 26 M0 34 L14 26 M0 50 L-18 42 M0 50 L18 42 M0 64 L-12 58 M0 64 L12 58", stroke=darken("#4caf50", 0.35),
             stroke_width=2, fill="none")
    doc.circle(0, 12, 5, fill=team, stroke=OUTLINE, stroke_width=2)
    charge_mark(doc, 0, 46, team, p)


def sandal(doc, d, k, f, shade, mono=None):
    doc.path("M%s l20 0 q3 6 -3 7 l-18 0 q-3 -3 1 -7 Z" % _d(f[0] - 6, f[1] + 2), fill="#8a5a2a" if not shade else "#5e3c1c",
             stroke=OUTLINE, stroke_width=2.5)


# --------------------------------------------------------------------------- LIRRA
def lirra_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    hair = "#a0522d"
    doc.circle(x - r * 0.9, y - r * 0.45, r * 0.42, fill=doc.radial(hair), stroke=OUTLINE, stroke_width=OW)
    doc.path("M%s Q%s %s Q%s %s L%s Z" % (_d(x - r * 1.05, y + r * 0.7), _d(x - r * 1.3, y - r * 0.6), _d(x - r * 0.2, y - r * 0.95),
                                          _d(x + r * 0.8, y - r * 0.9), _d(x + r * 0.6, y + r * 0.2), _d(x - r * 0.4, y + r * 0.8)),
             fill=doc.radial(hair), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    head_ball(doc, d.skin, x + 3, y + 2, r * 0.92)
    doc.path("M%s Q%s %s Q%s %s Z" % (_d(x - r * 0.6, y - r * 0.2), _d(x, y - r * 1.05), _d(x + r * 0.95, y - r * 0.45),
                                      _d(x + r * 0.2, y - r * 0.65), _d(x - r * 0.6, y - r * 0.2)), fill=hair, stroke=OUTLINE, stroke_width=2.5)
    face(doc, d, p, x + 3, y + 4, r * 0.92, eye="#2d6a4f", mouth_col="#a03040")
    for ex in (x + r * 0.2, x + r * 0.6):
        doc.circle(ex + 3, y + 2, r * 0.25, fill="#cfefff", fill_opacity=0.25, stroke="#2a2a3a", stroke_width=2.5)
    doc.line(x + r * 0.43, y + 1, x + r * 0.55, y + 1, stroke="#2a2a3a", stroke_width=2.5)
    # mortarboard with a team tassel
    doc.path("M%s L%s L%s L%s Z" % (_d(x - r * 1.1, y - r * 0.85), _d(x + r * 0.3, y - r * 1.25), _d(x + r * 1.3, y - r * 0.85),
                                   _d(x - r * 0.05, y - r * 0.5)), fill=doc.radial("#2d2d4a"), stroke=OUTLINE, stroke_width=OW,
             stroke_linejoin="round")
    doc.path("M%s L%s L%s L%s Z" % (_d(x - r * 0.6, y - r * 0.75), _d(x + r * 0.8, y - r * 0.72), _d(x + r * 0.7, y - r * 0.45),
                                   _d(x - r * 0.5, y - r * 0.45)), fill="#2d2d4a", stroke=OUTLINE, stroke_width=2.5)
    doc.path("M%s Q%s %s" % (_d(x + r * 0.1, y - r * 0.9), _d(x - r * 0.9, y - r * 0.95), _d(x - r * 1.0, y - r * 0.3)),
             fill="none", stroke=team, stroke_width=3)
    doc.ellipse(x - r * 1.0, y - r * 0.2, 4, 8, fill=team, stroke=OUTLINE, stroke_width=1.5)


def lirra_deco(doc, d, p, a, team):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    t = step(neck, up + 180, 3)
    doc.path("M%s L%s L%s Z" % (_d(*step(t, up - 90, 12)), _d(*step(t, up + 90, 12)), _d(*step(t, up + 180, 16))),
             fill="#f4f0e6", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    l = step(hip, up - 90, 16)
    r_ = step(hip, up + 90, 16)
    ll = step(step(hip, up + 180, 26), up - 90, 24)
    rr = step(step(hip, up + 180, 26), up + 90, 24)
    doc.path(pts_d([l, r_, rr, ll]), fill=doc.radial(d.shirt), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s L%s" % (_d(*ll), _d(*rr)), stroke=team, stroke_width=5)
    b1, b2 = step(hip, up - 90, 17), step(hip, up + 90, 17)
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke=team, stroke_width=5, stroke_linecap="round")


def lirra_tool(doc, d, p, team, mono=None):
    doc.rect(-22, 4, 44, 58, rx=4, fill="#f4f0e6", stroke=OUTLINE, stroke_width=OW)
    doc.rect(-25, 0, 46, 60, rx=5, fill=doc.radial("#c0392b"), stroke=OUTLINE, stroke_width=OW)
    doc.rect(-25, 0, 9, 60, rx=3, fill=darken("#c0392b", 0.3), stroke=OUTLINE, stroke_width=2)
    doc.path(pts_d(star_pts(3, 30, 11, 4.5)), fill=team, stroke=OUTLINE, stroke_width=1.5)
    doc.path("M-12 8 L16 8 M-12 52 L16 52", stroke=GOLD, stroke_width=2.5)
    charge_mark(doc, 0, 30, team, p)


# --------------------------------------------------------------------------- BRASKO
def brasko_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    head_ball(doc, d.skin, x, y, r)
    doc.path("M%s q-4 14 4 22" % _d(x - r * 0.55, y - r * 0.5), fill="none", stroke="#2a1a12", stroke_width=7, stroke_linecap="round")
    face(doc, d, p, x, y - 2, r, mouth_col="#6a1a1a")
    mx, my = x + r * 0.45, y + r * 0.33
    doc.path("M%s c-8 -8 -16 -4 -20 4 c6 -2 12 -2 20 -1 c8 -1 14 -1 20 1 c-4 -8 -12 -12 -20 -4 Z" % _d(mx, my),
             fill="#2a1a12", stroke=OUTLINE, stroke_width=1.5)
    doc.circle(mx - 21, my + 4, 3, fill="#2a1a12")
    doc.circle(mx + 21, my + 4, 3, fill="#2a1a12")
    # top hat
    doc.ellipse(x + 2, y - r * 0.72, r * 1.15, r * 0.2, fill="#1f1b26", stroke=OUTLINE, stroke_width=OW)
    doc.path("M%s L%s L%s L%s Z" % (_d(x - r * 0.65, y - r * 0.75), _d(x - r * 0.55, y - r * 2.05), _d(x + r * 0.75, y - r * 2.05),
                                   _d(x + r * 0.7, y - r * 0.75)), fill=doc.linear([(0, "#3a3446"), (0.5, "#1f1b26"), (1, "#0d0b12")], 0, 0, 1, 0),
             stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.ellipse(x + 0.1 * r, y - r * 2.05, r * 0.65, r * 0.13, fill="#3a3446", stroke=OUTLINE, stroke_width=2.5)
    doc.path("M%s L%s L%s L%s Z" % (_d(x - r * 0.63, y - r * 0.98), _d(x + r * 0.71, y - r * 0.98), _d(x + r * 0.72, y - r * 1.22),
                                   _d(x - r * 0.6, y - r * 1.22)), fill=team, stroke=OUTLINE, stroke_width=2)


def brasko_back(doc, d, p, a, team, mono=None):
    neck, up = a["neck"], a["up"]
    s = p["cape"]
    top1 = step(neck, up - 90, 14)
    top2 = step(neck, up + 90, 8)
    bot = step(a["hip"], up + 180, 40)
    b1 = (bot[0] - 46 - s * 10, bot[1] + 4)
    b2 = (bot[0] - 6, bot[1] + 10)
    doc.path("M%s Q%s %s L%s Q%s %s Z" % (_d(*top1), _d(b1[0] - 8, (top1[1] + b1[1]) / 2), _d(*b1), _d(*b2),
                                          _d(top2[0] + 4, (top2[1] + b2[1]) / 2), _d(*top2)),
             fill="#b3122e", stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s Q%s %s L%s Z" % (_d(*top1), _d(b1[0] - 2, (top1[1] + b1[1]) / 2), _d(b1[0] + 8, b1[1] - 2), _d(top1[0] + 6, top1[1])),
             fill="#1f1b26")


def brasko_deco(doc, d, p, a, team):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    c = step(neck, up + 180, 2)
    doc.path(pts_d([c, step(step(c, up + 180, 30), up + 90, 2), step(step(c, up + 180, 30), up + 90, 12), step(c, up + 90, 11)]),
             fill="#f6f6f6", stroke=OUTLINE, stroke_width=2)
    b = step(c, up + 90, 5)
    doc.path("M%s l-9 -6 l0 12 Z M%s l9 -6 l0 12 Z" % (_d(*b), _d(*b)), fill=team, stroke=OUTLINE, stroke_width=2, stroke_linejoin="round")
    for i in range(2):
        q = step(step(c, up + 180, 14 + i * 9), up + 90, 8)
        doc.circle(q[0], q[1], 2.2, fill=OUTLINE)


def brasko_tool(doc, d, p, team, mono=None):
    stroke_path(doc, "M0 -4 L0 58", "#1f1b26", 6)
    doc.rect(-3.5, 50, 7, 12, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    doc.circle(0, -6, 6, fill=doc.radial(GOLD), stroke=OUTLINE, stroke_width=2)
    doc.path(pts_d(star_pts(0, 68, 9, 3.5, 4)), fill="#ffffff", stroke=team, stroke_width=2)
    charge_mark(doc, 0, 62, team, p)


# --------------------------------------------------------------------------- FELISE
def felise_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    fur = "#ff9c45"
    for k, ex in ((0, x - r * 0.55), (1, x + r * 0.4)):
        doc.path("M%s L%s L%s Z" % (_d(ex - 11, y - r * 0.6), _d(ex + 2, y - r * 1.35), _d(ex + 12, y - r * 0.55)),
                 fill=doc.radial(fur), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
        doc.path("M%s L%s L%s Z" % (_d(ex - 5, y - r * 0.7), _d(ex + 2, y - r * 1.1), _d(ex + 6, y - r * 0.68)), fill="#ffd0d8")
    head_ball(doc, fur, x, y, r * 0.95)
    doc.ellipse(x + r * 0.55, y + r * 0.42, r * 0.45, r * 0.3, fill="#fff1dc")
    doc.path("M%s l-8 -8 M%s l-12 -2" % (_d(x - r * 0.6, y - r * 0.3), _d(x - r * 0.6, y - r * 0.05)), stroke=darken(fur, 0.3), stroke_width=3,
             stroke_linecap="round")
    face(doc, d, p, x, y, r * 0.95, eye="#2e9e6a", mouth_col="#c04060")
    doc.path("M%s l-5 -4 l10 0 Z" % _d(x + r * 0.45, y + r * 0.3), fill="#ff6f91")
    for k in (-1, 1):
        doc.path("M%s l24 %s" % (_d(x + r * 0.85, y + r * 0.4), fmt(k * 6)), stroke="#ffffff", stroke_width=1.6)
    # glass bubble helmet
    doc.circle(x + 2, y - 2, r * 1.45, fill="#bfe9ff", fill_opacity=0.22, stroke=OUTLINE, stroke_width=OW)
    doc.path("M%s A%s %s 0 0 1 %s" % (_d(x - r * 1.0, y - r * 0.5), fmt(r * 1.25), fmt(r * 1.25), _d(x - r * 0.1, y - r * 1.3)),
             fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8)
    doc.path("M%s l0 -14" % _d(x + r * 0.2, y - r * 1.45), stroke=OUTLINE, stroke_width=3)
    doc.circle(x + r * 0.2, y - r * 1.45 - 16, 5, fill=team, stroke=OUTLINE, stroke_width=2)
    doc.path("M%s A%s %s 0 0 0 %s" % (_d(x - r * 1.2, y + r * 0.8), fmt(r * 1.5), fmt(r * 0.5), _d(x + r * 1.2, y + r * 0.8)),
             fill="none", stroke="#e8eef5", stroke_width=8)
    doc.path("M%s A%s %s 0 0 0 %s" % (_d(x - r * 1.2, y + r * 0.8), fmt(r * 1.5), fmt(r * 0.5), _d(x + r * 1.2, y + r * 0.8)),
             fill="none", stroke=team, stroke_width=3)


def felise_back(doc, d, p, a, team, mono=None):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    tk = step(step(neck, up + 180, 18), up - 90, 20)
    doc.rect(tk[0] - 10, tk[1] - 18, 20, 38, rx=9, fill=doc.radial("#e8eef5"), stroke=OUTLINE, stroke_width=OW)
    doc.rect(tk[0] - 10, tk[1] - 2, 20, 6, fill=team)
    b = step(hip, up - 100, 10)
    sw = p["tail"]
    dd = "M%s C%s %s %s" % (_d(*b), _d(b[0] - 26, b[1] + 6), _d(b[0] - 44, b[1] - 20 - sw * 8), _d(b[0] - 34, b[1] - 44 - sw * 6))
    stroke_path(doc, dd, "#ff9c45", 9)


def felise_deco(doc, d, p, a, team):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    c = step(neck, up + 180, 18)
    doc.rect(c[0] - 8, c[1] - 7, 16, 14, rx=3, fill="#3a4a66", stroke=OUTLINE, stroke_width=2)
    doc.circle(c[0] - 3, c[1], 2.5, fill=team)
    doc.circle(c[0] + 3, c[1], 2.5, fill="#7fffb0")
    b1, b2 = step(hip, up - 90, 15), step(hip, up + 90, 15)
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke="#ff9c45", stroke_width=6, stroke_linecap="round")


def felise_tool(doc, d, p, team, mono=None):
    stroke_path(doc, "M0 -4 L0 56", "#d7dde8", 5)
    doc.circle(0, 68, 13, fill=doc.radial("#1a1240", hi=0.2), stroke=OUTLINE, stroke_width=OW)
    doc.ellipse(0, 68, 22, 6, fill="none", stroke=team, stroke_width=3, transform="rotate(-25 0 68)")
    doc.path(pts_d(star_pts(-4, 64, 4, 1.5, 4)), fill="#ffffff")
    charge_mark(doc, 0, 68, team, p)


def boot(doc, d, k, f, shade, mono=None):
    col = d.shoes
    doc.path("M%s l0 -8 l12 0 l2 8 q10 2 8 8 l-22 0 Z" % _d(f[0] - 7, f[1] + 3), fill=darken(col, 0.25) if shade else col,
             stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")


# --------------------------------------------------------------------------- KORVAN
def korvan_head(doc, d, p, x, y, team, mono=None):
    r = d.head_r
    # crest of feathers
    for i in range(5):
        a = -200 + i * 22
        tip = (x - r * 0.2 + math.cos(math.radians(a)) * r * 1.7, y - r * 0.2 + math.sin(math.radians(a)) * r * 1.7)
        base = (x - r * 0.2 + math.cos(math.radians(a)) * r * 0.6, y - r * 0.2 + math.sin(math.radians(a)) * r * 0.6)
        doc.path("M%s Q%s %s Z" % (_d(base[0] - 6, base[1]), _d(*tip), _d(base[0] + 6, base[1] + 4)), fill="#2a2233", stroke=OUTLINE,
                 stroke_width=2.5, stroke_linejoin="round")
    head_ball(doc, "#2a2233", x, y, r)
    # bone beak mask
    doc.path("M%s Q%s %s L%s Q%s %s Z" % (_d(x - r * 0.2, y - r * 0.55), _d(x + r * 0.9, y - r * 0.6), _d(x + r * 1.9, y + r * 0.3),
                                          _d(x + r * 1.75, y + r * 0.4), _d(x + r * 0.8, y + r * 0.55), _d(x - r * 0.15, y + r * 0.3)),
             fill=doc.radial("#efe6d2"), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    doc.path("M%s Q%s %s" % (_d(x + r * 0.4, y + r * 0.2), _d(x + r * 1.2, y + r * 0.25), _d(x + r * 1.8, y + r * 0.35)), fill="none",
             stroke=darken("#efe6d2", 0.45), stroke_width=2)
    f = p["face"]
    for ex in (x + r * 0.12, x + r * 0.55):
        if f in ("hurt", "dead"):
            doc.path("M%s l10 10 M%s l10 -10" % (_d(ex - 5, y - r * 0.3), _d(ex - 5, y - r * 0.3 + 10)), stroke="#ff3048", stroke_width=3)
        else:
            doc.path("M%s l16 4 l-14 6 Z" % _d(ex - 8, y - r * 0.28), fill="#ff3048", stroke=OUTLINE, stroke_width=1.5)
            doc.circle(ex, y - r * 0.18, 10, fill=doc.glow("#ff3048", inner_op=0.7))


def korvan_back(doc, d, p, a, team, mono=None):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    s = p["cape"]
    top = step(neck, up - 90, 12)
    pts = [top]
    for i in range(6):
        ang = 200 + i * 14 + s * 6
        ln = 70 + (i % 2) * 16
        pts.append((top[0] + math.sin(math.radians(ang)) * ln * 0.9 - 10, top[1] - math.cos(math.radians(ang)) * ln))
    pts.append(step(neck, up + 90, 8))
    doc.path(pts_d(pts), fill=doc.radial("#2a2233", hi=0.2), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")


def korvan_deco(doc, d, p, a, team):
    neck, up, hip = a["neck"], a["up"], a["hip"]
    c = step(neck, up + 180, 3)
    for k in (-1, 1):
        doc.path("M%s L%s L%s Z" % (_d(*step(c, up - 90 * k, 16)), _d(*step(step(c, up, 22), up - 90 * k, 20)), _d(*step(c, up, -6))),
                 fill="#2a2233", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    g = step(neck, up + 180, 20)
    doc.path(pts_d([step(g, up, 9), step(g, up + 90, 7), step(g, up, -9), step(g, up - 90, 7)]), fill=team, stroke=OUTLINE, stroke_width=2)
    doc.circle(g[0], g[1], 16, fill=doc.glow(team, inner_op=0.6))
    b1, b2 = step(hip, up - 90, 16), step(hip, up + 90, 16)
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke=OUTLINE, stroke_width=9, stroke_linecap="round")
    doc.path("M%s L%s" % (_d(*b1), _d(*b2)), stroke=GOLD, stroke_width=4, stroke_linecap="round")


def korvan_tool(doc, d, p, team, mono=None):
    stroke_path(doc, "M0 -10 L0 64", "#3b3344", 6)
    doc.path("M-3 54 C-28 54 -44 68 -46 88 C-34 74 -20 70 2 70 Z", fill=doc.radial("#c7ccd8"), stroke=OUTLINE, stroke_width=OW,
             stroke_linejoin="round")
    doc.path("M-4 58 C-22 60 -34 70 -40 82", fill="none", stroke="#ff3048", stroke_width=2.5)
    doc.circle(0, 62, 5, fill=team, stroke=OUTLINE, stroke_width=2)
    charge_mark(doc, -18, 72, team, p)


# --------------------------------------------------------------------------- table
def designs():
    D = []
    D.append(Design("orlan", skin="#f2c29b", shirt="#1fb5a6", pants="#2b3a7a", shoes="#f4f4f4", head=orlan_head,
                    tool=orlan_tool, deco=orlan_deco, glove="#f4f4f4", portrait_bg="#1fb5a6"))
    D.append(Design("pelka", scale=0.92, skin="#8d8fa6", shirt="#47b04b", pants="#3b3a4e", shoes="#e45a3a", head=pelka_head,
                    back=pelka_back, deco=pelka_deco, tool=pelka_tool, arm_color="#47b04b", glove="#8d8fa6", head_r=29,
                    portrait_bg="#47b04b"))
    D.append(Design("vordak", scale=1.12, skin="#8aa05a", shirt="#b83232", pants="#4a3a2a", shoes="#5a4636", head=vordak_head,
                    tool=vordak_tool, deco=vordak_deco, torso_w=(46.0, 36.0), torso_len=46.0, arm_w=15.0, leg_w=16.0,
                    hand_r=9.5, upper_arm=21.0, forearm=20.0, glove="#6b4a30", head_r=27, portrait_bg="#b83232"))
    D.append(Design("mipsy", scale=0.8, skin="#ffe0cc", shirt="#6fe3b5", pants="#6fe3b5", shoes="#ff7fb6", head=mipsy_head,
                    back=mipsy_back, deco=mipsy_deco, tool=mipsy_tool, foot=mipsy_foot, float=True, head_r=31,
                    torso_len=36.0, torso_w=(28.0, 24.0), leg_color="#ffe0cc", leg_w=10.0, arm_w=9.0, portrait_bg="#6fe3b5"))
    D.append(Design("tavik", skin="#f6f3f0", shirt="#25212e", pants="#25212e", shoes="#25212e", head=tavik_head,
                    deco=tavik_deco, tool=tavik_tool, arm_color="#f6f3f0", glove="#f6f3f0", leg_color="#3a3446",
                    torso_w=(30.0, 24.0), thigh=25.0, shin=25.0, portrait_bg="#3a3446"))
    D.append(Design("grumold", scale=1.18, skin=ROCK, shirt=ROCK, pants=darken(ROCK, 0.15), shoes=ROCK, head=grumold_head,
                    deco=grumold_deco, tool=grumold_tool, foot=grumold_foot, torso_w=(58.0, 40.0), torso_len=44.0, arm_w=20.0,
                    leg_w=20.0, hand_r=12.0, thigh=18.0, shin=17.0, upper_arm=22.0, forearm=22.0, head_r=25, head_dy=-8.0,
                    portrait_bg="#6aa23a"))
    D.append(Design("senno", skin="#e9b98a", shirt="#f08a24", pants="#c2661a", shoes="#8a5a2a", head=senno_head,
                    deco=senno_deco, tool=senno_tool, foot=sandal, arm_color="#f08a24", portrait_bg="#f08a24"))
    D.append(Design("lirra", skin="#f7d2b6", shirt="#2e4a9e", pants="#2e4a9e", shoes="#5a2a1a", head=lirra_head,
                    deco=lirra_deco, tool=lirra_tool, arm_color="#2e4a9e", leg_color="#24397a", portrait_bg="#2e4a9e"))
    D.append(Design("brasko", scale=1.08, skin="#e0ac82", shirt="#1f1b26", pants="#1f1b26", shoes="#111016", head=brasko_head,
                    back=brasko_back, deco=brasko_deco, tool=brasko_tool, glove="#ffffff", arm_color="#1f1b26",
                    torso_w=(30.0, 24.0), thigh=25.0, shin=25.0, torso_len=48.0, portrait_bg="#b3122e"))
    D.append(Design("felise", scale=0.95, skin="#ff9c45", shirt="#f0f4fa", pants="#f0f4fa", shoes="#ff9c45", head=felise_head,
                    back=felise_back, deco=felise_deco, tool=felise_tool, foot=boot, arm_color="#f0f4fa", glove="#ff9c45",
                    leg_color="#e2e8f2", portrait_bg="#3a4a66"))
    D.append(Design("korvan", scale=1.1, skin="#2a2233", shirt="#8e1b2b", pants="#2a2233", shoes="#1a1420", head=korvan_head,
                    back=korvan_back, deco=korvan_deco, tool=korvan_tool, foot=boot, arm_color="#3b3344", glove="#1a1420",
                    torso_w=(38.0, 28.0), torso_len=48.0, thigh=24.0, shin=24.0, eye="#ff3048", portrait_bg="#8e1b2b"))
    return D
