"""Tollimo's voice. One synthetic speaker says everything, so that he sings in the voice that he speaks in.

Songs and exclamations need a pitch and a timing that a speech synthesiser cannot be told. So the words are spoken on
a low monotone, only the changing shape of their spectrum is kept, and that shape is laid over a new note.
"""
import functools
import tempfile
from collections import namedtuple

import numpy as np

from . import dsp

SPEECH_RATE = 16000
MONOTONE = 100
STEP = 0.005
BINS = np.fft.rfftfreq(1024, 1 / SPEECH_RATE)
CHILD = 1.24  # How much higher a child's formants lie than the speaker's.
VOWELS = set("aa ae ah ao aw ax axr ay eh er ey ih iy ow oy uh uw".split())
UNVOICED = set("pau p t k f th s sh ch hh".split())
BUZZING = set("z zh jh v dh b d g".split())

Phone = namedtuple("Phone", "name start end")


def say(text, language="en", pace=1.0):
    """Plain speech, raised to a child's pitch."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        if language == "en":
            dsp.run("flite", "-voice", "slt", "--setf", f"duration_stretch={1.1 / pace}",
                    "--setf", "int_f0_target_mean=205", "--setf", "int_f0_target_stddev=38", "-t", text, "-o", file.name)
        else:
            dsp.run("espeak-ng", "-v", f"{language}+f2", "-s", int(120 * pace), "-p", 68, "-w", file.name, text)
        return dsp.trim(dsp.read(file.name, "gain", -6, "pitch", 450, "highpass", 120), -42)


@functools.cache
def _analyse(text):
    """The phones of a text (or of /phones between slashes/), and its spectral envelope every STEP seconds."""
    words = ("-p", f"pau {text.strip('/')} pau") if text.startswith("/") else ("-t", text)
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        listing = dsp.run("flite", "-voice", "slt", "--setf", f"int_f0_target_mean={MONOTONE}", "--setf",
                          "int_f0_target_stddev=0", "--setf", "duration_stretch=1.2", "-psdur", *words, "-o", file.name)
        speech = dsp.read(file.name, rate=SPEECH_RATE)
    ends = [(name, float(end)) for name, end in (entry.split(":") for entry in listing.decode().split())]
    phones = [Phone(name, before[1], end) for before, (name, end) in zip(ends, ends[1:-1])]
    width = 3 * SPEECH_RATE // MONOTONE
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(speech, width // 2), width)[::int(STEP * SPEECH_RATE)]
    power = np.abs(np.fft.rfft(frames * np.hanning(width), 1024)) ** 2
    # Smoothing across two harmonics leaves the formants and takes out the pitch.
    return phones, np.sqrt([dsp.smooth(frame, 13) for frame in power])


def _render(text, lengths, pitch_at, size=CHILD, breath=0.0):
    """Says text with each phone lasting its entry of lengths, at pitch_at(times) hertz."""
    phones, envelopes = _analyse(text)
    edges = np.concatenate(([0], np.cumsum(lengths)))
    new, old = [], []
    for phone, start, length in zip(phones, edges, lengths):
        new.append(start)
        old.append(phone.start)
        natural = phone.end - phone.start
        if phone.name in VOWELS and length > natural:
            # A singer holds the first colour of a vowel, and leaves a diphthong's turn for the end.
            new += [start + 0.3 * natural, start + length - 0.5 * natural]
            old += [phone.start + 0.3 * natural, phone.start + 0.5 * natural]
    times = np.arange(0, edges[-1] + 0.03, STEP)
    place = np.interp(times, new + [edges[-1], times[-1]], old + [phones[-1].end, phones[-1].end + 0.03]) / STEP
    place = np.minimum(place, len(envelopes) - 1.001)
    frame, blend = place.astype(int), (place % 1)[:, None]
    shape = envelopes[frame] * (1 - blend) + envelopes[frame + 1] * blend
    names = [phones[min(index, len(phones)) - 1].name for index in np.searchsorted(edges, times, "right")]
    vowel, unvoiced, buzzing = (dsp.smooth(np.array([float(name in kind) for name in names]), 3)
                                for kind in (VOWELS, UNVOICED, BUZZING))
    # Less boom and more edge carry the words over the band.
    shape *= np.sqrt(1 + (BINS / 1800) ** 2) ** 0.3 * BINS / np.hypot(BINS, 550)
    # The lowest band stays a tone even in a consonant: the vowel before lingers there, and as noise it would thump.
    hiss = np.clip(unvoiced[:, None] * np.clip(BINS / 700 - 0.8, 0, 1)
                   + buzzing[:, None] * np.clip(BINS / 2000 - 1, 0, 1)
                   + np.clip(BINS / 8000 - 0.35, 0.02, 1) + breath, 0, 1)
    tonal = shape * np.sqrt(1 - hiss ** 2)

    count = dsp.samples(times[-1])
    clock = np.arange(count) / dsp.RATE
    pitch = pitch_at(times)
    phase = 2 * np.pi * np.cumsum(np.interp(clock, times, pitch)) / dsp.RATE
    orders = np.arange(1, int(BINS[-1] * size / pitch.min()) + 1)
    partials = np.array([np.interp(orders * hz / size, BINS, row, right=0) * np.sqrt(hz) for hz, row in zip(pitch, tonal)])
    # Speech lets weak syllables fade; a sung or shouted vowel keeps its strength.
    strength = np.sqrt((partials ** 2).sum(axis=1) + 1e-9)
    usual = np.median(strength[vowel > 0.5])
    level = dsp.smooth(np.clip(usual / strength, 0.3, 4) ** (0.65 * vowel), 7)
    out = np.zeros(count)
    for order in orders:
        # Staggered phases avoid the buzz of a pulse train.
        out += np.interp(clock, times, partials[:, order - 1] * level) * np.sin(order * phase + 0.35 * order ** 2)
    noise = shape * hiss * level[:, None] * np.sqrt(dsp.RATE) / 2
    out += dsp.shaped_noise(
        count, lambda at: np.interp(dsp.NOISE_BINS / size, BINS, noise[int(at / dsp.RATE / STEP)], right=0),
        np.random.default_rng(count))
    return dsp.fade(out / usual, 0.008, 0.04)


def cry(text, seconds, pitches, size=CHILD, breath=0.0, vibrato=(0, 0)):
    """An exclamation or a call that lasts so long and follows a contour of pitches."""
    phones = _analyse(text)[0]
    natural = np.array([phone.end - phone.start for phone in phones])
    vowels = np.array([phone.name in VOWELS for phone in phones])
    lengths = natural * min(1, seconds / natural.sum())
    lengths += vowels * natural * (seconds - lengths.sum()) / natural[vowels].sum()

    def pitch_at(times):
        wobble = vibrato[1] * np.sin(2 * np.pi * vibrato[0] * times)
        return dsp.smooth(dsp.glide(pitches, len(times)), 9) * 2 ** (wobble / 12)

    return _render(text, lengths, pitch_at, size, breath)


def sing(text, syllables):
    """Sings one breath. Each syllable is a list of notes. Returns (start in seconds, sound)."""
    phones = _analyse(text)[0]
    vowels = [index for index, phone in enumerate(phones) if phone.name in VOWELS]
    if len(vowels) != len(syllables):
        raise dsp.BakeError(f"'{text}' has {len(syllables)} syllables, but is said {' '.join(p.name for p in phones)}")
    lengths = np.array([0.02 if phone.name == "pau" else min(phone.end - phone.start, 0.1) for phone in phones])
    # Vowels fall on the beat, so consonants take their time from the note before. The last note leaves room to breathe.
    last = syllables[-1][-1]
    beats = [notes[0].start for notes in syllables] + [last.end - min(0.12, 0.25 * (last.end - last.start))]
    for vowel, following, span in zip(vowels, vowels[1:] + [len(phones)], np.diff(beats)):
        consonants = lengths[vowel + 1:following]
        consonants *= min(1, 0.5 * span / max(consonants.sum(), 1e-6))
        lengths[vowel] = span - consonants.sum()
    start = beats[0] - lengths[:vowels[0]].sum()
    notes = [note for group in syllables for note in group]
    starts, keys = np.array([note.start for note in notes]) - start, np.array([float(note.key) for note in notes])

    def pitch_at(times):
        index = np.maximum(np.searchsorted(starts, times + 0.025, "right") - 1, 0)
        vibrato = np.clip((times - starts[index] - 0.22) * 2.5, 0, 1) * 0.25 * np.sin(2 * np.pi * 5.6 * times)
        drift = 0.03 * (np.sin(2 * np.pi * 7.3 * times) + np.sin(2 * np.pi * 11.9 * times))
        return dsp.hertz(dsp.smooth(keys[index] + vibrato, 11) + drift)

    return start, _render(text, lengths, pitch_at)
