#!/usr/bin/env python3
"""How alike two pictures look: the structural similarity (1 for the same picture) of their brightness and of each of
their two colours, over windows of 7 x 7 pixels, as commonly measured, and the least of the three. Brightness alone
does not see a colour that has shifted. The colours are the two that a lossy picture keeps apart from its brightness,
at a quarter of its pixels (Cb and Cr beside the brightness Y, as WebP splits a picture). Measured in red, green and
blue instead, the colour that bleeds a pixel past the art's hard edges costs blue the most, as much as a change of
its brightness would, and takes most of the backgrounds under the floor at every quality, where the eye sees it far
less.

    likeness.py A.webp B.webp    prints how alike the two are in brightness and in each colour, and the least
"""
import os
import subprocess
import sys

try:
    import numpy
except ImportError:
    # Debian's python3-numpy is there for Debian's Python, which runs the tool where another comes first on the PATH.
    if __name__ != "__main__" or sys.executable == "/usr/bin/python3" or not os.path.exists("/usr/bin/python3"):
        raise
    os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])

WINDOW = 7
# What is measured, which pack.py keeps a picture's choice of quality by: another measure chooses again.
MEASURE = f"structural similarity of Y, Cb and Cr, {WINDOW} x {WINDOW}"
# Each pixel's brightness and its two colours from its red, green and blue, each from 0 to 255, as WebP splits them.
SPLIT = numpy.array([[0.299, 0.587, 0.114], [-0.168736, -0.331264, 0.5], [0.5, -0.418688, -0.081312]])
OFFSET = numpy.array([0, 128, 128])
# The usual constants, for values from 0 to 255.
C1, C2 = (0.01 * 255) ** 2, (0.03 * 255) ** 2


def decoded(webp):
    """The pixels of a WebP file, as rows of RGBA."""
    pam = subprocess.run(["dwebp", "-quiet", "-pam", str(webp), "-o", "-"], check=True, capture_output=True).stdout
    header, _, pixels = pam.partition(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in header.splitlines()[1:] if b" " in line)
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    return numpy.frombuffer(pixels, numpy.uint8).reshape(height, width, 4)


def opaque(pixels):
    return bool((pixels[:, :, 3] == 255).all())


def drawn(pixels, width, height):
    """The pixels as a display draws them stretched to WIDTH x HEIGHT: each pixel is taken at its centre, between the
    four nearest of the picture, and the picture's edge goes on past it."""
    def axis(wanted, had):
        at = (numpy.arange(wanted) + 0.5) * had / wanted - 0.5
        low = numpy.floor(at)
        part = at - low
        low = low.astype(int)
        return numpy.clip(low, 0, had - 1), numpy.clip(low + 1, 0, had - 1), part
    values = pixels.astype(numpy.float64)
    top, bottom, down = axis(height, pixels.shape[0])
    left, right, across = axis(width, pixels.shape[1])
    across = across[None, :, None]
    rows = values[top] * (1 - down)[:, None, None] + values[bottom] * down[:, None, None]
    stretched = rows[:, left] * (1 - across) + rows[:, right] * across
    return numpy.round(stretched).astype(numpy.uint8)


def _means(values):
    """The mean of each full window, through a table of sums."""
    table = numpy.pad(values, ((1, 0), (1, 0))).cumsum(0).cumsum(1)
    w = WINDOW
    return (table[w:, w:] - table[:-w, w:] - table[w:, :-w] + table[:-w, :-w]) / (w * w)


def channels(a, b):
    """The mean structural similarity of the brightness and of each colour of two pictures of the same size: Y, Cb
    and Cr."""
    found = []
    x_all = a[:, :, :3].astype(numpy.float64) @ SPLIT.T + OFFSET
    y_all = b[:, :, :3].astype(numpy.float64) @ SPLIT.T + OFFSET
    for channel in range(3):
        x, y = x_all[:, :, channel], y_all[:, :, channel]
        mx, my = _means(x), _means(y)
        vx = _means(x * x) - mx * mx
        vy = _means(y * y) - my * my
        cxy = _means(x * y) - mx * my
        ssim = ((2 * mx * my + C1) * (2 * cxy + C2)) / ((mx * mx + my * my + C1) * (vx + vy + C2))
        found.append(float(ssim.mean()))
    return found


def similarity(a, b):
    """How alike two pictures of the same size look: the least alike of their brightness and colours."""
    return min(channels(a, b))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    a, b = (decoded(name) for name in sys.argv[1:])
    if a.shape != b.shape:
        sys.exit(f"likeness.py: the pictures are {a.shape[1]} x {a.shape[0]} and {b.shape[1]} x {b.shape[0]}")
    y, cb, cr = channels(a, b)
    print(f"Y {y:.5f} Cb {cb:.5f} Cr {cr:.5f} least {min(y, cb, cr):.5f}")


if __name__ == "__main__":
    main()
