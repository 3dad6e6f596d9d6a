"""What several targets share: a balloon, a wheel, and the breaking of a mesh into pieces."""

import math
import random

from modelling import Node, Vec, box, cylinder, join, lathe, loft, mix, spline, steps, sweep, torus
from modelling.mesh import weld_key

WOOD, DARK_WOOD, PALE_WOOD, IRON, ROPE = "#B57C46", "#8A5A30", "#D9A562", "#4A5468", "#F3E3B8"
RED, BLUE, GOLD, CREAM = "#F0483C", "#2F9BF0", "#FFC933", "#FFF6E0"


def balloon(color, radius=0.6):
    """About its middle; the knot is 1.4 radii below."""
    profile = spline([(0.06, -1.28), (0.55, -0.88), (1, 0.1), (0.7, 0.85), (0, 1.12)], 3)
    skin = (lathe([(0, -1.42), (0.13, -1.42), *profile], 18, crease=70)
            .paint_along("y", color, mix(color, "#FFFFFF", 0.25)))
    return skin.scale(radius).surface(gloss=1, glow=0.35)


def dangling_string(top, length):
    return sweep([(0.05 * math.sin(t * 9), top - length * t, 0) for t in steps(0, 1, 10)], 4, 0.012).paint(CREAM)


def wheel(radius):
    """About its axle, which runs along z."""
    spokes = box(radius * 1.9, 0.05, 0.05).around(3).paint(PALE_WOOD)
    hub = cylinder(radius * 0.22, 0.14, 8).move(y=-0.07).paint(GOLD)
    return (torus(radius - 0.045, 0.05, 14, 4).paint(RED) + spokes + hub).rotate(x=90)


def trolley(length, height):
    """A flat cart that rolls along x."""
    radius = height * 0.55
    bed = box(length, 0.16, 0.9, 0.02).move(y=height - 0.08).paint(BLUE)
    trim = box(length + 0.06, 0.05, 0.96).move(y=height - 0.04).paint(GOLD)
    return bed + trim + wheel(radius).move(length * 0.32, radius, 0.54).mirrored().mirrored("z")


def shards(mesh, count, inside, core=None):
    """Nodes for the pieces of a broken mesh: solid chunks that meet at `core`, or without one, bits of shell."""
    rng = random.Random(count)
    seeds = [rng.choice(mesh.faces).center()]
    while len(seeds) < count:
        seeds.append(max((face.center() for face in mesh.faces),
                         key=lambda p: min(math.dist(p, seed) for seed in seeds)))

    def piece(seed):
        shell = mesh.keep(lambda center, _: min(seeds, key=lambda other: math.dist(center, other)) == seed)
        return (shell + (_broken_sides(shell, Vec(*core)) if core else shell.inside_out()).paint(inside)
                .surface(glow=0.4))

    return [about_its_middle(f"Shard{index}", piece(seed)) for index, seed in enumerate(seeds)]


def _broken_sides(shell, core):
    edges = [(face.corners[i - 1].position, corner.position) for face in shell.faces
             for i, corner in enumerate(face.corners)]
    known = {(weld_key(a), weld_key(b)) for a, b in edges}
    return join(loft([[b, a], [core, core]], closed=False).flat()
                for a, b in edges if (weld_key(b), weld_key(a)) not in known)


def about_its_middle(name, mesh):
    low, high = mesh.bounds()
    middle = (low + high) / 2
    return Node(name, mesh.move(*-middle), at=middle)
