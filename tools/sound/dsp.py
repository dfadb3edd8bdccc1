"""Small operations on sound, which is everywhere a mono numpy array at RATE."""
import subprocess

import numpy as np

RATE = 44100


class BakeError(Exception):
    """A fault in a source, or a tool that failed."""


def run(*command, stdin=b""):
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is missing: install tools/packages-sound.txt") from None
    if done.returncode:
        raise BakeError(f"{command[0]}: {(done.stderr or done.stdout).decode().strip()}")
    return done.stdout


def read(path, *effects, rate=RATE):
    raw = run("sox", "-R", path, "-t", "f32", "-c", 1, "-r", rate, "-", *effects)
    return np.frombuffer(raw, np.float32).astype(float)


def write_ogg(path, sound):
    pcm = np.round(np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged sound byte for byte the same.
    run("oggenc", "-Q", "-r", "-C", 1, "-R", RATE, "-q", 3, "--serial", 1, "-o", path, "-", stdin=pcm)


def samples(seconds):
    return int(round(seconds * RATE))


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def contour(points, count):
    """Evenly spaced points, joined by straight lines."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(points, count):
    """A contour of frequencies, which the ear hears on a logarithmic scale."""
    return np.exp(contour(np.log(points), count))


def smooth(values, width):
    window = np.hanning(width + 2)[1:-1]
    padded = np.pad(values, (width // 2, width - 1 - width // 2), mode="edge")
    return np.convolve(padded, window / window.sum(), "valid")


def fit(sound, count):
    return np.pad(sound[:count], (0, max(0, count - len(sound))))


def mix(placed):
    """Sums (start in seconds, sound) pairs."""
    out = np.zeros(max((samples(at) + len(sound) for at, sound in placed), default=0))
    for at, sound in placed:
        out[samples(at):samples(at) + len(sound)] += sound
    return out


def fade(sound, rise=0.002, fall=0.01):
    sound = sound.copy()
    for part, seconds in ((sound, rise), (sound[::-1], fall)):
        count = min(samples(seconds), len(sound) // 2)
        part[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return sound


def trim(sound, floor=-50):
    loud = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    return sound[loud[0]:loud[-1] + 1]


def transpose(sound, semitones):
    """Plays faster or slower, as a tape would."""
    if not semitones:
        return sound
    return np.interp(np.arange(0, len(sound) - 1, 2 ** (semitones / 12)), np.arange(len(sound)), sound)


def filtered(sound, response):
    """Applies response(frequencies) as a zero-phase filter."""
    size = 1 << (len(sound) + 4096).bit_length()
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(frequencies))[:len(sound)]


NOISE_FRAME = 512
NOISE_HOP = NOISE_FRAME // 4
NOISE_BINS = np.maximum(np.fft.rfftfreq(NOISE_FRAME, 1 / RATE), 1)


def shaped_noise(count, spectrum_at, rng):
    """Noise whose amplitudes over NOISE_BINS are spectrum_at(sample position)."""
    window = np.hanning(NOISE_FRAME)
    white = rng.standard_normal(count + NOISE_FRAME)
    out = np.zeros(len(white))
    for at in range(0, count, NOISE_HOP):
        frame = slice(at, at + NOISE_FRAME)
        out[frame] += np.fft.irfft(np.fft.rfft(white[frame] * window) * spectrum_at(at)) * window / 1.5
    return out[NOISE_FRAME // 2:][:count]


def reverberate(sound, amount, seconds=0.9):
    time = np.arange(samples(seconds)) / RATE
    tail = np.random.default_rng(1).standard_normal(len(time)) * np.exp(-7 * time / seconds) * (time > 0.015)
    tail = filtered(tail, lambda f: 1 / (1 + (f / 4000) ** 2) / (1 + (250 / f) ** 2))
    count = len(sound) + len(tail)
    size = 1 << count.bit_length()
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(tail / np.linalg.norm(tail), size))
    return fit(sound, count) + amount * wet[:count]


def limit(sound, ceiling):
    """Turns the volume down around peaks, smoothly enough not to be heard."""
    block = 64
    peaks = np.abs(fit(sound, (len(sound) // block + 1) * block)).reshape(-1, block).max(axis=1)
    nearby = np.lib.stride_tricks.sliding_window_view(np.pad(peaks, 6), 13).max(axis=1)
    volume = smooth(ceiling / np.maximum(nearby, ceiling), 9)
    return sound * np.interp(np.arange(len(sound)) / block - 0.5, np.arange(len(volume)), volume)
