"""What every world has in common: a level field for the targets, and ways to set things out on the land around it."""

import math
import random

import _land as land
from modelling import Material, Node, Placement, smoothstep

FIELD_HALF_WIDTH, FIELD_END = 11.25, 40

BLADES = Material("TWO_SIDED")
DISTANT = Material("NO_SHADOWS")


def hill(x, z, center, radius):
    return math.exp(-(math.dist((x, z), center) / radius)**2)


def wildness(x, z, depth=42):
    """0 on the field and just around it, rising to 1 over `depth` metres."""
    return smoothstep(0, depth, max(abs(x) - FIELD_HALF_WIDTH - 2, z - FIELD_END - 6, -z - 12))


def outside_field(x, z, margin=1.5):
    return abs(x) > FIELD_HALF_WIDTH + margin or z > FIELD_END + margin


def behind_fence(x, z):
    return outside_field(x, z, 0.8) and not outside_field(x, z, 3.5)


def along_fence(x, z):
    return outside_field(x, z, -1.6) and not outside_field(x, z, 1.5) and abs(x) > 3


def off_path(x, z):
    return abs(x) > 0.3 + 0.11 * z


def keeps_views_open(x, z):
    """Leaves the ground behind the targets clear, and the sight lines to the landmarks."""
    return outside_field(x, z, 2.5) and abs(x) > 3.4 + 0.19 * z


def fence_line(gate=0.0):
    """The spots of 2.5 m fence panels round the field, leaving `gate` metres open to either side of its middle."""
    back = [(x * 2.5 - FIELD_HALF_WIDTH, FIELD_END, 0, 1) for x in range(9)]
    right = [(FIELD_HALF_WIDTH, FIELD_END - z * 2.5, 90, 1) for z in range(16)]
    left = [(-FIELD_HALF_WIDTH, z * 2.5, -90, 1) for z in range(16)]
    return [spot for spot in back if abs(spot[0] + 1.25) >= gate] + right + left


def horizon(seed, bearings, distances, sizes):
    """A (bearing, distance, size) near each of the bearings, for what fills the view to the sides."""
    rng = random.Random(seed)
    return [(bearing + rng.uniform(-3, 3), rng.uniform(*distances), rng.uniform(*sizes)) for bearing in bearings]


class Site:
    """Sets things out on ground whose shape is height(x, z)."""

    def __init__(self, height, tints=("#FFFFFF", "#FFF6C8", "#CFE6DA")):
        self.height = height
        self.tints = tints

    def at(self, x, z, above=0.0):
        return x, self.height(x, z) + above, z

    def standing(self, spots):
        """Placements on the ground for (x, z, bearing, scale)."""
        return [Placement(self.at(x, z), (0, bearing, 0), scale) for x, z, bearing, scale in spots]

    def put(self, name, mesh, *spots, near=True):
        return self._node(name, mesh, self.standing(spots), near)

    def grove(self, name, mesh, count, where, size, spacing, seed, near=True, tints=None):
        placements = land.scatter(count, where, self.height, size, tints or self.tints, spacing, seed)
        return self._node(name, mesh, placements, near)

    def low(self, name, mesh, count, where, size, seed):
        """Flat growth, turned roughly towards the archer."""

        def facing_archer(p):
            return p._replace(rotation=(0, math.degrees(math.atan2(p.at[0], p.at[2] + 4)) + p.rotation[1] / 6 - 30, 0))

        placements = land.scatter(count, where, self.height, size, ("#FFFFFF", "#F0F6D8"), 0.3, seed)
        return Node(name, mesh, instances=map(facing_archer, placements), material=BLADES, shadow=False)

    @staticmethod
    def _node(name, mesh, placements, near):
        return Node(name, mesh, instances=placements, material=None if near else DISTANT, shadow=near)
