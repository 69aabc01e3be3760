"""Turns an Arrangement into a Standard MIDI File (for the soundfont render)
or into a note list for chipsynth."""

import struct

TICKS = 480

# Channel, default program, pan and reverb send of each role.
ROLE_CHANNELS = {
    "lead": (0, 80, 60, 40),
    "lead2": (1, 81, 80, 40),
    "comp0": (2, 48, 44, 50),
    "comp1": (3, 0, 84, 40),
    "comp2": (4, 89, 64, 60),
    "bass": (5, 33, 64, 10),
    "drums": (9, 0, 64, 25),
}


# Level trims (dB) for the soundfont's programs that sound far louder than
# the rest at the same velocity, measured on single notes; without them the
# string ensemble buries every melody it accompanies.
PROGRAM_TRIM_DB = {48: -11.0, 60: -5.0, 81: -5.0}


def _volume(cc, program):
    # General MIDI maps channel volume to 40·log10(cc/127) dB.
    trim = PROGRAM_TRIM_DB.get(program, 0.0)
    return max(1, min(127, int(round(cc * 10 ** (trim / 40)))))


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def write_midi(arr, path, loops=2):
    """All roles on one track (format 0); `loops` copies of the loop back to
    back, then two bars of silence so the last release and reverb ring out."""
    gm = arr.score.get("gm", {})
    volumes = arr.score.get("gmVolume", {})
    spb = arr.seconds_per_beat
    msgs = []  # (tick, order, bytes)
    tempo = int(round(60_000_000 / arr.bpm))
    msgs.append((0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    for role, (ch, prog, pan, rev) in ROLE_CHANNELS.items():
        program = gm.get(role, prog)
        if role != "drums":
            msgs.append((0, 1, bytes([0xC0 | ch, program])))
        else:
            program = None
        msgs.append((0, 1, bytes([0xB0 | ch, 7, _volume(volumes.get(role, 100), program)])))
        msgs.append((0, 1, bytes([0xB0 | ch, 10, pan])))
        msgs.append((0, 1, bytes([0xB0 | ch, 91, rev])))
        msgs.append((0, 1, bytes([0xB0 | ch, 93, 0])))
    loop_ticks = int(round(arr.beats * TICKS))
    for k in range(loops):
        for e in arr.events:
            ch = ROLE_CHANNELS[e.role][0]
            on = int(round(arr.seconds(e.beat) / spb * TICKS)) + k * loop_ticks
            off = int(round(arr.seconds(e.beat + e.length) / spb * TICKS)) + k * loop_ticks
            off = max(off, on + 1)
            msgs.append((on, 3, bytes([0x90 | ch, e.pitch, e.vel])))
            msgs.append((off, 2, bytes([0x80 | ch, e.pitch, 0])))
    end = loops * loop_ticks + 2 * arr.meter * TICKS
    msgs.sort(key=lambda m: (m[0], m[1]))
    body = bytearray()
    last = 0
    for tick, _, data in msgs:
        body += _vlq(tick - last) + data
        last = tick
    body += _vlq(end - last) + b"\xff\x2f\x00"
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
        f.write(b"MTrk" + struct.pack(">I", len(body)) + body)


def midi_hz(pitch):
    return 440.0 * 2 ** ((pitch - 69) / 12)


# Chip voices for the percussion keys: (kind, clock or start Hz, end Hz, level, length, extra)
CHIP_DRUMS = {
    36: [("tri", 170, 42, 0.95, 0.11, ""), ("noise", 3000, 1500, 0.25, 0.015, "")],
    38: [("noise", 9000, 5000, 0.5, 0.12, ""), ("tri", 240, 140, 0.35, 0.05, "")],
    37: [("noise", 12000, 12000, 0.3, 0.03, "short=1")],
    39: [("noise", 7000, 7000, 0.45, 0.09, "")],
    42: [("noise", 30000, 30000, 0.16, 0.025, "")],
    46: [("noise", 28000, 28000, 0.15, 0.14, "")],
    49: [("noise", 22000, 14000, 0.22, 0.7, "")],
    51: [("noise", 26000, 26000, 0.1, 0.18, "short=1")],
    45: [("tri", 130, 70, 0.7, 0.16, "")],
    47: [("tri", 170, 95, 0.7, 0.15, "")],
    50: [("tri", 220, 125, 0.7, 0.14, "")],
    54: [("noise", 32000, 32000, 0.12, 0.06, "short=1")],
    56: [("pulse", 800, 800, 0.18, 0.06, "duty=0.5")],
    70: [("noise", 34000, 34000, 0.09, 0.04, "")],
}


def write_chip(arr, path, rate=44100):
    """Note list for chipsynth in loop mode: exactly one loop of samples."""
    chip = arr.score.get("chip", {})
    lead = {"duty": 0.25, "vib": 0.18, "echo": 0.35, "v": 0.26}
    lead.update(chip.get("lead", {}))
    lead2 = {"duty": 0.125, "vib": 0.1, "echo": 0.0, "v": 0.15}
    lead2.update(chip.get("lead2", {}))
    comp = {"duty": 0.5, "v": 0.085, "arpRate": 0.04}
    comp.update(chip.get("comp", {}))
    bass = {"v": 0.42}
    bass.update(chip.get("bass", {}))
    length = int(round(arr.loop_seconds * rate))
    lines = [f"rate {rate}", f"length {length}", "loop 1",
             f"echo {chip.get('echoDelay', arr.seconds_per_beat * 0.75):.5f} 0.35 0.5",
             f"lowpass {chip.get('lowpass', 9000)}", "gain 1.0"]
    sweep = chip.get("dutySweep", 0.0)

    def note(kind, t, d, f, **kw):
        extra = " ".join(f"{k}={v}" for k, v in kw.items())
        lines.append(f"n kind={kind} t={t:.5f} d={d:.5f} f={f:.3f} {extra}")

    # Comp notes that start together form a chord: the chip plays it as a
    # fast arpeggio, the way a single pulse channel sounds a chord.
    chords = {}
    for e in arr.events:
        t = arr.seconds(e.beat)
        d = arr.seconds(e.beat + e.length) - t
        if e.role == "lead":
            duty2 = lead["duty"] + sweep if sweep else lead["duty"]
            note("pulse", t, d, midi_hz(e.pitch), v=lead["v"] * e.vel / 100, duty=lead["duty"],
                 duty2=min(0.5, duty2), a=0.004, dc=0.09, s=0.72, r=0.05, vib=lead["vib"],
                 echo=lead["echo"], pan=-0.12)
        elif e.role == "lead2":
            note("pulse", t, d, midi_hz(e.pitch), v=lead2["v"] * e.vel / 100, duty=lead2["duty"],
                 a=0.004, dc=0.1, s=0.6, r=0.04, vib=lead2["vib"], pan=0.35)
        elif e.role == "bass":
            note("tri", t, d, midi_hz(e.pitch), v=bass["v"] * min(1.0, e.vel / 96), a=0.002, dc=0.05,
                 s=0.85, r=0.02)
        elif e.role == "drums":
            for kind, f1, f2, level, ln, extra in CHIP_DRUMS.get(e.pitch, []):
                kw = dict(x.split("=") for x in extra.split()) if extra else {}
                note(kind, t, ln * 0.3, f1, f2=f2, v=level * e.vel / 110, a=0.001, dc=ln * 0.3,
                     s=0.5, r=ln * 0.7, **kw)
        else:
            chords.setdefault((e.role, round(e.beat, 4)), []).append((e, t, d))
    for (role, _), group in sorted(chords.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        pan = -0.4 if role == "comp0" else 0.4
        level = comp["v"] * (1.0 if role == "comp0" else 0.7)
        group.sort(key=lambda g: g[0].pitch)
        e0, t, d = group[0]
        if len(group) == 1:
            note("pulse", t, d, midi_hz(e0.pitch), v=level * e0.vel / 70, duty=comp["duty"],
                 a=0.003, dc=0.06, s=0.5, r=0.03, pan=pan)
            continue
        step = comp["arpRate"]
        n = max(1, int(d / step))
        for k in range(n):
            e = group[k % len(group)][0]
            fade = 1.0 - 0.5 * k / n
            note("pulse", t + k * step, step * 0.95, midi_hz(e.pitch),
                 v=level * fade * e.vel / 70, duty=comp["duty"], a=0.001, dc=0.01, s=0.9, r=0.004,
                 pan=pan)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return length
