"""Sources that are Python programs: what they depend on, and how they are run."""

import os
import re
import sys

from .job import CODE, run

_IMPORT = re.compile(rb"^[ \t]*(?:from[ \t]+([\w.]+)[ \t]+import[ \t]+(.*)|import[ \t]+(.+))", re.MULTILINE)
_READS = re.compile(r"^# reads: (\S+)", re.MULTILINE)


class Scripts:
    """The scripts below one folder. Each can import the libraries in bake/, and the `_` modules that lie beside it or
    at the top of that folder, or in one of the `borrowed` folders."""

    def __init__(self, root, borrowed=()):
        self._root = root
        self._folders = [root, *borrowed]
        self._imports = {}
        self._modules = {}

    @staticmethod
    def runnable(paths):
        return [path for path in paths if path.suffix == ".py" and not path.name.startswith("_")]

    def inputs(self, script):
        """The script, every file of ours that it imports however indirectly, and those that it says it reads."""
        named = _READS.findall(script.read_text(encoding="utf-8"))
        found, pending = {script, *(self._folders[0].parent / path for path in named)}, [script]
        while pending:
            for name in self._imported_names(pending.pop()):
                new = [path for path in self._files_of(name, script.parent) if path not in found]
                found.update(new)
                pending += [path for path in new if CODE not in path.parents]
        return sorted(found)

    def run(self, script, output):
        output.mkdir(parents=True, exist_ok=True)
        search_path = os.pathsep.join(map(str, [CODE, *self._folders]))
        environment = {**os.environ, "PYTHONPATH": search_path, "PYTHONHASHSEED": "0"}
        run([sys.executable, "-B", script, output], script, env=environment)

    def _imported_names(self, path):
        if path not in self._imports:
            names = self._imports[path] = set()
            for package, members, modules in _IMPORT.findall(path.read_bytes()):
                listed = re.findall(r"[\w.]+", (members or modules).decode(errors="replace"))
                names.update([package.decode()] if package else listed)
                names.update(f"{package.decode()}.{name}" for name in listed if package and name.startswith("_"))
        return self._imports[path]

    def _files_of(self, name, folder):
        if (name, folder) not in self._modules:
            self._modules[name, folder] = self._find(name.strip(".").split("."), folder)
        return self._modules[name, folder]

    def _find(self, parts, folder):
        for base in folder, *self._folders:
            module = base.joinpath(*parts[:-1], parts[-1] + ".py")
            if module.is_file():
                return [module]
        return sorted((CODE / parts[0]).rglob("*.py")) if parts[0] else []
