#!/usr/bin/env python3
"""Renders every score in scores/ to the game's music tracks.

usage: render_music.py WORKDIR ASSETS_SOUNDS [score names...] [-j N]

Fighter scores give four tracks each (standard and chiptune, normal and
fast); the other scores give the one track named by their "output".
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402
import music  # noqa: E402
import writers  # noqa: E402

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
COMPAND = ["compand", "0.008,0.18", "6:-70,-70,-32,-24,-14,-11,0,-5", "0", "-90"]
STANDARD = "bgm character/final bgm/VNTR - {name}{post}"
CHIPTUNE = "bgm character/bgm chiptune/VNTR - {name}{post}"


def outputs(score):
    if "trackName" in score:
        n = score["trackName"]
        return [
            (STANDARD.format(name=n, post=" BIASA"), False, "gm"),
            (STANDARD.format(name=n, post=" FAST"), True, "gm"),
            (CHIPTUNE.format(name=n, post=" BIASA CHIP"), False, "chip"),
            (CHIPTUNE.format(name=n, post=" FAST CHIP"), True, "chip"),
        ]
    return [(score["output"], False, score.get("style", "gm"))]


def render_one(score, out_rel, fast, style, work, sounds, quality):
    tag = out_rel.replace("/", "_").replace(" ", "_")
    base = os.path.join(work, tag)
    arr = music.arrange(score, fast)
    if score.get("oneShot", False):
        return render_one_shot(arr, out_rel, base, sounds, quality)
    loop_frames = int(round(arr.loop_seconds * RATE))
    two = base + ".two.wav"
    if style == "gm":
        writers.write_midi(arr, base + ".mid", loops=2)
        audiofile.run(["fluidsynth", "-ni", "-q", "-g", str(score.get("gmGain", 0.55)), "-r", str(RATE),
                       "-F", two, SOUNDFONT, base + ".mid"])
    else:
        writers.write_chip(arr, base + ".notes", RATE)
        audiofile.run([os.path.join(work, "chipsynth"), base + ".notes", base + ".one.wav"])
        audiofile.run(["sox", base + ".one.wav", base + ".one.wav", base + ".one.wav", two])
    audiofile.run(["sox", two, base + ".comp.wav"] + COMPAND)
    audiofile.cut_loop(base + ".comp.wav", base + ".loop.wav", loop_frames)
    st = audiofile.level(base + ".loop.wav", base + ".final.wav", "music")
    jump, typical = audiofile.seam_jump(base + ".final.wav")
    dst = os.path.join(sounds, out_rel + ".ogg")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    # The chip voices are near-mono already; one channel halves their size.
    audiofile.encode(base + ".final.wav", dst, quality, mono=(style == "chip"))
    for suffix in (".two.wav", ".comp.wav", ".loop.wav", ".one.wav"):
        if os.path.exists(base + suffix):
            os.remove(base + suffix)
    return (f"{out_rel}: {arr.loop_seconds:.1f} s, {arr.bpm} bpm, rms {st['rms']:.1f} dB, "
            f"peak {st['peak']:.1f} dB, seam step {jump} (nearby max {typical}), "
            f"{os.path.getsize(dst) // 1024} KiB")


def render_one_shot(arr, out_rel, base, sounds, quality):
    """A jingle: played once through the soundfont, its tail trimmed where the
    reverb has died away and faded, so it ends in silence."""
    writers.write_midi(arr, base + ".mid", loops=1)
    raw = base + ".raw.wav"
    audiofile.run(["fluidsynth", "-ni", "-q", "-g", str(arr.score.get("gmGain", 0.55)), "-r", str(RATE),
                   "-F", raw, SOUNDFONT, base + ".mid"])
    shaped = base + ".shaped.wav"
    audiofile.run(["sox", raw, shaped] + COMPAND + ["reverse", "silence", "1", "0.01", "-60d", "reverse"])
    st = audiofile.level(shaped, base + ".final.wav", "music", tail_fade=0.5)
    dst = os.path.join(sounds, out_rel + ".ogg")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    audiofile.encode(base + ".final.wav", dst, quality)
    for p in (raw, shaped):
        os.remove(p)
    return f"{out_rel}: one-shot {st['length']:.1f} s, rms {st['rms']:.1f} dB, peak {st['peak']:.1f} dB"


def main(argv):
    jobs_n = 4
    if "-j" in argv:
        i = argv.index("-j")
        jobs_n = int(argv[i + 1])
        del argv[i:i + 2]
    if len(argv) < 2:
        print(__doc__)
        return 2
    work, sounds = argv[0], argv[1]
    wanted = set(argv[2:])
    os.makedirs(work, exist_ok=True)
    audiofile.run(["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror", "-o", os.path.join(work, "chipsynth"),
                   os.path.join(HERE, "chipsynth.cpp")])
    score_dir = os.path.join(HERE, "scores")
    tasks = []
    for fname in sorted(os.listdir(score_dir)):
        if not fname.endswith(".json"):
            continue
        if wanted and fname[:-5] not in wanted:
            continue
        score = music.load(os.path.join(score_dir, fname))
        for out_rel, fast, style in outputs(score):
            tasks.append((score, out_rel, fast, style))
    jobs = [(t[1], lambda t=t: render_one(*t, work, sounds, score_quality(t[0]))) for t in tasks]
    failures = audiofile.render_all(jobs, workers=jobs_n)
    return 1 if failures else 0


def score_quality(score):
    return score.get("oggQuality", 2)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
