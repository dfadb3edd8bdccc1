"""Recipes: sounds put together from layers.

    Name [level=dB] [length=s] [loop=s] [key=MIDI] [room=0..1] [voice=apart]
      START KIND ARGUMENTS [OPTIONS]

level is in decibels from speech, on the loudest part of each, from -6 to +3. A loop's overhang is folded back onto its
start. key tunes the sound to that note. voice=apart bakes the spoken and sung layers to Name_Voice, as long as Name,
for the mouth to follow. A list a,b,c is a contour over the layer's length. The kinds:

    tone SECONDS HZ,..     [partials=1,0.5,..] [vibrato=HZ,SEMITONES]
    noise SECONDS HZ,..    [width=OCTAVES]
    bell SECONDS HZ        [ratios=1,2.76,..]
    notes PROGRAM "ABC"    a General MIDI instrument; one unit is a tenth of a second
    drum KEY               General MIDI percussion
    say "TEXT"             [language=fr] [pace=1]
    cry "TEXT" SECONDS HZ,..   [size=FORMANT_SCALE] [breath=0..0.9] [vibrato=HZ,SEMITONES]
    score TITLE            a tune of an ABC file
    use NAME               another recipe

Every layer is first brought to the same peak, and then takes gain=dB, env=a,b,.., decay=SECONDS, cut=SECONDS,
flutter=HZ,DEPTH, low=HZ and high=HZ (filters), shift=SEMITONES, and times=N with every=SECONDS, step=SEMITONES,
wane=dB, and the random jitter=SECONDS and vary=SEMITONES.
"""
import shlex
import zlib
from dataclasses import dataclass, field

import numpy as np

from . import dsp, measure, score, voice

# Levels are set on the loudest part of a sound (measure.loudest), where the ear judges it. Speech sets the level;
# music stays a little under it; an effect's level=dB lies within EFFECTS of it.
SPEECH = -17
MUSIC_UNDER_SPEECH = -1
EFFECTS = (-6, 3)
BAND_UNDER_VOICE = -6
CEILING = 0.8
# The recipes of Tollimo's own voice.
SPOKEN = "voice"


def sections(text):
    """Maps each unindented line to the indented lines under it."""
    found = {}
    for line in text.splitlines():
        if line.strip() and not line.lstrip().startswith("#"):
            if line[0] != " ":
                body = found[line] = []
            else:
                body.append(line.strip())
    return found


def _split(line):
    words = shlex.split(line)
    return [word for word in words if "=" not in word], dict(word.split("=") for word in words if "=" in word)


def _numbers(text):
    return [float(number) for number in text.split(",")]


def _tone(seconds, pitches, partials="1", vibrato="0,0"):
    count, (speed, depth) = dsp.samples(float(seconds)), _numbers(vibrato)
    pitch = dsp.glide(_numbers(pitches), count) * 2 ** (depth / 12 * np.sin(2 * np.pi * speed * np.arange(count) / dsp.RATE))
    phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
    return sum(weight * np.sin(order * phase) for order, weight in enumerate(_numbers(partials), 1))


def _noise(seconds, centres, width="1"):
    count = dsp.samples(float(seconds))
    centre = dsp.glide(_numbers(centres), count)

    def band(at):
        shape = np.exp(-2 * (np.log2(dsp.NOISE_BINS / centre[at]) / float(width)) ** 2) / np.sqrt(dsp.NOISE_BINS)
        shape[0] = 0
        return shape / np.linalg.norm(shape)

    return dsp.shaped_noise(count, band, np.random.default_rng(count))


def _bell(seconds, pitch, ratios="1,2.76,5.4"):
    time = np.arange(dsp.samples(float(seconds))) / dsp.RATE
    return sum(np.sin(2 * np.pi * float(pitch) * ratio * time) * np.exp(-5 * order * time / float(seconds)) / order ** 1.5
               for order, ratio in enumerate(_numbers(ratios), 1))


def _play(setup, notes):
    return dsp.trim(score.play(f"X:1\nM:none\nL:1/8\nQ:1/8=600\nK:C\n%%MIDI {setup}\n{notes} z16\n", room=False))


def _cry(text, seconds, pitches, size=voice.CHILD, breath=0, vibrato="0,0"):
    return voice.cry(text, float(seconds), _numbers(pitches), float(size), float(breath), _numbers(vibrato))


KINDS = {
    "tone": _tone,
    "noise": _noise,
    "bell": _bell,
    "notes": lambda program, notes: _play(f"program {program}", notes),
    "drum": lambda key: _play(f"channel 10\n%%MIDI drummap C {key}", "C8"),
    "say": lambda text, language="en", pace=1: voice.say(text, language, float(pace)),
    "cry": _cry,
}
SHAPING = ("gain", "env", "decay", "cut", "flutter", "low", "high", "shift", "times", "every", "step", "wane", "jitter", "vary")


def _shape(sound, options, rng):
    """Applies a layer's common options. Returns (delay, sound) for each time that it sounds."""
    def option(name, default=0):
        return float(options.get(name, default))

    if "cut" in options:
        sound = dsp.fade(sound[:dsp.samples(option("cut"))], 0, option("cut") / 3)
    if "low" in options or "high" in options:
        sound = dsp.filtered(sound, lambda f: 1 / (1 + (f / option("low", 1e6)) ** 4) / (1 + (option("high") / f) ** 4))
    time = np.arange(len(sound)) / dsp.RATE
    speed, depth = _numbers(options.get("flutter", "0,0"))
    sound = sound / np.abs(sound).max() * dsp.contour(_numbers(options.get("env", "1")), len(sound))
    sound = dsp.fade(sound * np.exp(-time / option("decay", "inf")) * (1 - depth * np.sin(np.pi * speed * time) ** 2))
    return [(turn * option("every") + rng.uniform(0, option("jitter")),
             dsp.transpose(sound, option("shift") + turn * option("step") + rng.uniform(-1, 1) * option("vary"))
             * dsp.gain(option("gain") - turn * option("wane")))
            for turn in range(int(option("times", 1)))]


@dataclass
class Take:
    """One file to write, with the notes that it should be playing and the times of its words."""
    sound: np.ndarray
    loop: bool = False
    notes: list = field(default_factory=list)
    cues: list = field(default_factory=list)


class Book:
    """All the sources: recipes by name, and tunes by title."""

    def __init__(self, folder):
        bands = sections((folder / "bands.txt").read_text())
        self.tunes, self.recipes, self.origins = {}, {}, {}
        for path in sorted(folder.glob("*.abc")):
            self.tunes |= score.split_tunes(path.read_text(), bands)
        for title, abc in self.tunes.items():
            if title[0].isupper():
                options = [line.removeprefix("%%sound") for line in abc.splitlines() if line.startswith("%%sound")]
                self._add(" ".join([title, *options]), [f"0 score {title}"], "scores")
        for path in sorted(folder.glob("*.recipes")):
            for heading, layers in sections(path.read_text()).items():
                self._add(heading, layers, path.stem)

    def _add(self, heading, layers, origin):
        (name,), options = _split(heading)
        if name in self.recipes:
            raise dsp.BakeError(f"two sounds are called {name}")
        level = float(options.get("level", 0))
        if not EFFECTS[0] <= level <= EFFECTS[1]:
            raise dsp.BakeError(f"{name}: level={level:g} lies outside {EFFECTS[0]} to +{EFFECTS[1]} dB of speech")
        self.recipes[name], self.origins[name] = (options, layers), origin

    def source(self, name):
        """All the text that a sound is made from."""
        text = repr(self.recipes[name])
        for (_, kind, first, *_), _ in map(_split, self.recipes[name][1]):
            if kind in ("use", "score") and first not in (self.recipes if kind == "use" else self.tunes):
                raise dsp.BakeError(f"{name}: nothing is called {first}")
            text += self.source(first) if kind == "use" else self.tunes[first] if kind == "score" else ""
        return text

    def kinds(self, name):
        """What each file of a sound is heard as: "speech", "music" or "effect"."""
        options, layers = self.recipes[name]
        scored = any(_split(line)[0][1] == "score" for line in layers)
        if options.get("voice") == "apart":
            return {name: "music" if scored else "effect", f"{name}_Voice": "speech"}
        return {name: "speech" if self.origins[name] == SPOKEN else "music" if scored else "effect"}

    def _layers(self, name):
        """The band and the voice of a recipe, before their levels are set."""
        band, words, notes, cues = [], [], [], []
        rng = np.random.default_rng(zlib.crc32(name.encode()))
        for line in self.recipes[name][1]:
            (start, kind, *arguments), options = _split(line)
            start, own = float(start), {key: value for key, value in options.items() if key not in SHAPING}
            if kind == "score":
                abc = self.tunes[arguments[0]]
                sound = score.play(abc)
                if "\nW:" in abc:
                    singing, notes, cues = score.sing(abc)
                    words.append((0, dsp.reverberate(singing, 0.1)))
            elif kind == "use":
                sound = self.bake(arguments[0])[arguments[0]].sound
            else:
                try:
                    sound = KINDS[kind](*arguments, **own)
                except (KeyError, TypeError, ValueError) as error:
                    raise dsp.BakeError(f"cannot read '{line}': {error}") from None
            spoken = kind in ("say", "cry") and self.recipes[name][0].get("voice") == "apart"
            cues += [(start, arguments[0])] * spoken
            (words if spoken else band).extend((start + delay, part) for delay, part in _shape(sound, options, rng))
        return dsp.mix(band), dsp.mix(words), notes, cues

    def bake(self, name):
        """Returns the takes of a sound by file name."""
        options = self.recipes[name][0]
        band, words, notes, cues = self._layers(name)
        loop, level = "loop" in options, SPEECH + float(options.get("level", 0))
        if "room" in options:
            band = dsp.reverberate(band, float(options["room"]))
        if "key" in options:
            notes = [score.Note(0, min(0.5, len(band) / dsp.RATE), int(options["key"]), 0)]
            band = dsp.transpose(band, -measure.cents_off(band[:dsp.samples(notes[0].end * 0.6)], notes[0].key) / 100)
        if loop or "length" in options:
            count = dsp.samples(float(options.get("loop") or options["length"]))
        else:
            count = max(len(words), np.flatnonzero(np.abs(band) > np.abs(band).max() * dsp.gain(-46))[-1])

        def finish(sound, loudness, ceiling):
            sound = dsp.filtered(sound, lambda f: 1 / (1 + (35 / f) ** 4))
            if loop:
                sound = dsp.fit(sound, -(-len(sound) // count) * count).reshape(-1, count).sum(axis=0)
            else:
                sound = dsp.fade(dsp.fit(sound, count), 0.002, min(0.4, count / dsp.RATE / 12))
            wanted = dsp.gain(loudness - measure.loudest(sound))
            # A sharp knock stays a little quiet rather than lose its edge to the limiter.
            return dsp.limit(sound * min(wanted, 1.6 * ceiling / np.abs(sound).max()), ceiling)

        heard = self.kinds(name)[name]
        if not len(words):
            return {name: Take(finish(band, level + MUSIC_UNDER_SPEECH * (heard == "music"), CEILING), loop, notes)}
        band, words = finish(band, level + BAND_UNDER_VOICE, 0.4), finish(words, level, 0.55)
        if options.get("voice") == "apart":
            return {name: Take(band), f"{name}_Voice": Take(words, False, notes, cues)}
        song = band + words
        song *= min(1, dsp.gain(level + MUSIC_UNDER_SPEECH - measure.loudest(song)))
        return {name: Take(dsp.limit(song, CEILING), cues=cues)}
