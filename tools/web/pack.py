#!/usr/bin/env python3
"""Packs the files that the game reads into the page's packs, for the browser: BUILD/packs/GROUP.DIGEST.pack, a few
for each room, activity or festival (tools/web/pack_groups.py says which file goes where), each named by a digest of
its bytes, so that a build fetches again only the packs that changed. BUILD/packs.json lists them in the order that the
page fetches them; the first is what the first frame needs. The desktop's files are left as they are.

The baked pictures go in as lossless WebP, which keeps every pixel (and the colour under a clear one) in about half
the bytes of their PNG: the atlases' pages, and the pictures too large for a page, but not the sprites that the pages
hold. A picture once converted is kept in BUILD/webp/ by the digest of its PNG and the options, and not converted
again. Large opaque pictures go with loss, as far as they still look the same (lossy()), and those of the first frame
with fewer pixels too, as far as they still look the same stretched back. The sounds go as the desktop has them: they
arrive after the first frame, with the rooms that play them.

    pack.py BUILD FOLDER      FOLDER is where the program finds its files in the browser, such as /tollimo
    pack.py groups BUILD OUT  writes OUT, the group of each file of a desktop BUILD as the page's packs would hold it,
                              for the playthroughs that play as a page does while its packs arrive
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import bake_art  # noqa: E402
import pack_groups  # noqa: E402

# Measures pictures with numpy (likeness.py), which only packing needs: imported then.
likeness = None


def import_likeness():
    global likeness
    try:
        import likeness  # noqa: E402
    except ImportError:
        # Debian's python3-numpy is there for Debian's Python: where another comes first on the PATH, pack.py runs
        # again under Debian's own.
        if sys.executable != "/usr/bin/python3" and Path("/usr/bin/python3").exists():
            os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
        sys.exit("pack.py: numpy is missing (Debian's package python3-numpy)")

# What only the tools read: the sources of the art and the sounds, and the developer console's pages.
LEFT_OUT = {"assets/art", "assets/console", "assets/sounds/sources", "assets/sounds/README.md"}
# -exact keeps the colour of clear pixels, which the drawing blends into the edges of a scaled picture. The slowest
# effort takes a tenth off the pages, and is paid once for each picture.
WEBP = ["-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none"]
# A large opaque picture, of at least LARGE pixels, goes with loss at the lowest of QUALITIES that keeps it LIKENESS
# alike to its PNG in brightness and in each colour (likeness.py), where that is smaller. The flat colours of the art
# pass that measure far lower, at 30, where the soft stripes of a wall show blotches when looked at closely: from 80
# on, they do not, and a background is still a tenth of its PNG.
LOSSY = ["-quiet", "-m", "6", "-sharp_yuv", "-metadata", "none"]
QUALITIES = [80, 85, 90, 95]
LIKENESS = 0.98
LARGE = 300 * 300
# The large pictures of the first frame, which a slow phone decodes before it shows anything: these may also go with
# fewer pixels, at the smallest of SCALES of their size at which, stretched back as the display draws them, they still
# look LIKENESS alike to their PNG. A quarter of the pixels is a quarter of the decoding, and the splash's soft sky and
# hills pass at half their size.
FIRST_FRAME = {"Bg_Splash", "Bg_Splash_Wide"}
SCALES = [0.5, 0.75, 1]
# Where the packs go in BUILD, and how large one may grow: a pack holds at most PACK_BYTES of files, and a single file
# larger than PACK_LIMIT fails the build. Where a pack ends is drawn from the names of the files (chunks()): one ends
# after about CUT_EVERY bytes, and none before SMALLEST, so that a group is not in many small packs.
PACKS = "packs"
PACK_BYTES = 900_000
PACK_LIMIT = 1_000_000
CUT_EVERY = 300_000
SMALLEST = 100_000


def copy_tree(source, target):
    for path in sorted(source.rglob("*")):
        relative = path.relative_to(source.parent)
        if path.is_dir() or any(relative.as_posix() == out or relative.is_relative_to(out) for out in LEFT_OUT):
            continue
        (target / relative).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target / relative)


def unfinished(kept):
    """Where KEPT is written before it is renamed. Two pictures or sounds of the same bytes share KEPT, and may be
    converted at once: each writes its own file, and the last rename wins with the same bytes."""
    return kept.with_name(f"{kept.stem}.{os.getpid()}.{threading.get_ident()}.part")


def convert(png, cache):
    webp = cache / (hashlib.sha1(png.read_bytes() + " ".join(WEBP).encode()).hexdigest()[:16] + ".webp")
    if not webp.exists():
        written = unfinished(webp)
        subprocess.run(["cwebp", *WEBP, str(png), "-o", str(written)], check=True)
        os.replace(written, webp)
    return webp


def lossy(png, lossless, cache, scales=(1,)):
    """A smaller copy of a large opaque picture, compressed with loss as far as it still looks the same as its PNG (a
    structural similarity of at least LIKENESS in brightness and in each colour), or None for a picture that is not
    such, or not smaller so. With SCALES, the copy may also have fewer pixels: the smallest scale at which some
    quality still looks the same, once stretched back to the PNG's size. What was chosen is kept in CACHE by the
    digest of the PNG, and not measured again."""
    scaled = list(scales) != [1]
    options = " ".join(LOSSY) + f" {likeness.MEASURE} {LIKENESS}" + (f" scales {scales}" if scaled else "")
    key = hashlib.sha1(png.read_bytes() + options.encode()).hexdigest()[:16]
    chosen = cache / f"{key}.lossy.json"
    if not chosen.exists():
        original = likeness.decoded(lossless)
        found = {"quality": None}
        height, width = original.shape[:2]
        for scale in sorted(scales) if width * height >= LARGE and likeness.opaque(original) else []:
            size = [round(width * scale), round(height * scale)]
            # The lowest quality that still looks the same; a higher one always looks at least as alike.
            low, high = 0, len(QUALITIES) - 1
            while low <= high:
                middle = (low + high) // 2
                quality = QUALITIES[middle]
                attempt = cache / (f"{key}.q{quality}.webp" if scale == 1 else f"{key}.s{scale}.q{quality}.webp")
                if not attempt.exists():
                    written = unfinished(attempt)
                    resize = ["-resize", *map(str, size)] if scale != 1 else []
                    subprocess.run(["cwebp", *LOSSY, "-q", str(quality), *resize, str(png), "-o", str(written)],
                                   check=True)
                    os.replace(written, attempt)
                pixels = likeness.decoded(attempt)
                alike = likeness.similarity(original, pixels if scale == 1 else likeness.drawn(pixels, width, height))
                if alike >= LIKENESS:
                    found = {"quality": quality, "similarity": round(alike, 5), "file": attempt.name}
                    if scale != 1:
                        found["scale"] = scale
                    high = middle - 1
                else:
                    low = middle + 1
            if found["quality"]:
                break
        if found["quality"] and (cache / found["file"]).stat().st_size >= lossless.stat().st_size:
            found = {"quality": None}
        written = unfinished(chosen)
        written.write_text(json.dumps(found))
        os.replace(written, chosen)
    found = json.loads(chosen.read_text())
    return cache / found["file"] if found["quality"] else None


def pack_art(build, staging, pool):
    if not shutil.which("cwebp"):
        sys.exit("pack.py: cwebp is missing (Debian's package webp)")
    index = json.loads((build / "art" / "index.json").read_text())
    cache = build / "webp"
    cache.mkdir(exist_ok=True)
    # A sprite on a page is read from the page alone: its own picture stays behind, as the bake's cache.
    for entry in index.values():
        if "page" in entry:
            del entry["file"]
    pictures = sorted({entry["page"]["file"] if "page" in entry else entry["file"] for entry in index.values()})
    converted = dict(zip(pictures, pool.map(lambda name: convert(build / "art" / name, cache), pictures)))
    # The pictures that stand alone are the backgrounds and other large ones; the sprites on the pages keep their edges.
    alone = [name for name in pictures if not name.startswith("pages/")]
    first_frame = {index[name]["file"] for name in FIRST_FRAME if name in index}
    scales = {name: SCALES if name in first_frame else (1,) for name in alone}
    for name, smaller in zip(alone, pool.map(
            lambda name: lossy(build / "art" / name, converted[name], cache, scales[name]), alone)):
        if smaller:
            converted[name] = smaller
    for name, webp in converted.items():
        shipped = staging / "art" / Path(name).with_suffix(".webp")
        shipped.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(webp, shipped)
    for entry in index.values():
        held = entry["page"] if "page" in entry else entry
        held["file"] = Path(held["file"]).with_suffix(".webp").as_posix()
    (staging / "art" / "index.json").write_text(json.dumps(index, separators=(",", ":")))
    return len(pictures)


def group_of_each(staging, files=None):
    """The group (pack_groups.py) of each file that the page is given, by its path in STAGING: all that it holds,
    unless FILES lists them."""
    library = bake_art.Library()
    sheet_of = {name: sheet.path.relative_to(bake_art.ART).as_posix() for name, (sheet, _) in library.sprites.items()}
    index = json.loads((staging / "art" / "index.json").read_text())
    groups = {}
    on_page = {}
    for name, entry in index.items():
        if "page" in entry:
            on_page.setdefault(entry["page"]["file"], []).append((name, sheet_of.get(name, "")))
        else:
            groups["art/" + entry["file"]] = pack_groups.of_picture(name, sheet_of.get(name))
    for page, sprites in on_page.items():
        groups["art/" + page] = pack_groups.of_page(sprites)
        # The page's own build keeps the sprites of each pack on pages of their own (bake_art.py --by-pack): a page
        # that held two would bring the later pack's sprites early, or keep the earlier pack waiting for them.
        if files is None and len({pack_groups.of_picture(name, sheet) for name, sheet in sprites}) > 1:
            sys.exit(f"pack.py: {page} holds the sprites of more than one pack")
    for path in sorted(files if files is not None else staging.rglob("*")):
        relative = path.relative_to(staging).as_posix()
        if not path.is_file() or relative in groups:
            continue
        sound = re.fullmatch(r"assets/sounds/(.+)\.ogg", relative)
        groups[relative] = pack_groups.of_sound(sound.group(1)) if sound else pack_groups.of_file(relative)
    return groups


def write_pack(staging, out, group, files):
    """Writes one pack: the length of its table as four bytes, little-endian, the table (JSON: each file's path and
    length) and then the files' bytes in that order. Its name carries a digest of the whole."""
    contents = [(staging / name).read_bytes() for name in files]
    table = json.dumps([[name, len(bytes)] for name, bytes in zip(files, contents)], separators=(",", ":")).encode()
    whole = len(table).to_bytes(4, "little") + table + b"".join(contents)
    name = f"{group}.{hashlib.sha256(whole).hexdigest()[:16]}.pack"
    (out / name).write_bytes(whole)
    return {"group": group, "file": f"{PACKS}/{name}", "bytes": len(whole), "files": files}


def names_of(staging):
    """The names by which chunks() orders and cuts the files of STAGING, by their paths, for those whose path changes
    with their bytes: a picture that stands alone is in a file named by its digest, and goes by its own name in the
    art's index. Any other file goes by its path."""
    names = {}
    for name, entry in sorted(json.loads((staging / "art" / "index.json").read_text()).items(), reverse=True):
        if "page" not in entry:
            names["art/" + entry["file"]] = "art/" + name
    return names


def chunks(staging, files, names=None):
    """The files of a group in packs, in the order of their NAMES (names_of(); their paths otherwise), so that a change
    to one file changes few packs. A pack does not end where it is full, which a file that grows would move, and every
    later pack's end with it: each file ends the pack before it by a draw from a digest of its name, at odds of its
    size to CUT_EVERY, once that pack holds SMALLEST bytes; only a pack that would be over PACK_BYTES with it ends
    for want of room. A file changed changes its own pack; the one before it too when the draw goes the other way at
    its new size, a chance of the bytes that it gained or lost to CUT_EVERY; and one more when it overfills its pack,
    after which the next cut drawn is where it was."""
    names = names or {}
    part, size = [], 0
    for name in sorted(files, key=lambda name: names.get(name, name)):
        length = (staging / name).stat().st_size
        draw = int(hashlib.sha256(names.get(name, name).encode()).hexdigest()[:12], 16) / 16 ** 12
        if part and (size + length > PACK_BYTES or (size >= SMALLEST and draw < length / CUT_EVERY)):
            yield part
            part, size = [], 0
        part.append(name)
        size += length
    if part:
        yield part


def write_packs(build, staging, folder):
    """Writes BUILD/packs/*.pack and BUILD/packs.json, which lists them in the order that the page fetches them. The
    packs of the start, which the page installs before the program runs, also hold the list of the others and their
    files, as FOLDER/packs.json, for the page to find which pack holds a file that the program asks for."""
    out = build / PACKS
    out.mkdir(exist_ok=True)
    groups = group_of_each(staging)
    by_group = {group: [name for name, its in groups.items() if its == group] for group in pack_groups.GROUPS}
    unknown = set(groups.values()) - set(pack_groups.GROUPS)
    if unknown:
        sys.exit(f"pack.py: no such group: {', '.join(sorted(unknown))}")
    names = names_of(staging)
    later = [write_pack(staging, out, group, part) for group in pack_groups.GROUPS[1:]
             for part in chunks(staging, by_group[group], names)]
    # The packs of the start are all installed before the program runs: only the later ones are looked up.
    listing = {"folder": folder, "groups": pack_groups.GROUPS, "packs": later}
    (staging / "packs.json").write_text(json.dumps(listing, separators=(",", ":")))
    # The art's index and the list of packs change with any picture: alone in a small pack, they are all that a
    # change to one picture adds to its own pack.
    listings = ["art/index.json", "packs.json"]
    first = [write_pack(staging, out, "start", part)
             for part in [*chunks(staging, [name for name in by_group["start"] if name not in listings], names),
                          listings]]
    packs = first + later
    for stale in {path.name for path in out.glob("*.pack")} - {Path(pack["file"]).name for pack in packs}:
        (out / stale).unlink()
    # The one file that the game's files were packed in before there were packs.
    for stale in ("tollimo.data", "tollimo.data.js"):
        (build / stale).unlink(missing_ok=True)
    (build / "packs.json").write_text(json.dumps(
        {"folder": folder, "packs": [{key: pack[key] for key in ("group", "file", "bytes")} for pack in packs]},
        indent=1) + "\n")
    largest = max(packs, key=lambda pack: pack["bytes"])
    if largest["bytes"] > PACK_LIMIT:
        sys.exit(f"pack.py: {largest['file']} has {largest['bytes']:,} bytes, more than a page should fetch at once")
    return packs


def desktop_groups(build, out):
    """The groups of a desktop build's files, by their paths in it, as a page would be given them: its art is PNG where
    a page's is WebP, and named so in its index."""
    files = [path for folder in ("assets", "fonts") for path in (build / folder).rglob("*")
             if not any(path.relative_to(build).is_relative_to(left) for left in LEFT_OUT)]
    groups = group_of_each(build, files)
    written = unfinished(out)
    written.write_text(json.dumps(groups, indent=0, sort_keys=True))
    os.replace(written, out)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "groups":
        return desktop_groups(Path(sys.argv[2]).resolve(), Path(sys.argv[3]))
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    import_likeness()
    build, folder = Path(sys.argv[1]).resolve(), sys.argv[2]
    staging = build / "packed"
    if staging.exists():
        shutil.rmtree(staging)
    copy_tree(build / "assets", staging)
    copy_tree(build / "fonts", staging)
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        pictures = pack_art(build, staging, pool)
    sounds = sum(1 for _ in (staging / "assets" / "sounds").glob("*.ogg"))
    packs = write_packs(build, staging, folder)
    files = sum(len(pack["files"]) for pack in packs)
    print(f"Packed {files} files ({pictures} pictures as WebP, {sounds} sounds) into {len(packs)} packs of "
          f"{sum(pack['bytes'] for pack in packs):,} bytes")


if __name__ == "__main__":
    main()
