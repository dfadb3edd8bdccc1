#!/usr/bin/env python3
"""Packs the files that the game reads into BUILD/tollimo.data, for the browser, with the script that loads it into
the page's file system (BUILD/tollimo.data.js). The desktop's files are left as they are.

    pack.py BUILD FOLDER      FOLDER is where the program finds its files in the browser, such as /tollimo
"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

# What only the tools read: the sources of the art and the sounds, and the developer console's pages.
LEFT_OUT = {"assets/art", "assets/console", "assets/sounds/sources", "assets/sounds/README.md"}


def packager():
    emcc = shutil.which("emcc")
    if not emcc:
        sys.exit("pack.py: emcc is not on the PATH")
    return Path(os.path.realpath(emcc)).parent / "tools" / "file_packager.py"


def gather(build, staging):
    if staging.exists():
        shutil.rmtree(staging)
    for top in ("assets", "art", "fonts"):
        for source in sorted((build / top).rglob("*")):
            relative = source.relative_to(build)
            if source.is_dir() or any(relative.as_posix() == out or relative.is_relative_to(out) for out in LEFT_OUT):
                continue
            target = staging / relative
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, folder = Path(sys.argv[1]).resolve(), sys.argv[2]
    staging = build / "packed"
    gather(build, staging)
    data = build / "tollimo.data"
    subprocess.run([sys.executable, packager(), data.name, "--preload", f"{staging}@{folder}",
                    "--js-output=tollimo.data.js"], cwd=build, check=True, stdout=subprocess.DEVNULL)
    files = [path for path in staging.rglob("*") if path.is_file()]
    print(f"Packed {len(files)} files into {data.name}: {data.stat().st_size:,} bytes")


if __name__ == "__main__":
    main()
