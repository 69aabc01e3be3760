"""WAV handling and the sox/oggenc steps shared by the music and effect
generators."""

import array
import re
import subprocess
import wave

TARGET_RMS_DB = {"music": -18.0, "sfx": -15.0, "voice": -16.0}
PEAK_CEILING_DB = -0.8


def run(cmd):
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


def level(src, dst, kind):
    """Constant gain to the kind's target loudness, held under the peak
    ceiling; a constant gain keeps a loop's seam intact."""
    st = stats(src)
    gain = min(TARGET_RMS_DB[kind] - st["rms"], PEAK_CEILING_DB - st["peak"])
    run(["sox", src, dst, "gain", f"{gain:.2f}"])
    return stats(dst)


def encode(src, dst, quality, mono=False):
    cmd = ["oggenc", "-Q", "-q", str(quality), "-o", dst]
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
