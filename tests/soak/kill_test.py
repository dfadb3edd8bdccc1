#!/usr/bin/env python3
"""Kills the real game within milliseconds of its writes of the save, during random play, and expects each save that
it finds to be whole and sealed, and the child's profile to have lasted. Run it under xvfb-run: kill_test.py BUILD_FOLDER
KILLS"""
import hashlib
import json
import os
import random
import select
import sys
import tempfile
import time
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
import desktop

BUILD, KILLS = Path(sys.argv[1]).resolve(), int(sys.argv[2])
SALT = json.loads((BUILD / "assets/settings.json").read_text())["hash_salt"]
IMPORTANT = ["current_outfit", "current_theme", "coins", "ladoos", "player_name", "XP", "is_updated"]
chance = random.Random(1)


def text_of(value):
    """As the game reads a value back from the file."""
    if value is None:
        return ""
    if isinstance(value, float):
        return repr(value)
    return str(value)


def assert_sealed(save, kill):
    hashed = ",".join(text_of(save.get(key)) for key in IMPORTANT) + SALT + text_of(save.get("player_id"))
    assert save.get("hash_key") == hashlib.sha1(hashed.encode()).hexdigest(), f"kill {kill}: the seal is broken: {save}"


def play_and_kill(data, writes):
    """Waits for a random one of the first writes of the save, and kills the game a few milliseconds after it began.
    True if the kill came at a write; a game that writes nothing for a while is killed at a random moment."""
    wanted, delay = chance.randint(1, 8), chance.uniform(0, 0.004)
    deadline = time.monotonic() + chance.uniform(3, 10)
    environment = {**desktop.audio("dummy"), "TOLLIMO_SAVE_WRITES": str(writes)}
    reader = os.open(writes, os.O_RDONLY | os.O_NONBLOCK)
    try:
        with desktop.running([BUILD / "tollimo", "--data-dir", data], env=environment) as game:
            heard, window, next_click = 0, None, 0
            while time.monotonic() < deadline and heard < wanted:
                if select.select([reader], [], [], 0.02)[0]:
                    heard += os.read(reader, 4096).count(b"\n")
                    continue
                if time.monotonic() >= next_click:
                    window = window or desktop.xdotool("search", "--onlyvisible", "--pid", game.pid)
                    if window:
                        width, height = desktop.window_size(window)
                        desktop.xdotool("mousemove", "--window", window, chance.randrange(width),
                                        chance.randrange(height), "click", 1)
                    next_click = time.monotonic() + 0.1
            if heard >= wanted:
                time.sleep(delay)
            if os.environ.get("KILL_DEBUG"):
                print("heard", heard, "wanted", wanted)
            assert game.poll() is None, "the game ended by itself"
            return heard >= wanted
    finally:
        os.close(reader)


with tempfile.TemporaryDirectory() as scratch, desktop.window_manager():
    data, writes = Path(scratch) / "data", Path(scratch) / "writes"
    os.mkfifo(writes)
    desktop.skip_first_run(BUILD, data, 'set_saved("XP", 300) set_saved("witness", "still here")')
    before, changes, at_writes = desktop.read_save(data), 0, 0
    for kill in range(KILLS):
        at_writes += play_and_kill(data, writes)
        after = desktop.read_save(data)
        assert_sealed(after, kill)
        assert after["witness"] == "still here" and int(after["XP"]) >= int(before["XP"]), f"kill {kill}: {after}"
        set_aside = [name.name for name in data.iterdir() if name.suffix.startswith((".unread", ".replaced"))]
        assert not set_aside, f"kill {kill}: the save was given up: {set_aside}"
        changes += after != before
        before = after
    assert changes, "nothing was played"
    assert at_writes >= KILLS // 2, f"only {at_writes} of {KILLS} kills came at a write"
    left = len(list(data.glob(desktop.SAVE_FILE + ".*.tmp")))
    print(f"{KILLS} kills, {at_writes} of them within milliseconds of a write: the save was whole and sealed after "
          f"each, and had changed after {changes}; {left} unfinished writes were left in the folder")
