#!/usr/bin/env python3
"""Synthesises the game's sound effects with sox.

usage: effects.py WORKDIR ASSETS_SOUNDS [name-substring ...]

Each effect is a few layers (tone, noise, sweep), each with its own envelope
and filters, mixed, shaped by a post chain, levelled and written as mono
OGG. sox runs in repeatable mode, so a rebuild gives the same noise.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402

RATE = 44100
QUALITY = 4


class L:
    """One layer: `synth` is what follows sox's "synth LENGTH", `fx` the
    effects on that layer alone; `at` delays it, `db` sets its level."""

    def __init__(self, dur, synth, fx="", at=0.0, db=0.0):
        self.dur, self.synth, self.fx, self.at, self.db = dur, synth, fx, at, db


def env(dur, attack=0.002, release=None):
    """A fade in and a fade out to zero at the layer's end, so no layer clicks."""
    release = dur * 0.8 if release is None else release
    return f"fade q {attack} {dur} {release}"


# ------------------------------------------------------------ building blocks

def thump(f0, f1, dur, db=0.0, at=0.0):
    return L(dur, f"sine {f0}/{f1}", env(dur, 0.001), at, db)


def crack(dur, lo, hi, db=0.0, at=0.0):
    return L(dur, "whitenoise", f"sinc {lo}-{hi} {env(dur, 0.0005, dur * 0.95)}", at, db)


def swish(dur, centre, bend_cents, db=0.0, at=0.0, q=1.2):
    return L(dur, "pinknoise",
             f"bandpass {centre} {q}q bend 0,{bend_cents},{dur * 0.8:.3f} "
             f"fade h {dur * 0.35:.3f} {dur} {dur * 0.6:.3f}", at, db)


def tone(kind, f0, f1, dur, db=0.0, at=0.0, attack=0.004, release=None, fx=""):
    sweep = f"{f0}/{f1}" if f1 != f0 else f"{f0}"
    return L(dur, f"{kind} {sweep}", f"{fx} {env(dur, attack, release)}".strip(), at, db)


def notes(kind, freqs, step, length, db=0.0, at=0.0, fx=""):
    """A quick run of notes, one layer each."""
    return [tone(kind, f, f, length, db, at + i * step, 0.002, length * 0.7, fx)
            for i, f in enumerate(freqs)]


def hz(midi):
    return round(440.0 * 2 ** ((midi - 69) / 12), 2)


def riser(dur, f0, f1, db=-6.0):
    """The swelling build every ultra start shares."""
    return [L(dur, f"sawtooth {f0}/{f1}", f"lowpass 2500 fade q {dur * 0.6:.3f} {dur} {dur * 0.25:.3f}", 0, db),
            L(dur, "pinknoise", f"highpass 2000 fade q {dur * 0.7:.3f} {dur} {dur * 0.2:.3f}", 0, db - 6)]


# ------------------------------------------------------------ the effects
#
# name -> (resource path under sounds/, owner, array or field, index or None,
#          layers, post effects)

FIGHTERS = ["orlan", "pelka", "vordak", "mipsy", "tavik", "grumold", "senno", "lirra",
            "brasko", "felise", "korvan"]


def smash(k):
    base = [70, 58, 84][k]
    hit = [thump(base * 2.6, base * 0.7, 0.28), crack(0.07, 1500, 9000, -4)]
    if k == 1:  # a heavier blow: a wide noise burst under the thump
        return hit + [L(0.2, "pinknoise", f"bandpass 900 0.7q {env(0.2, 0.001, 0.18)}", 0, -6),
                      thump(base * 1.4, base * 0.5, 0.4, -4, 0.01)]
    return hit + [L(0.12, f"square {base}/{base * 0.6}", f"overdrive 12 lowpass 1800 {env(0.12, 0.001)}", 0, -8),
                  crack(0.16, 400, 2500, -12, 0.02)]


def swoosh(k):
    return [swish(0.2 + 0.03 * k, [1400, 1900, 1100][k], [700, 900, 500][k]),
            swish(0.16, [3200, 4000, 2600][k], 400, -9, 0.03)]


def die(k):
    f = [520, 430, 610][k]
    if k == 1:  # a deflating wobble
        return [tone("sawtooth", f, f / 6, 0.6, -8, fx="lowpass 1800 tremolo 9 70", release=0.45),
                thump(120, 35, 0.45, -2), crack(0.2, 300, 2000, -12, 0.02)]
    if k == 2:  # a pop and two falling chirps
        return [crack(0.05, 1500, 9000, -2), thump(200, 50, 0.25, -2)] \
            + [tone("sine", f * 2, f / 2, 0.22, -6, 0.06 + 0.2 * i) for i in range(2)]
    return [tone("square", f, f / 5, 0.55, -6, fx="lowpass 2200", release=0.4),
            tone("sine", f * 1.5, f / 3, 0.5, -4, at=0.03),
            crack(0.35, 200, 3000, -10, 0.05),
            thump(140, 40, 0.4, -2, 0.02)]


# Variants of one hit differ in make, not only in pitch: a player hears the
# same event a dozen times a round, and near-copies sound like a loop.
# check_sounds.py holds every pair of variants apart.

def wall_hit(k):
    if k == 0:  # a hard knock with a short ring
        return [thump(260, 260 / 3, 0.14, 0), crack(0.04, 1500, 7000, -6),
                L(0.1, f"triangle {260 * 2.3}", env(0.1, 0.001, 0.09), 0, -14)]
    if k == 1:  # a metal panel: inharmonic partials that ring a little
        return [thump(330, 120, 0.1, -2),
                L(0.3, "sine 640 sine 1530 sine 2390", env(0.3, 0.001, 0.28), 0, -8),
                crack(0.025, 3000, 10000, -10)]
    # a dull padded thock: low, short, no ring
    return [thump(170, 60, 0.18, 0), L(0.09, "brownnoise", f"bandpass 700 1q {env(0.09, 0.001)}", 0, -6)]


def goal_hit(k):
    if k == 0:  # glassy crack and a high chime
        return [thump(120, 35, 0.5, 0), crack(0.3, 2000, 12000, -6),
                L(0.5, "sine 2400 sine 3300 sine 4700", env(0.5, 0.001, 0.48), 0.005, -14)]
    if k == 1:  # a deep boom with a crackle running over the shield
        return [thump(95, 28, 0.65, 0), L(0.4, "brownnoise", f"lowpass 800 {env(0.4, 0.002)}", 0, -8)]  \
            + [crack(0.03, 2500, 11000, -10, 0.04 + 0.055 * i) for i in range(6)]
    # an electric zap on the shield
    return [thump(150, 45, 0.35, -2), tone("sawtooth", 1800, 300, 0.3, -12, fx="lowpass 5000 tremolo 40 80"),
            crack(0.12, 4000, 14000, -8)]


def asteroid_hit(k):
    if k == 0:  # a gritty crunch of rock
        return [thump(100, 30, 0.35, 0),
                L(0.3, "brownnoise", f"lowpass 1200 overdrive 12 {env(0.3, 0.001)}", 0, -4),
                crack(0.12, 500, 4000, -8, 0.01)]
    if k == 1:  # a rock that splits: a sharp crack and chips scattering
        return [thump(190, 60, 0.15, -2), crack(0.09, 900, 7000, 0)] \
            + [crack(0.02, 2500, 9000, -12, 0.06 + 0.045 * i + 0.01 * (i % 2)) for i in range(7)]
    # a heavy dull thud with a rolling rumble after it
    return [thump(70, 22, 0.55, 0), L(0.6, "brownnoise", f"lowpass 350 tremolo 11 60 {env(0.6, 0.005)}", 0.03, -4)]


ULTRA_STARTS = {
    # Hurricane hands: a flurry of swings over the build.
    "orlan": riser(0.9, 220, 880) + [swish(0.14, 1600 + 250 * i, 600, -4, 0.1 + 0.11 * i) for i in range(7)]
    + notes("square", [hz(74), hz(78), hz(81), hz(86)], 0.09, 0.25, -12, 0.5),
    # Finders keepers: a sly glissando and a snap of the fingers.
    "pelka": riser(0.8, 300, 1200) + notes("sine", [hz(n) for n in (79, 83, 86, 91, 95, 98)], 0.06, 0.3, -8, 0.25)
    + [crack(0.04, 2000, 8000, -2, 0.72), thump(900, 300, 0.06, -6, 0.72)],
    # Meteor drive: a roar that falls into an impact.
    "vordak": riser(0.8, 80, 320, -4) + [L(1.1, "brownnoise", "lowpass 500 overdrive 10 fade q 0.3 1.1 0.5", 0, -2),
                                          thump(160, 30, 0.7, 0, 0.55), crack(0.2, 300, 3000, -6, 0.55)],
    # Sky swatter: a springy upward zap and a gust of air.
    "mipsy": riser(0.6, 400, 1600) + [tone("triangle", 300, 2400, 0.35, -6, 0.15), swish(0.4, 2500, 1200, -6, 0.35)]
    + notes("square", [hz(n) for n in (84, 88, 91, 96)], 0.05, 0.18, -14, 0.5),
    # Mirror twin: a shimmering chord that splits into two.
    "tavik": riser(0.8, 200, 800) + [L(1.0, f"sine {hz(59)} sine {hz(62)} sine {hz(66)}",
                                       "chorus 0.6 0.9 50 0.4 0.25 2 -t flanger 2 2 0 71 0.5 "
                                       "fade q 0.2 1.0 0.6", 0.2, -4)],
    # Boulder split: grinding rock that cracks in two.
    "grumold": riser(0.7, 60, 240, -4) + [L(0.9, "brownnoise", "lowpass 900 tremolo 18 90 overdrive 15 "
                                                              "fade q 0.1 0.9 0.5", 0, -2),
                                           crack(0.25, 200, 2500, -2, 0.6), thump(110, 35, 0.5, 0, 0.6)],
    # Storm breath: a long breath that becomes a gale.
    "senno": riser(0.7, 180, 540, -8) + [L(1.2, "pinknoise", "bandpass 700 0.6q bend 0,1200,0.9 "
                                                             "fade h 0.5 1.2 0.6", 0, 0)]
    + notes("sine", [hz(n) for n in (81, 88, 93)], 0.15, 0.5, -14, 0.4),
    # Library rampart: pages flutter and a bright chord rings.
    "lirra": riser(0.7, 260, 1040) + [crack(0.03, 1500, 7000, -8, 0.05 + 0.045 * i) for i in range(12)]
    + [L(0.9, f"triangle {hz(75)} triangle {hz(79)} triangle {hz(82)}", "fade q 0.01 0.9 0.7", 0.55, -8)],
    # Now you don't: a falling sweep and a vanishing pop.
    "brasko": riser(0.6, 500, 1500) + [tone("sine", 1800, 200, 0.5, -4, 0.35),
                                       thump(1200, 200, 0.08, -2, 0.82), crack(0.05, 3000, 10000, -6, 0.82)],
    # Pocket black hole: everything is drawn inward and down.
    "felise": riser(0.5, 300, 600, -8) + [tone("sine", 900, 45, 1.1, -2, attack=0.2, release=0.5),
                                          L(1.1, "pinknoise", "lowpass 3000 bend 0,-1500,1.0 reverse "
                                                              "fade q 0.05 1.1 0.3", 0, -6)],
    # Borrowed fury: a dark, dissonant stab.
    "korvan": riser(0.8, 110, 440, -4) + [L(1.0, f"sawtooth {hz(50)} sawtooth {hz(53)} sawtooth {hz(56)}",
                                            "overdrive 8 lowpass 2400 fade q 0.005 1.0 0.7", 0.5, -4),
                                           thump(120, 35, 0.6, -2, 0.5)],
}

WIND_REPEAT = 2.4  # the match's Wind::SFXLENGTH
WIND_OVERLAP = 0.6


def wind_fades():
    return f"fade q {WIND_OVERLAP} {WIND_REPEAT + WIND_OVERLAP} {WIND_OVERLAP}"


EXTRA_ULTRA = [
    # 10: the steady wind, started again every WIND_REPEAT seconds while it blows.
    # Each play runs WIND_OVERLAP longer, fading out as the next fades in
    # (equal power, for noise), so the repeats join without a dip, and a
    # repeat that comes a little late (the match slows for hit-stops) still
    # finds the last one sounding. Its swells fit the repeat a whole number of
    # times, so they line up too.
    ("ultra wind", [L(WIND_REPEAT + WIND_OVERLAP, "pinknoise",
                      f"bandpass 600 0.5q tremolo {2 / WIND_REPEAT:.4f} 40 {wind_fades()}"),
                    L(WIND_REPEAT + WIND_OVERLAP, "brownnoise",
                      f"lowpass 300 tremolo {3 / WIND_REPEAT:.4f} 30 {wind_fades()}", 0, -4)], ""),
    # 11: black hole opening.
    ("ultra black hole", [tone("sine", 220, 40, 1.2, 0, attack=0.05, release=0.6, fx="tremolo 9 60"),
                          L(1.2, "pinknoise", "lowpass 1500 bend 0,-1200,1.0 fade q 0.3 1.2 0.6", 0, -8)], ""),
    # 12: a fallen minion snatched back.
    ("ultra snatch", notes("sine", [hz(n) for n in (88, 91, 95, 100)], 0.04, 0.2, -4)
     + [swish(0.25, 3000, 900, -6)], "reverb 30"),
    # 13: the book wall appears.
    ("ultra book wall", [thump(180, 60, 0.3, 0), crack(0.2, 300, 2000, -8)]
     + [crack(0.025, 1500, 6000, -10, 0.03 * i) for i in range(10)], ""),
    # 14: the book wall falls apart.
    ("ultra book wall shatter", [crack(0.5, 300, 5000, 0), thump(140, 40, 0.35, -2)]
     + [crack(0.03, 1200, 7000, -8, 0.04 + 0.05 * i) for i in range(9)], ""),
    # 15, 16: the ball bounces off the book wall.
    ("ultra book wall hit 1", [thump(220, 90, 0.16, 0), crack(0.08, 800, 4000, -6)], ""),
    ("ultra book wall hit 2", [thump(190, 80, 0.18, 0), crack(0.1, 600, 3500, -6, 0.01)], ""),
]


def effects():
    out = []

    def add(path, owner, array, index, layers, post="", repeat=None):
        out.append({"path": path, "owner": owner, "array": array, "index": index,
                    "layers": layers, "post": post, "repeat": repeat})

    for k in range(3):
        add(f"sfx/smash {k + 1}", "Character", "sfxSmash", k, smash(k), "")
        add(f"sfx/swoosh {k + 1}", "Character", "sfxSwoosh", k, swoosh(k), "")
        add(f"sfx/die {k + 1}", "Character", "sfxDie", k, die(k), "reverb 25")
    for i, name in enumerate(FIGHTERS[:10]):
        add(f"sfx/ultra start {name}", "Character", "sfxUltra", i, ULTRA_STARTS[name], "reverb 35")
    for k, (name, layers, post) in enumerate(EXTRA_ULTRA):
        add(f"sfx/{name}", "Character", "sfxUltra", 10 + k, layers, post,
            WIND_REPEAT if name == "ultra wind" else None)
    add("sfx/ultra start korvan", "Character", "sfxUltra", 17, ULTRA_STARTS["korvan"], "reverb 35")

    # Minion clip 0 is the bounce off an undamaged minion; the others are damaging hits.
    add("sfx/minion bounce", "Ball", "sfxMinionHit", 0,
        [thump(300, 150, 0.12, 0), tone("triangle", 500, 380, 0.1, -10)])
    for k in range(3):
        f = [240, 280, 210][k]
        add(f"sfx/minion hit {k + 1}", "Ball", "sfxMinionHit", k + 1,
            [thump(f * 2, f / 2, 0.2, 0), crack(0.06, 1000, 6000, -6),
             tone("square", f * 3, f * 1.5, 0.12, -14, fx="lowpass 2500")])
    for k in range(2):
        f = [700, 820][k]
        add(f"sfx/minion die {k + 1}", "Ball", "sfxMinionHitDie", k,
            [thump(f, 90, 0.3, 0), crack(0.1, 800, 8000, -4),
             tone("square", f * 1.4, f / 4, 0.4, -10, 0.05, fx="lowpass 3000"),
             L(0.35, "pinknoise", "highpass 1500 " + env(0.35, 0.001), 0.02, -12)], "reverb 20")
    for k in range(3):
        add(f"sfx/wall hit {k + 1}", "Ball", "sfxWallHit", k, wall_hit(k))
    for k in range(3):
        add(f"sfx/goal hit {k + 1}", "Ball", "sfxGoalHit", k, goal_hit(k), "reverb 20")
    add("sfx/goal shatter", "Goal", "sfxShatter", None,
        [thump(90, 30, 0.8, 0), crack(1.2, 2500, 14000, -2)]
        + [L(0.25, f"sine {f}", env(0.25, 0.001, 0.24), 0.03 + 0.07 * i, -10)
           for i, f in enumerate([3100, 4200, 2700, 5200, 3700, 4800, 2900, 5600, 3400, 4500])],
        "reverb 40")
    for k in range(3):
        add(f"sfx/asteroid hit {k + 1}", "Asteroid", "sfxAsteroidHit", k, asteroid_hit(k))
    for k in range(2):
        f = [330, 392][k]
        add(f"sfx/bumper hit {k + 1}", "Bumper", "sfxBumperHit", k,
            [L(0.45, f"sine {f * 1.3}/{f}", f"tremolo 16 70 {env(0.45, 0.001, 0.4)}", 0, 0),
             thump(f * 1.5, f / 2, 0.1, -4), crack(0.03, 2000, 8000, -10)])

    # Menus and stings.
    add("sfx/menu hover", "SoundManager", "sfxHover", None,
        [tone("square", 1320, 1320, 0.05, 0, fx="lowpass 5000", release=0.04)])
    add("sfx/menu confirm", "SoundManager", "sfxConfirm", None,
        notes("square", [hz(79), hz(86)], 0.05, 0.12, 0, fx="lowpass 6000"), "reverb 15")
    add("sfx/menu back", "SoundManager", "sfxBack", None,
        notes("square", [hz(79), hz(72)], 0.06, 0.12, 0, fx="lowpass 4000"), "reverb 15")
    add("sfx/menu ready", "SoundManager", "sfxReady", None,
        notes("square", [hz(n) for n in (72, 76, 79, 84)], 0.04, 0.2, -2, fx="lowpass 7000")
        + [swish(0.3, 3000, 800, -8)], "reverb 25")
    add("sfx/versus", "SoundManager", "sfxVersus", None,
        [thump(110, 30, 1.0, 0), crack(0.5, 400, 6000, -6),
         L(1.4, f"sawtooth {hz(45)} sawtooth {hz(52)} sawtooth {hz(57)}",
           "overdrive 6 lowpass 3000 fade q 0.005 1.4 1.0", 0, -8)], "reverb 40")
    add("sfx/ultra ready", "SoundManager", "sfxUltraReady", None,
        notes("square", [hz(n) for n in (76, 83, 88, 95)], 0.05, 0.25, -4, fx="lowpass 8000")
        + [L(0.6, "sine 1760 sine 2637", "tremolo 12 50 " + env(0.6, 0.01), 0.2, -12)], "reverb 30")
    add("sfx/next opponent", "SoundManager", "nextOpponent", None,
        [thump(90, 30, 0.7, 0)]
        + [L(1.2, f"sawtooth {hz(n)}", "lowpass 2200 fade q 0.005 1.2 0.8", 0.18 * i, -8)
           for i, n in enumerate((50, 53, 57, 62))], "reverb 40")
    add("sfx/coin", "SoundManager", "sfxCoin", None,
        [tone("square", hz(95), hz(95), 0.07, -2, fx="lowpass 8000", release=0.02),
         tone("square", hz(100), hz(100), 0.35, -2, 0.07, fx="lowpass 8000")], "reverb 15")
    add("sfx/title jingle", "Title", "sfxTitle", None,
        [L(1.6, f"sawtooth {hz(n)}", "lowpass 3000 fade q 0.005 1.6 1.0", 0.1 * i, -10)
         for i, n in enumerate((53, 57, 60, 65, 69, 72))]
        + notes("square", [hz(n) for n in (77, 81, 84, 89)], 0.1, 0.3, -6, 0.1)
        + [thump(100, 30, 0.6, -2), crack(0.4, 2000, 10000, -12)], "reverb 45")
    return out


def render(e, work, sounds):
    tag = e["path"].replace("/", "_").replace(" ", "_")
    parts = []
    for i, lay in enumerate(e["layers"]):
        p = os.path.join(work, f"{tag}.{i}.wav")
        cmd = ["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", p, "synth", str(lay.dur)]
        cmd += lay.synth.split() + lay.fx.split()
        if lay.at:
            cmd += ["pad", f"{lay.at:.4f}"]
        cmd += ["gain", f"{lay.db:.2f}"]
        audiofile.run(cmd)
        parts.append(p)
    mixed = os.path.join(work, f"{tag}.mix.wav")
    if len(parts) == 1:
        audiofile.run(["sox", parts[0], mixed])
    else:
        cmd = ["sox", "-m"]
        for p in parts:
            cmd += ["-v", "1", p]
        audiofile.run(cmd + [mixed])
    shaped = os.path.join(work, f"{tag}.post.wav")
    # Headroom first, so the mix and the reverb never clip before levelling;
    # room for the reverb tail, then the silence after it is cut away.
    # A sound that overlaps its own repeats keeps its exact length and fades.
    if e["repeat"]:
        audiofile.run(["sox", mixed, "-b", "16", shaped, "gain", "-n", "-6"])
    else:
        audiofile.run(["sox", mixed, "-b", "16", shaped, "gain", "-n", "-6", "pad", "0", "0.6"]
                      + e["post"].split()
                      + ["reverse", "silence", "1", "0.002", "-58d", "reverse",
                         "compand", "0.002,0.12", "6:-60,-60,-24,-16,0,-6", "0", "-60"])
    st = audiofile.finish_clip(shaped, sounds, e["path"], "sfx", QUALITY, 0 if e["repeat"] else 0.02,
                               parts + [mixed])
    return f"{e['path']}: {st['length']:.2f} s, rms {st['rms']:.1f} dB, peak {st['peak']:.1f} dB"


def main(argv):
    return audiofile.clip_main(argv, __doc__, effects(), render)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
