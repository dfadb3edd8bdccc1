#!/usr/bin/env python3
"""Writes the game's page into a folder: web/index.html, with its style and Tollimo's picture inline, so that the
page shows him and the progress bar from the first moment, before anything else has downloaded. Its scripts
(web/home.js, upright.js and loader.js, in that order) go in one file beside it, and the page runs no other: its
policy (a Content-Security-Policy in the page itself, as any host may serve it) lets it run only scripts of its own
address, none written into the page and no code made from text, and load what the build's settings name besides. The
page names every file of its build: its script, the program and its wasm, copied to names that carry a digest of their
bytes, and the packs (BUILD/packs.json, from tools/web/pack.py), in the description that it holds as data (build.json,
also written beside it for the playthroughs' page).

    page.py OUT_DIR

`@@NAME@@` in the page is the file web/NAME, or the picture NAME as an SVG element, or, as `@@NAME.webp@@`, the
picture baked to a WebP image for an image element's source: a browser counts an image element, and no SVG drawn in
the page, as the largest thing that it has painted, which tells how soon the page was ready to look at.
`@@page.js@@` is the name of the page's script, and `@@policy@@` its policy.
"""
import base64
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import bake_art  # noqa: E402


# The baked picture's width, enough for the page's largest showing of him on a phone's sharp screen.
BAKED_WIDTH = 640


def baked(library, name):
    """The picture as a WebP data address: lossy, as the art is soft-edged, but its outline kept sharp."""
    with tempfile.TemporaryDirectory() as folder:
        png, webp = Path(folder) / "picture.png", Path(folder) / "picture.webp"
        subprocess.run(["rsvg-convert", "-w", str(BAKED_WIDTH), "-o", png], input=library.document(name).encode(),
                       check=True)
        subprocess.run(["cwebp", "-quiet", "-q", "80", "-alpha_q", "100", "-m", "6", png, "-o", webp], check=True)
        return "data:image/webp;base64," + base64.b64encode(webp.read_bytes()).decode()


def digest_named(out, name):
    """A copy of OUT/NAME under a name that carries a digest of its bytes, as tollimo.0123456789abcdef.wasm; the
    copies of earlier builds are removed."""
    source = out / name
    stem, ending = name.split(".", 1)
    copy = f"{stem}.{hashlib.sha256(source.read_bytes()).hexdigest()[:16]}.{ending}"
    for stale in out.glob(f"{stem}.*.{ending}"):
        if re.fullmatch(rf"{re.escape(stem)}\.[0-9a-f]{{16}}\.{re.escape(ending)}", stale.name) and stale.name != copy:
            stale.unlink()
    if not (out / copy).exists():
        shutil.copyfile(source, out / copy)
    return copy


# The page's scripts, in the order that they run.
SCRIPTS = ["home.js", "upright.js", "loader.js"]


def page_script(out):
    """The page's scripts as one file beside it, under a name that carries a digest of its bytes."""
    (out / "page.js").write_text("\n".join((ROOT / "web" / name).read_text() for name in SCRIPTS))
    named = digest_named(out, "page.js")
    (out / "page.js").unlink()
    return named


def origin(address):
    parts = urllib.parse.urlsplit(address)
    return f"{parts.scheme}://{parts.netloc}" if parts.scheme in ("http", "https") and parts.netloc else None


def policy(styles):
    """The page's Content-Security-Policy: scripts only from its own address, and the wasm that it compiles; its own
    style elements, by their digests; pictures of its own or in data addresses, as its loading picture is; connections
    to its own address and to the servers that the build's settings name; nothing embedded, no address for its links
    but its own, and no form sent anywhere."""
    settings = json.loads((ROOT / "assets" / "settings.json").read_text())
    servers = sorted({found for key in ("backend_url", "asset_server_url") if (found := origin(settings[key]))})
    digests = sorted({base64.b64encode(hashlib.sha256(style.encode()).digest()).decode() for style in styles})
    return "; ".join([
        "default-src 'self'",
        "script-src 'self' 'wasm-unsafe-eval'",
        " ".join(["style-src", *(f"'sha256-{digest}'" for digest in digests)]),
        "img-src 'self' data: blob:",
        " ".join(["connect-src 'self'", *servers]),
        "worker-src 'self'",
        "object-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def describe(out):
    """What the page's build is made of, for web/loader.js."""
    packs = json.loads((out / "packs.json").read_text()) if (out / "packs.json").exists() else {"packs": []}
    build = {"folder": packs.get("folder", "/tollimo"), "packs": packs["packs"], "script": page_script(out)}
    if (out / "tollimo.js").exists():
        build["program"] = {"js": digest_named(out, "tollimo.js"), "wasm": digest_named(out, "tollimo.wasm")}
        build["wasmBytes"] = (out / "tollimo.wasm").stat().st_size
    return build


def inline(match, library, build):
    name = match.group(1)
    if name == "build.json":
        # In a script element, where "</" would end it.
        return json.dumps(build, separators=(",", ":")).replace("</", "<\\/")
    if name == "page.js":
        return build["script"]
    if name == "policy":
        # Once the rest is written, for the digest of the style.
        return match.group(0)
    source = ROOT / "web" / name
    if source.exists():
        return source.read_text()
    if name.endswith(".webp") and name[: -len(".webp")] in library.sprites:
        return baked(library, name[: -len(".webp")])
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
    build = describe(out)
    (out / "build.json").write_text(json.dumps(build, indent=1) + "\n")
    page = re.sub(r"@@([\w.]+)@@", lambda match: inline(match, library, build),
                  (ROOT / "web" / "index.html").read_text())
    # Its own and those of the pictures drawn in it.
    page = page.replace("@@policy@@", policy(re.findall(r"<style>(.*?)</style>", page, re.S)))
    (out / "index.html").write_text(page)
    # The browser tests load other programs with the same loader.
    (out / "loader.js").write_text((ROOT / "web" / "loader.js").read_text())


if __name__ == "__main__":
    main()
