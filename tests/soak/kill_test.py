#!/usr/bin/env python3
"""Kills the real game at random moments of random play, and expects the child's profile to be whole each time.
Run it under xvfb-run: kill_test.py BUILD_FOLDER KILLS"""
import random
import sys
import tempfile
import time
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
import desktop

BUILD, KILLS = Path(sys.argv[1]).resolve(), int(sys.argv[2])
chance = random.Random(1)


def play_and_kill(data):
    """Some are killed before the window opens, and some in the splash."""
    deadline = time.monotonic() + chance.uniform(0, 4)
    with desktop.running([BUILD / "tollimo", "--data-dir", data], env=desktop.audio("dummy")) as game:
        while time.monotonic() < deadline:
            window = desktop.xdotool("search", "--onlyvisible", "--pid", game.pid)
            if window:
                width, height = desktop.window_size(window)
                desktop.xdotool("mousemove", "--window", window, chance.randrange(width), chance.randrange(height), "click", 1)
        assert game.poll() is None, "the game ended by itself"


with tempfile.TemporaryDirectory() as scratch, desktop.window_manager():
    data = Path(scratch) / "data"
    desktop.skip_first_run(BUILD, data, 'set_saved("XP", 300) set_saved("witness", "still here")')
    before, changes = desktop.read_save(data), 0
    for kill in range(KILLS):
        play_and_kill(data)
        after = desktop.read_save(data)
        assert after["witness"] == "still here" and int(after["XP"]) >= int(before["XP"]), f"kill {kill}: {after}"
        changes += after != before
        before = after
    assert changes, "nothing was played"
    print(f"{KILLS} kills: the profile was whole after each, and had changed after {changes}")
