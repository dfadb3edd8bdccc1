#!/usr/bin/env python3
"""Bakes the SVG sheets of assets/art into one PNG per sprite, and an index of them.

A sheet is an SVG file in which every top-level <symbol id="Name" viewBox="x y width height"> is a sprite. One SVG unit
is one unit of the 576 x 1024 canvas. A sprite may <use> anything with an id in any sheet; its own sheet is searched
first, then palette.svg. data-slice="N" (or "left top right bottom") keeps that border unstretched, and
data-pixels-per-unit="N" bakes it at another resolution than the rest.

A background named "Bg_Room" may have a wider "Bg_Room_Wide", in the same units and with the same point (0, 0): the
room as it goes on to the sides and above and below, which the game shows beside the canvas where the screen is of
another shape; so may a room's scenery that reaches across the canvas, such as a festival's. Most of it is never seen
sharp, and it is baked at a lower resolution.

The sheets in page/ hold pictures that only the web page shows, inline in it (tools/web/page.py): they are not baked.

Sprites that are drawn together share an atlas (ATLASES says which, by sheet, and TAKEN_FROM for those that the game
takes from a named atlas), and tools/pack_art.cpp puts each atlas onto pages, so that the display draws many of them
at once. Backgrounds and other large pictures stay alone. The browser's build gives each sprite the place of its pack
in the order that the page fetches them (tools/web/pack_groups.py), and the pages hold the sprites of one pack only:
a page that the house draws would otherwise bring a festival's sprites with it, or wait for them.

    bake_art.py bake OUT_DIR [--by-pack]       what the build runs; the browser's with --by-pack
    bake_art.py preview OUT.png SHEET|NAME...  a contact sheet, to look at while drawing
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

ART = Path(__file__).resolve().parent.parent / "assets" / "art"
SVG = "http://www.w3.org/2000/svg"
PIXELS_PER_UNIT = 1080 / 576
# A picture that the game takes from a named atlas is packed into that one, wherever it is drawn: the first pattern
# that the whole of its name matches says which.
TAKEN_FROM = [
    (r"Tollimo sleeping|MysteryBox|Speaker", "TextureAtlas"),
    (r"CricketSpeaker|RoyalSpeaker|Ipod|goldenBolt|Energy icon_Gold filler strip|Bubble_Free(coins|energy)",
     "InstrumentAtlas"),
    (r"Icon_Whistle|Collectible_.+", "CommonAtlas"),
    # The rhymes whose music box shows them with the outfits; the other rhymes and the lessons lie with the themes.
    (r"Icon_Rhyme(Abc|Farm|Boat|Monkey|Lamb|Fingers|Wiggle)", "CharacterAtlas"),
    (r"Icon_Rhyme.+|Icon_Count.+|sheepIcon|Thumb_Theme.+", "BathroomAtlas"),
]
# For the rest, the first rule whose folder or sheet holds a sprite names its atlas.
ATLASES = [
    ("tollimo/", "CharacterAtlas"),
    ("items/bath.svg", "ItemAtlas"), ("rooms/washroom.svg", "BathroomAtlas"), ("scenes/washing.svg", "BathroomAtlas"),
    ("items/cake.svg", "BirthdayAtlas"), ("rooms/birthday.svg", "BirthdayAtlas"),
    ("items/tree.svg", "ChristmasAtlas"), ("rooms/christmas.svg", "ChristmasAtlas"),
    ("items/quiz.svg", "RepublicAtlas"), ("rooms/republic_day.svg", "RepublicAtlas"),
    ("items/songs.svg", "InstrumentAtlas"), ("items/toys.svg", "InstrumentAtlas"), ("items/animals.svg", "InstrumentAtlas"),
    ("rooms/music_room.svg", "InstrumentAtlas"), ("rooms/touch_piano.svg", "InstrumentAtlas"),
    ("places/thumbnails.svg", "DownloadAtlas"), ("items/bundles.svg", "DownloadAtlas"),
    ("items/", "ItemAtlas"),
    ("ui/", "CommonAtlas"),
    ("", "TextureAtlas"),
]
REFERENCE = re.compile(r'url\(#([^)]+)\)|href="#([^"]+)"')
ET.register_namespace("", SVG)


class Sheet:
    def __init__(self, path):
        self.path = path
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as error:
            sys.exit(f"{path}: {error}")
        self.style = "".join(style.text or "" for style in root.iter(f"{{{SVG}}}style"))
        self.symbols = root.findall(f"{{{SVG}}}symbol")
        self.by_id = {node.get("id"): node for node in root.iter() if node.get("id")}


class Library:
    """Every sheet, and every sprite by its name."""

    def __init__(self):
        self.sheets = [Sheet(path) for path in sorted(ART.rglob("*.svg"))]
        self.palette = next(sheet for sheet in self.sheets if sheet.path.name == "palette.svg")
        self.sprites = {}
        for sheet in self.sheets:
            for symbol in sheet.symbols:
                name = symbol.get("id")
                if name in self.sprites:
                    sys.exit(f'{sheet.path}: the sprite "{name}" is also in {self.sprites[name][0].path}')
                self.sprites[name] = (sheet, symbol)

    def box(self, name):
        return [float(number) for number in self.sprites[name][1].get("viewBox").split()]

    def document(self, name):
        """The sprite as an SVG file of its own, holding only the definitions that it needs."""
        definitions = {}
        own_sheet, symbol = self.sprites[name]

        def qualified(sheet, node):
            # Ids are renamed per sheet, so that two sheets may each have their own "wall".
            def resolve(match):
                wanted = match.group(1) or match.group(2)
                home = next((s for s in [sheet, self.palette, *self.sheets] if wanted in s.by_id), None)
                if home is None:
                    sys.exit(f'{sheet.path}: "{name}" refers to "#{wanted}", which no sheet has')
                key = re.sub(r"\W", "_", f"{home.path.relative_to(ART)}_{wanted}")
                if key not in definitions:
                    definitions[key] = ""
                    definitions[key] = re.sub(r"^<(\w+)", rf'<\1 id="{key}"', qualified(home, home.by_id[wanted]))
                return f"url(#{key})" if match.group(1) else f'href="#{key}"'

            if node.tag == f"{{{SVG}}}symbol":  # A sprite used by another keeps its own coordinates.
                group = ET.Element(f"{{{SVG}}}g", {k: v for k, v in node.attrib.items() if k != "viewBox"})
                group.extend(node)
                node = group
            return REFERENCE.sub(resolve, re.sub(r' id="[^"]*"', "", ET.tostring(node, encoding="unicode")))

        body = qualified(own_sheet, symbol)
        _, _, width, height = self.box(name)
        density = float(symbol.get("data-pixels-per-unit", PIXELS_PER_UNIT))
        return (f'<svg xmlns="{SVG}" viewBox="{symbol.get("viewBox")}" preserveAspectRatio="none" '
                f'width="{round(width * density)}" height="{round(height * density)}">'
                f'<style>{escape(self.palette.style + own_sheet.style)}</style>'
                f'<defs>{"".join(definitions.values())}</defs>{body}</svg>')


def rasterise(document, target):
    unfinished = target.with_suffix(f".{os.getpid()}.tmp")
    subprocess.run(["rsvg-convert", "-o", unfinished], input=document.encode(), check=True)
    unfinished.replace(target)


def bake_sprites(library, names, folder):
    """Returns each sprite's file. Files are named by their content, so only what changed is drawn again."""
    folder.mkdir(parents=True, exist_ok=True)
    documents = {name: library.document(name) for name in names}
    files = {name: folder / (hashlib.sha1(text.encode()).hexdigest()[:16] + ".png") for name, text in documents.items()}
    missing = {file: documents[name] for name, file in files.items() if not file.exists()}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(rasterise, missing.values(), missing.keys()))
    return files


def cache_folder(default):
    return Path(os.environ.get("TOLLIMO_ART_CACHE", default))


def atlas_of(name, sheet):
    taken = next((atlas for pattern, atlas in TAKEN_FROM if re.fullmatch(pattern, name)), None)
    return taken or next(atlas for folder, atlas in ATLASES if sheet.startswith(folder))


def bake(out, by_pack=False):
    library = Library()
    if by_pack:
        sys.path.insert(0, str(Path(__file__).resolve().parent / "web"))
        import pack_groups
    out.mkdir(parents=True, exist_ok=True)
    index = {}
    names = [name for name, (sheet, _) in library.sprites.items() if not sheet.path.relative_to(ART).match("page/*")]
    for name, file in bake_sprites(library, names, cache_folder(out)).items():
        if not (out / file.name).exists():
            shutil.copy(file, out)
        x, y, width, height = library.box(name)
        border = [float(number) for number in library.sprites[name][1].get("data-slice", "0").split()]
        index[name] = {"file": file.name, "size": [width, height], "origin": [-x / width, 1 + y / height],
                       "slice": border * 4 if len(border) == 1 else border}
        sheet = library.sprites[name][0].path.relative_to(ART).as_posix()
        index[name]["atlas"] = atlas_of(name, sheet)
        index[name]["sheet"] = sheet
        if by_pack:
            index[name]["pack"] = pack_groups.GROUPS.index(pack_groups.of_picture(name, sheet))
    for stale in {path.name for path in out.glob("*.png")} - {entry["file"] for entry in index.values()}:
        (out / stale).unlink()
    (out / "index.json").write_text(json.dumps(index, indent=0))


def preview(out, wanted):
    library = Library()
    names = []
    for word in wanted:
        sheet = next((s for s in library.sheets if s.path == Path(word).resolve()), None)
        if sheet is None and word not in library.sprites:
            sys.exit(f"no sheet or sprite is called {word}")
        names += [symbol.get("id") for symbol in sheet.symbols] if sheet else [word]
    files = bake_sprites(library, names, cache_folder(ART.parent.parent / "build" / "art-preview"))
    page_width, x, y, row_height, cells = 1800, 10, 10, 0, []
    for name in names:
        _, _, width, height = library.box(name)
        shrink = min(1, 430 / width)
        width, height, step = width * shrink, height * shrink, max(width * shrink, 7 * len(name))
        if x + step > page_width:
            x, y, row_height = 10, y + row_height + 30, 0
        shutil.copy(files[name], out.parent / f".{files[name].name}")
        cells.append(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="#CFDCE0"/>'
                     f'<image href=".{files[name].name}" x="{x}" y="{y}" width="{width}" height="{height}"/>'
                     f'<text x="{x}" y="{y + height + 15}" font-size="13">{escape(name)}</text>')
        x, row_height = x + step + 12, max(row_height, height)
    page = out.with_suffix(".svg")
    page.write_text(f'<svg xmlns="{SVG}" width="{page_width}" height="{y + row_height + 30}">{"".join(cells)}</svg>')
    subprocess.run(["rsvg-convert", "-b", "#EEF2F3", "-o", out, page], check=True)
    for path in {page, *(out.parent / f".{file.name}" for file in files.values())}:
        path.unlink()


if __name__ == "__main__":
    if len(sys.argv) in (3, 4) and sys.argv[1] == "bake" and sys.argv[3:] in ([], ["--by-pack"]):
        bake(Path(sys.argv[2]), by_pack=len(sys.argv) == 4)
    elif len(sys.argv) > 3 and sys.argv[1] == "preview":
        preview(Path(sys.argv[2]), sys.argv[3:])
    else:
        sys.exit(__doc__)
