#!/usr/bin/env python3
"""Fails if an include in src/ points up the layers, or if SDL is included outside src/engine/sdl/."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
LAYERS = ["engine", "platform", "framework", "profile content", "backend analytics",
          "services shell character rooms activities ui", "devconsole", "app"]
HEIGHT = {folder: height for height, layer in enumerate(LAYERS) for folder in layer.split()}

faults = []
for path in sorted(path for path in SOURCE.rglob("*") if path.is_file()):
    name = path.relative_to(SOURCE)
    for included in re.findall(r'^#include [<"]([^>"]+)', path.read_text(), re.MULTILINE):
        if HEIGHT.get(included.split("/")[0], 0) > HEIGHT[name.parts[0]]:
            faults.append(f"src/{name}: {included} lies in a higher layer")
        if included.startswith("SDL") and name.parts[:2] != ("engine", "sdl"):
            faults.append(f"src/{name}: only engine/sdl/ includes SDL")
sys.exit("\n".join(faults) or None)
