#!/usr/bin/env python3
"""Speaks the announcer and the fighters' select lines with flite and shapes
them with sox: the announcer a touch deeper, bright and pressed forward, with
the slap and short tail of an arena; each fighter with a voice of its own.
Every chain keeps the words clear: tools/audio/recognise.py checks that a
recogniser tells all the lines apart.

usage: voices.py WORKDIR ASSETS_SOUNDS [name-substring ...]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402
import peaks  # noqa: E402

QUALITY = 4

# The end of every chain: the voice held up with a fast compressor, so that
# it carries over the music; the levelling afterwards sets the loudness.
PRESS = "compand 0.005,0.12 6:-50,-50,-30,-12,-10,-7,0,-3 0 -60"

# Peaks of a finished line are limited by this much before levelling.
PEAK_CUT_DB = 6.0

# flite voice, duration stretch (above 1 is slower), then the sox shaping chain.
# Pitch shifts stay small: a voice pushed far from its own range blurs its vowels.
ANNOUNCER = ("rms", 1.0,
             "pitch -80 highpass 80 equalizer 200 1q 3 equalizer 2800 1.5q 5 " + PRESS +
             " echo 0.8 0.6 60 0.15 reverb 18 50 40")

ROUND = [  # Gameplay.sfxRound, by index
    "Round one!", "Round two!", "Round three!", "Round four!", "Final round!",
    "Smash!", "Strike!", "Winner: purple!", "Winner: yellow!", "Time up!",
    "Double strike!", "Perfect!",
]

VOICE = [  # SoundManager.sfxVoice, by index
    "Draw game!",                       # 0 a tied match
    "Choose your stage!",               # 1 stage select
    "Choose your fighter!",             # 2 character select
    "Thanks for playing!",              # 3 thanks screen
    "Continue?",                        # 4 continue screen
    "Game over.",                       # 5 the continue countdown ran out
    "Bonus stage!",                     # 6 the ladder reveals the bonus stage
    "Here comes your next challenger!",  # 7 the ladder's portraits arrive
    "Arcade!", "Versus!", "Gallery!", "Options!", "Credits!",  # 8-12 main-menu entries
]

ROUND_FILES = ["round 1", "round 2", "round 3", "round 4", "final round", "smash", "strike",
               "winner purple", "winner yellow", "time up", "double strike", "perfect"]
VOICE_FILES = ["draw game", "choose your stage", "choose your fighter", "thanks for playing",
               "continue", "game over", "bonus stage", "next challenger", "arcade", "versus",
               "gallery", "options", "credits"]

# Each fighter's line when picked, in its own voice: flite voice, duration
# stretch, sox chain.
FIGHTER_VOICES = [
    ("orlan", "Let's roll!", "kal16", 0.95, "pitch 120 highpass 90 equalizer 3000 1.5q 4 " + PRESS + " reverb 12 50 30"),
    ("pelka", "Finders keepers!", "slt", 0.92, "pitch 120 highpass 120 equalizer 3500 1.5q 3 " + PRESS + " reverb 12 50 30"),
    ("vordak", "Stand aside.", "rms", 1.05, "pitch -120 highpass 60 equalizer 150 1q 3 overdrive 2 " + PRESS + " reverb 15 50 40"),
    ("mipsy", "Yay, my turn!", "slt", 0.9, "pitch 180 highpass 150 equalizer 4000 1.5q 3 " + PRESS + " reverb 10 50 30"),
    ("tavik", "Two of me!", "awb", 1.0, "pitch -60 chorus 0.7 0.9 55 0.4 0.25 2 -t " + PRESS + " reverb 18 50 40"),
    ("grumold", "Rock solid.", "rms", 1.2, "pitch -330 lowpass 4000 equalizer 120 1q 4 " + PRESS + " reverb 28 50 50"),
    ("senno", "Feel the wind.", "kal16", 1.1, "pitch 40 highpass 150 " + PRESS + " echo 0.8 0.6 110 0.22 reverb 35 50 60"),
    ("lirra", "Read and learn.", "slt", 1.0, "pitch 40 highpass 120 equalizer 3000 1.5q 2 " + PRESS + " reverb 30 50 50"),
    ("brasko", "Now you see me!", "awb", 0.95, "pitch -120 highpass 90 equalizer 2500 1.5q 3 " + PRESS + " reverb 20 50 40"),
    ("felise", "Into the void.", "slt", 1.1, "pitch -120 flanger 3 2 0 71 0.3 " + PRESS + " reverb 40 50 60"),
    ("korvan", "Your power is mine.", "rms", 1.12, "pitch -280 overdrive 5 " + PRESS + " echo 0.8 0.6 80 0.2 reverb 30 50 50"),
]


def lines():
    out = []
    for i, text in enumerate(ROUND):
        out.append({"path": f"voice/{ROUND_FILES[i]}", "owner": "Gameplay", "array": "sfxRound",
                    "index": i, "text": text, "voice": ANNOUNCER})
    for i, text in enumerate(VOICE):
        out.append({"path": f"voice/{VOICE_FILES[i]}", "owner": "SoundManager", "array": "sfxVoice",
                    "index": i, "text": text, "voice": ANNOUNCER})
    for i, (name, text, *voice) in enumerate(FIGHTER_VOICES):
        out.append({"path": f"voice/select {name}", "owner": "CharSelect", "array": "sfxChar",
                    "index": i, "text": text, "voice": tuple(voice)})
    return out


def render(line, work, sounds):
    tag = line["path"].replace("/", "_").replace(" ", "_")
    voice, stretch, chain = line["voice"]
    raw = os.path.join(work, tag + ".raw.wav")
    audiofile.run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}",
                   "-t", line["text"], "-o", raw])
    shaped = os.path.join(work, tag + ".shaped.wav")
    # Silence trimmed at both ends so a line starts at its cue; room for the echo tail.
    audiofile.run(["sox", raw, "-r", "44100", "-b", "16", shaped,
                   "silence", "1", "0.005", "-50d", "gain", "-n", "-8", "pad", "0", "0.8"]
                  + chain.split()
                  + ["reverse", "silence", "1", "0.005", "-55d", "reverse"])
    # Its sharpest peaks held down, so that the levelling after can lift a
    # short, punchy line ("Strike!") as high as the rest.
    limited = os.path.join(work, tag + ".limited.wav")
    peaks.limit(shaped, limited, PEAK_CUT_DB)
    os.replace(limited, shaped)
    st = audiofile.finish_clip(shaped, sounds, line["path"], "voice", QUALITY, 0.03, [raw])
    return f"{line['path']}: \"{line['text']}\" {st['length']:.2f} s, rms {st['rms']:.1f} dB, peak {st['peak']:.1f} dB"


def main(argv):
    return audiofile.clip_main(argv, __doc__, lines(), render)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
