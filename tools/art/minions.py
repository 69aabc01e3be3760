"""Minions: a little berry body in the team colour wearing a small copy of its
fighter's head, so each defender's minions are recognisable."""
from designs import designs
from puppet import pose
from svg import Doc, OUTLINE, TEAM, darken, lighten, pts_d, star_pts

S = 88  # px, 2.2 world units
LOOKS = {"purple": TEAM["purple"], "yellow": TEAM["yellow"], "neutral": "#c9cfdb"}


def minion_doc(d, look, bob=0.0, squash=1.0, face="normal", flash=0.0, scale=1.0, sparkle=False):
    doc = Doc(S, S)
    col = LOOKS[look]
    doc.ellipse(44, 82, 16 * scale, 4 * scale, fill="#000000", opacity=0.22)
    doc.begin(transform="translate(44 80) scale(%.3f %.3f) translate(-44 -80)" % (scale / squash ** 0.5, scale * squash))
    if sparkle:
        doc.circle(44, 50, 40, fill=doc.glow("#ffffff", inner_op=0.8))
    by = 62 + bob
    # feet, arms, body
    for fx in (34, 52):
        doc.ellipse(fx, 78, 7, 4.5, fill=darken(col, 0.35), stroke=OUTLINE, stroke_width=2)
    doc.ellipse(24, by, 5, 7, fill=darken(col, 0.15), stroke=OUTLINE, stroke_width=2, transform="rotate(25 24 %.1f)" % by)
    doc.ellipse(44, by, 19, 16, fill=doc.radial(col, hi=0.55), stroke=OUTLINE, stroke_width=2.5)
    doc.ellipse(44, by + 6, 11, 7, fill=lighten(col, 0.5), opacity=0.6)
    doc.ellipse(64, by - 2, 5, 7, fill=col, stroke=OUTLINE, stroke_width=2, transform="rotate(-35 64 %.1f)" % (by - 2))
    # the fighter's head, small
    k = 17.0 / d.head_r
    p = pose(face=face)
    doc.begin(transform="translate(42 %.1f) scale(%.3f)" % (36 + bob, k))
    d.head(doc, d, p, 0, 0, col if look != "neutral" else "#8a93a6")
    doc.end()
    if flash:
        doc.ellipse(44, 52, 30, 34, fill="#ffffff", opacity=flash)
    if sparkle:
        for x, y, r in ((14, 24, 6), (74, 30, 5), (20, 66, 4), (70, 70, 6)):
            doc.path(pts_d(star_pts(x, y, r, r * 0.3, 4)), fill="#ffffff", stroke=col, stroke_width=1.2)
    doc.end()
    return doc


def build(reg):
    for d in designs():
        for look in ("purple", "yellow", "neutral"):
            tag = "minion_%s%s" % (d.key, "" if look == "neutral" else "_" + look)
            path = "minions/%s/%s" % (d.key, look)
            frames = {
                "idle": [dict(), dict(bob=1.5, squash=0.94)],
                "hit": [dict(face="hurt", flash=0.7, squash=0.85), dict(face="hurt", flash=0.25, squash=1.05)],
                "respawn": [dict(scale=0.45, sparkle=True), dict(scale=1.15, sparkle=True), dict(scale=1.0)],
            }
            states = {}
            for st, fl in frames.items():
                names = []
                for i, kw in enumerate(fl):
                    n = "%s_%s_%d" % (tag, st, i)
                    reg.sprite(n, minion_doc(d, look, **kw), "%s_%s_%d" % (path, st, i), (2.2, 2.2))
                    names.append(n)
                states[st] = names
            reg.anim(tag, {"idle": (states["idle"], 4, True), "hit": (states["hit"], 12, False, "idle"),
                           "respawn": (states["respawn"], 12, False, "idle")}, "idle",
                     {"Idle": "idle", "Hit": "hit", "Respawn": "respawn"})
            # the still picture named after the look, for places that show a minion without animating it
            reg.alias(tag, "%s_idle_0" % tag)
