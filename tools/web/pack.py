#!/usr/bin/env python3
"""Packs the files that the game reads into BUILD/tollimo.data, for the browser, with the script that loads it into
the page's file system (BUILD/tollimo.data.js). The desktop's files are left as they are.

The baked pictures go in as lossless WebP, which keeps every pixel (and the colour under a clear one) in about half
the bytes of their PNG. The pictures' names are digests of their pixels, so a picture once converted is kept in
BUILD/webp/ and not converted again.

    pack.py BUILD FOLDER      FOLDER is where the program finds its files in the browser, such as /tollimo
"""
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# What only the tools read: the sources of the art and the sounds, and the developer console's pages.
LEFT_OUT = {"assets/art", "assets/console", "assets/sounds/sources", "assets/sounds/README.md"}
# -exact keeps the colour of clear pixels, which the drawing blends into the edges of a scaled picture.
WEBP = ["-quiet", "-lossless", "-exact", "-z", "7", "-metadata", "none"]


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


def convert(png, webp):
    if not webp.exists():
        unfinished = webp.with_suffix(".part")
        subprocess.run(["cwebp", *WEBP, str(png), "-o", str(unfinished)], check=True)
        unfinished.rename(webp)
    return webp


def pack_art(build, staging):
    if not shutil.which("cwebp"):
        sys.exit("pack.py: cwebp is missing (Debian's package webp)")
    index = json.loads((build / "art" / "index.json").read_text())
    cache = build / "webp"
    cache.mkdir(exist_ok=True)
    pictures = sorted({entry["file"] for entry in index.values()})
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        converted = dict(zip(pictures, pool.map(
            lambda name: convert(build / "art" / name, cache / (Path(name).stem + ".webp")), pictures)))
    (staging / "art").mkdir(parents=True)
    for name, webp in converted.items():
        shutil.copyfile(webp, staging / "art" / webp.name)
    for entry in index.values():
        entry["file"] = converted[entry["file"]].name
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
    pictures = pack_art(build, staging)
    data = build / "tollimo.data"
    subprocess.run([sys.executable, packager(), data.name, "--preload", f"{staging}@{folder}",
                    "--js-output=tollimo.data.js"], cwd=build, check=True, stdout=subprocess.DEVNULL)
    files = sum(1 for path in staging.rglob("*") if path.is_file())
    print(f"Packed {files} files ({pictures} pictures as WebP) into {data.name}: {data.stat().st_size:,} bytes")


if __name__ == "__main__":
    main()
