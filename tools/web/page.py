#!/usr/bin/env python3
"""Writes the game's page into a folder: web/index.html, with its style, its loader and Tollimo's picture inline, so
that the page shows him and the progress bar from the first moment, before anything else has downloaded.

    page.py OUT_DIR
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import bake_art  # noqa: E402


def inline(match, library):
    name = match.group(1)
    source = ROOT / "web" / name
    if source.exists():
        return source.read_text()
    if name not in library.sprites:
        sys.exit(f"web/index.html: no file or picture is called {name}")
    # The page sizes the picture itself.
    return re.sub(r' (width|height)="[^"]*"', "", library.document(name).replace('preserveAspectRatio="none" ', ""), 2)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    library = bake_art.Library()
    page = re.sub(r"@@([\w.]+)@@", lambda match: inline(match, library), (ROOT / "web" / "index.html").read_text())
    (out / "index.html").write_text(page)
    # The browser tests load other programs with the same loader.
    (out / "loader.js").write_text((ROOT / "web" / "loader.js").read_text())


if __name__ == "__main__":
    main()
