"""Fighter sprites: every animator state for both team sides, the dash
after-images and the portraits. Run through build-all."""
import math

from designs import designs
from puppet import draw_fighter, lerp_pose, pose
from svg import Doc, TEAM, darken, lighten, OUTLINE

CANVAS = 360          # px; 40 px per world unit
UNITS = CANVAS / 40.0
TAU = 2 * math.pi


def _legs_run(ph, amp, knee=50.0):
    out = []
    for i in (0, 1):
        q = ph + (math.pi if i == 0 else 0.0)
        thigh = amp * math.sin(q)
        bend = -12 - knee * max(0.0, math.cos(q))
        out.append((thigh, bend))
    return tuple(out)


def idle(t):
    s = math.sin(TAU * t)
    return pose(bob=1.5 + 1.5 * s, lean=5, legs=((-14, -10 - 6 * (s + 1)), (16, -14 - 6 * (s + 1))),
                arms=((-25 + 4 * s, 35), (25 + 3 * s, 70)), tool=150 + 5 * s, wing=s, tail=s, cape=s * 0.5,
                face="blink" if t == 0.75 else "normal")


def run(t, lean=14, amp=38, head=0.0, tool=120):
    ph = TAU * t
    s = math.sin(ph)
    return pose(bob=-4 * abs(math.sin(ph)) + 2, lean=lean, head=head, legs=_legs_run(ph, amp),
                arms=((-10 + 35 * s, 50), (20 - 35 * s, 70)), tool=tool - 10 * s, wing=math.cos(ph * 2),
                tail=s, cape=0.6 + 0.4 * s)


def backward(t):
    ph = TAU * t
    s = math.sin(ph)
    return pose(bob=-2 * abs(s) + 1, lean=-8, head=-4, legs=_legs_run(-ph, 22, 30),
                arms=((-30, 60), (50 + 6 * s, 80)), tool=165 + 5 * s, wing=math.cos(ph * 2), tail=-s, cape=-0.3)


def dash(t):
    return pose(bob=-2, lean=32, head=-6, legs=((55, -30), (-55, -40)), arms=((-70, 20), (-40, 40)), tool=30 + 10 * t,
                fx=("speed",), wing=-1.0, cape=1.0, tail=1.0, face="focus", sy=0.96 + 0.04 * t)


def ready(t, kind):
    trem = 1.2 if t < 0.5 else -1.2
    if kind == 1:
        return pose(dx=trem, bob=3, lean=-6, legs=((-25, -14), (25, -22)), arms=((-5, 50), (-75, -35)), tool=220,
                    fx=("charge",), face="focus", spin=float(t * 2), cape=0.3)
    return pose(dx=trem, bob=7, lean=-10, legs=((-30, -30), (30, -34)), arms=((10, 50), (-50, -20)), tool=-30,
                fx=("charge",), face="focus", spin=float(t * 2), cape=0.3)


SMASH1 = [dict(lean=4, arms=((-40, 30), (150, 20)), tool=205, arc=(210.0, 150.0)),
          dict(lean=14, arms=((-60, 30), (100, 5)), tool=110, arc=(220.0, 100.0)),
          dict(lean=22, arms=((-70, 30), (60, 0)), tool=45, arc=(200.0, 40.0)),
          dict(lean=10, arms=((-40, 40), (40, 30)), tool=40, arc=None)]
SMASH2 = [dict(lean=0, bob=4, arms=((10, 40), (-10, 30)), tool=30, arc=(-40.0, 40.0)),
          dict(lean=6, bob=0, arms=((-20, 40), (60, 30)), tool=100, arc=(-30.0, 110.0)),
          dict(lean=-8, bob=-5, arms=((-50, 30), (130, 20)), tool=150, arc=(20.0, 165.0)),
          dict(lean=-4, bob=-2, arms=((-40, 30), (160, 10)), tool=175, arc=None)]


def smash(i, kind):
    k = (SMASH1 if kind == 1 else SMASH2)[i]
    fx = ("swoosh",) if k["arc"] else ()
    return pose(bob=k.get("bob", 0), lean=k["lean"], legs=((-28, -12), (30, -16)), arms=k["arms"], tool=k["tool"],
                fx=fx, arc=k["arc"] or (0.0, 0.0), face="shout" if i < 3 else "focus", cape=0.8 - 0.3 * i)


def rage(t):
    s = math.sin(TAU * t)
    return pose(bob=-3 + 2 * s, lean=-4, head=-8, legs=((-26, -8), (26, -8)), arms=((-140 + 8 * s, 10), (150 - 8 * s, -10)),
                tool=185, fx=("rage",), face="rage", phase=float(t), wing=s, cape=s)


def ultra(t):
    s = math.sin(TAU * t)
    return pose(bob=1 + 2 * s, lean=8, legs=((-22, -16), (24, -20)), arms=((-30, 40), (60, 60)), tool=140 + 6 * s,
                fx=("aura",), face="focus", phase=float(t), wing=s, tail=s, cape=s)


def hit(i):
    return pose(dx=-6 - 4 * i, lean=-22, head=-14, legs=((-30, -10), (20, -30)), arms=((-70, 20), (-45, -15)), tool=-70,
                face="hurt", fx=("stars",) if i == 1 else (), spin=0.3, cape=-0.6, tail=-1.0)


def die(i):
    ks = [dict(lean=-30, rot=0, bob=0, dx=-6), dict(lean=-20, rot=-30, bob=-14, dx=-14),
          dict(lean=-10, rot=-65, bob=4, dx=-16), dict(lean=0, rot=-90, bob=22, dx=-12)]
    k = ks[i]
    return pose(dx=k["dx"], bob=k["bob"], rot=k["rot"], lean=k["lean"], head=-10, legs=((-10, -5), (15, -10)),
                arms=((-100, 10), (-60, 20)), tool=40, face="dead" if i >= 2 else "hurt", fx=("stars",) if i == 3 else (),
                spin=0.6, cape=-1.0)


def respawn(i):
    p = idle(0.0)
    p["opacity"] = (0.35, 0.7, 1.0)[i]
    p["fx"] = ("sparkle",)
    p["sy"] = (1.15, 1.05, 1.0)[i]
    p["sx"] = (0.8, 0.95, 1.0)[i]
    return p


def win(i):
    bob = (0, -14, -18, -8)[i]
    tuck = (0, 1, 1, 0.5)[i]
    return pose(bob=bob, lean=-4, head=-6, legs=((-20 - 10 * tuck, -10 - 60 * tuck), (20 + 20 * tuck, -10 - 50 * tuck)),
                arms=((-140, 20), (80 + 5 * math.sin(i), 70)), tool=172, face="win", wing=math.sin(i * 1.6), cape=-0.5 * tuck)


def frames_for():
    """state -> (list of poses, fps, loop, next)"""
    return {
        "idle": ([idle(i / 4.0) for i in range(4)], 8, True, None),
        "forward": ([run(i / 4.0) for i in range(4)], 12, True, None),
        "backward": ([backward(i / 4.0) for i in range(4)], 10, True, None),
        "upward": ([run(i / 4.0, lean=4, amp=30, head=-8, tool=150) for i in range(4)], 12, True, None),
        "downward": ([run(i / 4.0, lean=18, amp=30, head=8, tool=110) for i in range(4)], 12, True, None),
        "dash": ([dash(i / 1.0) for i in range(2)], 16, True, None),
        "ready1": ([ready(i / 2.0, 1) for i in range(2)], 12, True, None),
        "ready2": ([ready(i / 2.0, 2) for i in range(2)], 12, True, None),
        "smash1": ([smash(i, 1) for i in range(4)], 24, False, "idle"),
        "smash2": ([smash(i, 2) for i in range(4)], 24, False, "idle"),
        "rage": ([rage(i / 3.0) for i in range(3)], 12, True, None),
        "ultra": ([ultra(i / 4.0) for i in range(4)], 12, True, None),
        "hit": ([hit(i) for i in range(2)], 10, False, "idle"),
        "die": ([die(i) for i in range(4)], 12, False, None),
        "respawn": ([respawn(i) for i in range(3)], 10, False, "idle"),
        "win": ([win(i) for i in range(4)], 10, True, None),
    }


TRIGGERS = {"Idle": "idle", "Forward": "forward", "Backward": "backward", "Upward": "upward", "Downward": "downward",
            "Dash": "dash", "Ready1": "ready1", "Ready2": "ready2", "Smash1": "smash1", "Smash2": "smash2",
            "Rage": "rage", "EndRage": "idle", "Ultra": "ultra", "Hit": "hit", "Die": "die", "Respawn": "respawn",
            "Win": "win"}


def adapt(d, p, state, i):
    """Body-type tweaks: floaters hover with dangling legs, heavies take short steps."""
    p = dict(p)
    if d.float and state not in ("die",):
        flap = 1.0 if i % 2 == 0 else -1.0
        p["bob"] = p["bob"] - 12
        p["legs"] = ((-25 + 6 * flap, -35), (5 + 6 * flap, -40)) if state not in ("win",) else p["legs"]
        p["wing"] = flap
    if d.scale >= 1.1 and state in ("forward", "backward", "upward", "downward", "dash"):
        p["legs"] = tuple((a * 0.75, b * 0.8) for a, b in p["legs"])
    return p


def hip_y(d):
    return CANVAS / 2 + 28 * d.scale


def fighter_doc(d, p, team):
    doc = Doc(CANVAS, CANVAS)
    # soft contact shadow on the floor
    if p["rot"] > -40:
        fy = hip_y(d) + (d.thigh + d.shin + 8) * d.scale
        doc.ellipse(CANVAS / 2, min(fy, CANVAS - 8), 34 * d.scale, 7 * d.scale, fill="#000000", opacity=0.22)
    draw_fighter(doc, d, p, TEAM[team], CANVAS / 2 - 6, hip_y(d))
    return doc


def afterimage_doc(d, p, team):
    """Team-coloured silhouette of a pose for the dash trail."""
    doc = Doc(CANVAS, CANVAS)
    col = TEAM[team]
    doc.raw_def("mono", '<filter id="mono"><feFlood flood-color="%s"/><feComposite in2="SourceAlpha" operator="in"/>'
                        '</filter>' % lighten(col, 0.25))
    doc.begin(filter="url(#mono)", opacity=0.65)
    draw_fighter(doc, d, p, col, CANVAS / 2 - 6, hip_y(d))
    doc.end()
    return doc


MIRROR = ('<filter id="mirror"><feColorMatrix type="matrix" values=".25 .25 .25 0 .05  .25 .3 .25 0 .22  .3 .3 .3 0 .4  0 0 0 .8 0"/>'
          '</filter>')


def mirror_doc(d, p, team):
    """The mirrored copy an ultra summons: the same fighter in cold glass."""
    doc = Doc(CANVAS, CANVAS)
    doc.raw_def("mirror", MIRROR)
    doc.begin(filter="url(#mirror)")
    draw_fighter(doc, d, p, TEAM[team], CANVAS / 2 - 6, hip_y(d))
    doc.end()
    return doc


def portrait_frame(doc, bg, locked=False, ray_op=0.08):
    """A portrait's rounded square with the rays behind the head, on a 200 x 200 doc. Leaves the clip group
    open: draw the picture, end the group, then put the outline on with portrait_rim."""
    doc.raw_def("pclip", '<clipPath id="pclip"><rect x="4" y="4" width="192" height="192" rx="26"/></clipPath>')
    doc.rect(4, 4, 192, 192, rx=26, fill=doc.radial(lighten(bg, 0.15), hi=0.5, cx=0.5, cy=0.35, r=0.9) if not locked else "#2a2438")
    doc.begin(clip_path="url(#pclip)")
    for i in range(12):
        a = math.radians(i * 30)
        doc.path("M100 90 L%.1f %.1f L%.1f %.1f Z" % (100 + 160 * math.cos(a), 90 + 160 * math.sin(a),
                                                       100 + 160 * math.cos(a + 0.22), 90 + 160 * math.sin(a + 0.22)),
                 fill="#ffffff", opacity=ray_op)


def portrait_rim(doc):
    doc.rect(4, 4, 192, 192, rx=26, fill="none", stroke=OUTLINE, stroke_width=6)


def portrait_doc(d, team, locked=False, big=False):
    """Head and shoulders in a rounded square, for the HUD and the select screens."""
    size = 200
    doc = Doc(size, size)
    portrait_frame(doc, d.portrait_bg, locked)
    # arms down and the tool hanging out of the frame, so nothing covers the face
    p = pose(lean=4, legs=((-10, -10), (10, -10)), arms=((-10, 10), (8, 5)), tool=-10, face="normal")
    k = 50.0 / d.head_r
    hy = 112 + k * (d.torso_len + 0.78 * d.head_r + d.head_dy)
    doc.begin(transform="translate(92 %s) scale(%s)" % (round(hy, 1), round(k / d.scale, 3)))
    if locked:
        doc.raw_def("mono", '<filter id="mono"><feFlood flood-color="#0d0a16"/><feComposite in2="SourceAlpha" operator="in"/></filter>')
        doc.begin(filter="url(#mono)")
    draw_fighter(doc, d, p, TEAM[team], 0, 0)
    if locked:
        doc.end()
    doc.end()
    doc.end()
    if locked:
        doc.text(100, 128, "?", 96, fill="#ffffff", stroke="#0d0a16", sw=10)
    portrait_rim(doc)
    return doc


def build(reg):
    table = frames_for()
    for fid, d in enumerate(designs()):
        for team in ("purple", "yellow"):
            states = {}
            for state, (poses, fps, loop, nxt) in table.items():
                names = []
                for i, p in enumerate(poses):
                    p = adapt(d, p, state, i)
                    name = "fighter_%s_%s_%s_%d" % (d.key, team, state, i)
                    reg.sprite(name, fighter_doc(d, p, team), "fighters/%s/%s/%s_%d" % (d.key, team, state, i), (UNITS, UNITS))
                    names.append(name)
                states[state] = (names, fps, loop, nxt)
            reg.anim("fighter_%s_%s" % (d.key, team), states, "idle", TRIGGERS)
            if d.key == "tavik":
                mstates = {}
                for state, (poses, fps, loop, nxt) in table.items():
                    names = []
                    for i, p in enumerate(poses):
                        name = "fighter_tavik_%s_mirror_%s_%d" % (team, state, i)
                        reg.sprite(name, mirror_doc(d, adapt(d, p, state, i), team), "fighters/tavik/%s_mirror/%s_%d" % (team, state, i),
                                   (UNITS, UNITS))
                        names.append(name)
                    mstates[state] = (names, fps, loop, nxt)
                reg.anim("fighter_tavik_%s_mirror" % team, mstates, "idle", TRIGGERS)
            if team == "purple":
                reg.anim("fighter_%s" % d.key, states, "idle", TRIGGERS)
            # the character-select model: the idle loop drawn large
            reg.alias("mugshot_%s_%s" % (d.key, team), "fighter_%s_%s_idle_0" % (d.key, team), size=(UNITS * 2.2, UNITS * 2.2))
            # dash after-images, numbered as the dash effect expects: dir + 8 * id + 4 for yellow
            src = {0: dash(0.0), 1: backward(0.25), 2: run(0.25, lean=4, amp=30, head=-8, tool=150),
                   3: run(0.25, lean=18, amp=30, head=8, tool=110)}
            for dr, p in src.items():
                p = dict(adapt(d, p, "dash", 0), fx=())
                n = dr + 8 * fid + (4 if team == "yellow" else 0)
                reg.sprite("vfx_9_%d" % n, afterimage_doc(d, p, team), "fx/dash/%d" % n, (UNITS, UNITS))
        # portraits: HUD avatar, locked look
        reg.sprite("portrait_%s" % d.key, portrait_doc(d, "purple"), "portraits/%s" % d.key, (160, 160), ui=True)
        reg.sprite("portrait_%s_yellow" % d.key, portrait_doc(d, "yellow"), "portraits/%s_yellow" % d.key, (160, 160), ui=True)
        reg.sprite("portrait_%s_locked" % d.key, portrait_doc(d, "purple", locked=True), "portraits/%s_locked" % d.key,
                   (160, 160), ui=True)
