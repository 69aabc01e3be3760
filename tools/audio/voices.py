#!/usr/bin/env python3
"""Speaks the announcer and the fighters' select lines with espeak-ng and
shapes them with sox: the announcer deeper, compressed, with an arena echo;
each fighter with a voice of its own.

usage: voices.py WORKDIR ASSETS_SOUNDS [name-substring ...]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audiofile  # noqa: E402

QUALITY = 4

# espeak voice, words per minute, pitch (0-99), then the sox shaping chain.
ANNOUNCER = ("en-us+m3", 135, 38,
             "pitch -260 highpass 90 equalizer 180 1q 4 equalizer 3000 1.2q 5 "
             "overdrive 4 compand 0.005,0.15 6:-50,-50,-30,-14,-10,-8,0,-4 0 -60 "
             "echo 0.8 0.7 90 0.22 170 0.12 reverb 38 50 80")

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

# Each fighter's line when picked, in its own voice: espeak voice, speed,
# pitch, sox chain.
FIGHTER_VOICES = [
    ("orlan", "Let's roll!", "en-us+m1", 165, 55, "pitch -80 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 15"),
    ("pelka", "Finders keepers!", "en-us+f2", 170, 70, "pitch 60 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 15"),
    ("vordak", "Stand aside.", "en-us+m7", 120, 20, "pitch -420 overdrive 6 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 25"),
    ("mipsy", "Yay, my turn!", "en-us+f4", 180, 85, "pitch 250 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 10"),
    ("tavik", "Two of me!", "en-us+m4", 150, 45, "pitch -120 chorus 0.7 0.9 55 0.4 0.25 2 -t compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 20"),
    ("grumold", "Rock solid.", "en-us+m6", 110, 15, "pitch -500 lowpass 3500 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 30"),
    ("senno", "Feel the wind.", "en-us+m2", 130, 50, "pitch -60 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 echo 0.8 0.6 120 0.25 reverb 40"),
    ("lirra", "Read and learn.", "en-us+f1", 150, 60, "pitch 40 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 30"),
    ("brasko", "Now you see me!", "en-us+m5", 160, 40, "pitch -150 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 20"),
    ("felise", "Into the void.", "en-us+f5", 135, 50, "pitch -40 flanger 3 2 0 71 0.3 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 reverb 45"),
    ("korvan", "Your power is mine.", "en-us+m7", 115, 25, "pitch -380 overdrive 8 compand 0.01,0.2 6:-40,-40,-20,-10,0,-5 0 -60 echo 0.8 0.6 80 0.3 reverb 35"),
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
    voice, wpm, pitch, chain = line["voice"]
    raw = os.path.join(work, tag + ".raw.wav")
    audiofile.run(["espeak-ng", "-v", voice, "-s", str(wpm), "-p", str(pitch), "-a", "160",
                   "-w", raw, line["text"]])
    shaped = os.path.join(work, tag + ".shaped.wav")
    # Silence trimmed at both ends so a line starts at its cue; room for the echo tail.
    audiofile.run(["sox", raw, "-r", "44100", "-b", "16", shaped,
                   "silence", "1", "0.005", "-50d", "gain", "-n", "-8", "pad", "0", "0.8"]
                  + chain.split()
                  + ["reverse", "silence", "1", "0.005", "-55d", "reverse"])
    st = audiofile.finish_clip(shaped, sounds, line["path"], "voice", QUALITY, 0.03, [raw])
    return f"{line['path']}: \"{line['text']}\" {st['length']:.2f} s, rms {st['rms']:.1f} dB, peak {st['peak']:.1f} dB"


def main(argv):
    return audiofile.clip_main(argv, __doc__, lines(), render)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
