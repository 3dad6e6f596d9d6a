"""Holds every bow, as the bake makes it, to the measures in docs/battle-content.md that the arm, the arrow and the
sight rely on."""

import math
import tempfile
import unittest
from pathlib import Path

from bakery.job import CODE
from bakery.scripts import Scripts
from glb import open_glb

MODELS = CODE.parent / "assets/models"
NOCK_Z, TIP_Z = -0.2, 0.6
ARROW_Y, SHAFT = 0.075, 0.0075
WINDOW = (-0.03, 0.06)  # the riser's depth where the arrow rests on it


def triangles(path):
    """The triangles of every mesh in a model, in the game's space, and the positions of its empty nodes."""
    document, read = open_glb(path.read_bytes())
    found, places = [], {}
    for node in document["nodes"]:
        x, y, z = node.get("translation", (0, 0, 0))
        places[node.get("name")] = (x, y, -z)
        for primitive in document["meshes"][node["mesh"]]["primitives"] if "mesh" in node else ():
            points = [(x, y, -z) for x, y, z in read(primitive["attributes"]["POSITION"], "<3f")]
            corners = [points[index] for index, in read(primitive["indices"], "<I")]
            found += [corners[i:i + 3] for i in range(0, len(corners), 3)]
    return found, places


def clipped(polygon, axis, low, high):
    """The part of a convex polygon between two planes across an axis."""
    for bound, keeps in ((low, lambda value: value >= low), (high, lambda value: value <= high)):
        kept = []
        for a, b in zip(polygon, polygon[1:] + polygon[:1]):
            if keeps(a[axis]):
                kept.append(a)
            if keeps(a[axis]) != keeps(b[axis]):
                share = (bound - a[axis]) / (b[axis] - a[axis])
                kept.append(tuple(p + share * (q - p) for p, q in zip(a, b)))
        polygon = kept
    return polygon


def points_within(model, *limits):
    """The corners of what lies inside a box, given as (axis, low, high)."""
    for triangle in model:
        for axis, low, high in limits:
            triangle = clipped(triangle, axis, low, high) if triangle else triangle
        yield from triangle


class Bows(unittest.TestCase):
    def assert_clear(self, points, where):
        for point in points:
            self.fail(f"something lies {where}, as at ({', '.join(f'{value:.3f}' for value in point)})")

    @classmethod
    def setUpClass(cls):
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        Scripts(MODELS).run(MODELS / "equipment/pieces.py", folder)
        cls.bows = {path.stem: triangles(path) for path in sorted(folder.glob("Bow*.glb"))}

    def test_every_bow_keeps_the_measures_of_its_space(self):
        self.assertGreaterEqual(len(self.bows), 6)
        for name, (model, places) in self.bows.items():
            with self.subTest(name):
                self.assertLess(len(model), 4000, "triangles")
                _, top, z = places["TopTip"]
                self.assertTrue(0.55 <= top <= 0.72 and math.isclose(z, -0.2, abs_tol=1e-4), "the limb's end")
                self.assertEqual(places["BottomTip"], (0, -top, z))

                grip = list(points_within(model, (1, -0.08, 0.04)))
                self.assertLessEqual(max(abs(x) for x, _, _ in grip), 0.03, "the grip, to either side")
                self.assertLessEqual(max(abs(z) for _, _, z in grip), 0.045, "the grip, before and behind")

                arrow = [(1, ARROW_Y - SHAFT, ARROW_Y + SHAFT), (0, -SHAFT, SHAFT)]
                for low, high in ((NOCK_Z, WINDOW[0]), (WINDOW[1], TIP_Z)):
                    self.assert_clear(points_within(model, *arrow, (2, low, high)), "on the arrow's path")
                self.assert_clear(points_within(model, (1, 0.16, 0.34), (0, -1, -0.05)),
                                  "left of x -0.05 between y 0.16 and 0.34, where the sight is")


if __name__ == "__main__":
    unittest.main()
