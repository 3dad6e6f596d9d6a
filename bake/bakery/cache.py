"""Results of slow jobs, filed under the hash of all that went into them and shared by every checkout."""

import os
import shutil
import tempfile
import time
from pathlib import Path

UNUSED_SECONDS = 14 * 24 * 3600


class Cache:
    """A cache that cannot be read or written costs time, never the bake."""

    def __init__(self, folder):
        self._folder = folder / "bake"

    def fetch(self, key, target):
        entry = self._folder / key
        try:
            os.utime(entry)
            shutil.copytree(entry, target, dirs_exist_ok=True)
            return True
        except OSError:
            return False

    def store(self, key, results):
        try:
            self._folder.mkdir(parents=True, exist_ok=True)
            # An entry appears whole or not at all, since other bakes may be reading.
            with tempfile.TemporaryDirectory(dir=self._folder) as draft:
                shutil.copytree(results, Path(draft, key)).rename(self._folder / key)
        except OSError:
            pass

    def drop_unused(self):
        try:
            for entry in self._folder.iterdir():
                if entry.stat().st_mtime < time.time() - UNUSED_SECONDS:
                    shutil.rmtree(entry)
        except OSError:
            pass
