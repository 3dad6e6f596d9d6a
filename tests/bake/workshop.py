"""A throw-away project for the bake's tests."""

import os
import tempfile
import unittest
from pathlib import Path

from bakery import oven, rules
from bakery.job import CODE, Project, write

PACKER = Path(os.environ.get("WINDMARK_PACKER", CODE.parent / "build/release/pack_atlas"))


class Workshop(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.project = Project(self.root / "assets", self.root / "out", self.root / "cache", PACKER)

    def source(self, name, text):
        write(self.project.assets / name, text)

    def try_bake(self):
        return oven.bake(self.project, rules.ALL, workers=2)

    def bake(self):
        """Bakes without an error, and returns the names of the jobs that ran."""
        report = self.try_bake()
        self.assertEqual(report.errors, [])
        return sorted(report.baked)

    def baked(self, name):
        return (self.project.resources / name).read_bytes().decode()

    def outputs(self):
        resources = self.project.resources
        return sorted(path.relative_to(resources).as_posix() for path in resources.rglob("*") if path.is_file())

    def assert_refused(self, name, text, line, complaint):
        with self.subTest(complaint):
            self.source(name, text)
            errors = self.try_bake().errors
            (self.project.assets / name).unlink()
            self.assertEqual(len(errors), 1, errors)
            self.assertIn(f"{name}:{line}: error: ", errors[0])
            self.assertIn(complaint, errors[0])
