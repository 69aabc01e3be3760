"""Measures of decoded sounds that need more than sox's stats: how alike two
variants of one effect are, and how steady a sound stays when it is started
again over its own tail. numpy does the arithmetic."""

import subprocess

import numpy as np

RATE = 44100


def decode(path):
    """Mono float samples of any file sox reads."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed", "-"],
                         stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768.0


def spectrogram(x, n=1024, hop=512):
    frames = [x[i:i + n] * np.hanning(n) for i in range(0, max(1, len(x) - n), hop)]
    return np.abs(np.fft.rfft(np.array(frames), axis=1))


def likeness(a, b):
    """Correlation of the two magnitude spectrograms, frame by frame from the
    start: 1 for copies, near 1 for a copy shifted a semitone, low for sounds
    of different make."""
    sa, sb = spectrogram(a), spectrogram(b)
    m = min(len(sa), len(sb))
    return float(np.corrcoef(sa[:m].ravel(), sb[:m].ravel())[0, 1])


def repeat_dip(x, every, late=0.0, window=0.05):
    """Plays `x` at 0, `every`, 2 `every`... (each start `late` seconds after
    its time) and returns how far, in dB, the quietest 50 ms window of the
    steady part falls below its median level. Noise has quiet moments of its
    own (a few dB); a gap between the repeats shows as a deep dip."""
    step = int(round((every + late) * RATE))
    starts = [i * step for i in range(5)]
    out = np.zeros(starts[-1] + len(x))
    for s in starts:
        out[s:s + len(x)] += x
    # From the second start to the last: the joins, without the first swell.
    w = int(window * RATE)
    steady = out[starts[1]:starts[-1]]
    rms = np.array([np.sqrt(np.mean(steady[i:i + w] ** 2)) for i in range(0, len(steady) - w, w)])
    db = 20 * np.log10(np.maximum(rms, 1e-9))
    return float(np.median(db) - db.min())
