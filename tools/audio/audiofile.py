"""WAV handling and the sox/oggenc steps shared by the music and effect
generators."""

import array
import os
import re
import subprocess
import sys
import wave
import zlib
from concurrent.futures import ThreadPoolExecutor

TARGET_RMS_DB = {"music": -18.0, "sfx": -15.0, "voice": -14.0}
PEAK_CEILING_DB = -0.8


def run(cmd):
    if cmd[0] == "sox" and "-R" not in cmd:
        # Repeatable mode: dither and noise the same on every rebuild.
        cmd = ["sox", "-R"] + cmd[1:]
    res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if res.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed ({res.returncode}): {' '.join(cmd)}\n{res.stderr[-2000:]}")
    return res


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise RuntimeError(f"{path}: expected 16-bit samples")
        channels, rate = w.getnchannels(), w.getframerate()
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    return data, channels, rate


def write_wav(path, data, channels, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def cut_loop(src, dst, loop_frames, fade_frames=1024):
    """Takes the second pass of a rendering that holds the loop at least
    twice. Its last `fade_frames` are blended into the frames just before the
    second pass, so the end flows into the start exactly, even where the
    renderer's timing jitters a little between passes."""
    data, ch, rate = read_wav(src)
    total = len(data) // ch
    if total < 2 * loop_frames:
        raise RuntimeError(f"{src}: {total} frames, need {2 * loop_frames}")
    out = data[loop_frames * ch: 2 * loop_frames * ch]
    for i in range(fade_frames):
        w = (i + 1) / fade_frames
        for c in range(ch):
            a = out[(loop_frames - fade_frames + i) * ch + c]
            b = data[(loop_frames - fade_frames + i) * ch + c]
            out[(loop_frames - fade_frames + i) * ch + c] = int(round(a * (1 - w) + b * w))
    write_wav(dst, out, ch, rate)


def stats(path):
    res = run(["sox", path, "-n", "stats"])
    def grab(label):
        m = re.search(label + r"\s+(-?[\d.]+|-inf)", res.stderr)
        if not m or m.group(1) == "-inf":
            return -120.0
        return float(m.group(1))
    return {"rms": grab("RMS lev dB"), "peak": grab("Pk lev dB"), "length": grab("Length s")}


def level(src, dst, kind, tail_fade=0.0):
    """Constant gain to the kind's target loudness, held under the peak
    ceiling; a constant gain keeps a loop's seam intact. A one-shot sound
    may also get a short fade at its very end, so it never stops on a step."""
    st = stats(src)
    gain = min(TARGET_RMS_DB[kind] - st["rms"], PEAK_CEILING_DB - st["peak"])
    cmd = ["sox", src, dst, "gain", f"{gain:.2f}"]
    if tail_fade > 0:
        cmd += ["fade", "h", "0", f"{st['length']:.6f}", f"{min(tail_fade, st['length'] / 2):.6f}"]
    run(cmd)
    return stats(dst)


def encode(src, dst, quality, mono=False):
    # A serial number fixed by the name keeps a rebuild byte-identical.
    serial = zlib.crc32(os.path.basename(dst).encode("utf-8")) & 0x7FFFFFFF
    cmd = ["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", dst]
    if mono:
        cmd += ["--downmix"]
    run(cmd + [src])


def seam_jump(path):
    """Largest step between the last and first frame, against the largest
    step anywhere near the seam: a click shows as the first far above the second."""
    data, ch, _ = read_wav(path)
    frames = len(data) // ch
    jump = max(abs(data[c] - data[(frames - 1) * ch + c]) for c in range(ch))
    typical = 0
    for i in range(1, min(2000, frames)):
        for c in range(ch):
            typical = max(typical, abs(data[i * ch + c] - data[(i - 1) * ch + c]))
    return jump, typical


def render_all(jobs, workers=None):
    """Runs (name, callable) jobs in parallel, printing each result line;
    every failure is reported, not just the first. Returns the failure count."""
    failures = 0
    with ThreadPoolExecutor(max_workers=workers or os.cpu_count() or 2) as pool:
        futures = [(name, pool.submit(fn)) for name, fn in jobs]
        for name, fut in futures:
            try:
                print(fut.result(), flush=True)
            except Exception as exc:  # noqa: BLE001 - any tool failure is reported the same way
                failures += 1
                print(f"FAILED {name}: {exc}", file=sys.stderr, flush=True)
    return failures


def clip_main(argv, doc, items, render):
    """Command line shared by the clip generators: WORKDIR ASSETS_SOUNDS [substring ...]."""
    if len(argv) < 2:
        print(doc)
        return 2
    work, sounds = argv[0], argv[1]
    wanted = argv[2:]
    os.makedirs(work, exist_ok=True)
    todo = [x for x in items if not wanted or any(w in x["path"] for w in wanted)]
    jobs = [(x["path"], lambda x=x: render(x, work, sounds)) for x in todo]
    return 1 if render_all(jobs) else 0


def finish_clip(shaped, sounds, rel_path, kind, quality, tail_fade, temps):
    """Levels a shaped one-shot clip, writes it as mono OGG under `sounds`
    and removes the intermediate files. Returns the levelled stats."""
    final = shaped + ".final.wav"
    st = level(shaped, final, kind, tail_fade=tail_fade)
    dst = os.path.join(sounds, rel_path + ".ogg")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    encode(final, dst, quality, mono=True)
    for p in list(temps) + [shaped, final]:
        os.remove(p)
    return st
