#!/usr/bin/env python3
"""Prints the benchmark's table. ./check bench runs it under xvfb-run, with the build folder."""
import json
import os
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from pathlib import Path
from statistics import median, quantiles

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools"))
import desktop
from first_picture import Screen, seconds_black

BUILD = Path(sys.argv[1]).resolve()
SPLASH_WAITS = 0.6
# A window that opens black looks broken to a child.
FIRST_PICTURE_WITHIN = 0.3


def run(command, **options):
    """What it printed, and its peak memory in megabytes."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **options) as process:
        printed = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = status
    if status:
        sys.exit(f"{command[0].name} failed")
    return printed, usage.ru_maxrss / 1024


def tour(folder):
    """(room, cut-scene, logic, frame) for each frame in the house, and the peak memory."""
    timings = folder / "timings.csv"
    _, memory = run([BUILD / "tollimo-playtest", ROOT / "tests/playthroughs/tour.lua", "--timings", timings])
    rows = (line.split(",") for line in timings.read_text().splitlines())
    frames = [(room, scene, float(logic), float(frame)) for room, scene, logic, frame in rows]
    return [frame for frame in frames if frame[0] not in ("", "NoRoom")], memory


def longest_frame_with_many_places(folder, places=20_000):
    """The longest frame's logic, from the launch to the list of places closing again, with a synced catalogue."""
    data, timings = folder / "places", folder / "places.csv"
    (data / "jsons").mkdir(parents=True)
    rows = [{"id": f"IET-{1000 + n}", "ord": n + 1, "nm": f"Place {n}", "sn": "TJ", "img": "Bg_TajMahal",
             "thumb": "Thumb_TajMahal", "mybt": "tajmahal", "ds": "White marble by the river"} for n in range(places)]
    (data / "jsons/TravelLocations").write_text(json.dumps({"locations": rows}))
    run([BUILD / "tollimo-playtest", ROOT / "tools/bench/long_list.lua", "--data-dir", data, "--timings", timings])
    return max(float(line.split(",")[2]) for line in timings.read_text().splitlines())


def medians_by(column, frames):
    groups = defaultdict(list)
    for frame in frames:
        groups[frame[column]].append(frame[3])
    return {name: median(times) for name, times in groups.items() if name}


def seconds_to_first_tap(data):
    start = time.monotonic()
    with desktop.running([BUILD / "tollimo-first-tap", data], stdout=subprocess.PIPE, env=desktop.audio("dummy")) as game:
        assert game.stdout.readline(), "no tap was accepted"
        return time.monotonic() - start


def seconds_black_after_opening(data, screen):
    with desktop.running([BUILD / "tollimo", "--data-dir", data], env=desktop.audio("dummy")) as game:
        return seconds_black(screen, game)


def percent_while_minimised(data, seconds=10):
    with desktop.running([BUILD / "tollimo", "--data-dir", data], env=desktop.audio("dummy")) as game:
        def used():
            fields = Path(f"/proc/{game.pid}/stat").read_text().split()
            return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")
        desktop.xdotool("sleep", 3, "windowminimize", "--sync", desktop.window_of(game), "sleep", 1)
        before = used()
        time.sleep(seconds)
        return 100 * (used() - before) / seconds


def row(name, figure, unit, goal=None):
    verdict = "" if goal is None else f"{goal:9.2f}  {'ok' if figure <= goal else 'MISSED'}"
    print(f"{name:52}{figure:9.2f} {unit:3}{verdict}", flush=True)


def main(folder):
    printed, floor_memory = run([BUILD / "tollimo-floor"])
    floor = median(map(float, printed.split()))
    print(f"{'At 720 x 1280':52}{'measured':>9}{'goal':>13}")
    row("The floor: a background and 80 sprites, SDL alone", floor, "ms")

    frames, memory = tour(folder)
    for room, figure in medians_by(0, frames).items():
        row(f"Median frame, {room}", figure, "ms", 2 * floor)
    scene, figure = max(medians_by(1, frames).items(), key=lambda entry: entry[1])
    row(f"Median frame, {scene} (the busiest)", figure, "ms", 2 * floor)
    row(f"99th percentile of {len(frames)} frames", quantiles([frame[3] for frame in frames], n=100)[-1], "ms", 6 * floor)
    row("Logic per frame, mean", sum(frame[2] for frame in frames) / len(frames), "ms", 0.15 * floor)
    row("Peak memory", memory, "MB", 2.5 * floor_memory)
    row("Longest frame's logic, a launch and a list of 20,000 places", longest_frame_with_many_places(folder), "ms", 100)

    data = folder / "data"
    desktop.skip_first_run(BUILD, data)
    with desktop.window_manager():
        row("Start to first accepted tap, median of 5", median(seconds_to_first_tap(data) for _ in range(5)), "s",
            SPLASH_WAITS + 0.5)
        screen = Screen()
        row("Window open, black, median of 5", median(seconds_black_after_opening(data, screen) for _ in range(5)), "s",
            FIRST_PICTURE_WITHIN)
        row("Processor use while minimised", percent_while_minimised(data), "%", 1)


with tempfile.TemporaryDirectory() as scratch:
    main(Path(scratch))
