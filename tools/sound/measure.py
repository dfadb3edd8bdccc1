"""What can be told of a sound without ears: loudness, pitch, clipping and clicks."""
import numpy as np

from . import dsp


def loudness(sound):
    """In decibels below full scale, weighted as the ear is, over the stretches that are not pauses."""
    heard = dsp.filtered(sound, lambda f: (1 + 0.58 / (1 + (1700 / f) ** 2)) / (1 + (90 / f) ** 2))
    block = dsp.samples(0.1)
    power = (dsp.fit(heard, -(-len(heard) // block) * block).reshape(-1, block) ** 2).mean(axis=1) + 1e-12
    return 10 * np.log10(power[power >= power.mean() / 10].mean())


# The two filters of ITU-R BS.1770's weighting, as designed for 48 kHz: a shelf that lifts what the head lifts, and a
# cut of the lowest notes. Their response is read off at each frequency, which is exact for a zero-phase filter.
SHELF = (1.53512485958697, -2.69169618940638, 1.19839281085285), (1, -1.69065929318241, 0.73248077421585)
LOW_CUT = (1, -2, 1), (1, -1.99004745483398, 0.99007225036621)


def _weighting(frequencies):
    delay = np.exp(-2j * np.pi * np.minimum(frequencies, 23999) / 48000)
    response = 1
    for top, bottom in (SHELF, LOW_CUT):
        response = response * np.polyval(top[::-1], delay) / np.polyval(bottom[::-1], delay)
    return np.abs(response)


def loudest(sound):
    """The loudness of the loudest 0.4 s, as EBU R128 measures its momentary loudness, in LUFS. A shorter sound is
    heard over 0.4 s, as the ear hears a click quieter than a note of the same height."""
    heard = dsp.filtered(sound, _weighting) ** 2
    window, hop = dsp.samples(0.4), dsp.samples(0.1)
    sums = np.concatenate(([0], np.cumsum(dsp.fit(heard, max(len(heard), window)))))
    power = (sums[window::hop] - sums[:len(sums) - window:hop]) / window
    return -0.691 + 10 * np.log10(power.max() + 1e-12)


def cents_off(sound, key):
    """How far the strongest repetition within a fifth of a key's period lies from it."""
    sound = sound * np.hanning(len(sound))
    size = 1 << (2 * len(sound)).bit_length()
    fine = 8
    likeness, window = (np.fft.irfft(np.abs(np.fft.rfft(x, size)) ** 2, size * fine) for x in (sound, np.hanning(len(sound))))
    period = fine * dsp.RATE / dsp.hertz(key)
    lags = np.arange(int(period / 1.45), int(period * 1.45))
    return 1200 * np.log2(period / lags[np.argmax(likeness[lags] / window[lags])])


def inspect(sound, loop, notes):
    """Returns a line of figures and a list of faults. notes are what the sound should be playing."""
    peak, level = np.abs(sound).max(), loudness(sound)
    figures = f"{len(sound) / dsp.RATE:6.2f} s  {level:6.1f} dB  peak {peak:.2f}"
    faults = ["clips"] * bool(peak > 0.99) + ["is too quiet"] * bool(level < -32)
    if loop:
        steps = np.abs(np.diff(np.concatenate((sound[-200:], sound[:200]))))
        if steps[199] > 1.5 * np.delete(steps, 199).max() + 0.005:
            faults.append("clicks at the loop's seam")
    elif max(abs(sound[0]), abs(sound[-1])) > 0.03:
        faults.append("clicks at an end")
    if notes:
        # The start and the end of a note belong to the attack, or to consonants.
        errors = [abs(cents_off(sound[dsp.samples(0.88 * n.start + 0.12 * n.end):dsp.samples((n.start + n.end) / 2)], n.key))
                  for n in notes]
        figures += f"  pitch off by {np.median(errors):.0f} cents, at worst {max(errors):.0f}"
        if np.median(errors) > 10 or max(errors) > 50:
            faults.append("is out of tune")
    return figures, faults
