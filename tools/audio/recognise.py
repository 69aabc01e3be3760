#!/usr/bin/env python3
"""Checks that the voice lines can be understood: pocketsphinx, limited to a
grammar of exactly the game's phrases, must pick the right phrase for each
shipped line. A line it mistakes for another is one a player may mishear too
(a "round three" heard as "round one").

usage: recognise.py ASSETS_SOUNDS [--min N]

Prints one row per line (the phrase, what was heard) and the score; the exit
status is 1 when fewer than N lines (default: all but two) are recognised.
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402
import voices  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"


def words(text):
    return " ".join(re.sub(r"[^a-z' ]", " ", text.lower()).split())


def grammar(phrases, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("#JSGF V1.0;\ngrammar lines;\npublic <line> = " + " | ".join(f"( {p} )" for p in phrases) + ";\n")


def heard(wav, jsgf):
    res = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-jsgf", jsgf,
                          "-hmm", os.path.join(MODEL, "en-us"),
                          "-dict", os.path.join(MODEL, "cmudict-en-us.dict"), "-logfn", "/dev/null"],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if res.returncode != 0:
        raise RuntimeError(f"pocketsphinx failed on {wav}: {res.stderr[-500:]}")
    return " ".join(res.stdout.split())


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    sounds = argv[0]
    lines = voices.lines()
    need = len(lines) - 2
    if len(argv) == 3 and argv[1] == "--min":
        need = int(argv[2])
    phrases = [words(line["text"]) for line in lines]
    tmp = tempfile.mkdtemp(prefix="recognise")
    jsgf = os.path.join(tmp, "lines.jsgf")
    grammar(sorted(set(phrases)), jsgf)
    right = 0
    for line, phrase in zip(lines, phrases):
        wav = os.path.join(tmp, "line.wav")
        # The recogniser's model is of 16 kHz speech; the line as a player hears it, resampled.
        audiofile.run(["sox", os.path.join(sounds, line["path"] + ".ogg"), "-r", "16000", "-c", "1", "-b", "16", wav])
        got = heard(wav, jsgf)
        ok = got == phrase
        right += ok
        print(f"{'ok ' if ok else 'BAD'} {line['path']}: \"{phrase}\"" + ("" if ok else f" heard as \"{got}\""))
        os.remove(wav)
    os.remove(jsgf)
    os.rmdir(tmp)
    print(f"recognised {right} of {len(lines)} voice lines (need {need})")
    return 0 if right >= need else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
