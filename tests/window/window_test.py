#!/usr/bin/env python3
"""Plays the real program in a real window, with xdotool as the finger. Run it under xvfb-run, with the build folder."""
import os
import signal
import subprocess
import sys
import statistics
import tempfile
import time
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
import desktop
from desktop import eventually, xdotool

BUILD = Path(sys.argv.pop(1)).resolve()
PRINT_BUTTONS = """
for _, room in ipairs{"Kitchen", "Washroom"} do print(room, x_of(room .. "Button"), y_of(room .. "Button")) end
"""


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.enterClassContext(desktop.window_manager())

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.command = [BUILD / "tollimo", "--data-dir", self.folder / "data"]

    def launch(self, *options):
        places = desktop.skip_first_run(BUILD, self.folder / "data", PRINT_BUTTONS)
        self.buttons = {room: (float(x), float(y)) for room, x, y in map(str.split, places.splitlines())}
        self.game = subprocess.Popen([*self.command, *options], cwd="/", stderr=subprocess.PIPE, text=True,
                                     env=desktop.audio("none-such"))
        self.addCleanup(self.game.kill)
        self.window = desktop.window_of(self.game)

    def stored_room(self):
        """The game stores its room on pause and on quit, and at no other time."""
        return desktop.read_save(self.folder / "data").get("current_room")

    def click(self, room):
        width, height = desktop.window_size(self.window)
        canvas = min(width, height * 9 / 16)
        x, y = self.buttons[room]
        xdotool("windowactivate", "--sync", self.window, "mousemove", "--window", self.window,
                round(width / 2 + (x - 0.5) * canvas), round(height / 2 - (y - 0.5) * canvas * 16 / 9),
                "sleep", 0.3, "click", 1, "sleep", 0.7)

    def go_and_minimise(self, room):
        def attempt():
            self.click(room)
            xdotool("windowminimize", "--sync", self.window, "sleep", 0.5)
            return self.stored_room() == room
        eventually(attempt, f"a click that reaches the {room}, stored by minimising")

    def lose_and_regain_focus(self):
        root = xdotool("search", "--maxdepth", 0, "--name", "")
        xdotool("windowfocus", root, "sleep", 0.5, "windowactivate", "--sync", self.window)

    def assert_ends_cleanly(self):
        log = self.game.communicate(timeout=60)[1]
        self.assertEqual(self.game.returncode, 0, log)
        self.assertNotIn("error", log)

    def test_clicks_arrive_before_and_after_a_pause_and_a_resize(self):
        self.launch()
        self.go_and_minimise("Kitchen")
        xdotool("windowactivate", "--sync", self.window, "windowsize", "--sync", self.window, 900, 600)
        self.go_and_minimise("Washroom")
        self.game.send_signal(signal.SIGTERM)
        self.assert_ends_cleanly()

    def test_a_wide_window_shows_the_room_going_on_beside_the_game(self):
        self.launch()
        xdotool("windowactivate", "--sync", self.window, "windowsize", "--sync", self.window, 1200, 600)
        time.sleep(2)
        width, height, at = desktop.window_pixels(self.window)
        canvas = min(width, height * 9 / 16)
        left = round((width - canvas) / 2)

        def beside():
            return [[sum(at(x, y)) / 3 for y in range(0, height, 5)] for x in range(0, left - 4, 5)]

        columns = beside()
        brightness = [pixel for column in columns for pixel in column]
        # The living room's wall, furniture and floor: light, and drawn, with the outlines of its furniture.
        self.assertGreater(statistics.mean(brightness), 120)
        self.assertGreater(max(abs(a - b) for column in columns for a, b in zip(column, column[1:])), 60)
        # It goes on from what the game shows at its edge: the same wall and floor on both sides of it, but where the
        # game's buttons or a piece of furniture stand at its edge.
        right = left + int(canvas)
        for edge, outside, inside in [("left", left - 3, left + 3), ("right", right + 2, right - 4)]:
            seam = [y for y in range(0, height, 2) if sum(map(abs, map(int.__sub__, at(outside, y), at(inside, y)))) > 90]
            self.assertLess(len(seam), height / 2 / 4, f"a seam at the {edge} edge, in rows {seam}")
        # A popup's veil dims the room beside the game as it dims the game.
        xdotool("windowactivate", "--sync", self.window, "key", "Escape", "sleep", 1)
        width, height, at = desktop.window_pixels(self.window)
        veiled = statistics.mean(pixel for column in beside() for pixel in column)
        self.assertLess(veiled, statistics.mean(brightness) * 0.6)
        xdotool("windowactivate", "--sync", self.window, "key", "Escape", "sleep", 1)
        self.go_and_minimise("Kitchen")

    def widened(self, room):
        """The window, 1200 by 600, in that room: its width, its height, the canvas's pixels in a window pixel, the
        left and right edges of the canvas, and the function from a pixel to its colour."""
        self.launch("--notification", f"{room}||")
        xdotool("windowactivate", "--sync", self.window, "windowsize", "--sync", self.window, 1200, 600)
        time.sleep(3)
        width, height, at = desktop.window_pixels(self.window)
        canvas = min(width, height * 9 / 16)
        left = round((width - canvas) / 2)
        return width, height, canvas / 576, left, left + int(canvas), at

    def test_what_reaches_the_games_edge_goes_on_past_it(self):
        # The three festivals under the night sky each dress it beside the game as in it: the snow and its cottages,
        # the city, the street of lit houses. Without their scenery, the sky beside the game would be the same.
        sides = {}
        for room in ("Xmas", "NewYear", "Festival"):
            with self.subTest(room):
                width, height, _, left, _, at = self.widened(room)
                sides[room] = [at(x, y) for x in range(0, left - 4, 7) for y in range(height // 3, height, 7)]
                self.game.kill()
                self.game.communicate()
        for one, other in [("Xmas", "NewYear"), ("NewYear", "Festival"), ("Festival", "Xmas")]:
            pairs = zip(sides[one], sides[other])
            difference = statistics.mean(sum(map(abs, map(int.__sub__, a, b))) for a, b in pairs)
            self.assertGreater(difference, 40, f"{one} and {other} show the same beside the game")
        # The bedroom's lamp glows on past the game's right edge, over the wall above it: no line where it is cut.
        width, height, scale, _, right, at = self.widened("Bedroom")
        rows = range(round(height / 2 - 200 * scale), round(height / 2))
        seam = statistics.median(sum(map(abs, map(int.__sub__, at(right + 3, y), at(right - 5, y)))) for y in rows)
        self.assertLess(seam, 10)

    def test_every_way_of_ending_saves_and_losing_focus_is_no_pause(self):
        for end in (signal.SIGTERM, signal.SIGINT, "close"):
            with self.subTest(end):
                self.launch()
                self.go_and_minimise("Kitchen")
                for _ in range(3):
                    self.click("Washroom")
                self.lose_and_regain_focus()
                self.assertEqual(self.stored_room(), "Kitchen")
                xdotool("key", "alt+F4") if end == "close" else self.game.send_signal(end)
                self.assert_ends_cleanly()
                self.assertEqual(self.stored_room(), "Washroom")

    def test_a_start_that_cannot_work_says_why(self):
        (self.folder / "bad.json").write_text('{"onlin": false}')
        (self.folder / "huge.json").write_text('{"online": true' + " " * (1 << 21) + "}")
        os.mkfifo(self.folder / "pipe.json")
        no_display = {key: value for key, value in os.environ.items() if "DISPLAY" not in key}
        for options, environment, message in [([], no_display, "no display"), (["--fly"], None, "--fly"),
                                              (["--console=world"], None, "lan"),
                                              (["--settings", self.folder / "bad.json"], None, "bad.json: onlin"),
                                              (["--settings", self.folder / "none.json"], None, "cannot be read"),
                                              (["--settings", self.folder / "pipe.json"], None, "not a regular file"),
                                              (["--settings", "/dev/zero"], None, "not a regular file"),
                                              (["--settings", self.folder / "huge.json"], None, "larger than")]:
            result = subprocess.run(self.command + options, env=environment, capture_output=True, text=True, timeout=60)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(message, result.stderr)


unittest.main()
