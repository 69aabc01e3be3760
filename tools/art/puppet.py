"""Cut-out puppet that draws a fighter in any pose.

Figure space: the hip is at (0, 0), y grows downwards, the fighter faces +x.
Angles of limbs and tools are measured from "straight down" and grow towards
the front, so 90 points forward, 180 up and -90 backwards.
"""
import math

from svg import OUTLINE, darken, lighten, fmt, mix, star_pts, pts_d

OW = 3.0  # outline width in pixels (40 px = 1 world unit)


def dirv(a):
    r = math.radians(a)
    return math.sin(r), math.cos(r)


def step(p, a, length):
    dx, dy = dirv(a)
    return p[0] + dx * length, p[1] + dy * length


def limb(doc, pts, w, color, shade=False):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    doc.path(d, fill="none", stroke=OUTLINE, stroke_width=w + 2 * OW, stroke_linecap="round",
             stroke_linejoin="round")
    doc.path(d, fill="none", stroke=darken(color, 0.25) if shade else color, stroke_width=w,
             stroke_linecap="round", stroke_linejoin="round")
    if not shade:
        # highlight along the upper edge of the limb gives it volume
        doc.path(d, fill="none", stroke=lighten(color, 0.35), stroke_width=max(1.5, w * 0.22),
                 stroke_linecap="round", stroke_linejoin="round", opacity=0.55,
                 transform="translate(%s %s)" % (fmt(-w * 0.18), fmt(-w * 0.18)))


DEFAULT_POSE = dict(bob=0.0, lean=4.0, head=0.0, dx=0.0, rot=0.0, sx=1.0, sy=1.0,
                    legs=((-12.0, -18.0), (14.0, -8.0)),
                    arms=((-20.0, 30.0), (30.0, 60.0)),
                    tool=160.0, face="normal", fx=(), opacity=1.0, wing=0.0, tail=0.0, cape=0.0)


def lerp_pose(a, b, t):
    out = dict(a)
    for k, v in a.items():
        w = b.get(k, v)
        if isinstance(v, float):
            out[k] = v + (w - v) * t
        elif isinstance(v, tuple) and v and isinstance(v[0], tuple):
            out[k] = tuple(tuple(x + (y - x) * t for x, y in zip(p, q)) for p, q in zip(v, w))
        else:
            out[k] = w if t >= 0.5 else v
    return out


def pose(**kw):
    p = dict(DEFAULT_POSE)
    for k, v in kw.items():
        if isinstance(v, int) and not isinstance(v, bool) and k not in ("fx",):
            v = float(v)
        if k in ("legs", "arms"):
            v = tuple(tuple(float(x) for x in q) for q in v)
        p[k] = v
    return p


class Design:
    """Everything that makes one fighter look like itself."""

    def __init__(self, key, **kw):
        self.key = key
        self.scale = 1.0
        self.skin = "#f2c29b"
        self.shirt = "#3aa0d8"
        self.pants = "#2b3a7a"
        self.shoes = "#f4f4f4"
        self.glove = None          # hand colour (None = skin)
        self.arm_color = None      # sleeves (None = skin)
        self.leg_color = None      # legs (None = pants)
        self.torso_len = 44.0
        self.torso_w = (34.0, 28.0)  # shoulders, hips
        self.thigh = 22.0
        self.shin = 22.0
        self.upper_arm = 20.0
        self.forearm = 19.0
        self.arm_w = 11.0
        self.leg_w = 13.0
        self.hand_r = 7.5
        self.head_r = 28.0
        self.head_dy = 0.0
        self.eye = "#2a1f3d"
        self.eye_style = "round"
        self.float = False
        self.head = None           # fn(doc, d, pose, x, y, team)
        self.back = None           # fn(doc, d, pose, anchors, team)
        self.tool = None           # fn(doc, d, pose, team, charge)
        self.deco = None           # fn(doc, d, pose, anchors, team)
        self.foot = None           # fn(doc, d, knee, foot, shade)
        self.__dict__.update(kw)


def draw_fighter(doc, d, p, team_col, cx, cy, mono=None):
    """Draw design d in pose p with its hip at (cx, cy) of the doc.

    mono: a colour to paint every part with (dash after-images)."""
    s = d.scale
    tf = "translate(%s %s) rotate(%s) scale(%s %s)" % (
        fmt(cx + p["dx"] * s), fmt(cy + p["bob"] * s), fmt(p["rot"]), fmt(s * p["sx"]), fmt(s * p["sy"]))
    attrs = {"transform": tf}
    if p["opacity"] < 0.999:
        attrs["opacity"] = p["opacity"]
    doc.begin(**attrs)
    if mono:
        _fx_behind(doc, d, p, team_col)
    else:
        _fx_behind(doc, d, p, team_col)
    lean = p["lean"]
    up = 180 - lean
    hip = (0.0, 0.0)
    neck = step(hip, up, d.torso_len)
    sh_back = step(neck, up - 90, 6)
    sh_front = step(neck, up + 90, 4)
    sh_back = step(sh_back, up + 180, 7)
    sh_front = step(sh_front, up + 180, 7)
    anchors = dict(hip=hip, neck=neck, up=up, sh_back=sh_back, sh_front=sh_front)

    arm_col = d.arm_color or d.skin
    glove = d.glove or d.skin
    leg_col = d.leg_color or d.pants
    if mono:
        arm_col = glove = leg_col = mono

    if d.back:
        d.back(doc, d, p, anchors, team_col, mono)

    def arm(i, shade):
        sa, el = p["arms"][i]
        sp = sh_back if i == 0 else sh_front
        e = step(sp, sa, d.upper_arm)
        h = step(e, sa + el, d.forearm)
        return sp, e, h, sa + el

    def leg(i, shade):
        ta, kb = p["legs"][i]
        hp = (hip[0] + (-4 if i == 0 else 4), hip[1])
        k = step(hp, ta, d.thigh)
        f = step(k, ta + kb, d.shin)
        limb(doc, [hp, k, f], d.leg_w, leg_col, shade)
        foot(doc, d, k, f, shade, mono)

    # back arm, back leg
    sp, e, h, fa = arm(0, True)
    limb(doc, [sp, e, h], d.arm_w, arm_col, True)
    hand(doc, h, d.hand_r, glove, True)
    leg(0, True)
    # torso
    torso(doc, d, p, anchors, mono)
    if d.deco and not mono:
        d.deco(doc, d, p, anchors, team_col)
    leg(1, False)
    # head
    hx, hy = step(neck, up - p["head"] * 0, d.head_r * 0.78 + d.head_dy)
    doc.begin(transform="rotate(%s %s %s)" % (fmt(p["head"]), fmt(hx), fmt(hy)))
    if mono:
        doc.circle(hx, hy, d.head_r, fill=mono)
    d.head(doc, d, p, hx, hy, team_col, mono)
    doc.end()
    # front arm with the tool in its hand
    sp, e, h, fa = arm(1, False)
    anchors["hand"] = h
    if d.tool:
        doc.begin(transform="translate(%s %s) rotate(%s)" % (fmt(h[0]), fmt(h[1]), fmt(-p["tool"])))
        d.tool(doc, d, p, team_col, mono)
        doc.end()
    limb(doc, [sp, e, h], d.arm_w, arm_col, False)
    hand(doc, h, d.hand_r, glove, False)
    _fx_front(doc, d, p, team_col, anchors)
    doc.end()


def hand(doc, h, r, col, shade):
    doc.circle(h[0], h[1], r, fill=darken(col, 0.2) if shade else col, stroke=OUTLINE, stroke_width=OW)


def foot(doc, d, k, f, shade, mono=None):
    if d.foot:
        d.foot(doc, d, k, f, shade, mono)
        return
    col = mono or d.shoes
    ang = math.degrees(math.atan2(f[1] - k[1], f[0] - k[0]))
    doc.begin(transform="translate(%s %s) rotate(%s)" % (fmt(f[0]), fmt(f[1]), fmt(ang - 90)))
    doc.path("M-7 -3 C-8 6 -4 9 2 9 L14 9 C18 9 18 2 12 0 L6 -4 Z", fill=darken(col, 0.2) if shade else col,
             stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round",
             transform="rotate(%s)" % fmt(0 if ang > 0 else 0))
    doc.end()


def torso(doc, d, p, a, mono=None):
    hip, neck, up = a["hip"], a["neck"], a["up"]
    wt, wb = d.torso_w
    pl = step(hip, up - 90, wb / 2)
    pr = step(hip, up + 90, wb / 2)
    ql = step(neck, up - 90, wt / 2)
    qr = step(neck, up + 90, wt / 2)
    mid_l = step(step(hip, up, d.torso_len * 0.5), up - 90, max(wt, wb) / 2 + 2)
    mid_r = step(step(hip, up, d.torso_len * 0.5), up + 90, max(wt, wb) / 2 + 2)
    bot = step(hip, up + 180, 7)
    top = step(neck, up, 4)
    dd = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(
        fmt(float(v)) for v in (pl[0], pl[1], mid_l[0], mid_l[1], ql[0], ql[1], top[0], top[1],
                                qr[0], qr[1], mid_r[0], mid_r[1], pr[0], pr[1], bot[0], bot[1], pl[0], pl[1])))
    doc.path(dd, fill=mono or doc.radial(d.shirt), stroke=OUTLINE, stroke_width=OW, stroke_linejoin="round")
    a["torso_d"] = dd


# --- faces -----------------------------------------------------------------

def face(doc, d, p, x, y, r, eye=None, brow=None, mouth_col="#7a1f2b", eye_y=-0.05, glow=None):
    """Three-quarter face looking to +x."""
    f = p["face"]
    eye = eye or d.eye
    e1 = (x + r * 0.18, y + r * eye_y)
    e2 = (x + r * 0.6, y + r * eye_y)
    ew, eh = r * 0.15, r * 0.22
    if f in ("blink", "happy", "win"):
        for ex, ey in (e1, e2):
            doc.path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (ex - ew, ey + 2, ex, ey - eh * 0.9, ex + ew, ey + 2)),
                     fill="none", stroke=OUTLINE, stroke_width=OW, stroke_linecap="round")
    elif f in ("hurt", "dead"):
        for ex, ey in (e1, e2):
            k = ew * 0.9
            doc.path("M%s %s L%s %s M%s %s L%s %s" % tuple(fmt(v) for v in (
                ex - k, ey - k, ex + k, ey + k, ex - k, ey + k, ex + k, ey - k)),
                stroke=OUTLINE, stroke_width=OW, stroke_linecap="round")
    else:
        for i, (ex, ey) in enumerate((e1, e2)):
            w = ew * (0.8 if i == 0 else 1.0)
            doc.ellipse(ex, ey, w, eh, fill="#ffffff", stroke=OUTLINE, stroke_width=OW * 0.8)
            doc.ellipse(ex + w * 0.3, ey + eh * 0.1, w * 0.6, eh * 0.62, fill=glow or eye)
            doc.circle(ex + w * 0.45, ey - eh * 0.3, max(1.2, w * 0.25), fill="#ffffff")
        if f in ("angry", "shout", "rage", "focus"):
            for i, (ex, ey) in enumerate((e1, e2)):
                doc.path("M%s %s L%s %s" % tuple(fmt(v) for v in (ex - ew * 1.3, ey - eh * 1.5 + (-3 if i == 0 else 3) * 0,
                                                                    ex + ew * 1.3, ey - eh * 1.1 + (3 if i == 0 else -3))),
                         stroke=brow or OUTLINE, stroke_width=OW * 1.3, stroke_linecap="round")
    mx, my = x + r * 0.42, y + r * 0.42
    if f in ("shout", "rage", "hurt", "win"):
        doc.path("M%s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (mx - r * 0.2, my - 2, mx, my + r * 0.32, mx + r * 0.22, my - 2)),
                 fill=mouth_col, stroke=OUTLINE, stroke_width=OW * 0.8, stroke_linejoin="round")
    elif f == "dead":
        doc.path("M%s %s q%s %s %s 0" % tuple(fmt(v) for v in (mx - r * 0.15, my + 3, r * 0.15, -5, r * 0.3)),
                 fill="none", stroke=OUTLINE, stroke_width=OW, stroke_linecap="round")
    elif f in ("angry", "focus"):
        doc.path("M%s %s L%s %s" % tuple(fmt(v) for v in (mx - r * 0.14, my, mx + r * 0.16, my - 1)),
                 stroke=OUTLINE, stroke_width=OW, stroke_linecap="round")
    else:
        doc.path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (mx - r * 0.16, my - 2, mx, my + r * 0.14, mx + r * 0.18, my - 3)),
                 fill="none", stroke=OUTLINE, stroke_width=OW, stroke_linecap="round")


def head_ball(doc, col, x, y, r, mono=None):
    doc.circle(x, y, r, fill=mono or doc.radial(col), stroke=OUTLINE, stroke_width=OW)


# --- effects drawn with the body --------------------------------------------

def _fx_behind(doc, d, p, team):
    fx = p["fx"]
    if "aura" in fx or "rage" in fx:
        big = 1.25 if "rage" in fx else 1.0
        k = p.get("phase", 0.0) if isinstance(p.get("phase", 0.0), float) else 0.0
        doc.ellipse(0, -34, 62 * big, 80 * big, fill=doc.glow(team, inner_op=0.85))
        # flame tongues around the body
        n = 9
        pts = []
        for i in range(n * 2):
            a = -90 + i * 180.0 / n
            rr = (88 if i % 2 == 0 else 58) * big * (1 + 0.08 * math.sin(i * 1.7 + k * 6.28))
            pts.append((math.cos(math.radians(a)) * rr * 0.7, -30 + math.sin(math.radians(a)) * rr))
        doc.path(pts_d(pts), fill=team, opacity=0.35)
    if "speed" in fx:
        for i, yy in enumerate((-70, -40, -10, 20)):
            doc.path("M%s %s L%s %s" % (fmt(-40 - 10 * (i % 2)), yy, fmt(-100 - 15 * (i % 2)), yy),
                     stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8)
            doc.path("M%s %s L%s %s" % (fmt(-44 - 10 * (i % 2)), yy, fmt(-98 - 15 * (i % 2)), yy),
                     stroke=team, stroke_width=2.5, stroke_linecap="round", opacity=0.9)
    if "sparkle" in fx:
        doc.ellipse(0, -30, 48, 100, fill=doc.glow("#ffffff", inner_op=0.7))


def _fx_front(doc, d, p, team, a):
    fx = p["fx"]
    if "stars" in fx:
        hx, hy = a["neck"][0], a["neck"][1] - d.head_r * 2.1
        for i in range(3):
            ang = math.radians(i * 120 + (p.get("spin", 0.0) * 120))
            sx, sy = hx + math.cos(ang) * 30, hy + math.sin(ang) * 9
            doc.path(pts_d(star_pts(sx, sy, 9, 4)), fill="#ffe14d", stroke=OUTLINE, stroke_width=2)
    if "charge" in fx:
        h = a["hand"]
        for i in range(4):
            ang = math.radians(i * 90 + 45 * p.get("spin", 0.0))
            sx, sy = h[0] + math.cos(ang) * 34, h[1] + math.sin(ang) * 34
            doc.path(pts_d(star_pts(sx, sy, 7, 2.5, 4)), fill="#ffffff", stroke=team, stroke_width=1.5)
        doc.circle(h[0], h[1], 26, fill=doc.glow(team, inner_op=0.9))
    if "sparkle" in fx:
        for i, (sx, sy, r) in enumerate(((-30, -90, 9), (34, -60, 7), (-26, 0, 6), (28, 10, 10), (0, -140, 8))):
            doc.path(pts_d(star_pts(sx, sy, r, r * 0.3, 4)), fill="#ffffff", stroke=team, stroke_width=1.5)
    if "swoosh" in fx:
        # motion arc of the swing, in team colour
        arc = p.get("arc", (200.0, 60.0))
        hcx, hcy = a["sh_front"]
        r = d.upper_arm + d.forearm + 40
        a0, a1 = arc
        pts_o = [step((hcx, hcy), a0 + (a1 - a0) * i / 8, r) for i in range(9)]
        pts_i = [step((hcx, hcy), a0 + (a1 - a0) * i / 8, r * (0.55 + 0.04 * i)) for i in range(9)][::-1]
        doc.path(pts_d(pts_o + pts_i), fill=team, opacity=0.45)
        doc.path(pts_d(pts_o, close=False), fill="none", stroke="#ffffff", stroke_width=4,
                 stroke_linecap="round", opacity=0.9)
