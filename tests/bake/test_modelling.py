import math
import tempfile
import unittest
from pathlib import Path

from glb import open_glb
from modelling import Node, Vec, box, cylinder, extrude, icosphere, polygon, save, sphere, star, sweep, torus


def volume(mesh):
    """Positive only when the mesh is closed and its faces look outwards."""
    triangles = ([corner.position for corner in face.corners] for face in mesh.move(3, 2, 1).triangulated().faces)
    return sum(a.dot(b.cross(c)) for a, b, c in triangles) / 6


def first_primitive(node):
    """A saved node's entry, and a function that reads an accessor of its mesh."""
    with tempfile.TemporaryDirectory() as folder:
        save("model", node, folder=folder)
        document, read = open_glb((Path(folder) / "model.glb").read_bytes())
    return document["nodes"][0], document["meshes"][0]["primitives"][0], read


class Modelling(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards(self):
        corner = [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)]
        for name, mesh, expected in [
            ("mirrored box", box(1, 2, 3).scale(-1, 1, 1), 6),
            ("cone frustum", cylinder(2, 3, 48, top=1), 7 * math.pi),
            ("sphere", sphere(1, 48), 4 / 3 * math.pi),
            ("icosphere", icosphere(1, 3), 4 / 3 * math.pi),
            ("torus", torus(2, 0.5, 48, 32), math.pi**2),
            ("clockwise, hollow outline", extrude(corner, 2), 6),
            ("bevelled star", extrude(star(), 1, 0.02), 2.5 * math.sin(math.radians(36))),
            ("sweep along x", sweep([(0, 0, 0), (1, 0, 0), (4, 0, 0)], corner, 0.5), 3),
        ]:
            with self.subTest(name):
                self.assertAlmostEqual(volume(mesh) / expected, 1, delta=0.02)

    def test_normals_blend_round_a_curve_and_stay_hard_at_a_crease(self):
        rim = [c.normal for face in cylinder(1, 1).with_normals().faces for c in face.corners if c.position == (0, 1, 1)]
        self.assertEqual({tuple(round(part, 2) for part in normal) for normal in rim}, {(0, 1, 0), (0, 0, 1)})

    def test_the_file_is_right_handed_and_holds_the_morph(self):
        sign = polygon([(0, 0), (1, 0), (0, 1)]).move(z=2)
        node, primitive, read = first_primitive(Node("Sign", sign, at=(1, 2, 3), morph=lambda p: p + (0, 0, 1)))
        points = [Vec(*point) for point in read(primitive["attributes"]["POSITION"], "<3f")]
        a, b, c = (points[index] for index, in read(primitive["indices"], "<I"))

        self.assertEqual(node["translation"], [1, 2, -3])
        self.assertEqual(a.z, -2)
        self.assertEqual((b - a).cross(c - a), (0, 0, 1))
        self.assertEqual(read(primitive["attributes"]["NORMAL"], "<3f")[0], (0, 0, 1))
        self.assertEqual(read(primitive["targets"][0]["POSITION"], "<3f")[0], (0, 0, -1))
