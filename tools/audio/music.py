"""Score model of the game's music: reads a track description (scores/*.json)
and arranges it into timed note events that both renderers share, so the
orchestral and the chiptune version of a fighter's theme are the same tune.

Degrees are written 1..7 for the scale of the track, 8 and up for the octave
above, 0 and below for the octave beneath; a leading "b" or "#" bends a
degree by a semitone. Lengths are in beats (quarter notes).
"""

import json
import math

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}
KEYS = {"C": 0, "C#": 1, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6,
        "Gb": 6, "G": 7, "Ab": 8, "A": 9, "Bb": 10, "B": 11}

# General MIDI percussion keys.
DRUMS = {"kick": 36, "snare": 38, "clap": 39, "hat": 42, "open": 46, "crash": 49,
         "ride": 51, "tomlo": 45, "tommid": 47, "tomhi": 50, "tamb": 54, "timp": 47,
         "shaker": 70, "cowbell": 56, "rim": 37}

MIN_LOOP_SECONDS = 62.0
MAX_LOOP_SECONDS = 170.0


class ScoreError(Exception):
    pass


class Event:
    __slots__ = ("role", "beat", "length", "pitch", "vel")

    def __init__(self, role, beat, length, pitch, vel):
        self.role, self.beat, self.length, self.pitch, self.vel = role, beat, length, pitch, vel


class Arrangement:
    """Events of one loop of one track version, in beats."""

    def __init__(self, score, fast):
        self.score = score
        self.fast = fast
        self.bpm = score["fastBpm"] if fast else score["bpm"]
        self.meter = score.get("meter", 4)
        self.swing = score.get("swing", 0.0)
        self.events = []
        self.beats = 0.0

    @property
    def seconds_per_beat(self):
        return 60.0 / self.bpm

    @property
    def loop_seconds(self):
        return self.beats * self.seconds_per_beat

    def seconds(self, beat):
        """Swing delays the off-beat eighths; whole beats stay on the grid."""
        if self.swing:
            whole = math.floor(beat + 1e-9)
            frac = beat - whole
            if frac < 0.5:
                frac = frac * (0.5 + self.swing / 6) / 0.5
            else:
                frac = 0.5 + self.swing / 6 + (frac - 0.5) * (0.5 - self.swing / 6) / 0.5
            beat = whole + frac
        return beat * self.seconds_per_beat

    def add(self, role, beat, length, pitch, vel):
        if length > 0:
            self.events.append(Event(role, beat, length, int(pitch), max(1, min(127, int(vel)))))


def load(path):
    with open(path, encoding="utf-8") as f:
        score = json.load(f)
    for key in ("name", "key", "mode", "bpm", "fastBpm", "phrases", "sections", "form"):
        if key not in score:
            raise ScoreError(f"{path}: missing \"{key}\"")
    if score["key"] not in KEYS or score["mode"] not in SCALES:
        raise ScoreError(f"{path}: unknown key or mode")
    return score


def parse_degree(token):
    acc = 0
    while token and token[0] in "b#":
        acc += -1 if token[0] == "b" else 1
        token = token[1:]
    return int(token), acc


def degree_pitch(n, acc, tonic, scale):
    idx = n - 1
    return tonic + scale[idx % 7] + 12 * (idx // 7) + acc


def parse_phrase(text, where):
    notes = []
    for tok in text.split():
        if tok == "|":
            continue
        if ":" not in tok:
            raise ScoreError(f"{where}: note \"{tok}\" has no length")
        deg, length = tok.split(":")
        length = float(length)
        if deg == "r":
            notes.append((None, 0, length))
        else:
            n, acc = parse_degree(deg)
            notes.append((n, acc, length))
    return notes


def transform_phrase(notes, ops):
    """Phrase variants: +k/-k shift diatonically, ^ and _ move an octave,
    ! resolves the last note onto the nearest tonic."""
    out = list(notes)
    i = 0
    while i < len(ops):
        op = ops[i]
        if op in "+-":
            j = i + 1
            while j < len(ops) and ops[j].isdigit():
                j += 1
            k = int(ops[i:j]) * (1 if op == "+" else -1)
            out = [(n + k if n is not None else None, a, l) for n, a, l in out]
            i = j
            continue
        if op == "^":
            out = [(n + 7 if n is not None else None, a, l) for n, a, l in out]
        elif op == "_":
            out = [(n - 7 if n is not None else None, a, l) for n, a, l in out]
        elif op == "!":
            for idx in range(len(out) - 1, -1, -1):
                n, a, l = out[idx]
                if n is not None:
                    octave = round((n - 1) / 7)
                    out[idx] = (1 + 7 * octave, 0, l)
                    break
        else:
            raise ScoreError(f"unknown phrase operation \"{op}\"")
        i += 1
    return out


def chord_tones(symbol, tonic, scale):
    """Root-position chord pitches around the tonic octave for a symbol such
    as "1", "5M", "b7", "4m", "2sus", "57"."""
    acc = 0
    s = symbol
    while s and s[0] in "b#":
        acc += -1 if s[0] == "b" else 1
        s = s[1:]
    root = int(s[0])
    quality = s[1:]
    root_pitch = degree_pitch(root, acc, tonic, scale)
    if quality == "M" or (acc and quality == ""):
        ivs = [0, 4, 7]
    elif quality == "m":
        ivs = [0, 3, 7]
    elif quality == "d":
        ivs = [0, 3, 6]
    elif quality == "sus":
        ivs = [0, 5, 7]
    else:
        ivs = [degree_pitch(root + k, 0, tonic, scale) - degree_pitch(root, 0, tonic, scale)
               for k in (0, 2, 4)]
        if quality == "7":
            ivs.append(degree_pitch(root + 6, 0, tonic, scale) - degree_pitch(root, 0, tonic, scale))
        elif quality:
            raise ScoreError(f"unknown chord \"{symbol}\"")
    return [root_pitch + i for i in ivs]


def parse_chords(text, meter):
    """One entry per bar; "1/5" splits a bar in two. Returns (beat, length, symbol)."""
    out = []
    for bar, tok in enumerate(text.split()):
        parts = tok.split("/")
        each = meter / len(parts)
        for k, sym in enumerate(parts):
            out.append((bar * meter + k * each, each, sym))
    return out, len(text.split())


def pattern_hits(pattern, steps_per_bar):
    if len(pattern) != steps_per_bar:
        raise ScoreError(f"drum pattern \"{pattern}\" is not {steps_per_bar} steps")
    hits = []
    for i, c in enumerate(pattern):
        if c == "x":
            hits.append((i, 104))
        elif c == "o":
            hits.append((i, 72))
        elif c == "g":
            hits.append((i, 45))
    return hits


# ---------------------------------------------------------------- parts

def bass_part(arr, chords, start, style, tonic, scale, bars):
    meter = arr.meter
    base = tonic - 24 if tonic - 24 >= 28 else tonic - 12
    for beat, length, sym in chords:
        tones = chord_tones(sym, tonic, scale)
        root = tones[0]
        while root - base >= 12:
            root -= 12
        while root < base:
            root += 12
        fifth = root + (tones[2] - tones[0])
        third = root + (tones[1] - tones[0])
        t0 = start + beat
        if style == "sustain":
            arr.add("bass", t0, length * 0.95, root, 96)
        elif style == "root8":
            for k in range(int(length * 2)):
                arr.add("bass", t0 + k * 0.5, 0.42, root, 100 if k % 2 == 0 else 84)
        elif style == "octave":
            for k in range(int(length * 2)):
                arr.add("bass", t0 + k * 0.5, 0.4, root + (12 if k % 2 else 0), 100 if k % 2 == 0 else 88)
        elif style == "gallop":
            for k in range(int(length)):
                b = t0 + k
                arr.add("bass", b, 0.45, root, 104)
                arr.add("bass", b + 0.5, 0.22, root, 84)
                arr.add("bass", b + 0.75, 0.22, root, 84)
        elif style == "drive16":
            for k in range(int(length * 4)):
                arr.add("bass", t0 + k * 0.25, 0.2, root + (12 if k % 8 == 6 else 0), 100 if k % 4 == 0 else 80)
        elif style == "walk":
            seq = [root, third, fifth, fifth + 1 if length >= 4 else third]
            for k in range(int(length)):
                arr.add("bass", t0 + k, 0.85, seq[k % 4], 96 if k % 2 == 0 else 84)
        elif style == "oompah":
            for k in range(int(length)):
                p = root if k % 2 == 0 else fifth - 12 if fifth - 12 >= base - 5 else fifth
                arr.add("bass", t0 + k, 0.45, p, 104 if k % 2 == 0 else 92)
        elif style == "funk":
            rhythm = [(0, 0.4, 0), (0.75, 0.2, 0), (1.5, 0.4, 12), (2.5, 0.25, 0), (3, 0.4, 7), (3.5, 0.3, 10)]
            for off, ln, iv in rhythm:
                if off < length:
                    arr.add("bass", t0 + off, ln, root + iv, 100)
        elif style == "waltz":
            for k in range(int(length)):
                arr.add("bass", t0 + k, 0.4 if k else 0.9, root if k == 0 else fifth, 100 if k == 0 else 70)
        elif style == "arp":
            seq = [root, fifth, root + 12, fifth]
            for k in range(int(length * 2)):
                arr.add("bass", t0 + k * 0.5, 0.45, seq[k % 4], 96)
        else:
            raise ScoreError(f"unknown bass style \"{style}\"")


def voiced(tones, low):
    """Chord tones folded into the octave above `low`, so voicings move little."""
    out = []
    for p in tones:
        while p < low:
            p += 12
        while p >= low + 12:
            p -= 12
        out.append(p)
    return sorted(out)


def comp_part(arr, chords, start, style, role, tonic, scale):
    low = tonic + 12 if tonic < 60 else tonic
    low = low - 5
    for beat, length, sym in chords:
        tones = voiced(chord_tones(sym, tonic, scale), low)
        t0 = start + beat
        if style == "pad":
            for p in tones:
                arr.add(role, t0, length, p, 64)
        elif style == "stab":
            for k in range(int(length)):
                for p in tones:
                    arr.add(role, t0 + k + 0.5, 0.3, p, 76)
        elif style == "pulse8":
            for k in range(int(length * 2)):
                for p in tones:
                    arr.add(role, t0 + k * 0.5, 0.35, p, 70 if k % 2 else 80)
        elif style == "strum":
            for k in range(int(length)):
                for i, p in enumerate(tones):
                    arr.add(role, t0 + k + i * 0.02, 0.85, p, 78 if k % 2 == 0 else 66)
        elif style in ("arp8", "arp16"):
            step = 0.5 if style == "arp8" else 0.25
            seq = tones + [tones[0] + 12, tones[1] + 12] + [tones[2], tones[1]]
            for k in range(int(round(length / step))):
                arr.add(role, t0 + k * step, step * 0.9, seq[k % len(seq)], 74 if k % 4 == 0 else 62)
        elif style == "waltz":
            for k in range(1, int(length)):
                for p in tones:
                    arr.add(role, t0 + k, 0.5, p, 70)
        elif style == "offbeat":
            for k in range(int(length)):
                for p in tones:
                    arr.add(role, t0 + k + 0.5, 0.2, p, 80)
                    arr.add(role, t0 + k + 0.75, 0.15, p, 60)
        else:
            raise ScoreError(f"unknown comp style \"{style}\"")


def drum_part(arr, start, bars, drums, mode, fast, last_section_bar_fill=True):
    steps = arr.meter * 4
    kit = drums["fast"] if fast and "fast" in drums else drums["normal"]
    if mode == "light":
        kit = drums.get("light", {"kick": "x" + "." * (steps - 1), "hat": ("x." * steps)[:steps]})
    if mode == "none":
        return
    for bar in range(bars):
        b0 = start + bar * arr.meter
        is_fill = last_section_bar_fill and bar == bars - 1 and mode != "light"
        for name, pattern in kit.items():
            if name not in DRUMS:
                raise ScoreError(f"unknown drum \"{name}\"")
            for step, vel in pattern_hits(pattern, steps):
                if is_fill and name in ("snare", "kick") and step >= steps // 2:
                    continue
                arr.add("drums", b0 + step * 0.25, 0.2, DRUMS[name], vel)
        if is_fill:
            half = steps // 2
            toms = drums.get("fillToms", False)
            for k in range(half):
                step = half + k
                if toms:
                    name = ("tomhi", "tomhi", "tommid", "tommid", "tomlo", "tomlo", "snare", "snare")[k * 8 // half]
                else:
                    name = "snare"
                arr.add("drums", b0 + step * 0.25, 0.2, DRUMS[name], 70 + 4 * k)
            arr.add("drums", b0 + half * 0.25, 0.2, DRUMS["kick"], 100)
        if bar == 0 and mode != "light":
            arr.add("drums", b0, 1.0, DRUMS["crash"], 96)


def lead_part(arr, notes, start, role, tonic, scale, vel, transpose=0, delay=0.0):
    t = start + delay
    end = None
    for n, acc, length in notes:
        if n is not None:
            accent = 12 if abs((t - start) % arr.meter) < 1e-6 else 0
            arr.add(role, t, length * 0.92, degree_pitch(n, acc, tonic, scale) + transpose, vel + accent)
        t += length
        end = t
    return end


def harmony_of(notes, shift):
    return [(n + shift if n is not None else None, a, l) for n, a, l in notes]


# ---------------------------------------------------------------- arrange

def arrange(score, fast):
    arr = Arrangement(score, fast)
    scale = SCALES[score["mode"]]
    tonic = 60 + KEYS[score["key"]]
    if tonic > 65:
        tonic -= 12
    if fast:
        tonic += score.get("fastTranspose", 0)
    tonic += score.get("octave", 0) * 12
    meter = arr.meter
    phrase_beats = 2 * meter
    phrases = {name: parse_phrase(text, f"{score['name']}: phrase {name}")
               for name, text in score["phrases"].items()}
    for name, notes in phrases.items():
        total = sum(l for _, _, l in notes)
        if abs(total - phrase_beats) > 1e-6:
            raise ScoreError(f"{score['name']}: phrase {name} lasts {total} beats, not {phrase_beats}")

    parts = score.get("parts", {})
    bass_style = parts.get("fastBass" if fast else "bass", parts.get("bass", "root8"))
    comps = parts.get("fastComp" if fast else "comp", parts.get("comp", ["pad"]))
    lead2 = parts.get("lead2", "third")
    lead_vel = parts.get("leadVel", 96)

    form = score["form"]
    # A one-shot piece (a jingle) plays its form once and rings out instead of looping.
    one_shot = score.get("oneShot", False)
    beat = 0.0
    passes = 0
    while True:
        for sec_name in form:
            sec = score["sections"][sec_name]
            chords, bars = parse_chords(sec["chords"], meter)
            mel = sec.get("melody", "").split()
            if len(mel) * 2 != bars and mel:
                raise ScoreError(f"{score['name']}: section {sec_name} has {bars} bars but "
                                 f"{len(mel)} two-bar phrases")
            drums_mode = sec.get("fastDrums" if fast else "drums", sec.get("drums", "full"))
            # Melody, with a second voice on the repeats and throughout the fast version.
            for i, ref in enumerate(mel):
                if ref == "-":
                    continue
                base = ref.rstrip("+-^_!0123456789")
                ops = ref[len(base):]
                if base not in phrases:
                    raise ScoreError(f"{score['name']}: unknown phrase \"{base}\"")
                notes = transform_phrase(phrases[base], ops)
                t0 = beat + i * phrase_beats
                lead_part(arr, notes, t0, "lead", tonic, scale, lead_vel)
                second = fast or passes > 0 or sec.get("harmony", False)
                if second and lead2 != "none" and sec.get("lead2", True):
                    if lead2 == "third":
                        lead_part(arr, harmony_of(notes, -2), t0, "lead2", tonic, scale, lead_vel - 24)
                    elif lead2 == "sixth":
                        lead_part(arr, harmony_of(notes, -5), t0, "lead2", tonic, scale, lead_vel - 24)
                    elif lead2 == "octave":
                        lead_part(arr, notes, t0, "lead2", tonic, scale, lead_vel - 30, transpose=-12)
                    elif lead2 == "canon":
                        # The echoing twin answers one beat late, a third lower.
                        lead_part(arr, harmony_of(notes, -2), t0, "lead2", tonic, scale, lead_vel - 20,
                                  delay=1.0)
            if sec.get("bass", True):
                bass_part(arr, chords, beat, sec.get("bassStyle", bass_style), tonic, scale, bars)
            for k, style in enumerate(sec.get("comp", comps)):
                comp_part(arr, chords, beat, style, f"comp{k}", tonic, scale)
            drum_part(arr, beat, bars, score["drums"], drums_mode, fast)
            beat += bars * meter
            arr.beats = beat
            # Past the first pass the loop may close after any section: each
            # one ends on a chord that leads back into the opening.
            if passes > 0 and arr.loop_seconds >= MIN_LOOP_SECONDS:
                break
        else:
            passes += 1
            if not one_shot and arr.loop_seconds < MIN_LOOP_SECONDS and passes <= 8:
                continue
        break
    if one_shot:
        return arr
    if arr.loop_seconds < MIN_LOOP_SECONDS:
        raise ScoreError(f"{score['name']}: form too short")
    for e in arr.events:
        if e.beat >= beat:
            raise ScoreError(f"{score['name']}: event past the loop end")
    if arr.loop_seconds > MAX_LOOP_SECONDS:
        raise ScoreError(f"{score['name']}: loop of {arr.loop_seconds:.1f} s is too long")
    return arr
