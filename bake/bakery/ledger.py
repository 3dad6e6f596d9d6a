"""What the last bake did, so that the next one does only what is new."""

import hashlib
import json
import os


class Ledger:
    def __init__(self, path):
        self._path = path
        try:
            self._saved = path.read_text()
            content = json.loads(self._saved)
            self._known_files, self.jobs = content["files"], content["jobs"]
        except (OSError, ValueError, KeyError):
            self._saved, self._known_files, self.jobs = "", {}, {}
        self._files = {}

    def digest(self, path):
        """The hash of a file, which is read only when its size or time has changed."""
        name = str(path)
        if name not in self._files:
            status = os.stat(name)
            stamp = [status.st_size, status.st_mtime_ns, status.st_ctime_ns]
            entry = self._known_files.get(name)
            if not entry or entry[0] != stamp:
                entry = [stamp, hashlib.sha256(path.read_bytes()).hexdigest()]
            self._files[name] = entry
        return self._files[name][1]

    def save(self):
        text = json.dumps({"files": self._files, "jobs": self.jobs}, sort_keys=True)
        if text != self._saved:
            draft = self._path.with_suffix(".new")
            draft.write_text(text)
            draft.replace(self._path)
