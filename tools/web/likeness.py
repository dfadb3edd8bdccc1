"""How alike two pictures look: the structural similarity of their luminance (1 for the same picture), over windows of
7 x 7 pixels, as commonly measured. Used to choose how far a large opaque picture may be compressed with loss."""
import subprocess

import numpy

WINDOW = 7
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


def similarity(a, b):
    """The mean structural similarity of the luminance of two pictures of the same size."""
    weights = numpy.array([0.299, 0.587, 0.114])
    x = a[:, :, :3].astype(numpy.float64) @ weights
    y = b[:, :, :3].astype(numpy.float64) @ weights
    mx, my = _means(x), _means(y)
    vx = _means(x * x) - mx * mx
    vy = _means(y * y) - my * my
    cxy = _means(x * y) - mx * my
    ssim = ((2 * mx * my + C1) * (2 * cxy + C2)) / ((mx * mx + my * my + C1) * (vx + vy + C2))
    return float(ssim.mean())
