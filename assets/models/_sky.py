"""What is in the air: clouds, birds and a balloon."""

import math
import random

from modelling import (Material, Node, Placement, Vec, clamp, cylinder, gradient, join, lathe, polar, polygon, sphere,
                       spline, sweep)

SELF_LIT = Material("NO_SHADOWS", "NO_HAZE")
CLOUD_COLORS = ("#B4D2F7", "#E6F1FF", "#FFFFFF", "#FFFFFF")


def cloud(seed, colors=CLOUD_COLORS):
    """A heap of puffs about 2 wide on a flat base, seen from -z and below. Its shading is painted on."""
    rng = random.Random(seed)
    light = Vec(-0.45, 0.85, -0.25).unit()

    def puff(x, y, z, radius):
        def color(p):
            facing = (p - (x, y, z)).unit().dot(light)
            return gradient(colors, 0.24 + 0.3 * facing + p.y * 1.1)

        ball = sphere(radius, 20 if radius > 0.2 else 14, 5).rotate(x=75)
        ball = ball.keep(lambda _, normal: normal.z + 0.3 * normal.y < 0.3)
        return ball.scale(1.12, 0.92, 1).move(x, y, z).paint(color).warp(lambda p: (p.x, max(p.y, p.y * 0.18), p.z))

    puffs = []
    for x in (-0.86, -0.58, -0.2, 0.2, 0.55, 0.84):
        radius = (0.36 - 0.24 * abs(x)) * rng.uniform(0.8, 1.15)
        puffs.append((x, radius * 0.35, rng.uniform(-0.06, 0.06), radius))
    puffs += [(rng.uniform(-0.3, -0.05), 0.36, 0.12, 0.3), (rng.uniform(0.15, 0.35), 0.27, 0.16, 0.24)]
    return join(puff(*each) for each in puffs).smooth().surface(glow=1)


def clouds(places, kinds):
    """A node of clouds at (bearing, elevation, width in degrees); turn it about y to make them drift."""
    distance = 800

    def placement(bearing, elevation, width):
        at = polar(bearing, distance, distance * math.tan(math.radians(elevation)))
        return Placement(at, (-elevation * 0.3, bearing, 0), distance * math.radians(width) / 2)

    return Node("Clouds", children=[
        Node(f"Cloud{index}", mesh, instances=[placement(*place) for place in places[index::len(kinds)]],
             material=SELF_LIT, shadow=False) for index, mesh in enumerate(kinds)])


def flock(name, at, radius, count=5, color="#FFFFFF", size=1.0, seed=0):
    """Birds that beat their wings; turn the node about y to make them circle."""
    rng = random.Random(seed)
    wing = polygon([(0, 0.16), (0.42, 0.24), (1, -0.1), (0.42, -0.04), (0, -0.14)]).rotate(x=90)
    wings = wing.warp(lambda p: (p.x, 0.5 * min(p.x, 0.42), p.z)).mirrored()
    body = lathe([(0, -0.5), (0.09, 0.05), (0, 0.42)], 4).rotate(x=90)
    bird = (wings + body).paint(color).surface(sway=lambda p: clamp(abs(p.x))**1.5, glow=0.8)
    bearings = [index * 9 + rng.uniform(-3, 3) for index in range(count)]
    birds = [Placement(polar(b, radius * rng.uniform(0.8, 1.2), rng.uniform(-1.6, 1.6)), (0, b + 90, -12), size)
             for b in bearings]
    material = Material("TWO_SIDED", "NO_SHADOWS", _Flutter=(0, 0.42, 0), _Wave=(7, 0))
    return Node(name, bird, at=at, instances=birds, material=material, shadow=False)


def balloon(colors=("#F0483C", "#FFF6E0", "#FFC531", "#FFF6E0")):
    """About 13 m from basket to crown."""
    profile = spline([(0.9, 2.6), (3.0, 5.2), (4.7, 8.4), (3.7, 11.6), (0, 13.1)], 2)
    gores = lathe(profile, 16).paint_in_turn(*colors)
    ropes = sweep([(0.55, 0.9, 0), (0.9, 2.7, 0)], 3, 0.05, caps=False).around(4)
    return gores.smooth().surface(glow=0.3) + (cylinder(0.6, 1, 6, top=0.75) + ropes).paint("#8A5A34")


def cloud_cover(framed, colors=None, seed=3, gap=16):
    """The clouds that the archer sees ahead, and others round the rest of the sky to drift in after them."""
    rng = random.Random(seed)
    places = framed + [(b + rng.uniform(-4, 4), rng.uniform(12, 27), rng.uniform(8, 16)) for b in range(28, 335, gap)]
    return clouds(places, [cloud(kind, colors or CLOUD_COLORS) for kind in (1, 2, 3)])
