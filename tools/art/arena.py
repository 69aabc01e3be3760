"""Arena furniture: the goals of every variant with their crack pictures and
shards, the ring goal's five sizes, asteroids in seven stages, bumpers, gems."""
import math

from svg import Doc, OUTLINE, TEAM, YELLOW, TEAM_DARK, Rand, blob_d, darken, lighten, mix, pts_d, star_pts

PX = 40.0
STEEL = "#7d879b"
TEAMS = ("purple", "yellow")


def facet_gem(doc, pts, col, shimmer, flash):
    """A flat-faceted crystal: base polygon, lighter upper facets, moving glint."""
    if col.lower() == YELLOW:
        col = "#f5b800"  # pure yellow washes out to cream once the facets lighten it
    doc.path(pts_d(pts), fill=doc.radial(col, hi=0.5, lo=0.4), stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        shade = lighten(col, 0.45) if (a[1] + b[1]) / 2 < cy else darken(col, 0.25)
        inner_a = (cx + (a[0] - cx) * 0.55, cy + (a[1] - cy) * 0.55)
        inner_b = (cx + (b[0] - cx) * 0.55, cy + (b[1] - cy) * 0.55)
        doc.path(pts_d([a, b, inner_b, inner_a]), fill=shade, opacity=0.45)
    inner = [(cx + (p[0] - cx) * 0.55, cy + (p[1] - cy) * 0.55) for p in pts]
    doc.path(pts_d(inner), fill=lighten(col, 0.25), opacity=0.6, stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.6)
    # glint sweeping across with the shimmer phase
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    gx = min(xs) + (max(xs) - min(xs)) * shimmer
    h = max(ys) - min(ys)
    doc.path("M%.1f %.1f l8 0 l-14 %.1f l-8 0 Z" % (gx, min(ys) + h * 0.15, h * 0.7), fill="#ffffff", opacity=0.55)
    if flash:
        doc.path(pts_d(pts), fill="#ffffff", opacity=flash)


def pillar_doc(team, units_h, segments, shimmer, flash, squash=1.0):
    w, h = 3.0 * PX, units_h * PX
    doc = Doc(w, h)
    col = TEAM[team]
    doc.begin(transform="translate(%.1f %.1f) scale(%.3f 1)" % (w * (1 - squash) / 2, 0, squash))
    # outer frame on the edge of the screen, trim in team colour
    doc.rect(2, 2, 46, h - 4, rx=10, fill=doc.linear([(0, darken(STEEL, 0.3)), (0.5, lighten(STEEL, 0.2)), (1, darken(STEEL, 0.2))], 0, 0, 1, 0),
             stroke=OUTLINE, stroke_width=3)
    doc.rect(38, 8, 8, h - 16, rx=4, fill=TEAM_DARK[team], stroke=OUTLINE, stroke_width=2)
    for k in range(segments + 1):
        y = 10 + (h - 20) * k / segments
        doc.circle(22, y, 6, fill=doc.radial(lighten(STEEL, 0.3)), stroke=OUTLINE, stroke_width=2)
    seg_h = (h - 24) / segments
    for k in range(segments):
        y0 = 12 + k * seg_h
        pts = [(46, y0 + 4), (84, y0 + 10), (112, y0 + seg_h * 0.35), (112, y0 + seg_h * 0.65), (84, y0 + seg_h - 10), (46, y0 + seg_h - 4)]
        facet_gem(doc, pts, col, (shimmer + k * 0.37) % 1.0, flash)
    doc.end()
    return doc


def orb_doc(team, units, shimmer, flash, frame="round", squash=1.0):
    s = units * PX
    doc = Doc(s, s)
    c = s / 2
    col = TEAM[team]
    r = s * 0.36
    doc.begin(transform="translate(%.1f %.1f) scale(%.3f %.3f)" % (c * (1 - squash), c * (1 - squash), squash, squash))
    # metal ring frame with bolts
    doc.circle(c, c, s * 0.47, fill="none", stroke=OUTLINE, stroke_width=s * 0.08 + 6)
    doc.circle(c, c, s * 0.47, fill="none", stroke=doc.linear([(0, lighten(STEEL, 0.35)), (1, darken(STEEL, 0.35))]), stroke_width=s * 0.08)
    doc.circle(c, c, s * 0.47, fill="none", stroke=TEAM_DARK[team], stroke_width=s * 0.02, stroke_dasharray="%.1f %.1f" % (s * 0.1, s * 0.06))
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        doc.circle(c + math.cos(a) * s * 0.47, c + math.sin(a) * s * 0.47, s * 0.025 + 1, fill=lighten(STEEL, 0.4), stroke=OUTLINE, stroke_width=1.5)
    n = 8
    pts = [(c + math.cos(math.radians(i * 360 / n + 22.5)) * r, c + math.sin(math.radians(i * 360 / n + 22.5)) * r) for i in range(n)]
    doc.circle(c, c, r * 1.2, fill=doc.glow(col, inner_op=0.7))
    facet_gem(doc, pts, col, shimmer, flash)
    if frame == "corner":
        doc.path("M%.1f %.1f L%.1f %.1f" % (c - s * 0.5, c, c - s * 0.2, c), stroke=OUTLINE, stroke_width=s * 0.09)
        doc.path("M%.1f %.1f L%.1f %.1f" % (c - s * 0.5, c, c - s * 0.2, c), stroke=STEEL, stroke_width=s * 0.06)
    doc.end()
    return doc


def crack_doc(seed, units):
    s = units * PX
    doc = Doc(s, s)
    rnd = Rand(seed)
    c = s / 2
    lines = []
    for i in range(5 + seed % 3):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = c, c
        pts = [(x, y)]
        ln = rnd.uniform(0.25, 0.48) * s
        steps = 4
        for k in range(steps):
            a += rnd.uniform(-0.6, 0.6)
            x += math.cos(a) * ln / steps
            y += math.sin(a) * ln / steps
            pts.append((x, y))
        lines.append(pts)
    for pts in lines:
        d = "M" + " L".join("%.1f %.1f" % p for p in pts)
        doc.path(d, fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round", opacity=0.7)
        doc.path(d, fill="none", stroke="#ffffff", stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round")
    doc.circle(c, c, s * 0.08, fill="#ffffff", stroke=OUTLINE, stroke_width=2)
    return doc


def shards_doc(team):
    w, h = 6 * PX, 8 * PX
    doc = Doc(w, h)
    rnd = Rand(7 if team == "purple" else 8)
    col = TEAM[team]
    for i in range(16):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
        r = rnd.uniform(8, 22)
        a = rnd.uniform(0, 360)
        pts = [(x + math.cos(math.radians(a + k * 120 + rnd.uniform(-20, 20))) * r * (1.4 if k == 0 else 1),
                y + math.sin(math.radians(a + k * 120 + rnd.uniform(-20, 20))) * r * (1.4 if k == 0 else 1)) for k in range(3)]
        doc.path(pts_d(pts), fill=doc.radial(col if i % 3 else lighten(col, 0.5), hi=0.6), stroke=OUTLINE, stroke_width=2,
                 stroke_linejoin="round")
        doc.path(pts_d(pts[:2] + [((pts[0][0] + pts[2][0]) / 2, (pts[0][1] + pts[2][1]) / 2)]), fill="#ffffff", opacity=0.45)
    for i in range(10):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(10, h - 10)
        doc.path(pts_d(star_pts(x, y, 6, 2, 4)), fill="#ffffff")
    return doc


def asteroid_doc(stage):
    s = 3 * PX
    doc = Doc(s, s)
    rnd = Rand(100 + stage)
    c = s / 2
    shrink = 1 - stage * 0.06
    rock = "#9b8670"
    doc.path(blob_d(c, c, 52 * shrink, 46 * shrink, n=11, jitter=0.12 + stage * 0.02, seed=3), fill=doc.radial(rock, hi=0.4, lo=0.5),
             stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    for (dx, dy, r) in ((-18, -12, 10), (16, 10, 8), (8, -22, 6), (-10, 20, 7)):
        doc.circle(c + dx * shrink, c + dy * shrink, r * shrink, fill=darken(rock, 0.3), stroke=darken(rock, 0.5), stroke_width=1.5)
        doc.circle(c + dx * shrink - r * 0.25, c + dy * shrink - r * 0.25, r * 0.5 * shrink, fill=darken(rock, 0.15))
    # damage: a crack per stage, chips knocked out
    for k in range(stage):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = c + math.cos(a) * 10, c + math.sin(a) * 10
        d = "M%.1f %.1f" % (x, y)
        for j in range(4):
            a += rnd.uniform(-0.7, 0.7)
            x += math.cos(a) * 11 * shrink
            y += math.sin(a) * 11 * shrink
            d += " L%.1f %.1f" % (x, y)
        doc.path(d, fill="none", stroke="#2a1d14", stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round")
        doc.path(d, fill="none", stroke="#ffb347", stroke_width=1.3, stroke_linecap="round", opacity=0.8)
    if stage >= 4:
        doc.circle(c, c, 30, fill=doc.glow("#ff8a3a", inner_op=0.35 + 0.1 * (stage - 4)))
    return doc


def bumper_doc(flash, squash=1.0, ring=0.0):
    s = 3.4 * PX
    doc = Doc(s, s)
    c = s / 2
    r = s * 0.4 * squash
    if ring:
        doc.circle(c, c, s * 0.48, fill="none", stroke="#ffffff", stroke_width=4, opacity=ring)
    doc.circle(c, c + 5, r, fill="#000000", opacity=0.25)
    doc.circle(c, c, r, fill=doc.radial("#26c6da", hi=0.55), stroke=OUTLINE, stroke_width=4)
    doc.circle(c, c, r * 0.72, fill=doc.radial("#ffffff", hi=0.2, lo=0.12), stroke=OUTLINE, stroke_width=3)
    doc.circle(c, c, r * 0.5, fill=doc.radial("#ff4f7b", hi=0.5), stroke=OUTLINE, stroke_width=3)
    doc.path(pts_d(star_pts(c, c, r * 0.3, r * 0.13)), fill="#ffe14d", stroke=OUTLINE, stroke_width=1.5)
    doc.ellipse(c - r * 0.4, c - r * 0.55, r * 0.3, r * 0.14, fill="#ffffff", opacity=0.7, transform="rotate(-30 %.1f %.1f)" % (c - r * 0.4, c - r * 0.55))
    if flash:
        doc.circle(c, c, r, fill="#ffffff", opacity=flash)
    return doc


def gem_doc(team):
    s = 1.2 * PX
    doc = Doc(s, s)
    pts = [(24, 3), (42, 18), (24, 45), (6, 18)]
    facet_gem(doc, pts, TEAM[team], 0.3, 0)
    return doc


GOALS = {  # variant: (kind, units)
    "classic": ("pillar", 22.0, 5),
    "circle": ("orb", 8.0, "round"),
    "bumper": ("pillar", 10.0, 2),
    "corner": ("orb", 6.0, "corner"),
}
RING_RADII = (2.0, 1.6, 1.4, 1.1, 1.1)


def goal_frames(variant, team, size=None):
    kind, a, b = GOALS.get(variant, ("orb", 0, "round"))
    out = []
    shimmer = (0.0, 0.25, 0.5, 0.75)
    hits = ((0.8, 0.92), (0.45, 1.06), (0.15, 1.0))
    def one(sh, fl, sq):
        if variant == "ring":
            return orb_doc(team, size, sh, fl, "round", sq), (size, size)
        if kind == "pillar":
            return pillar_doc(team, a, b, sh, fl, sq), (3.0, a)
        return orb_doc(team, a, sh, fl, b, sq), (a, a)
    idle = [one(sh, 0, 1.0) for sh in shimmer]
    hit = [one(0.1, fl, sq) for fl, sq in hits]
    return idle, hit


def goal_set(reg, variant, suffix=""):
    states = {}
    for team, side in (("purple", "west"), ("yellow", "east")):
        size = None
        if variant == "ring":
            size = RING_RADII[int(suffix or 0)] * 2.2
        idle, hit = goal_frames(variant, team, size)
        tag = "goal_%s%s_%s" % (variant, "_" + suffix if suffix else "", team)
        names = []
        for i, (doc, sz) in enumerate(idle):
            n = "%s_idle_%d" % (tag, i)
            reg.sprite(n, doc, "goals/%s%s/%s_idle_%d" % (variant, suffix, team, i), sz)
            names.append(n)
        hnames = []
        for i, (doc, sz) in enumerate(hit):
            n = "%s_hit_%d" % (tag, i)
            reg.sprite(n, doc, "goals/%s%s/%s_hit_%d" % (variant, suffix, team, i), sz)
            hnames.append(n)
        states[side] = (names, 8, True)
        states["hit_" + side] = (hnames, 20, False, side)
    reg.anim("goal_%s%s" % (variant, "_" + suffix if suffix else ""), states, "west",
             {"West": "west", "East": "east", "HitWest": "hit_west", "HitEast": "hit_east"})


def build(reg):
    for v in ("classic", "circle", "bumper", "corner"):
        goal_set(reg, v)
        for k in range(3):
            reg.sprite("goal_%s_crack_%d" % (v, k), crack_doc(k * 7 + len(v), 2.4), "goals/%s/crack_%d" % (v, k), (2.4, 2.4))
    for k in range(5):
        goal_set(reg, "ring", str(k))
    for k in range(3):
        reg.sprite("goal_ring_crack_%d" % k, crack_doc(40 + k, 2.0), "goals/ring/crack_%d" % k, (2.0, 2.0))
    for team in TEAMS:
        reg.sprite("goal_shards_%s" % team, shards_doc(team), "goals/shards_%s" % team, (6.0, 8.0))
    for st in range(7):
        reg.sprite("asteroid_%d" % st, asteroid_doc(st), "arena/asteroid_%d" % st, (3.0, 3.0))
    idle = []
    for i, ring in enumerate((0.0, 0.25)):
        n = "bumper_idle_%d" % i
        reg.sprite(n, bumper_doc(0, 1.0 - 0.02 * i, ring), "arena/bumper_idle_%d" % i, (3.4, 3.4))
        idle.append(n)
    hit = []
    for i, (fl, sq, ring) in enumerate(((0.8, 1.15, 1.0), (0.4, 0.92, 0.6), (0.1, 1.04, 0.3))):
        n = "bumper_hit_%d" % i
        reg.sprite(n, bumper_doc(fl, sq, ring), "arena/bumper_hit_%d" % i, (3.4, 3.4))
        hit.append(n)
    reg.anim("bumper", {"idle": (idle, 3, True), "hit": (hit, 18, False, "idle")}, "idle", {"Hit": "hit", "Idle": "idle"})
    for i, team in enumerate(TEAMS):
        reg.sprite("gem_%d" % i, gem_doc(team), "arena/gem_%d" % i, (1.2, 1.2))
