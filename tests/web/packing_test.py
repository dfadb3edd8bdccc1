#!/usr/bin/env python3
"""Packs a small group of files with tools/web/pack.py as it packs a room's, changes each file in turn, and counts
the packs whose digest changed: what a returning player would fetch again. A file redrawn within the room left in its
pack changes that pack alone, and one that overfills it changes at most one more; every pack stays within its limit,
and holds the group's files in their order."""
import json
import random
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools" / "web"))
import pack  # noqa: E402

# A room's pictures that stand alone, named by their digest as the bake names them, and its sounds: about six packs.
PICTURES = 24
SOUNDS = 24


def fixture(folder):
    """The staging folder of a build: the files, and the art's index that names the pictures."""
    draw = random.Random(28)
    index, files = {}, []
    for n in range(PICTURES):
        name = f"art/{draw.getrandbits(64):016x}.webp"
        index[f"Bg_Room{n}"] = {"file": name.removeprefix("art/")}
        files.append(name)
    files += [f"assets/sounds/Scene_{n}.ogg" for n in range(SOUNDS)]
    for name in files:
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(draw.randbytes(draw.randint(5_000, 160_000)))
    (folder / "art" / "index.json").write_text(json.dumps(index))
    return files


def packed(staging, out, files):
    names = pack.names_of(staging)
    return [pack.write_pack(staging, out, "room", part) for part in pack.chunks(staging, files, names)]


def redrawn(staging, files, changed, size):
    """FILES with CHANGED drawn again, in SIZE(its old size) bytes of other content; a picture also takes a new digest
    for a name, in the art's index too, as the bake gives it."""
    length = (staging / changed).stat().st_size
    (staging / changed).unlink()
    if changed.startswith("art/"):
        index = json.loads((staging / "art" / "index.json").read_text())
        renamed = f"art/{random.Random(changed).getrandbits(64):016x}.webp"
        for entry in index.values():
            if entry["file"] == changed.removeprefix("art/"):
                entry["file"] = renamed.removeprefix("art/")
        (staging / "art" / "index.json").write_text(json.dumps(index))
        files = [renamed if name == changed else name for name in files]
        changed = renamed
    (staging / changed).write_bytes(random.Random(changed).randbytes(size(length)))
    return files


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        original = Path(folder) / "original"
        files = fixture(original)
        before = packed(original, Path(folder), files)
        sizes = [pack_["bytes"] for pack_ in before]
        print(f"{len(files)} files of {sum(sizes):,} bytes in {len(before)} packs of {min(sizes):,} to "
              f"{max(sizes):,} bytes")
        keys = pack.names_of(original)
        order = [name for pack_ in before for name in pack_["files"]]
        if order != sorted(files, key=lambda name: keys.get(name, name)):
            failures.append("the packs do not hold the group's files in their order")
        if len(before) < 4:
            failures.append(f"the fixture fills {len(before)} packs, too few to show a change that spreads")
        # A touch of the brush that keeps the picture's size, or grows it a little; one that grows it past the room
        # left in its pack; one that leaves little of it.
        for case, size, most in [("redrawn", lambda length: length, 1),
                                 ("grown by a tenth", lambda length: length + length // 10, 2),
                                 ("grown past its pack's room", lambda length: length + pack.PACK_BYTES // 3, 3),
                                 ("shrunk", lambda length: length // 20, 3)]:
            changes = []
            for changed in files:
                with tempfile.TemporaryDirectory() as scratch:
                    staging = Path(scratch) / "staging"
                    for name in files + ["art/index.json"]:
                        (staging / name).parent.mkdir(parents=True, exist_ok=True)
                        (staging / name).write_bytes((original / name).read_bytes())
                    after = packed(staging, Path(scratch), redrawn(staging, files, changed, size))
                    if max(pack_["bytes"] for pack_ in after) > pack.PACK_LIMIT:
                        failures.append(f"{changed} {case}: a pack is over {pack.PACK_LIMIT:,} bytes")
                    names = {pack_["file"] for pack_ in before}
                    changes.append(sum(pack_["file"] not in names for pack_ in after))
                    if changes[-1] > most or changes[-1] < 1:
                        failures.append(f"{changed} {case}: {changes[-1]} packs changed, where {most} may")
            print(f"each file {case}: {sum(changes) / len(changes):.2f} packs changed on average, at most "
                  f"{max(changes)}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
