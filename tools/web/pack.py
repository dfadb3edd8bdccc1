#!/usr/bin/env python3
"""Packs the files that the game reads into BUILD/tollimo.data, for the browser, with the script that loads it into
the page's file system (BUILD/tollimo.data.js). The desktop's files are left as they are.

The baked pictures go in as lossless WebP, which keeps every pixel (and the colour under a clear one) in about half
the bytes of their PNG: the atlases' pages, and the pictures too large for a page, but not the sprites that the pages
hold. A picture once converted is kept in BUILD/webp/ by the digest of its PNG and the options, and not converted
again. The sounds are encoded again one step lower in Vorbis's scale of quality, which a phone's speaker does not
tell from the desktop's, for a sixth fewer bytes; they are kept in BUILD/ogg/ by the digest of the desktop's file.

    pack.py BUILD FOLDER      FOLDER is where the program finds its files in the browser, such as /tollimo
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# What only the tools read: the sources of the art and the sounds, and the developer console's pages.
LEFT_OUT = {"assets/art", "assets/console", "assets/sounds/sources", "assets/sounds/README.md"}
# -exact keeps the colour of clear pixels, which the drawing blends into the edges of a scaled picture. The slowest
# effort takes a tenth off the pages, and is paid once for each picture.
WEBP = ["-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none"]
# The desktop's sounds are baked at 3 (tools/sound/dsp.py).
VORBIS_QUALITY = "2"


def packager():
    emcc = shutil.which("emcc")
    if not emcc:
        sys.exit("pack.py: emcc is not on the PATH")
    return Path(os.path.realpath(emcc)).parent / "tools" / "file_packager.py"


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


def encode_sound(ogg, cache):
    kept = cache / (hashlib.sha1(ogg.read_bytes()).hexdigest()[:16] + ".ogg")
    if not kept.exists():
        written = unfinished(kept)
        decoded = subprocess.run(["oggdec", "-Q", "-o", "-", str(ogg)], check=True, capture_output=True).stdout
        subprocess.run(["oggenc", "-Q", "-q", VORBIS_QUALITY, "--serial", "1", "-o", str(written), "-"],
                       input=decoded, check=True)
        os.replace(written, kept)
    return kept


def pack_sounds(build, staging, pool):
    if not shutil.which("oggenc") or not shutil.which("oggdec"):
        sys.exit("pack.py: oggenc and oggdec are missing (Debian's package vorbis-tools)")
    cache = build / "ogg"
    cache.mkdir(exist_ok=True)
    sounds = sorted((staging / "assets" / "sounds").glob("*.ogg"))
    for sound, encoded in zip(sounds, pool.map(lambda sound: encode_sound(sound, cache), sounds)):
        # Only where the new encoding is smaller, as it nearly always is.
        if encoded.stat().st_size < sound.stat().st_size:
            shutil.copyfile(encoded, sound)
    return len(sounds)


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
    for name, webp in converted.items():
        shipped = staging / "art" / Path(name).with_suffix(".webp")
        shipped.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(webp, shipped)
    for entry in index.values():
        held = entry["page"] if "page" in entry else entry
        held["file"] = Path(held["file"]).with_suffix(".webp").as_posix()
    (staging / "art" / "index.json").write_text(json.dumps(index, separators=(",", ":")))
    return len(pictures)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, folder = Path(sys.argv[1]).resolve(), sys.argv[2]
    staging = build / "packed"
    if staging.exists():
        shutil.rmtree(staging)
    copy_tree(build / "assets", staging)
    copy_tree(build / "fonts", staging)
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        pictures = pack_art(build, staging, pool)
        sounds = pack_sounds(build, staging, pool)
    data = build / "tollimo.data"
    subprocess.run([sys.executable, packager(), data.name, "--preload", f"{staging}@{folder}",
                    "--js-output=tollimo.data.js"], cwd=build, check=True, stdout=subprocess.DEVNULL)
    files = sum(1 for path in staging.rglob("*") if path.is_file())
    print(f"Packed {files} files ({pictures} pictures as WebP, {sounds} sounds) into {data.name}: "
          f"{data.stat().st_size:,} bytes")


if __name__ == "__main__":
    main()
