"""A look-ahead peak limiter for generated clips: a short, punchy line is
held back by one loud consonant when it is levelled to a peak ceiling; with
its few sharp peaks lowered first it can be as loud as the others. The game's
own mixer limits the same way (engine/audio/Limiter)."""

import numpy as np

import audiofile


def limit(src, dst, reduce_db, lookahead=0.0015, release=0.04):
    """Writes `src` to `dst` with every peak above (its own peak - `reduce_db`)
    brought down to that level; the gain falls over `lookahead` seconds
    before a peak and recovers over `release` seconds after it."""
    data, ch, rate = audiofile.read_wav(src)
    x = np.array(data, dtype=np.float64).reshape(-1, ch) / 32768.0
    peak = np.abs(x).max(axis=1)
    ceiling = peak.max() * 10 ** (-reduce_db / 20)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-9))
    n = max(1, int(round(lookahead * rate)))
    # The least gain over each frame's coming look-ahead, averaged over the
    # look-ahead so that it ramps down, never above what the peak needs.
    padded = np.concatenate([need, np.ones(n)])
    least = np.lib.stride_tricks.sliding_window_view(padded, n + 1).min(axis=1)
    c = np.cumsum(np.concatenate([np.ones(n), least]))
    ramp = (c[n:] - np.concatenate([[0.0], c[:-n - 1]])) / (n + 1)
    ramp = np.minimum(ramp, need)
    step = 10 ** (6 / 20 / (release * rate))
    gain = np.empty_like(ramp)
    g = 1.0
    for i, r in enumerate(ramp):
        g = min(r, g * step, 1.0)
        gain[i] = g
    y = np.clip(np.round(x * gain[:, None] * 32768.0), -32768, 32767).astype("<i2")
    audiofile.write_wav(dst, y.reshape(-1), ch, rate)
