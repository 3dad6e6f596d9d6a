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

MOST_PRESSES = 60
PATIENCE = 120  # seconds, for a sanitizer build on a busy machine
RETRY = 2.5  # seconds, after which a press that drew no bow is tried again; longer each time, for a slow machine


class Game:
    def __init__(self, program, folder):
        options = ["--debug", "--seed", "1", "--window", "270x480", "--anti-aliasing", "0", "--data-dir", folder]
        # The GL driver never frees what it holds; the other tests look for leaks of our own.
        environment = os.environ | {"SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null", "ASAN_OPTIONS": "detect_leaks=0"}
        self.process = subprocess.Popen([program, *options], env=environment, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            print(line, end="")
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


def play(game):
    on_target, lobby = "是否瞄准目标：true", "The lobby is ready"
    assert game.wait_for(["The first picture is shown"], PATIENCE), "no picture"
    xdotool("mousemove", "--window", xdotool("search", "--name", "^Windmark$"), "135", "300")
    for press in range(MOST_PRESSES):
        # A press while the camera still travels, or on a note, draws nothing; its release turns the note's page.
        xdotool("mousedown", "1")
        seen = game.wait_for([on_target, lobby], RETRY + press / 4)
        xdotool("mouseup", "1")
        if seen == lobby:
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
