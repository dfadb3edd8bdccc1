"""ABC scores: played by the band and, where they have words, sung.

A tune's T: is the name of its sound; a title in lower case is only an ingredient of recipes. Beyond plain ABC:

    %%band NAME    stands for that section of bands.txt: instruments, accompaniment and drums
    %%sound ...    the options of a recipe's first line, such as loop=16
    !mp!           from here on the melody is sung, and its instrument only doubles it; !f! hands it back
    W:             a line of the words, in the order sung: syl-la-bles, "_" for one more note on the last syllable,
                   and written=spoken where the speech synthesiser needs another spelling
"""
import re
import struct
import tempfile
from collections import namedtuple
from pathlib import Path

from . import dsp, voice

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
LOUDEST_SUNG_NOTE = 75

Note = namedtuple("Note", "start end key velocity")


def split_tunes(text, bands):
    """The tunes of an ABC file by title, with their bands written out."""
    def band(match):
        if match[1] not in bands:
            raise dsp.BakeError(f"no band is called {match[1]}")
        return "\n".join(f"%%MIDI {line}" for line in bands[match[1]])

    tunes = re.findall(r"^X:.*?(?=\n\n|\Z)", re.sub(r"^%%band (\S+)", band, text, flags=re.M), re.M | re.S)
    return {re.search(r"^T:(\S+)", tune, re.M)[1]: tune + "\n" for tune in tunes}


def _midi(abc, folder):
    source, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
    source.write_text(re.sub(r"^(W:|%%sound).*\n", "", abc, flags=re.M))
    complaints = re.findall(r"^(?:Error|Warning).*", dsp.run("abc2midi", source, "-o", midi).decode(), re.M)
    if complaints:
        raise dsp.BakeError("; ".join(complaints[:3]))
    return midi


def play(abc, room=True):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "tune.wav")
        dsp.run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-R", 0, "-C", 0, "-g", 0.4, "-O", "float",
                "-r", dsp.RATE, "-F", wave, SOUND_FONT, _midi(abc, folder))
        sound = dsp.read(wave)
    return dsp.reverberate(sound, 0.22, 1.3) if room else sound


def melody(abc):
    """The notes of the first channel. A score keeps one tempo."""
    with tempfile.TemporaryDirectory() as folder:
        data = _midi(abc, folder).read_bytes()
    ticks_per_beat, at = struct.unpack(">H", data[12:14])[0], 14
    beat, notes, held = 0.5, [], {}

    def number():
        nonlocal at
        value = 0
        while True:
            value, at = value << 7 | data[at] & 0x7F, at + 1
            if data[at - 1] < 0x80:
                return value

    while at < len(data):
        end, at, tick = at + 8 + struct.unpack(">I", data[at + 4:at + 8])[0], at + 8, 0
        while at < end:
            tick += number()
            status, first, now = data[at], data[at + 1], tick * beat / ticks_per_beat
            at += 2
            if status == 0xFF:
                size = number()
                if first == 0x51:
                    beat = int.from_bytes(data[at:at + size], "big") / 1e6
                at += size
            elif status >> 4 not in (0xC, 0xD):
                if status == 0x90 and data[at]:
                    held[first] = now, data[at]
                elif status in (0x80, 0x90) and first in held:
                    start, velocity = held.pop(first)
                    notes.append(Note(start, now, first, velocity))
                at += 1
    return sorted(notes)


def sing(abc):
    """Returns the singing, the notes sung, and (start, words) for every line."""
    sung = [note for note in melody(abc) if note.velocity <= LOUDEST_SUNG_NOTE]
    lines = re.findall(r"^W:(.*)", abc, re.M)
    wanted = sum(word.split("=")[-1].count("-") + 1 for line in lines for word in line.split())
    if wanted != len(sung):
        raise dsp.BakeError(f"the words need {wanted} notes, and {len(sung)} are sung")
    notes, breaths, cues = list(sung), [], []
    for line in lines:
        cues.append((notes[0].start, " ".join(w.split("=")[0].replace("-", "") for w in line.split() if w[0] not in "_=")))
        breaths.append(([], []))
        for word in (written.split("=")[-1] for written in line.split()):
            words, syllables = breaths[-1]
            if word == "_":
                syllables[-1].append(notes.pop(0))
                continue
            if syllables and notes[0].start - syllables[-1][-1].end > 0.1:
                breaths.append(([], []))
                words, syllables = breaths[-1]
            words.append(re.sub(r"[-,.!?]", "", word))
            syllables += [[notes.pop(0)] for _ in word.split("-")]
    return dsp.mix([voice.sing(" ".join(words), syllables) for words, syllables in breaths]), sung, cues
