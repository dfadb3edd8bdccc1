#!/usr/bin/env python3
"""Fails if an include in src/, tests/ or tools/ breaks the layers of ARCHITECTURE.md.

An include points down the layers. In src/ a room includes no other room, and an activity no other activity: they
meet through shell/ and the buses, and every room may include rooms/shelf and rooms/trays, which hold what rooms
share rather than a room; and what lies in a folder of one target alone is included only there and in app/.
Each library below is included only in its own folders, and an include is named from the top of its tree, never from
its own folder. A folder that no layer holds is named, with what to do. The argument, if any, is the tree to check in
place of this one.
"""
import re
import sys
from fnmatch import fnmatchcase
from pathlib import Path

LAYERS = ["engine", "platform", "framework", "profile content", "backend analytics",
          "services shell character rooms activities ui", "devconsole", "app"]
HEIGHT = {folder: height for height, layer in enumerate(LAYERS) for folder in layer.split()}
TOP = len(LAYERS)
# The programs of tools/, at the height of what they link: the packer, the strips and the browser's smoke test need
# the engine at most, the pilot plays the whole game, and the playtest and the benchmark drive the pilot.
TOOLS = {"pack_art.cpp": 0, "strips": 0, "web": 0, "pilot": TOP, "playtest": TOP + 1, "bench": TOP + 1}
# What tools/ and tests/ may include of tools/. tests/support is an archive for every layer: a test takes only the
# members that it uses, and the linker refuses one whose layer it lacks, so it and its includes have no height.
INCLUDED = HEIGHT | {name: height for name, height in TOOLS.items() if "." not in name}
# The folders of src/ whose folders include none of each other, with the name of one and those that all may include.
APART = {"rooms": ("room", {"shelf", "trays"}), "activities": ("activity", set())}
# The folders that CMake compiles for one target alone. A file outside them reads the same for both.
TARGETS = {"native", "web"}
# Each library, and the folders that may include it.
LIBRARIES = [
    ("SDL", r"SDL", [
        "src/engine/sdl/*",
        # The benchmark's yardstick draws with SDL alone, and the smoke test tries each of the browser's libraries.
        "tools/bench/*", "tools/web/*"]),
    ("curl", r"curl/", [
        # The desktop's transfers. A folder named native/ is compiled only there, beside the browser's web/.
        "src/engine/net/native/*"]),
    ("Emscripten", r"emscripten[./]", [
        # A folder named web/ is compiled only for the browser.
        "src/*/web/*"]),
    ("OpenSSL", r"openssl/", [
        "src/framework/util/*",
        # The fake server checks the game's signatures with a hash of its own, and the smoke test tries the library.
        "tests/support/*", "tools/web/*"]),
]
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".c", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def sources(folder):
    """The C and C++ files below the folder, but for those of the packages that Node.js installs."""
    paths = folder.rglob("*") if folder.is_dir() else [folder] if folder.exists() else []
    return [path for path in paths if path.suffix in SOURCES and "node_modules" not in path.parts and path.is_file()]


def children(folder):
    return sorted(folder.iterdir()) if folder.is_dir() else []


def unknown_folders(root):
    """The folders at the top of src/, tests/ and tools/ that the tables above lack, each with what to do."""
    faults = []
    for entry in children(root / "src"):
        if entry.name not in HEIGHT:
            faults.append(f"src/{entry.name}: no layer holds it. Move it into the folder of its layer, or add it to a"
                          " row of LAYERS in tools/check_layers.py, of the layers in CMakeLists.txt and of the table"
                          " in ARCHITECTURE.md")
    for tree, known, advice in [("tests", HEIGHT.keys() | {"support"}, "tests/ mirrors src/: put it in the folder of"
                                 " what it tests"), ("tools", TOOLS.keys(), "give it the height of what it links in"
                                 " TOOLS in tools/check_layers.py")]:
        for entry in children(root / tree):
            if entry.name not in known and sources(entry):
                faults.append(f"{tree}/{entry.name}: no layer holds it; {advice}")
    return faults


def include_faults(name, text):
    """What is wrong with the includes of a file, given the parts of its path in the repository and its text."""
    tree, home = name[0], name[1]
    height = {"src": HEIGHT, "tests": HEIGHT | {"support": None}, "tools": TOOLS}[tree].get(home)
    path = "/".join(name)
    faults = []
    for included in INCLUDE.findall(text):
        parts = included.split("/")
        if "." in parts or ".." in parts:
            faults.append(f"{path}: {included} is named from the file's own folder, which hides where it lies from this"
                          " check. Name it from the top of the tree, as the other includes are")
            continue
        target = INCLUDED.get(parts[0])
        if height is not None and target is not None and target > height:
            faults.append(f"{path}: {included} lies in a higher layer")
        if tree == "src" and home in APART and len(name) > 3 and parts[0] == home and len(parts) > 2:
            one, shared = APART[home]
            if parts[1] not in (name[2], *shared):
                faults.append(f"{path}: {included} is another {one}'s. They meet through shell/ and the buses, and"
                              f" what both need goes in {home}/ itself")
        if tree == "src" and home != "app" and not TARGETS & set(name[:-1]) and TARGETS & set(parts[:-1]):
            faults.append(f"{path}: {included} is one target's. Reach it through an interface outside the target"
                          " folders, which each implements in its own")
        for library, pattern, homes in LIBRARIES:
            if re.match(pattern, included) and not any(fnmatchcase(path, folder) for folder in homes):
                faults.append(f"{path}: {library} is included only in {', '.join(h[:-1] for h in homes)}")
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    if not (root / "src").is_dir():
        sys.exit(f"{root} holds no src/ to check")
    faults = unknown_folders(root)
    for tree in ("src", "tests", "tools"):
        for path in sorted(sources(root / tree)):
            faults += include_faults(path.relative_to(root).parts, path.read_text(errors="replace"))
    sys.exit("\n".join(faults) or None)


main()
