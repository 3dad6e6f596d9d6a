"""Holds the keys of english.txt against the code, the templates and the tables: none is missing, and none is idle."""

import re
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
LOOKUP = r"\b(?:GetText|FormatText|SetKey|Tips::Show)\(\s*" + LITERAL
# The names under which the profile is stored look like text keys.
PROFILE_KEYS = ROOT / "src/progress/profile/Keys.h"
# So do the names under which the lobby reports its clicks.
CLICK_NAME = re.compile("Main_(Shop|Setting|Equip|Profile|PVE|PVP)").match


def read(path):
    return path.read_text(encoding="utf-8")


def defined_keys():
    lines = read(ROOT / "assets/text/english.txt").splitlines()
    return {line.partition("=")[0].strip() for line in lines if line.strip() and not line.startswith("#")}


def mentions():
    """Every string that could be a key, with its file and whether it is certain to be looked up."""
    for path in (ROOT / "src").rglob("*"):
        if path.suffix in (".cpp", ".h") and path != PROFILE_KEYS:
            code = read(path)
            lookups = re.findall(LOOKUP, code)
            yield from ((text, path, text in lookups) for text in re.findall(LITERAL, code))
    for path in (ROOT / "assets/templates").rglob("*.xml"):
        for element in ElementTree.parse(path).iter():
            for name, text in element.attrib.items():
                if text and name != "name" and not text.startswith("{"):
                    yield from ((word, path, name == "key") for word in text.split())
    for path in (ROOT / "assets/tables").glob("*.tsv"):
        for row in read(path).splitlines()[1:]:
            yield from ((cell, path, False) for cell in row.split("\t"))


class TextKeys(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.keys = defined_keys()
        cls.mentions = list(mentions())

    def keys_meant_by(self, text):
        """A key may be written in any letter case, and may end in a number that the code fills in."""
        key = text.upper()
        if key.endswith("_{}"):
            return {other for other in self.keys if re.fullmatch(re.escape(key[:-2]) + r"\d+", other)}
        return self.keys & {key}

    def test_every_key_in_use_is_defined(self):
        # A key that reaches its label through a variable is known by its first word. "Equip_G" is an atlas.
        families = "|".join({key.partition("_")[0] for key in self.keys if "_" in key})
        looks_like_key = re.compile(rf"(?=[A-Z])(?i:{families})_\S{{2,}}").fullmatch
        missing = {
            f"{path.relative_to(ROOT)}: {text}"
            for text, path, is_certain in self.mentions
            if (is_certain or looks_like_key(text) and not CLICK_NAME(text)) and not self.keys_meant_by(text)
        }
        self.assertEqual(missing, set())

    def test_every_key_is_used(self):
        used = {key for text, _, _ in self.mentions for key in self.keys_meant_by(text)}
        self.assertEqual(self.keys - used, set())


if __name__ == "__main__":
    unittest.main()
