#!/usr/bin/env python3
"""Serves the built page as a real static host does: each file compressed ahead of time (gzip, and brotli where the
`brotli` command is there), sent with its Content-Encoding to a browser that accepts it, the wasm as application/wasm,
files whose name carries a digest of their content cached for a year, and the rest revalidated at every visit.

    serve.py FOLDER     the port is $PORT, 8000 unless set; $HOST is the address to listen on, all of them unless set

Only the page's own files are served, those that the build ships and a real host is given (sw.js, build.json and
every file that the worker keeps): not the rest of the build's folder, its CMake files and libraries. The compressed
copies are written beside each file as FILE.gz and FILE.br at the start, and again as a file is asked for that was
rebuilt since its copy was made; the copies of files that the build no longer has are removed.
"""
import gzip
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import threading
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
    ".webp": "image/webp", ".css": "text/css", ".svg": "image/svg+xml", ".pack": "application/octet-stream",
    ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
}
# The packs and pictures that are named by a digest of their bytes: NAME.0123456789abcdef.pack. Such a name never
# holds other bytes, so a browser may keep it as long as it likes.
DIGEST_NAMED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")
# What is worth compressing: not the pictures, which are compressed already, nor the packs of them.
COMPRESSED = {".html", ".js", ".wasm", ".json", ".webmanifest", ".css", ".svg", ".txt", ".pack", ".data"}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def fresh(copy, path):
    """Whether the copy was made after the file last changed. The file's change time, not its modification time, as a
    copy of a file may carry its source's modification time, older than a copy made of the file it replaced."""
    return copy.is_file() and copy.stat().st_mtime_ns >= path.stat().st_ctime_ns


# One copy is made at a time: two requests for a rebuilt file would otherwise write the same copy at once.
making = threading.Lock()


def compressed(path):
    """Writes FILE.gz and FILE.br beside the file where they are missing or older than it. A copy that saves less than a
    twentieth, as of a pack of pictures and sounds, is kept empty: the file goes as it is. Each copy is written beside
    and renamed, so that a request meanwhile gets the old copy or the new, never half of one."""
    if path.suffix not in COMPRESSED:
        return
    brotli = shutil.which("brotli")
    with making:
        for ending, make in ((".gz", lambda into: into.write_bytes(gzip.compress(path.read_bytes(), 9, mtime=0))),
                             (".br", brotli and (lambda into: subprocess.run(
                                 [brotli, "-f", "-q", "11", "-o", str(into), str(path)], check=True)))):
            copy = path.with_name(path.name + ending)
            if not make or fresh(copy, path):
                continue
            making_copy = path.with_name(f".{path.name}{ending}.new")
            make(making_copy)
            if making_copy.stat().st_size > 0.95 * path.stat().st_size:
                making_copy.write_bytes(b"")
            # brotli gives its copy the file's own time, which may be rounded to before the file's change.
            os.utime(making_copy)
            os.replace(making_copy, copy)


def shipped(folder):
    """The page's own files, by their paths under the folder: the worker, the build's description, and what the worker
    keeps (the page, its manifest and icons, the program and its wasm, the page's script and every pack)."""
    worker = (folder / "sw.js").read_text()
    keys = json.loads(re.search(r"const KEYS = (\{.*?\});", worker, re.S).group(1))
    build = json.loads((folder / "build.json").read_text())
    return {"sw.js", "build.json", *keys, *(pack["file"] for pack in build.get("packs", []))}


def sweep(folder):
    """Removes the compressed copies of files that are gone, as of the packs of an earlier build."""
    for copy in [*folder.glob("*.gz"), *folder.glob("*.br"), *folder.glob("packs/*.gz"), *folder.glob("packs/*.br")]:
        if not copy.with_suffix("").exists():
            copy.unlink(missing_ok=True)


def compress(folder):
    """Makes the compressed copies of every file that the page has, and removes those of the files it no longer has."""
    sweep(folder)
    for name in sorted(shipped(folder)):
        if (folder / name).is_file():
            compressed(folder / name)


class Files:
    """The page's own files, read again from the worker and the build's description whenever a build changes them."""

    def __init__(self, folder):
        self.folder, self.seen, self.names, self.lock = folder, None, set(), threading.Lock()

    def __contains__(self, name):
        with self.lock:
            try:
                stamps = tuple((self.folder / file).stat().st_ctime_ns for file in ("sw.js", "build.json"))
                if stamps != self.seen:
                    self.names, self.seen = shipped(self.folder), stamps
                    sweep(self.folder)
            except (OSError, ValueError, AttributeError) as error:
                # Half-way through a rebuild: what was served before is served still.
                print(f"serve.py: the build's files could not be read ({error}); serving those read before",
                      file=sys.stderr)
            return name in self.names


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, files, **kwargs):
        self.files = files
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):
        if os.environ.get("QUIET") != "1":
            super().log_message(format, *args)

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        root = Path(self.directory).resolve()
        name = path.resolve().relative_to(root).as_posix() if path.resolve().is_relative_to(root) else None
        if name not in self.files or not path.is_file():
            self.send_error(404)
            return None
        # Rebuilt while this runs: its copies are made again before one is sent.
        compressed(path)
        accepted = {word.split(";")[0].strip() for word in self.headers.get("Accept-Encoding", "").split(",")}
        sent, encoding = path, None
        if path.suffix in COMPRESSED:
            for name, ending in ENCODINGS:
                copy = path.with_name(path.name + ending)
                if name in accepted and fresh(copy, path) and copy.stat().st_size:
                    sent, encoding = copy, name
                    break
        stat = sent.stat()
        tag = f'"{stat.st_size:x}-{int(stat.st_mtime_ns):x}-{encoding or "identity"}"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        immutable = DIGEST_NAMED.search(path.name)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.end_headers()
        return open(sent, "rb")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1]).resolve()
    if not (folder / "index.html").is_file():
        sys.exit(f"{folder}: no index.html; build the page first")
    compress(folder)
    port = int(os.environ.get("PORT", "8000"))
    files = Files(folder)
    server = http.server.ThreadingHTTPServer((os.environ.get("HOST", ""), port),
                                             lambda *args: Handler(*args, directory=str(folder), files=files))
    print(f"Serving {folder} on port {port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
