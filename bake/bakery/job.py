"""What rules are written in: the project's folders, jobs, errors, and outside programs."""

import subprocess
from pathlib import Path
from typing import Callable, NamedTuple

CODE = Path(__file__).resolve().parent.parent


class BakeError(Exception):
    """A fault in a source, worded as a compiler would so that editors can jump to it."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


class Project(NamedTuple):
    assets: Path
    output: Path
    cache: Path
    packer: Path

    @property
    def resources(self):
        return self.output / "Resources"

    def sources(self, folder, pattern):
        return sorted((self.assets / folder).glob(pattern))

    def name_of(self, source, folder=""):
        return source.relative_to(self.assets / folder).as_posix()


class Job(NamedTuple):
    """One step of the bake. It runs again when its inputs, its options or the code of its rule change."""

    source: Path
    #: Writes the results below the empty folder that it is given, as they shall lie below Resources/.
    make: Callable[[Path], None]
    #: Every file that the results depend on.
    inputs: list[Path]
    #: Whatever else they depend on.
    options: str = ""
    #: Whether the results are worth keeping in the cache.
    slow: bool = False


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content.encode() if isinstance(content, str) else content)


def read_text(path):
    data = path.read_bytes()
    try:
        return data.decode("utf-8-sig").replace("\r\n", "\n")
    except UnicodeDecodeError as error:
        raise BakeError(path, data.count(b"\n", 0, error.start) + 1, "this is not UTF-8") from None


def statements(path):
    """Yields the number and the text of each line that is neither empty nor a comment."""
    for number, line in enumerate(read_text(path).split("\n"), 1):
        line = line.strip(" \t")
        if line and not line.startswith("#"):
            yield number, line


def run(command, source, line=1, **options):
    """Runs a program on behalf of a line of a source, and returns the finished process."""
    try:
        process = subprocess.run([str(word) for word in command], capture_output=True, **options)
    except FileNotFoundError:
        raise BakeError(source, line, f"{command[0]} is missing; ./play installs and builds it") from None
    if process.returncode != 0:
        complaint = (process.stderr or process.stdout).decode(errors="replace").strip()
        raise BakeError(source, line, f"{Path(command[0]).name} failed: {complaint}")
    return process
