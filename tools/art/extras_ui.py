"""The extras screens' own pictures: the two studio logos of the credits, the
band the credits are read on, and the viewer plates of the gallery. Drawn
from shapes only, so they build before or after the gallery pictures."""
from svg import Doc, OUTLINE, darken, lighten, polar, pts_d, star_pts

SKY = "#5fd4ff"
INK = "#2a2340"
CORAL = "#ff8a7a"
PEARL = "#f4ecff"


def wordmark(doc, word, tag, tag_colour, y=322):
    doc.text(400, y, word, 86, fill="#ffffff", sw=14, letter_spacing=4)
    doc.text(400, y + 46, tag, 30, fill=tag_colour, sw=8, letter_spacing=16)


def quill_logo():
    doc = Doc(800, 400)
    cx, cy, r = 400, 138, 112
    doc.circle(cx, cy, r + 10, fill=OUTLINE)
    doc.circle(cx, cy, r, fill=doc.radial(INK, hi=0.35, lo=0.2), stroke=SKY, stroke_width=6)
    # a night sky inside the seal: a crescent and a few stars
    doc.circle(cx - 46, cy - 40, 28, fill="#fff3c4")
    doc.circle(cx - 34, cy - 50, 25, fill=INK)
    for (sx, sy, sr) in ((cx - 74, cy + 6, 4), (cx - 14, cy - 80, 3.5), (cx + 62, cy + 34, 5), (cx + 26, cy + 74, 3.5)):
        doc.poly(star_pts(sx, sy, sr * 2, sr * 0.7, 4), fill="#ffffff", opacity=0.85)
    # the quill, its vane notched where the barbs part
    vane = "M332 236 C344 160 418 84 492 46 C480 126 426 196 348 246 Z"
    doc.path(vane, fill=doc.linear([(0, "#ffffff"), (0.55, "#c9f1ff"), (1, SKY)], x1=1, y1=0, x2=0, y2=1),
             stroke=OUTLINE, stroke_width=6, stroke_linejoin="round")
    for (x1, y1, x2, y2) in ((372, 168, 356, 164), (404, 126, 390, 118), (452, 104, 462, 114), (424, 160, 436, 170)):
        doc.line(x1, y1, x2, y2, stroke=OUTLINE, stroke_width=5, stroke_linecap="round")
    doc.path("M340 244 C380 190 430 120 486 54", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    # the nib and the drop of ink it leaves, a star of the game's yellow
    doc.poly([(318, 262), (334, 236), (352, 250), (330, 272)], fill=doc.linear([(0, "#e8eef8"), (1, "#8f9bb8")]),
             stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    doc.line(335, 246, 324, 264, stroke=OUTLINE, stroke_width=3)
    doc.poly(star_pts(296, 258, 17, 6, 4), fill="#ffe14d", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    wordmark(doc, "QUILLON", "STUDIO", SKY, y=340)
    return doc


def parvel_logo():
    doc = Doc(800, 400)
    hx, hy, radius = 400, 236, 150
    # the lid: a scallop fan of ribs, lighter and darker in turn
    ribs = 9
    lo, hi = 198, 342
    fan = []
    for k in range(ribs):
        a0 = lo + (hi - lo) * k / ribs
        a1 = lo + (hi - lo) * (k + 1) / ribs
        p0, p1 = polar(hx, hy, radius, a0), polar(hx, hy, radius, a1)
        bump = polar(hx, hy, radius * 1.09, (a0 + a1) / 2)
        fan.append("M%d %d L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (hx, hy, p0[0], p0[1], bump[0], bump[1], p1[0], p1[1]))
    doc.path(" ".join(fan), fill=OUTLINE, stroke=OUTLINE, stroke_width=16, stroke_linejoin="round")
    for k, d in enumerate(fan):
        doc.path(d, fill=lighten(CORAL, 0.25) if k % 2 else darken(CORAL, 0.05), stroke=darken(CORAL, 0.45),
                 stroke_width=2.5, stroke_linejoin="round")
    doc.circle(hx, hy - 8, 118, fill=doc.glow("#fff6d8", inner_op=0.55))
    # the pearl it has opened on
    doc.circle(hx, hy - 20, 46, fill=doc.radial(PEARL, hi=0.6, lo=0.25, cx=0.35, cy=0.3), stroke=OUTLINE, stroke_width=6)
    doc.ellipse(hx - 16, hy - 38, 12, 8, fill="#ffffff", opacity=0.9)
    doc.poly(star_pts(hx + 54, hy - 72, 16, 5, 4), fill="#ffffff", stroke=OUTLINE, stroke_width=2.5)
    # the lower shell in front of it
    doc.path("M246 232 C276 292 524 292 554 232 C520 252 280 252 246 232 Z",
             fill=doc.linear([(0, darken(CORAL, 0.1)), (1, darken(CORAL, 0.45))]), stroke=OUTLINE, stroke_width=6,
             stroke_linejoin="round")
    wordmark(doc, "PARVEL", "GAMES", CORAL, y=340)
    return doc


def credits_band():
    doc = Doc(1920, 620)
    shade = doc.linear([(0, OUTLINE, 0), (0.22, OUTLINE, 0.55), (0.78, OUTLINE, 0.55), (1, OUTLINE, 0)])
    doc.rect(0, 0, 1920, 620, fill=shade)
    side = doc.linear([(0, "#000", 0.35), (0.25, "#000", 0), (0.75, "#000", 0), (1, "#000", 0.35)], x2=1, y2=0)
    doc.rect(0, 0, 1920, 620, fill=side)
    return doc


def gallery_credit():
    doc = Doc(800, 96)
    doc.path("M0 8 H752 L712 88 H0 Z", fill=OUTLINE, opacity=0.88)
    doc.path("M0 8 H752", stroke="#cf29f8", stroke_width=5)
    doc.path("M766 8 H790 L750 88 H726 Z", fill="#ffeb04", stroke=OUTLINE, stroke_width=3)
    return doc


def gallery_title():
    doc = Doc(1400, 110)
    doc.rect(6, 8, 1388, 94, rx=47, fill=OUTLINE, opacity=0.8, stroke="#cf29f8", stroke_width=5)
    doc.path("M80 92 H1320", stroke="#ffeb04", stroke_width=4, stroke_linecap="round", opacity=0.9)
    return doc


def new_badge():
    """The mark of a picture not yet looked at: sparkles, no word, so it reads in every language."""
    doc = Doc(90, 44)
    doc.rect(3, 3, 84, 38, rx=19, fill=doc.linear([(0, "#ff6f7f"), (1, "#d0203a")]), stroke=OUTLINE, stroke_width=4)
    doc.poly(star_pts(45, 22, 17, 5, 4), fill="#ffffff", stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    for x in (22, 68):
        doc.poly(star_pts(x, 22, 8, 2.6, 4), fill="#ffeb04", stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round")
    return doc


def build(reg):
    reg.sprite("credits_logo_quillon", quill_logo(), "credits/logo_quillon", (800, 400), ui=True)
    reg.sprite("credits_logo_parvel", parvel_logo(), "credits/logo_parvel", (800, 400), ui=True)
    reg.sprite("credits_band", credits_band(), "credits/band", (1920, 620), ui=True)
    reg.sprite("ui_gallery_credit", gallery_credit(), "gallery/credit", (800, 96), ui=True)
    reg.sprite("ui_gallery_title", gallery_title(), "gallery/title", (1400, 110), ui=True)
    reg.sprite("ui_gallery_new", new_badge(), "gallery/new", (90, 44), ui=True)
