#!/usr/bin/python3
"""Bakes the text in assets/sounds/sources into assets/sounds/<Name>.ogg, and measures what it baked.

The Ogg files are committed, so only someone who changes a sound needs the packages in tools/packages-sound.txt.
sound/score.py describes the scores (*.abc) and sound/recipe.py the recipes (*.recipes). assets/sounds/baked.json keeps
each sound's length, the times of its words, the loudness of its loudest part, and a digest of its source, by which
unchanged sounds are skipped. At the end it prints the loudness of every baked sound beside that of speech, and fails
when music is louder than speech or an effect lies more than 6 dB under it or 3 dB over it.

    bake_sound.py            bake what has changed
    bake_sound.py NAME...    bake these in any case; patterns such as 'Dance_*' work, and '*' follows a change of the tools
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import fnmatch
import hashlib
import json
import statistics
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from sound import dsp, measure
from sound.recipe import EFFECTS, Book

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"
INDEX = SOUNDS / "baked.json"


def digest(book, name):
    return hashlib.sha1(book.source(name).encode()).hexdigest()[:12]


def bake(book, name):
    """Returns the sound's entry in the index, or None when it is faulty."""
    entry, sound = {"source": digest(book, name), "files": [], "loudest": {}}, True
    try:
        for file, take in book.bake(name).items():
            path = SOUNDS / f"{file}.ogg"
            dsp.write_ogg(path, take.sound)
            # The encoder can add overshoot and clicks of its own, so it is the file that is measured.
            baked = dsp.read(path)
            figures, faults = measure.inspect(baked, take.loop, take.notes)
            entry["loudest"][file] = round(measure.loudest(baked), 1)
            print(f"{file:36}{figures}" + "".join(f"  FAULT: {fault}" for fault in faults), flush=True)
            sound = sound and not faults
            entry["files"].append(path.name)
            entry["seconds"] = round(len(take.sound) / dsp.RATE, 2)
            if take.cues:
                entry["words"] = [[round(start, 2), words] for start, words in take.cues]
    except dsp.BakeError as error:
        print(f"{name:36}FAULT: {error}", flush=True)
        return None
    return entry if sound else None


def levels(book, index):
    """Prints the loudest part of every baked sound beside speech's, and returns the files that are too loud or quiet."""
    def loudest(entry, file):
        if file not in entry.setdefault("loudest", {}):
            entry["loudest"][file] = round(measure.loudest(dsp.read(SOUNDS / f"{file}.ogg")), 1)
        return entry["loudest"][file]

    rows = [(kind, loudest(entry, file), file)
            for name, entry in index.items() if entry for file, kind in book.kinds(name).items()]
    speech = statistics.median(level for kind, level, _ in rows if kind == "speech")
    # Decibels from speech: music is no louder, and an effect lies within EFFECTS.
    rules = {"music": (None, 0), "effect": EFFECTS, "speech": (None, None)}
    print(f"\nThe loudest 0.4 s of each sound, and how far it lies from speech's median of {speech:.1f} LUFS:")
    faulty = []
    for kind, level, file in sorted(rows, key=lambda row: (list(rules).index(row[0]), row[1])):
        (low, high), off = rules[kind], level - speech
        fault = f"more than {-low} dB under speech" if low is not None and off < low else \
            "louder than speech" if high == 0 and off > 0 else \
            f"more than {high} dB over speech" if high is not None and off > high else ""
        print(f"  {file:36}{kind:8}{level:6.1f} LUFS {off:+5.1f} dB" + f"  FAULT: {fault}" * bool(fault))
        faulty += [file] * bool(fault)
    for kind in rules:
        spread = [level - speech for each, level, _ in rows if each == kind]
        print(f"  {kind:8}{len(spread):4} sounds, from {min(spread):+5.1f} to {max(spread):+5.1f} dB")
    return faulty


def main(patterns):
    book = Book(SOUNDS / "sources")
    index = json.loads(INDEX.read_text()) if INDEX.exists() else {}
    for name in set(index) - set(book.recipes):
        for file in index.pop(name)["files"]:
            (SOUNDS / file).unlink(missing_ok=True)

    def stale(name):
        entry = index.get(name)
        return not entry or entry["source"] != digest(book, name) or not all((SOUNDS / f).exists() for f in entry["files"])

    for pattern in patterns:
        if not fnmatch.filter(book.recipes, pattern):
            raise dsp.BakeError(f"no sound is called {pattern}")
    names = [name for name in book.recipes
             if (any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns) if patterns else stale(name))]
    with ProcessPoolExecutor(2) as pool:
        index |= zip(names, pool.map(bake, [book] * len(names), names))
    lines = [f"  {json.dumps(name)}: {json.dumps(entry, ensure_ascii=False)}" for name, entry in sorted(index.items()) if entry]
    INDEX.write_text("{\n" + ",\n".join(lines) + "\n}\n")
    faulty = [name for name in names if not index[name]]
    print(f"{len(names) - len(faulty)} baked, {len(faulty)} faulty", *faulty)
    uneven = levels(book, index)
    if uneven:
        print(f"{len(uneven)} sounds are out of line with speech:", *uneven)
    return 1 if faulty or uneven else 0


if __name__ == "__main__":
    if {"-h", "--help"} & set(sys.argv):
        print(__doc__)
        sys.exit(0)
    try:
        sys.exit(main(sys.argv[1:]))
    except dsp.BakeError as error:
        sys.exit(f"bake_sound: {error}")
