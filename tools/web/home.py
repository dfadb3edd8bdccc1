#!/usr/bin/env python3
"""Writes what lets a tablet keep the game into the built page's folder: the web app manifest, Tollimo's icons (his
face from the splash picture, baked to PNG with rsvg-convert as the other art is) and the worker that keeps every file
of the game for playing offline, each under a key that changes with its bytes. Run after the page and the game are
built.

    home.py OUT_DIR
"""
import hashlib
import json
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import bake_art  # noqa: E402

# The page, which names the files of its build (build.json); the worker keeps them all, and the icons below.
PAGE = ["index.html", "build.json"]
# The sky of the loading picture, and the dark brown of his outline, which the page's bars fall back to.
SKY, SKY_LOW, DARK = "#4FB8F2", "#DFF6FF", "#3B2418"
# His head, his waving hand and the top of his shirt, in the splash picture's own units.
FACE = "-215 -290 430 430"
ICONS = [
    # name, pixels, purpose, the face's box in a 512 square, the corner's radius
    # His shirt runs off the bottom edge, so that no edge of the picture cuts across it.
    ("icon-192.png", 192, "any", (16, 30, 482), 96),
    ("icon-512.png", 512, "any", (16, 30, 482), 96),
    # A launcher may cut a maskable icon to a circle of 80 % of its width: his head stays inside it, the sky fills it.
    ("icon-maskable-512.png", 512, "maskable", (66, 132, 380), 0),
]


def icon_svg(library, face_box, radius):
    x, y, size = face_box
    splash = library.document("Splash_Tollimo")
    face = re.sub(r"^<svg [^>]*>", f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{FACE}">', splash)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">'
        f'<defs><linearGradient id="home_sky" x2="0" y2="1"><stop offset="0" stop-color="{SKY}"/>'
        f'<stop offset="1" stop-color="{SKY_LOW}"/></linearGradient></defs>'
        f'<rect width="512" height="512" rx="{radius}" fill="url(#home_sky)"/>{face}</svg>'
    )


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    missing = [name for name in PAGE if not (out / name).is_file()]
    if missing:
        sys.exit(f"{out}: build the game and its page first; missing {', '.join(missing)}")
    library = bake_art.Library()
    icons = []
    for name, pixels, purpose, face_box, radius in ICONS:
        subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", str(out / name)],
                       input=icon_svg(library, face_box, radius).encode(), check=True)
        icons.append({"src": name, "sizes": f"{pixels}x{pixels}", "type": "image/png", "purpose": purpose})
    manifest = {
        "name": "Tollimo",
        "short_name": "Tollimo",
        "description": "Feed, wash, dress and play with Tollimo in his house.",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "portrait",
        # Opened again from the home screen, the game that is open comes forward, rather than a second that keeps
        # nothing (reminders.js takes the address that it was opened at).
        "launch_handler": {"client_mode": "focus-existing"},
        "background_color": SKY,
        "theme_color": DARK,
        "icons": icons,
    }
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")

    build = json.loads((out / "build.json").read_text())
    if "program" not in build:
        sys.exit(f"{out}: build the game first; build.json names no program")
    # The page's script, the program and the packs carry a digest in their names; the others are kept under one.
    named = [build["script"], build["program"]["js"], build["program"]["wasm"]] + [p["file"] for p in build["packs"]]
    keys = {name: name for name in named}
    for name in ["index.html", "manifest.webmanifest"] + [icon[0] for icon in ICONS]:
        keys[name] = f"{name}?v={hashlib.sha256((out / name).read_bytes()).hexdigest()[:16]}"
    worker = (ROOT / "web" / "service_worker.js").read_text().replace("@@keys@@", json.dumps(keys, indent=0))
    (out / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
