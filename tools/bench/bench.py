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
from sync_backend import SyncBackend

BUILD = Path(sys.argv[1]).resolve()
SPLASH_WAITS = 0.6
RUNS = 3
# Both programs draw through the same renderer with as many of Mesa's drawing threads, whatever the machine has.
DRAWING = {"SDL_RENDER_DRIVER": "opengl", "LP_NUM_THREADS": str(min(4, os.cpu_count() or 1))}
# The floor's window (tools/bench/floor.cpp) is this wide, and so is the tour's, whatever WIDTH the caller has set.
FLOOR_WIDTH, FLOOR_HEIGHT = 720, 1280
# A window that opens black looks broken to a child.
FIRST_PICTURE_WITHIN = 0.3
# A room's first frames, which draw what it shows for the first time: half a second of them.
FIRST_FRAMES = 30


def run(command, **options):
    """What it printed, and its peak memory in megabytes."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True,
                          env={**os.environ, **DRAWING, "WIDTH": str(FLOOR_WIDTH)}, **options) as process:
        printed = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = status
    if status:
        sys.exit(f"{command[0].name} failed")
    return printed, usage.ru_maxrss / 1024


def floor():
    """The median frame of the yardstick, and its peak memory."""
    printed, memory = run([BUILD / "tollimo-floor"])
    return {"frame": median(map(float, printed.split())), "memory": memory}


def tour(folder):
    """Each figure of one tour of the house, by its name in the table."""
    timings = folder / "timings.csv"
    _, memory = run([BUILD / "tollimo-playtest", ROOT / "tests/playthroughs/tour.lua", "--timings", timings])
    rows = (line.split(",") for line in timings.read_text().splitlines())
    frames = [(room, scene, float(logic), float(frame), int(drawn[0]) if drawn else 0,
               float(drawn[1]) if len(drawn) > 1 else 0)
              for room, scene, logic, frame, *drawn in rows]
    frames = [frame for frame in frames if frame[0] not in ("", "NoRoom")]
    figures = {f"Median frame, {room}": figure for room, figure in medians_by(0, frames).items()}
    scene, figure = max(medians_by(1, frames).items(), key=lambda entry: entry[1])
    figures["Median frame, the busiest cut-scene"] = figure
    figures[f"99th percentile of the tour's frames"] = quantiles([frame[3] for frame in frames], n=100)[-1]
    # Where a room's pictures are decoded and uploaded, if that was not done before it was shown.
    first = first_frames_of_rooms(frames)
    figures[f"Longest of a room's first {FIRST_FRAMES} frames"] = max(first)
    figures[f"99th percentile of a room's first {FIRST_FRAMES} frames"] = quantiles(first, n=100)[-1]
    figures["Logic per frame, mean"] = sum(frame[2] for frame in frames) / len(frames)
    figures["Peak memory"] = memory
    figures["Batches per frame, median"] = median(frame[4] for frame in frames)
    figures["Screens filled per frame, median"] = median(frame[5] for frame in frames)
    return figures, scene


def first_frames_of_rooms(frames):
    """The times of the frames that draw a room for the first time each time that it is entered."""
    first, left = [], 0
    for before, frame in zip([None, *frames], frames):
        if before is None or before[0] != frame[0]:
            left = FIRST_FRAMES
        if left > 0:
            first.append(frame[3])
            left -= 1
    return first


def longest_frame_with_many_places(folder, places=20_000):
    """The longest frame's logic, from the launch to the list of places closing again, with a synced catalogue."""
    data, timings = folder / "places", folder / "places.csv"
    (data / "jsons").mkdir(parents=True)
    rows = [{"id": f"IET-{1000 + n}", "ord": n + 1, "nm": f"Place {n}", "sn": "TJ", "img": "Bg_TajMahal",
             "thumb": "Thumb_TajMahal", "mybt": "tajmahal", "ds": "White marble by the river"} for n in range(places)]
    (data / "jsons/TravelLocations").write_text(json.dumps({"locations": rows}))
    run([BUILD / "tollimo-playtest", ROOT / "tools/bench/long_list.lua", "--data-dir", data, "--timings", timings])
    return max(float(line.split(",")[2]) for line in timings.read_text().splitlines())


def longest_frame_with_a_large_save(folder, keys=80_000):
    """The longest frame's logic in half a minute of play whose save has that many keys more than a child's."""
    data, timings = folder / "large_save", folder / "large_save.csv"
    desktop.skip_first_run(BUILD, data)
    save = desktop.read_save(data)
    save.update({f"extra_{n}": n for n in range(keys)})
    (data / desktop.SAVE_FILE).write_text(json.dumps(save, separators=(",", ":")).translate(desktop.ROT47))
    run([BUILD / "tollimo-playtest", ROOT / "tools/bench/large_save.lua", "--data-dir", data, "--timings", timings])
    return max(float(line.split(",")[2]) for line in timings.read_text().splitlines())


def longest_frame_with_long_synced_documents(folder, keys=80_000):
    """The longest frame's logic from the launch into the house, when the synced game settings and analytics each have
    that many keys more than the built-in ones."""
    data, timings = folder / "long_documents", folder / "long_documents.csv"
    desktop.skip_first_run(BUILD, data)
    (data / "jsons").mkdir(exist_ok=True)
    for name in ["gamesettings", "analytics"]:
        document = json.loads((ROOT / "assets/jsons" / f"{name}.json").read_text())
        document.update({f"k{n}": n for n in range(keys)})
        (data / "jsons" / name).write_text(json.dumps(document))
    run([BUILD / "tollimo-playtest", ROOT / "tools/bench/synced_documents.lua", "--data-dir", data, "--timings", timings])
    return max(float(line.split(",")[2]) for line in timings.read_text().splitlines())


def longest_frame_with_many_synced_elements(folder, elements=20_000):
    """The longest frame's logic in the launch's sync, when the backend's game elements are that many records."""
    data, timings, settings = folder / "synced", folder / "synced.csv", folder / "synced.json"
    desktop.skip_first_run(BUILD, data)
    with SyncBackend(elements) as backend:
        settings.write_text(json.dumps({"backend_url": backend.url, "online": True}))
        run([BUILD / "tollimo-playtest", ROOT / "tools/bench/sync.lua", "--data-dir", data, "--settings", settings,
             "--timings", timings])
    if len(json.loads((data / "jsons/gameelement").read_text())["gameelement"]) <= elements:
        sys.exit("the game elements were not synced")
    return max(float(line.split(",")[2]) for line in timings.read_text().splitlines())


def seconds_to_refuse_many_settings(folder, keys=80_000):
    """From the start to the exit of a game given a settings file of that many keys, none of them known."""
    settings = folder / "many_settings.json"
    settings.write_text(json.dumps({f"k{n}": 0 for n in range(keys)}))
    start = time.monotonic()
    refused = subprocess.run([BUILD / "tollimo", "--settings", settings, "--data-dir", folder / "refused"],
                             capture_output=True, text=True)
    if refused.returncode == 0 or "no such setting" not in refused.stderr:
        sys.exit(f"the settings of {keys} keys were not refused: {refused.stderr}")
    return time.monotonic() - start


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


def row(name, figure, unit, ratio=None, goal=None):
    times = "" if ratio is None else f"{ratio:8.2f} x"
    verdict = "" if goal is None else f"{goal:8.2f} x  {'ok' if ratio <= goal else 'MISSED'}"
    print(f"{name:60}{figure:9.2f} {unit:3}{times:11}{verdict}", flush=True)


def absolute(name, figure, unit, goal):
    print(f"{name:60}{figure:9.2f} {unit:3}{'':11}{goal:8.2f} {unit:1}  {'ok' if figure <= goal else 'MISSED'}", flush=True)


def goal_of(name):
    """How many times the floor's figure it may be: the frame's, or for the memory the floor program's. A room's first
    frames are shown beside the floor's with no goal of their own: what the frames of the whole tour may be holds them."""
    if "first" in name:
        return None
    if name.startswith("Median frame"):
        return 1.3
    return {"Logic per frame, mean": 0.15, "Peak memory": 1.92}.get(name, 2.5)


def main(folder):
    # In turn, so that whatever else the machine is doing weighs on both alike.
    floors, tours, scenes = [], [], []
    for _ in range(RUNS):
        floors.append(floor())
        figures, scene = tour(folder)
        tours.append(figures)
        scenes.append(scene)
    print(f"At {FLOOR_WIDTH} x {FLOOR_HEIGHT}, the median of {RUNS} runs, with {DRAWING['LP_NUM_THREADS']} drawing threads")
    print(f"{'':60}{'measured':>9}{'of the floor':>15}{'goal':>9}")
    row("The floor: a background and 80 sprites, SDL alone", median(f["frame"] for f in floors), "ms")
    row("The floor's peak memory", median(f["memory"] for f in floors), "MB")
    for name in tours[0]:
        if not all(name in figures for figures in tours):
            continue
        if name.startswith(("Batches", "Screens")):
            # What a browser pays for most: the floor sends one for each sprite. And what a display without a graphics
            # card pays for most: the floor fills about two screens.
            row(name, median(figures[name] for figures in tours), "")
            continue
        unit, of = ("MB", "memory") if name == "Peak memory" else ("ms", "frame")
        ratios = [figures[name] / f[of] for figures, f in zip(tours, floors)]
        row(name, median(figures[name] for figures in tours), unit, median(ratios), goal_of(name))
    print(f"The busiest cut-scene: {', '.join(sorted(set(scenes)))}")
    absolute("Longest frame's logic, a launch and a list of 20,000 places", longest_frame_with_many_places(folder), "ms",
             100)

    absolute("Longest frame's logic, a launch that syncs 20,000 game elements",
             longest_frame_with_many_synced_elements(folder), "ms", 100)
    absolute("Longest frame's logic, a launch with synced documents of 80,000 keys",
             longest_frame_with_long_synced_documents(folder), "ms", 100)
    absolute("Longest frame's logic, play with a save of 80,000 keys", longest_frame_with_a_large_save(folder), "ms", 100)
    absolute("A settings file of 80,000 keys, read and refused", seconds_to_refuse_many_settings(folder), "s", 1)

    data = folder / "data"
    desktop.skip_first_run(BUILD, data)
    with desktop.window_manager():
        absolute("Start to first accepted tap, median of 5", median(seconds_to_first_tap(data) for _ in range(5)), "s",
                 SPLASH_WAITS + 0.5)
        screen = Screen()
        absolute("Window open, black, median of 5", median(seconds_black_after_opening(data, screen) for _ in range(5)),
                 "s", FIRST_PICTURE_WITHIN)
        absolute("Processor use while minimised", percent_while_minimised(data), "%", 1)


with tempfile.TemporaryDirectory() as scratch:
    main(Path(scratch))
