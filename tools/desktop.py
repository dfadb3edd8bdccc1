"""What the scripts that play the real program in a real window share. They run under xvfb-run."""
import contextlib
import json
import os
import struct
import subprocess
import time
from pathlib import Path

SAVE_FILE = "08b0666c-2dd4-4d47-84d6-4d61af34e9e9"
ROT47 = {code: 33 + (code - 33 + 47) % 94 for code in range(33, 127)}


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=60).stdout.strip()


def eventually(attempt, what):
    deadline = time.monotonic() + 90
    while not (result := attempt()):
        assert time.monotonic() < deadline, f"never happened: {what}"
        time.sleep(0.2)
    return result


@contextlib.contextmanager
def running(command, **options):
    """The process is killed afterwards."""
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.kill()


@contextlib.contextmanager
def window_manager():
    with running(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        eventually(lambda: xdotool("get_desktop"), "the window manager's start")
        yield


def window_of(game):
    return eventually(lambda: xdotool("search", "--onlyvisible", "--pid", game.pid), "the window")


def window_size(window):
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])


def window_pixels(window):
    """What the window shows: its width, its height and a function from a pixel to its red, green and blue."""
    dump = subprocess.run(["xwd", "-silent", "-id", str(window)], capture_output=True, check=True, timeout=60).stdout
    fields = struct.unpack(">25I", dump[:100])
    header, bits, line, colours, width, height = fields[0], fields[11], fields[12], fields[19], fields[4], fields[5]
    assert bits == 32, f"xwd gave {bits} bits a pixel"
    pixels = dump[header + 12 * colours:]
    little = fields[7] == 0

    def at(x, y):
        blue, green, red = pixels[y * line + 4 * x:][:3] if little else pixels[y * line + 4 * x + 1:][:3][::-1]
        return red, green, blue

    return width, height, at


# A stand-in for the desktop's opener of links, so that a link tapped in a test opens no browser.
NO_BROWSER = Path(__file__).resolve().parent / "no_browser"


def audio(driver):
    """An environment with that driver of SDL's, in which links open nothing."""
    return {**os.environ, "SDL_AUDIODRIVER": driver, "PATH": f"{NO_BROWSER}:{os.environ.get('PATH', '')}"}


def skip_first_run(build, data, then=""):
    """Leaves a save in the data folder that is past the tutorial, and returns what the Lua code printed."""
    script = Path(data).parent / "prepare.lua"
    script.write_text(f"skip_first_run() launch() wait(1) {then} quit()")
    command = [build / "tollimo-playtest", script, "--data-dir", data, "--utc", str(int(time.time()))]
    return subprocess.check_output(command, text=True)


def read_save(data):
    return json.loads((Path(data) / SAVE_FILE).read_text().translate(ROT47))
