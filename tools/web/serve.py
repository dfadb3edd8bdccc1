#!/usr/bin/env python3
"""Serves the built page as a real static host does: each file compressed ahead of time (gzip, and brotli where the
`brotli` command is there), sent with its Content-Encoding to a browser that accepts it, the wasm as application/wasm,
files whose name carries a digest of their content cached for a year, and the rest revalidated at every visit.

    serve.py FOLDER     the port is $PORT, 8000 unless set; $HOST is the address to listen on, all of them unless set

The compressed copies are written beside each file as FILE.gz and FILE.br, once, and again when the file is newer.
"""
import gzip
import http.server
import os
import re
import shutil
import subprocess
import sys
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


def compress(folder):
    """Writes FILE.gz and FILE.br beside each file worth it, where they are missing or older than the file. A copy that
    saves less than a twentieth, as of a pack of pictures and sounds, is not kept: the file goes as it is."""
    brotli = shutil.which("brotli")
    for path in sorted([*folder.glob("*"), *folder.glob("packs/*")]):
        if not path.is_file() or path.suffix not in COMPRESSED:
            continue
        for ending, make in ((".gz", lambda copy: copy.write_bytes(gzip.compress(path.read_bytes(), 9, mtime=0))),
                             (".br", brotli and (lambda copy: subprocess.run(
                                 [brotli, "-f", "-q", "11", "-o", str(copy), str(path)], check=True)))):
            copy = path.with_name(path.name + ending)
            if not make or (copy.exists() and copy.stat().st_mtime >= path.stat().st_mtime):
                continue
            make(copy)
            if copy.stat().st_size > 0.95 * path.stat().st_size:
                copy.write_bytes(b"")


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if os.environ.get("QUIET") != "1":
            super().log_message(format, *args)

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        root = Path(self.directory).resolve()
        if not path.resolve().is_relative_to(root) or not path.is_file() or path.suffix in (".gz", ".br"):
            self.send_error(404)
            return None
        accepted = {word.split(";")[0].strip() for word in self.headers.get("Accept-Encoding", "").split(",")}
        sent, encoding = path, None
        if path.suffix in COMPRESSED:
            for name, ending in ENCODINGS:
                copy = path.with_name(path.name + ending)
                if name in accepted and copy.is_file() and copy.stat().st_size:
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
    server = http.server.ThreadingHTTPServer((os.environ.get("HOST", ""), port),
                                             lambda *args: Handler(*args, directory=str(folder)))
    print(f"Serving {folder} on port {port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
