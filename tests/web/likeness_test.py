#!/usr/bin/env python3
"""Measures a small picture against copies of it with tools/web/likeness.py, as the packing of the page's pictures
measures a lossy one against its PNG: itself; a copy whose colours have shifted in stripes that leave its brightness
as it was, which a measure of brightness alone would take for the same picture; one whose values are off by one, as
a lossy picture's flat colours are; and one blurred, whose brightness alone would pass. Each must fall on its side of
the floor that pack.py keeps."""
import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
LIKENESS = ROOT / "tools" / "web" / "likeness.py"
FLOOR = 0.98
SIZE = 96


def picture():
    """Rows of (red, green, blue): a soft sky, and two discs of flat colour with hard edges, as the art is drawn."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            pixel = (90 + y, 140 + x // 2, 200 - y // 2)
            for cx, cy, radius, colour in [(30, 34, 18, (230, 120, 60)), (66, 62, 22, (80, 170, 90))]:
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2:
                    pixel = colour
            row.append(pixel)
        rows.append(row)
    return rows


def colours_shifted(rows):
    """Red up and blue down in stripes four pixels wide, by as much as leaves each pixel's brightness as it was."""
    def shifted(x, pixel):
        red, green, blue = pixel
        step = 12 if x // 4 % 2 else -12
        return (red + step, green, round(blue - step * 0.299 / 0.114))
    return [[shifted(x, pixel) for x, pixel in enumerate(row)] for row in rows]


def rounded(rows):
    """Each value of each pixel one more or one less than it was, or as it was, by a draw: as a lossy picture's rounding
    leaves a flat colour, which no one sees."""
    draw = random.Random(5)
    return [[tuple(value + draw.choice((-1, 0, 1)) for value in pixel) for pixel in row] for row in rows]


def blurred(rows, reach):
    """Each pixel the mean of those within REACH of it, across and down, the edge going on past the picture."""
    def at(x, y):
        return rows[min(max(y, 0), SIZE - 1)][min(max(x, 0), SIZE - 1)]
    span = range(-reach, reach + 1)
    return [[tuple(round(sum(at(x + i, y + j)[c] for i in span for j in span) / len(span) ** 2) for c in range(3))
             for x in range(SIZE)] for y in range(SIZE)]


def webp(rows, path):
    """Writes the rows as a lossless WebP, by way of a PAM, which cwebp reads."""
    pam = path.with_suffix(".pam")
    pixels = bytes(value for row in rows for pixel in row for value in (*pixel, 255))
    pam.write_bytes(f"P7\nWIDTH {SIZE}\nHEIGHT {SIZE}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n".encode() +
                    pixels)
    subprocess.run(["cwebp", "-quiet", "-lossless", "-exact", str(pam), "-o", str(path)], check=True)
    return path


def measured(a, b):
    """What the tool prints: the likeness of each colour, and the least."""
    out = subprocess.run([sys.executable, str(LIKENESS), str(a), str(b)], check=True, capture_output=True,
                         text=True).stdout
    return {name: float(value) for name, value in re.findall(r"(\w+) ([0-9.]+)", out)}


def main():
    failures = []
    original = picture()
    shifted = colours_shifted(original)
    brightness = lambda pixel: 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]  # noqa: E731
    if max(abs(brightness(a) - brightness(b)) for ra, rb in zip(original, shifted) for a, b in zip(ra, rb)) > 0.6:
        failures.append("the shifted copy's brightness is not the original's")
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        picture_file = webp(original, folder / "original.webp")
        # Each copy, whether it must pass the floor, and what it measured.
        for name, copy, passes in [("itself", original, True), ("its colours shifted", shifted, False),
                                   ("its values off by one", rounded(original), True),
                                   ("blurred", blurred(original, 1), False)]:
            found = measured(picture_file, webp(copy, folder / f"{name.replace(' ', '_')}.webp"))
            print(f"against {name}: " + ", ".join(f"{key} {value:.4f}" for key, value in found.items()))
            if name == "itself" and found["least"] != 1:
                failures.append(f"a picture against itself measures {found['least']}, not 1")
            if (found["least"] >= FLOOR) != passes:
                failures.append(f"against {name}: {found['least']:.4f} is {'under' if passes else 'over'} {FLOOR}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
