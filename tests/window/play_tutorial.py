"""Starts the real program in a real window and plays its tutorial with the mouse.

Run under an X server: xvfb-run python3 play_tutorial.py PROGRAM. It follows the game by its log, never by the clock.
"""

import os
import queue
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

FULL_DRAW, ON_TARGET, LOBBY = "Vibrate 50 ms", "是否瞄准目标：true", "The lobby is ready"
MOST_PRESSES, MOST_NUDGES = 30, 30
NUDGE_PAUSE = 0.2
PATIENCE = 120  # seconds, for a sanitizer build on a busy machine
RETRY = 2.5  # seconds, after which a press that drew no bow is tried again; longer each time, for a slow machine


class Game:
    def __init__(self, program, folder):
        options = ["--debug", "--seed", "1", "--window", "270x480", "--anti-aliasing", "0", "--data-dir", folder]
        # The GL driver never frees what it holds; the other tests look for leaks of our own.
        environment = os.environ | {"SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null", "ASAN_OPTIONS": "detect_leaks=0"}
        self.process = subprocess.Popen([program, *options], env=environment, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.in_lobby = False
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            print(line, end="")
            self.in_lobby |= LOBBY in line
            self.lines.put(line)

    def wait_for(self, texts, seconds):
        """The first of the texts to be logged from now on, or None."""
        deadline = time.monotonic() + seconds
        try:
            while True:
                line = self.lines.get(timeout=max(deadline - time.monotonic(), 0))
                if found := next((text for text in texts if text in line), None):
                    return found
        except queue.Empty:
            assert self.process.poll() is None, "the game has ended"
            return None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout.strip()


def aim(game):
    """The sight rests to the right of the target, and drifts the way the mouse was nudged."""
    for _ in range(MOST_NUDGES):
        xdotool("mousemove_relative", "--", "-1", "0")
        if game.wait_for([ON_TARGET], NUDGE_PAUSE):
            return


def play(game):
    assert game.wait_for(["The first picture is shown"], PATIENCE), "no picture"
    window = xdotool("search", "--name", "^Windmark$")
    for press in range(MOST_PRESSES):
        # A press while the camera still travels, or on a note, draws nothing; its release turns the note's page.
        xdotool("mousemove", "--window", window, "135", "300", "mousedown", "1")
        seen = game.wait_for([FULL_DRAW, LOBBY], RETRY + press / 4)
        if seen == FULL_DRAW:
            aim(game)
        xdotool("mouseup", "1")
        game.wait_for([LOBBY], RETRY)  # also lets the vibrations of the release and the hit go by
        if game.in_lobby:
            return
    raise AssertionError("the tutorial did not end")


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder)
        try:
            play(game)
        finally:
            game.process.terminate()
            status = game.process.wait(PATIENCE)
        assert status == 0, f"the game ended with status {status}"

        with open(f"{folder}/windmark.log", encoding="utf-8") as log:
            errors = [line for line in log if line.split(" ")[2:3] == ["E"]]
        assert not errors, errors
        profile = dict(sqlite3.connect(f"{folder}/profile.db").execute("SELECT key, value FROM prefs"))
        assert "IsPassTutorialPVE" in profile, "the tutorial is not saved as passed"


main(sys.argv[1])
