#!/usr/bin/env python3
"""Checks the generated sounds listed in sound_list.json: lengths by kind,
loudness, no clipping after decoding, variants of one effect that differ,
sounds replayed over their own tails that keep their level, and the size of
the whole folder.

usage: check_sounds.py ASSETS_SOUNDS
"""

import json
import os
import sys
import shutil
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402
import measures  # noqa: E402

MAX_BYTES = 45 * 1024 * 1024
LENGTHS = {"music": (60.0, 180.0), "sfx": (0.03, 3.0), "voice": (0.3, 3.0)}
ONE_SHOT_MUSIC = (3.0, 30.0)
QUIETEST_RMS_DB = -30.0
LOUDEST_PEAK_DB = -0.1
# A loop clicks when the step from its last sample to its first stands out
# against the steps of the music around it.
SEAM_SHARE = 0.5
SEAM_FLOOR = 2500
# Variants of one effect above this likeness sound like one clip replayed.
MOST_ALIKE = 0.9
# A repeated sound whose steady part dips deeper than this has a gap.
DEEPEST_DIP_DB = 8.0
# Clip arrays whose entries are not variants of one sound: the ultra clips,
# and the minion's bounce beside its hits.
NOT_VARIANTS = {"Character.sfxUltra"}


def seam_problem(path, tmp):
    wav = os.path.join(tmp, "seam.wav")
    audiofile.run(["sox", path, "-b", "16", wav])
    jump, typical = audiofile.seam_jump(wav)
    if jump > SEAM_FLOOR and jump > SEAM_SHARE * typical:
        return f"loop seam steps by {jump} against {typical} nearby"
    return None


def variant_problems(doc, root):
    groups = {}
    for e in doc["sounds"]:
        key = f"{e.get('owner')}.{e.get('array')}"
        if e["kind"] == "sfx" and "index" in e and key not in NOT_VARIANTS and e["path"] != "sounds/sfx/minion bounce":
            groups.setdefault(key, []).append(e)
    out = []
    for key, entries in sorted(groups.items()):
        waves = [measures.decode(os.path.join(root, e["file"])) for e in entries]
        for i in range(len(entries)):
            for j in range(i + 1, len(entries)):
                alike = measures.likeness(waves[i], waves[j])
                if alike >= MOST_ALIKE:
                    out.append(f"{entries[i]['path']} and {entries[j]['path']}: near-copies (likeness {alike:.2f})")
    return out


def repeat_problems(doc, root):
    out = []
    for e in doc["sounds"]:
        if "repeat" not in e:
            continue
        x = measures.decode(os.path.join(root, e["file"]))
        # On time, and late by a hit-stop's worth (the match replays it on game time).
        for late in (0.0, 0.15):
            dip = measures.repeat_dip(x, e["repeat"], late)
            if dip > DEEPEST_DIP_DB:
                out.append(f"{e['path']}: replayed every {e['repeat'] + late:.2f} s it dips {dip:.1f} dB")
    return out


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    sounds = argv[0]
    with open(os.path.join(sounds, "sound_list.json"), encoding="utf-8") as f:
        doc = json.load(f)
    root = os.path.dirname(os.path.abspath(sounds))
    problems = []
    tmp = tempfile.mkdtemp(prefix="check_sounds")
    for e in doc["sounds"]:
        st = audiofile.stats(os.path.join(root, e["file"]))
        lo, hi = LENGTHS[e["kind"]] if e.get("loop", True) else ONE_SHOT_MUSIC
        if not lo <= st["length"] <= hi:
            problems.append(f"{e['path']}: {st['length']:.2f} s is outside {lo}..{hi} s")
        if st["rms"] < QUIETEST_RMS_DB:
            problems.append(f"{e['path']}: too quiet (rms {st['rms']:.1f} dB)")
        if st["peak"] > LOUDEST_PEAK_DB:
            problems.append(f"{e['path']}: clips (peak {st['peak']:.2f} dB)")
        if e["kind"] == "music" and e.get("loop", True):
            seam = seam_problem(os.path.join(root, e["file"]), tmp)
            if seam:
                problems.append(f"{e['path']}: {seam}")
    problems += variant_problems(doc, root) + repeat_problems(doc, root)
    total = 0
    for dirpath, _, files in os.walk(sounds):
        total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    if total > MAX_BYTES:
        problems.append(f"assets/sounds holds {total / 1e6:.1f} MB, over {MAX_BYTES / 1e6:.0f} MB")
    shutil.rmtree(tmp)
    for p in problems:
        print(p, file=sys.stderr)
    kinds = {}
    for e in doc["sounds"]:
        kinds[e["kind"]] = kinds.get(e["kind"], 0) + 1
    print(f"checked {len(doc['sounds'])} sounds ({', '.join(f'{n} {k}' for k, n in sorted(kinds.items()))}), "
          f"{total / 1e6:.1f} MB, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
