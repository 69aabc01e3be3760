"""Planet backdrops: a far sky per planet, the planet and its moving scenery
(clouds, moons, satellites, debris), three star layers for parallax, the arena
field laid over them, and the backdrop of the random stage. Sizes in world
units; the full backdrop is the 48 x 27 view."""
import math

from svg import Doc, fmt, OUTLINE, PURPLE, YELLOW, Rand, blob_d, darken, lighten, mix, pts_d, star_pts, polar

PX = 40.0
W, H = 48 * PX, 27 * PX
PLANETS = ["earth", "mars", "venus", "jupiter", "saturn", "neptune"]


def sky(stops, nebula, seed):
    doc = Doc(W, H)
    doc.rect(0, 0, W, H, fill=doc.linear(stops))
    rnd = Rand(seed)
    for i, col in enumerate(nebula):
        for k in range(3):
            x, y = rnd.uniform(0, W), rnd.uniform(0, H * 0.8)
            doc.ellipse(x, y, rnd.uniform(300, 700), rnd.uniform(120, 300), fill=doc.glow(col, inner_op=0.35),
                        transform="rotate(%.1f %.1f %.1f)" % (rnd.uniform(-30, 30), x, y))
    for k in range(140):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        doc.circle(x, y, rnd.uniform(0.8, 2.2), fill="#ffffff", opacity=rnd.uniform(0.2, 0.7))
    return doc


def stars(layer):
    doc = Doc(W, H)
    rnd = Rand(200 + layer)
    n = (70, 40, 18)[layer]
    for k in range(n):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(10, H - 10)
        r = rnd.uniform(1.5, 3.0) * (1 + layer * 0.8)
        if layer == 2 and k % 3 == 0:
            doc.circle(x, y, r * 3, fill=doc.glow("#dff6ff", inner_op=0.6))
            doc.path(pts_d(star_pts(x, y, r * 2.4, r * 0.5, 4)), fill="#ffffff")
        else:
            doc.circle(x, y, r, fill="#ffffff", opacity=0.5 + 0.15 * layer)
    return doc


def star_dot():
    """One star of the drifting layers; the game scatters and sizes them."""
    doc = Doc(32, 32)
    doc.circle(16, 16, 15, fill="#ffffff")
    return doc


def star_glow():
    """A bright star of the nearest layer: a glow and four points, three radii across."""
    doc = Doc(96, 96)
    doc.circle(48, 48, 48, fill=doc.glow("#dff6ff", inner_op=0.6))
    doc.path(pts_d(star_pts(48, 48, 38.4, 8, 4)), fill="#ffffff")
    return doc


def sphere(doc, c, r, base, shade=0.55):
    # scenery stays a little muted so that the fighters and the ball read first
    base = mix(base, "#4a3a6a", 0.25)
    doc.circle(c[0], c[1], r * 1.12, fill=doc.glow(lighten(base, 0.3), inner_op=0.4))
    doc.circle(c[0], c[1], r, fill=doc.radial(base, hi=0.3, lo=shade, cx=0.35, cy=0.35, r=0.75), stroke=OUTLINE, stroke_width=6)


def terminator(doc, c, r):
    """Night side shadow over a sphere, lit from the upper left."""
    doc.circle(c[0], c[1], r, fill=doc.linear([(0, "#000000", 0), (0.45, "#000000", 0.05), (1, "#000000", 0.6)], 0, 0, 1, 1))


def clip_circle(doc, key, c, r):
    doc.raw_def(key, '<clipPath id="%s"><circle cx="%.1f" cy="%.1f" r="%.1f"/></clipPath>' % (key, c[0], c[1], r))
    return "url(#%s)" % key


def mars_planet():
    s = 20 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.44
    sphere(doc, c, r, "#d9572b")
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    rnd = Rand(3)
    for k in range(14):
        x, y = rnd.uniform(c[0] - r, c[0] + r), rnd.uniform(c[1] - r, c[1] + r)
        rr = rnd.uniform(10, 40)
        doc.circle(x, y, rr, fill=darken("#d9572b", 0.25), opacity=0.7)
        doc.circle(x - rr * 0.2, y - rr * 0.2, rr * 0.7, fill=lighten("#d9572b", 0.1), opacity=0.5)
    doc.ellipse(c[0] - r * 0.1, c[1] - r * 0.92, r * 0.5, r * 0.18, fill="#fff4ee", opacity=0.9)
    doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (c[0] - r, c[1] + r * 0.1, c[0], c[1] + r * 0.25, c[0] + r, c[1] - r * 0.05),
             fill="none", stroke=darken("#d9572b", 0.35), stroke_width=18, opacity=0.6)
    terminator(doc, c, r)
    doc.end()
    return doc, (20, 20)


def venus_planet():
    s = 22 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.44
    sphere(doc, c, r, "#f0c27a", 0.45)
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    for k in range(7):
        y = c[1] - r + k * r * 0.3
        doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (c[0] - r, y, c[0], y + 40 * (1 if k % 2 else -1), c[0] + r, y),
                 fill="none", stroke="#fff1c9" if k % 2 else "#d99a4a", stroke_width=34, opacity=0.5)
    terminator(doc, c, r)
    doc.end()
    return doc, (22, 22)


def jupiter_planet():
    s = 30 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.45
    sphere(doc, c, r, "#d9a066", 0.45)
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    bands = ["#f3dcb8", "#b8743c", "#efd3a5", "#9e5a2c", "#f6e3c4", "#c4864c", "#ead0a6", "#a86a3a"]
    for k, col in enumerate(bands):
        y = c[1] - r + (k + 0.5) * (2 * r / len(bands))
        doc.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f" % (c[0] - r, y, c[0] - r * 0.3, y - 20, c[0] + r * 0.3, y + 20, c[0] + r, y),
                 fill="none", stroke=col, stroke_width=2 * r / len(bands) + 6, opacity=0.85)
    doc.ellipse(c[0] + r * 0.3, c[1] + r * 0.35, r * 0.2, r * 0.11, fill="#c2452d", stroke=darken("#c2452d", 0.3), stroke_width=6)
    doc.ellipse(c[0] + r * 0.3, c[1] + r * 0.35, r * 0.1, r * 0.05, fill=lighten("#c2452d", 0.3))
    terminator(doc, c, r)
    doc.end()
    return doc, (30, 30)


def saturn_planet():
    w, h = 34 * PX, 20 * PX
    doc = Doc(w, h)
    c, r = (w / 2, h / 2), h * 0.36
    def ring(front):
        d = ("M%.1f %.1f A%.1f %.1f 0 0 %d %.1f %.1f" % (c[0] - w * 0.46, c[1], w * 0.46, h * 0.16, 0 if front else 1, c[0] + w * 0.46, c[1]))
        doc.path(d, fill="none", stroke=OUTLINE, stroke_width=50, transform="rotate(-12 %.1f %.1f)" % c)
        doc.path(d, fill="none", stroke="#e8d3a0", stroke_width=42, transform="rotate(-12 %.1f %.1f)" % c)
        doc.path(d, fill="none", stroke="#b89a62", stroke_width=10, transform="rotate(-12 %.1f %.1f)" % c)
    ring(False)
    sphere(doc, c, r, "#e3c27e", 0.45)
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    for k in range(6):
        y = c[1] - r + (k + 0.5) * r / 3
        doc.line(c[0] - r, y, c[0] + r, y, stroke="#f6e2b0" if k % 2 else "#c9a262", stroke_width=r / 3 - 4, opacity=0.6)
    terminator(doc, c, r)
    doc.end()
    ring(True)
    return doc, (34, 20)


def neptune_planet():
    s = 22 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.44
    sphere(doc, c, r, "#3a6cf0", 0.5)
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    for k in range(5):
        y = c[1] - r * 0.8 + k * r * 0.4
        doc.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (c[0] - r, y, c[0], y + 30, c[0] + r, y - 10), fill="none", stroke="#7fb4ff",
                 stroke_width=14, opacity=0.45)
    doc.ellipse(c[0] - r * 0.25, c[1] + r * 0.15, r * 0.2, r * 0.1, fill="#1a3a9a", stroke="#cfe0ff", stroke_width=4)
    terminator(doc, c, r)
    doc.end()
    return doc, (22, 22)


def moon():
    s = 6 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.4
    doc.circle(c[0], c[1], r * 1.4, fill=doc.glow("#fff8d8", inner_op=0.5))
    doc.circle(c[0], c[1], r, fill=doc.radial("#f4efe0", hi=0.3, lo=0.3), stroke=OUTLINE, stroke_width=5)
    for (dx, dy, rr) in ((-0.3, -0.2, 0.18), (0.25, 0.1, 0.14), (-0.05, 0.4, 0.1), (0.3, -0.4, 0.08)):
        doc.circle(c[0] + dx * r, c[1] + dy * r, rr * r, fill="#d8d0bc", stroke="#bfb6a0", stroke_width=2)
    return doc, (6, 6)


def cloud(seed, w, h):
    doc = Doc(w * PX, h * PX)
    rnd = Rand(seed)
    cx, cy = w * PX / 2, h * PX * 0.6
    for k in range(6):
        x = cx + (k - 2.5) * w * PX * 0.14
        y = cy - math.sin(k / 5.0 * math.pi) * h * PX * 0.28
        r = h * PX * rnd.uniform(0.22, 0.34)
        doc.circle(x, y, r + 4, fill=OUTLINE, opacity=0.6)
    for k in range(6):
        x = cx + (k - 2.5) * w * PX * 0.14
        y = cy - math.sin(k / 5.0 * math.pi) * h * PX * 0.28
        r = h * PX * rnd.uniform(0.22, 0.34)
        doc.circle(x, y, r, fill=doc.radial("#d9dff5", hi=0.6, lo=0.2, cy=0.2))
    doc.rect(cx - w * PX * 0.4, cy, w * PX * 0.8, h * PX * 0.25, rx=h * PX * 0.12, fill="#b9c2e6")
    return doc, (w, h)


def earth_far():
    doc = sky([(0, "#0c0a2e"), (0.55, "#2a2a6e"), (1, "#5a4a8e")], ["#7a5ad0", "#3a8ad0"], 1)
    # rolling hills on the horizon
    doc.path("M0 %.1f Q%.1f %.1f %.1f %.1f T%.1f %.1f T%.1f %.1f L%.1f %.1f L0 %.1f Z" % (
        H * 0.86, W * 0.15, H * 0.76, W * 0.3, H * 0.84, W * 0.6, H * 0.82, W, H * 0.8, W, H, H), fill="#1a1840")
    doc.path("M0 %.1f Q%.1f %.1f %.1f %.1f T%.1f %.1f L%.1f %.1f L0 %.1f Z" % (
        H * 0.92, W * 0.25, H * 0.86, W * 0.5, H * 0.92, W, H * 0.9, W, H, H), fill="#100e2a")
    return doc


def satellite(kind):
    s = 3 * PX
    doc = Doc(s, s)
    c = s / 2
    if kind < 2:
        doc.path(blob_d(c, c, 40 - kind * 10, 30 - kind * 6, n=9, jitter=0.2, seed=kind + 5), fill=doc.radial("#a08a78", hi=0.3),
                 stroke=OUTLINE, stroke_width=4)
        doc.circle(c - 8, c - 4, 7, fill="#7a6656")
    else:
        doc.rect(c - 14, c - 12, 28, 24, rx=4, fill=doc.radial("#dfe5ee"), stroke=OUTLINE, stroke_width=4)
        for k in (-1, 1):
            doc.rect(c + k * 36 - 18, c - 9, 36, 18, fill="#2a5aa8", stroke=OUTLINE, stroke_width=3)
            doc.line(c + k * 14, c, c + k * 18, c, stroke=OUTLINE, stroke_width=4)
        doc.line(c, c - 12, c, c - 26, stroke=OUTLINE, stroke_width=3)
        doc.circle(c, c - 28, 5, fill="#ff4f5e" if kind == 2 else "#4cd964", stroke=OUTLINE, stroke_width=2)
    return doc, (3, 3)


def debris(k):
    s = 2.4 * PX
    doc = Doc(s, s)
    doc.path(blob_d(s / 2, s / 2, 30 - k * 4, 22 - k * 2, n=7, jitter=0.3, seed=60 + k), fill=doc.radial("#c9925a", hi=0.3, lo=0.5),
             stroke=OUTLINE, stroke_width=4)
    return doc, (2.4, 2.4)


# Where the match lays the arena field (BackgroundBuilder): the far sky is
# drawn at FAR_MARGIN times the view, the field's centre line is at ARENA_MID.
FAR_MARGIN = 1.2
ARENA_MID = -1.9
ARENA_H = 23.2
RAIL_H = 26  # a rail of 24 px and the lower half of its outline
FLOOR_TINT = 0.18  # opacity of the planet's tint over the whole floor


def floor(doc, tint, above=0):
    """The arena's floor: a faint tint, the team halves and the grid; `above`
    (world units) carries its tint and halves on above the field's top."""
    h, top = ARENA_H * PX, -above * PX
    doc.rect(0, top, W, h - top, fill=tint, opacity=FLOOR_TINT)
    doc.rect(0, top, W / 2, h - top, fill=doc.linear([(0, PURPLE, 0.22), (1, PURPLE, 0)], 0, 0, 1, 0))
    doc.rect(W / 2, top, W / 2, h - top, fill=doc.linear([(0, YELLOW, 0), (1, YELLOW, 0.18)], 0, 0, 1, 0))
    for k in range(1, 12):
        x = k * W / 12
        doc.line(x, 0, x, h, stroke="#ffffff", stroke_width=1.5, opacity=0.07)
    for k in range(1, 6):
        y = k * h / 6
        doc.line(0, y, W, y, stroke="#ffffff", stroke_width=1.5, opacity=0.07)


def on_floor(doc, size, tint, at=None, above=0):
    """A planet body as it shows in the match, where it lies on the floor
    instead of under it: what the translucent floor laid over it, within the
    body's own outline. A body that stays at one x (`at`, its place in the
    match; BackgroundBuilder) gets the floor itself, halves and grid, as it
    lies under it there; one that drifts gets the floor's even tint."""
    if at is None:
        doc.raw_def("onfloor", '<filter id="onfloor" x="0" y="0" width="%s" height="%s" filterUnits="userSpaceOnUse" '
                               'color-interpolation-filters="sRGB"><feFlood flood-color="%s" flood-opacity="%s" '
                               'result="t"/><feComposite in="t" in2="SourceGraphic" operator="atop"/></filter>'
                    % (fmt(doc.w), fmt(doc.h), tint, fmt(FLOOR_TINT)))
        doc.body[:] = ['<g filter="url(#onfloor)">'] + doc.body + ["</g>"]
        return doc
    body = "".join(doc.body)
    doc.raw_def("white", '<filter id="white" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                         'values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>')
    doc.raw_def("silhouette", '<mask id="silhouette" maskUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">'
                              '<g filter="url(#white)">%s</g></mask>' % (fmt(doc.w), fmt(doc.h), body))
    k = doc.w / size[0]  # the body's pixels per world unit
    left, top = at[0] - size[0] / 2, at[1] + size[1] / 2  # its top-left corner in the world
    field_top = ARENA_MID + ARENA_H / 2
    doc.begin(mask="url(#silhouette)")
    doc.begin(transform="translate(%.3f %.3f) scale(%.5f)" % ((-24 - left) * k, (top - field_top) * k, k / PX))
    floor(doc, tint, above)
    doc.end()
    doc.end()
    return doc


def ground(far, tint):
    """The far sky with the floor laid on it, one opaque picture for the match:
    the floor, a translucent layer over the whole field, cost the renderer
    most of a second pass over the view every frame. The stars and bodies
    now lie on the floor (the bodies show it in pictures of their own)."""
    s = 1 / FAR_MARGIN
    top = ARENA_MID + ARENA_H / 2
    far.begin(transform="translate(%.3f %.3f) scale(%.5f)" % (W / 2 - W / 2 * s, H / 2 - top * PX * s, s))
    floor(far, tint)
    far.end()
    return far


def rail(tint, top):
    """A wall rail along the top or the bottom edge of the field."""
    doc = Doc(W, RAIL_H)
    y = 0 if top else RAIL_H - 24
    doc.rect(0, y, W, 24, fill=doc.linear([(0, "#3a3352"), (1, "#1c1630")]), stroke=OUTLINE, stroke_width=4)
    doc.rect(0, y + 8, W, 4, fill=tint, opacity=0.7)
    return doc, (48, RAIL_H / PX)


def centre_line():
    doc = Doc(8, ARENA_H * PX)
    doc.line(4, 0, 4, ARENA_H * PX, stroke="#ffffff", stroke_width=6, opacity=0.35, stroke_dasharray="30 20")
    return doc, (8 / PX, ARENA_H)


def centre_circle():
    s = 308
    doc = Doc(s, s)
    doc.circle(s / 2, s / 2, 150, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.3)
    doc.circle(s / 2, s / 2, 12, fill="#ffffff", opacity=0.4)
    return doc, (s / PX, s / PX)


def random_far():
    doc = sky([(0, "#140a2e"), (1, "#2e0a3a")], ["#ff4fa0", "#3fa7ff", "#4cd964", "#ffb300"], 9)
    return doc


def random_mark():
    s = 14 * PX
    doc = Doc(s, s)
    c, r = (s / 2, s / 2), s * 0.42
    sphere(doc, c, r, "#8a4ad0")
    doc.begin(clip_path=clip_circle(doc, "pc", c, r))
    for k, col in enumerate((PURPLE, "#3fa7ff", "#4cd964", YELLOW, "#ff8a1a")):
        y = c[1] - r + k * r * 0.45
        doc.rect(c[0] - r, y, 2 * r, r * 0.3, fill=col, opacity=0.45, transform="rotate(-20 %.1f %.1f)" % c)
    doc.end()
    doc.text(c[0], c[1] + r * 0.42, "?", r * 1.3, fill="#ffffff", sw=r * 0.16)
    return doc, (14, 14)


SKIES = {
    "mars": ([(0, "#14060a"), (0.6, "#3a0e1a"), (1, "#6a1e1e")], ["#ff5a3a", "#a02a6a"]),
    "venus": ([(0, "#1a0e0a"), (0.6, "#4a2a12"), (1, "#8a5a1e")], ["#ffb347", "#ff7a3a"]),
    "jupiter": ([(0, "#0e0a14"), (0.6, "#2a1a2e"), (1, "#4a2e2a")], ["#d9a066", "#7a5aa0"]),
    "saturn": ([(0, "#0a0a18"), (0.6, "#1e1a38"), (1, "#3a2e4a")], ["#e3c27e", "#5a7ad0"]),
    "neptune": ([(0, "#020618"), (0.6, "#0a1a48"), (1, "#103a7a")], ["#3a8aff", "#2ad0c0"]),
}
TINTS = {"earth": "#3a8ad0", "mars": "#d9572b", "venus": "#f0a24a", "jupiter": "#c98a4a", "saturn": "#c9a262",
         "neptune": "#3a6cf0", "random": "#a05ad0"}


def build(reg):
    for k in range(3):
        reg.sprite("bg_stars_%d" % k, stars(k), "bg/stars_%d" % k, (48, 27))
    reg.sprite("bg_star_dot", star_dot(), "bg/star_dot", (1, 1))
    reg.sprite("bg_star_glow", star_glow(), "bg/star_glow", (1, 1))
    # The far skies are gradients and soft glows under faint dots: half their
    # pixels look the same once filtered, and save 7 MB at 1080p.
    reg.sprite("bg_earth_far", earth_far(), "bg/earth/far", (48, 27), raster=0.5)
    far_docs = {"earth": earth_far, "random": random_far}
    for name, (stops, neb) in SKIES.items():
        reg.sprite("bg_%s_far" % name, sky(stops, neb, len(name)), "bg/%s/far" % name, (48, 27), raster=0.5)
        far_docs[name] = lambda stops=stops, neb=neb, name=name: sky(stops, neb, len(name))
    def body(name, rel, planet, made, at=None, above=0):
        # each body also as it shows on its planet's arena floor in the match
        doc, size = made()
        reg.sprite(name, doc, rel, size)
        doc, size = made()
        reg.sprite(name + "_onfloor", on_floor(doc, size, TINTS[planet], at, above), rel + "_onfloor", size)

    # Where the bodies that keep their x stand in the match (BackgroundBuilder);
    # Neptune bobs 2 units down, so the floor's tint goes on above its top.
    for name, fn, at in (("mars", mars_planet, None), ("venus", venus_planet, (11, 1)), ("jupiter", jupiter_planet, (-9, -3)),
                         ("saturn", saturn_planet, None), ("neptune", neptune_planet, (12, 4))):
        body("bg_%s_planet" % name, "bg/%s/planet" % name, name, fn, at, 2 if name == "neptune" else 0)
    body("bg_earth_moon", "bg/earth/moon", "earth", moon)
    clouds_at = ((-15, 7.2), (3, 7.6), (18, 6.8))
    for k, (w, h) in enumerate(((9, 3.5), (6, 2.6), (12, 4))):
        body("bg_earth_cloud_%d" % k, "bg/earth/cloud_%d" % k, "earth", lambda k=k, w=w, h=h: cloud(k + 1, w, h),
             clouds_at[k])
    debris_at = ((-17, 7.5), (-6, -9), (4, 9.5), (19, -7))
    for k in range(4):
        body("bg_mars_satellite_%d" % k, "bg/mars/satellite_%d" % k, "mars", lambda k=k: satellite(k))
        body("bg_venus_debris_%d" % k, "bg/venus/debris_%d" % k, "venus", lambda k=k: debris(k), debris_at[k])
    for name in PLANETS + ["random"]:
        # Soft shapes and faint lines: half their pixels look the same.
        reg.sprite("bg_%s_ground" % name, ground(far_docs[name](), TINTS[name]), "bg/%s/ground" % name, (48, 27),
                   raster=0.5)
        for top in (True, False):
            doc, size = rail(TINTS[name], top)
            edge = "top" if top else "bottom"
            # pivot on the field's edge, so the rail lies inside it
            reg.sprite("bg_%s_rail_%s" % (name, edge), doc, "bg/%s/rail_%s" % (name, edge), size,
                       pivot=(0.5, 1 if top else 0), raster=0.5)
    doc, size = centre_line()
    reg.sprite("bg_arena_line", doc, "bg/arena_line", size, raster=0.5)
    doc, size = centre_circle()
    reg.sprite("bg_arena_circle", doc, "bg/arena_circle", size, raster=0.5)
    reg.sprite("bg_random_far", random_far(), "bg/random/far", (48, 27), raster=0.5)
    body("bg_random_planet", "bg/random/planet", "random", random_mark, (0, 2.5))
    # scan-line overlay of the menus
    doc = Doc(W, H)
    doc.raw_def("scan", '<pattern id="scan" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="8" height="3" '
                        'fill="#000000" opacity=".25"/></pattern>')
    doc.rect(0, 0, W, H, fill="url(#scan)")
    reg.sprite("bg_scanlines", doc, "bg/scanlines", (48, 27))
