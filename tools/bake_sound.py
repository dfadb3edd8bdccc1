#!/usr/bin/python3
"""Bakes the text in assets/sounds/sources into assets/sounds/<Name>.ogg, and measures what it baked.

The Ogg files are committed, so only someone who changes a sound needs the packages in tools/packages-sound.txt.
sound/score.py describes the scores (*.abc) and sound/recipe.py the recipes (*.recipes). assets/sounds/baked.json keeps
each sound's length, the times of its words, and a digest of its source, by which unchanged sounds are skipped.

    bake_sound.py            bake what has changed
    bake_sound.py NAME...    bake these in any case; patterns such as 'Dance_*' work, and '*' follows a change of the tools
"""
import os

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

import fnmatch
import hashlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from sound import dsp, measure
from sound.recipe import Book

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"
INDEX = SOUNDS / "baked.json"


def digest(book, name):
    return hashlib.sha1(book.source(name).encode()).hexdigest()[:12]


def bake(book, name):
    """Returns the sound's entry in the index, or None when it is faulty."""
    entry, sound = {"source": digest(book, name), "files": []}, True
    try:
        for file, take in book.bake(name).items():
            path = SOUNDS / f"{file}.ogg"
            dsp.write_ogg(path, take.sound)
            # The encoder can add overshoot and clicks of its own, so it is the file that is measured.
            figures, faults = measure.inspect(dsp.read(path), take.loop, take.notes)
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
    return 1 if faulty else 0


if __name__ == "__main__":
    if {"-h", "--help"} & set(sys.argv):
        print(__doc__)
        sys.exit(0)
    try:
        sys.exit(main(sys.argv[1:]))
    except dsp.BakeError as error:
        sys.exit(f"bake_sound: {error}")
