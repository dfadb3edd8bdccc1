#!/usr/bin/env python3
"""Writes the game's page into a folder: web/index.html, with its style and Tollimo's picture inline, so that the
page shows him and the progress bar from the first moment, before anything else has downloaded. Its scripts
(web/home.js, upright.js and loader.js, in that order) go in one file beside it, and the page runs no other: its
policy (a Content-Security-Policy in the page itself, as any host may serve it) lets it run only scripts of its own
address, none written into the page and no code made from text, and load what the build's settings name besides. The
page names every file of its build: its script, the program and its wasm, copied to names that carry a digest of their
bytes, and the packs (BUILD/packs.json, from tools/web/pack.py), in the description that it holds as data (build.json,
also written beside it for the playthroughs' page).

    page.py OUT_DIR [SETTINGS]    SETTINGS: the settings whose servers the page may connect to, by default those that
                                  the build ships (assets/settings.json); the tests name servers of loopback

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
    """The origin of an address that the game sends requests to: only one that starts with http:// or https://, as
    its requests do; none for another. Any name and password before the host are left out, which no policy takes."""
    if not address.startswith(("http://", "https://")):
        return None
    parts = urllib.parse.urlsplit(address)
    if not parts.hostname:
        return None
    host = f"[{parts.hostname}]" if ":" in parts.hostname else parts.hostname
    return f"{parts.scheme}://{host}" + (f":{parts.port}" if parts.port else "")


def servers(settings):
    """The servers that the game connects to, as the settings name them: the backend and the asset server at their
    addresses (the asset server's trimmed, as its downloader trims it), the pictures of friends at the social
    network's host over https, and the reachability check's address, a dotted IPv4 one, at the port that
    engine/net/ping.cpp knocks at, which a page reaches through a WebSocket. Nothing else in the settings is connected
    to: the others are links that the person opens, and addresses handed to the share sheet."""
    found = {origin(settings["backend_url"]), origin(settings["asset_server_url"].strip())}
    if re.fullmatch(r"[a-z0-9]([a-z0-9.-]*[a-z0-9])?", host := settings["facebook_graph_host"].lower()):
        found.add(f"https://{host}")
    if re.fullmatch(r"(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}",
                    settings["ping_address"]):
        found.add(f"ws://{settings['ping_address']}:443")
    return sorted(found - {None})


def policy(styles, settings):
    """The page's Content-Security-Policy: scripts only from its own address, and the wasm that it compiles; its own
    style elements, by their digests; pictures of its own or in data addresses, as its loading picture is; connections
    to its own address and to the servers that the build's settings name; nothing embedded, no address for its links
    but its own, and no form sent anywhere. A server that a document from the backend names besides these is refused,
    as is one in the page's address, which the game itself leaves out (app/web/browser_launch.cpp)."""
    digests = sorted({base64.b64encode(hashlib.sha256(style.encode()).digest()).decode() for style in styles})
    return "; ".join([
        "default-src 'self'",
        "script-src 'self' 'wasm-unsafe-eval'",
        " ".join(["style-src", *(f"'sha256-{digest}'" for digest in digests)]),
        "img-src 'self' data: blob:",
        " ".join(["connect-src 'self'", *servers(settings)]),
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
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    library = bake_art.Library()
    build = describe(out)
    (out / "build.json").write_text(json.dumps(build, indent=1) + "\n")
    page = re.sub(r"@@([\w.]+)@@", lambda match: inline(match, library, build),
                  (ROOT / "web" / "index.html").read_text())
    # Its own and those of the pictures drawn in it.
    settings = json.loads((Path(sys.argv[2]) if len(sys.argv) == 3 else ROOT / "assets" / "settings.json").read_text())
    page = page.replace("@@policy@@", policy(re.findall(r"<style>(.*?)</style>", page, re.S), settings))
    (out / "index.html").write_text(page)
    # The browser tests load other programs with the same loader.
    (out / "loader.js").write_text((ROOT / "web" / "loader.js").read_text())


if __name__ == "__main__":
    main()
