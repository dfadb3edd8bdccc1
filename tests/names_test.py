#!/usr/bin/env python3
"""Fails if the code names a sound, picture, effect or clip that assets/ lacks.

Such a name is otherwise looked up only when its line runs, and a missing sound is then just silence. The names in the
documents, rigs and cut-scenes are checked by the tests that load them.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"


def found_in(folder, files, pattern):
    return {name for path in (ASSETS / folder).rglob(files) for name in re.findall(pattern, path.read_text())}


sounds = {path.stem for path in (ASSETS / "sounds").glob("*.ogg")}
effects = {path.stem for path in (ASSETS / "effects").glob("*.json")}
pictures = found_in("art", "*.svg", r'<symbol id="([^"]+)"')
clips = set().union(*(found_in(folder, "*.json", r'"(\w+)": *\{') for folder in ("clips", "rigs")))
parameters = set(re.findall(r"\w+", " ".join(found_in("rigs", "*.json", r'"(?:triggers|flags|integers)": *\[([^]]*)'))))
# Code may add an ending to a picture's name, as in "Kit_Pill" + "Red".
stems = {picture[:end] for picture in pictures for end in range(1, len(picture) + 1)}
families = "|".join({picture.split("_")[0] for picture in pictures if "_" in picture})

CHECKS = [
    ("sound", "*", r'(?:Play(?:BG)?Sound(?:FX)?\(|AudioClip::Load\(|\bsound = )"([^"]+)"[,);]', sounds),
    ("sound", "sound_clips.h", r'= "([^"]+)";', sounds),
    ("picture", "*", r'SetPicture\("([^"]+)"\)', pictures),
    ("picture", "*", rf'(?<!SceneName\[\] = )"((?:{families})_\w+)"', stems | sounds | clips),
    ("effect", "*", r'look::Effect\([^";]*"[^"]*",\s*"([^"]+)"', effects),
    ("clip", "*", r'->Play\("([^"]+)"\)', clips),
    ("animator parameter", "*", r'nimator->(?:(?:Set|Reset)Trigger|[GS]etBool|[GS]etInteger)\("([^"]+)"', parameters),
]

sources = {path: path.read_text() for path in sorted((ROOT / "src").rglob("*")) if path.is_file()}
faults = []
for kind, files, pattern, known in CHECKS:
    uses = [(path, name) for path, text in sources.items() if path.match(files) for name in re.findall(pattern, text)]
    if not uses:
        faults.append(f"nothing matches {pattern} any more")
    faults += [f'{path.relative_to(ROOT)}: there is no {kind} "{name}"' for path, name in uses if name not in known]
sys.exit("\n".join(faults) or None)
