"""Measures the built programs from outside: programs.py BUILD_FOLDER. It starts an X server of its own."""

import json
import mmap
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

WIDTH, HEIGHT = 540, 960
LAST_LEVEL = 200
STARTS = 9
PATIENCE_SECONDS = 20
WHEEL_UP = 4


def finish(process):
    """Waits for a process, and tells its processor seconds and peak megabytes, its children's included."""
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{process.args[0]} ended with status {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def measure_windowless(build):
    playtest = subprocess.Popen([build / "playtest", "--levels", f"1-{LAST_LEVEL}"], stdout=subprocess.PIPE)
    plays = [json.loads(line) for line in playtest.stdout]
    seconds, megabytes = finish(playtest)
    played, waited = (sum(play[key] for play in plays) for key in ("game_seconds", "wall_seconds"))
    print(f"windowless play: {played / seconds:.0f} times real time ({played / waited:.0f} by the clock), "
          f"{megabytes:.0f} MB")


@contextmanager
def x_server():
    """Sets DISPLAY, and gives a function that tells whether the middle row of the screen is black."""
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder]
        server = subprocess.Popen(command + ["-screen", "0", f"{WIDTH}x{HEIGHT}x24"], stdout=subprocess.PIPE)
        try:
            os.environ["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
            with open(Path(folder, "Xvfb_screen0"), "rb") as file:
                screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
            middle = len(screen) - WIDTH * 4 * HEIGHT // 2
            yield lambda: not any(screen[middle : middle + WIDTH * 4 : 4])
        finally:
            server.terminate()
            server.wait()


def wait_until(condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("the screen did not change")
        time.sleep(0.002)


def run_game(build, is_black, scene="LoadingScene", play=lambda: None):
    """The seconds until the first picture, by the clock and on the main thread, and the peak megabytes."""
    wait_until(is_black)
    with tempfile.TemporaryDirectory() as profile:
        if scene == "GameScene":
            Path(profile, "prefs.json").write_text(json.dumps({"next_level": LAST_LEVEL}))
        began = time.monotonic()
        # OpenAL then mixes as it would for real speakers.
        game = subprocess.Popen([build / "toffee-trail", "--data-dir", profile, "--scene", scene],
                                env=os.environ | {"ALSOFT_DRIVERS": "null"})
        try:
            wait_until(lambda: not is_black())
            seconds = time.monotonic() - began
            busy = int(Path(f"/proc/{game.pid}/schedstat").read_text().split()[0]) / 1e9
            play()
        finally:
            game.terminate()
        return seconds, busy, finish(game)[1]


def pointer(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def scroll_map():
    pointer("sleep", 2, "mousemove", WIDTH // 2, HEIGHT // 2, "click", "--repeat", 450, "--delay", 20, WHEEL_UP)


def swap_at_random():
    whim = random.Random(1)
    for _ in range(100):
        x, y = whim.randrange(60, WIDTH - 120), whim.randrange(300, HEIGHT - 300)
        pointer("mousemove", x, y, "mousedown", 1, "sleep", 0.05, "mousemove", x + 60, y, "sleep", 0.15, "mouseup", 1)


def write_inbox(profile, count):
    """An inbox file of `count` gift-box messages, in the form the game keeps it."""
    messages = {}
    for number in range(count):
        key = f"{number:08x}-0000-4000-8000-000000000000"
        messages[key] = {"key": key, "passed": False, "indexShownUI": 0, "value": str(100000 + number),
                         "specialValue": None, "messengeName": "Box Messenger",
                         "description": "Click box to receive free gift", "messengeEvent": "OpenBox",
                         "isNew": False, "imageUrl": None, "$type": "Messenger+PersistentData"}
    Path(profile, "MessengeData.json").write_text(json.dumps(messages, indent=4) + "\n")
    Path(profile, "prefs.json").write_text(json.dumps({"CollectQuestTutorialController": 1}))


def measure_inbox(build, count):
    """Seconds by the clock and peak megabytes from the start to the map with its inbox open, and back out."""
    with tempfile.TemporaryDirectory() as profile:
        write_inbox(profile, count)
        commands = "wait 1\ntap InboxTab\nwait 1\nstate\n"
        began = time.monotonic()
        playtest = subprocess.Popen([build / "playtest", "--data-dir", profile, "--scene", "LevelScene"],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        playtest.stdin.write(commands.encode())
        playtest.stdin.close()
        answers = playtest.stdout.read().decode().splitlines()
        seconds = time.monotonic() - began
        megabytes = finish(playtest)[1]
        if any("error" in json.loads(answer) for answer in answers):
            sys.exit(f"the inbox of {count} messages did not open: {answers}")
        print(f"map with an inbox of {count} messages, opened: {seconds:.2f} s, {megabytes:.0f} MB")


def measure_window(build):
    with x_server() as is_black:
        starts, busy, _ = zip(*(run_game(build, is_black) for _ in range(STARTS)))
        print(f"first picture: {statistics.median(starts):.2f} s, at worst {max(starts):.2f} s, "
              f"{statistics.median(busy):.2f} s of it on the main thread")
        visits = {"LoadingScene": lambda: time.sleep(5), "LevelScene": scroll_map, "GameScene": swap_at_random}
        for scene, play in visits.items():
            print(f"peak memory from {scene}: {run_game(build, is_black, scene, play)[2]:.0f} MB")


if __name__ == "__main__":
    measure_windowless(Path(sys.argv[1]))
    for messages in (5000, 100000):
        measure_inbox(Path(sys.argv[1]), messages)
    measure_window(Path(sys.argv[1]))
