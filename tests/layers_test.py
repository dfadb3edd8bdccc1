#!/usr/bin/env python3
"""Runs tools/check_layers.py on this repository, which must pass, and on small trees that each break one rule."""
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CHECK = ROOT / "tools" / "check_layers.py"

# A tree that keeps every rule: each case adds one file to it.
SOUND = {
    "src/engine/net/native/curl_transfer.cpp": "#include <curl/curl.h>\n",
    "src/engine/sdl/window.cpp": "#include <SDL.h>\n",
    "src/engine/sdl/web/window_loop.cpp": "#include <SDL.h>\n#include <emscripten.h>\n",
    "src/platform/web/storage.cpp": "#include <emscripten.h>\n#include \"engine/sdl/window.h\"\n",
    "src/platform/web/share.cpp": "#include \"platform/web/browser.h\"\n",
    "src/app/web/browser_launch.cpp": "#include \"platform/web/browser.h\"\n",
    "src/app/main.cpp": "#include \"app/web/browser_launch.h\"\n",
    "src/rooms/room_look.h": "",
    "src/rooms/shelf/shelf_room.h": "",
    "src/rooms/kitchen/kitchen.cpp": "#include \"rooms/shelf/shelf_room.h\"\n#include \"rooms/room_look.h\"\n",
    "src/rooms/birthday/birthday_room.cpp": "#include \"activities/piano/piano.h\"\n",
    "src/activities/piano/piano.cpp": "#include \"activities/piano/piano.h\"\n#include \"shell/room_names.h\"\n",
    "tests/support/fake_backend.cpp": "#include <openssl/sha.h>\n#include \"app/application.h\"\n",
    "tests/engine/canvas_test.cpp": "#include \"support/fake_backend.h\"\n",
    "tests/names_test.py": "",
    "tests/web/node_modules/addon/addon.cpp": "#include <SDL.h>\n",
    "tools/pilot/pilot.cpp": "#include \"app/application.h\"\n",
    "tools/playtest/main.cpp": "#include \"pilot/pilot.h\"\n",
}

# Each file, and what the check must say of it.
BROKEN = [
    ("src/rooms/birthday/bubbles.cpp", '#include "rooms/living_room/bubble_control_script.h"',
     "rooms/living_room/bubble_control_script.h is another room's"),
    ("src/activities/piano/piano_scene.cpp", '#include "activities/ball_game/throw_simulation.h"',
     "is another activity's"),
    ("src/rooms/shelf/shelf.cpp", '#include "rooms/kitchen/kitchen.h"', "is another room's"),
    ("src/rooms/kitchen/kitchen_scene.cpp", '#include "../washroom/washroom.h"',
     "../washroom/washroom.h is named from the file's own folder"),
    ("src/engine/render/canvas.cpp", '#include "./../sdl/sdl_display.h"', "is named from the file's own folder"),
    ("src/framework/jobs/transfer.cpp", "#include <curl/curl.h>", "curl is included only in src/engine/net/native"),
    ("src/engine/net/http_request.cpp", "#include <curl/curl.h>", "curl is included only in src/engine/net/native"),
    ("src/shell/game_scene_manager_push.cpp", "#include <emscripten.h>", "Emscripten is included only in"),
    ("src/app/main.cpp", '#include "emscripten/html5.h"', "Emscripten is included only in"),
    ("src/engine/sdl/window.cpp", "#include <emscripten.h>", "Emscripten is included only in src/*/web"),
    ("src/shell/game_scene_manager_push.cpp", '#include "platform/web/browser.h"',
     "platform/web/browser.h is one target's"),
    ("src/platform/desktop/desktop_dialogs.cpp", '#include "platform/web/browser.h"', "is one target's"),
    ("src/framework/jobs/dispatcher.cpp", '#include "framework/jobs/native/pool.h"', "is one target's"),
    ("src/framework/util/pixels.cpp", "#  include <SDL_image.h>", "SDL is included only in"),
    ("src/engine/scene/scene.cpp", "#include <openssl/sha.h>", "OpenSSL is included only in"),
    ("src/engine/scene/scene.cpp", '#include "framework/jobs/jobs.h"', "framework/jobs/jobs.h lies in a higher layer"),
    ("tests/engine/scene_test.cpp", '#include "shell/room_names.h"', "shell/room_names.h lies in a higher layer"),
    ("tools/strips/strip.cpp", '#include "pilot/pilot.h"', "pilot/pilot.h lies in a higher layer"),
    ("src/widgets/list.cpp", "", "src/widgets: no layer holds it. Move it into the folder of its layer, or add it"),
    ("src/main.cpp", "", "src/main.cpp: no layer holds it"),
    ("tests/platform_web/storage_test.cpp", "", "tests/platform_web: no layer holds it; tests/ mirrors src/"),
    ("tools/packer/pack.cpp", "", "tools/packer: no layer holds it; give it the height"),
]


def check(files=None):
    """What the check prints, and its exit status, on a tree of the files, or on this repository."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (files or {}).items():
            path = Path(folder, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        run = subprocess.run([sys.executable, CHECK, *([folder] if files else [])], capture_output=True, text=True)
        return run.stdout + run.stderr, run.returncode


faults = []
for name, files in [("this repository", None), ("the sound tree", SOUND)]:
    said, status = check(files)
    if status != 0:
        faults.append(f"{name} fails:\n{said}")
for name, text, expected in BROKEN:
    said, status = check(SOUND | {name: text + "\n"})
    if status == 0 or expected not in said or "Traceback" in said or len(said.strip().splitlines()) != 1:
        faults.append(f"{name} with {text!r}: expected one fault saying {expected!r}, and the check said:\n{said}")
sys.exit("\n".join(faults) or None)
