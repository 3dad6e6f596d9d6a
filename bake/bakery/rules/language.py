"""One text file for each language becomes the table Form/Language.txt."""

from functools import partial

from ..job import BakeError, Job, statements, write

LANGUAGES = [
    "english",
    "french",
    "german",
    "italian",
    "japanese",
    "korean",
    "russian",
    "portuguese",
    "spanish",
    "arabic",
    "indonesian",
    "thai",
    "turkish",
    "czech",
    "chinese",
]


def jobs(project):
    sources = project.sources("text", "*.txt")
    if sources:
        yield Job(project.assets / "text", partial(_make, sources), sources)


def _make(sources, output):
    columns = {language: {} for language in LANGUAGES}
    for source in sorted(sources, key=lambda path: path.stem != "english"):
        if source.stem not in columns:
            raise BakeError(source, 1, f"not a language of the game: {', '.join(LANGUAGES)}")
        columns[source.stem] = _read(source, None if source.stem == "english" else columns["english"])
    rows = [["index", "key", *LANGUAGES]]
    for index, key in enumerate(columns["english"], 1):
        rows.append([str(index), key, *(columns[language].get(key, "") for language in LANGUAGES)])
    write(output / "Form/Language.txt", "".join("\t".join(row) + "\r\n" for row in rows))


def _read(source, known_keys):
    texts, lines = {}, {}
    for number, line in statements(source):
        key, equals, text = (piece.strip(" \t") for piece in line.partition("="))
        text = _unquoted(text)
        if not equals or not key:
            raise BakeError(source, number, "expected KEY = text")
        if key != key.upper():
            raise BakeError(source, number, f"the key {key} must be upper case")
        if "\t" in key + text:
            raise BakeError(source, number, "a tab would split the table's cell")
        if known_keys is not None and key not in known_keys:
            raise BakeError(source, number, f"english.txt has no key {key}")
        if texts.setdefault(key, text) != text:
            raise BakeError(source, number, f"{key} has another text in line {lines[key]}")
        lines.setdefault(key, number)
    return texts


def _unquoted(text):
    """Quotes are part of a text, unless they guard a space at one of its ends."""
    inner = text[1:-1]
    return inner if text.startswith('"') and text.endswith('"') and inner != inner.strip(" ") else text
