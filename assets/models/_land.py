"""Ground, mountains and stones, and the scattering of things over the ground."""

import math
import random

from modelling import (Material, Node, Placement, Vec, fractal, gradient, grid, icosphere, join, loft, mix, noise,
                       polar, shade, steps)


def widening(first, last, step, growth):
    """Values from first to last whose gaps start at `step` and grow, so that detail thins out with distance."""
    values = [first]
    while abs(values[-1] - first) < abs(last - first):
        values.append(values[-1] + math.copysign(step, last - first))
        step *= growth
    return values


def ground(height, color, mowing=(1, 0, 0, 0), grain=0.3):
    """The ground out to the mountains, shaped by height(x, z) and painted by color(p).

    `mowing` is the stripes' width and strength, and the half width and the length of the lane that has them.
    """
    right = widening(0, 330, 1.5, 1.16)
    xs = [-x for x in right[:0:-1]] + right
    zs = widening(0, -200, 3, 2.2)[:0:-1] + widening(0, 330, 1.2, 1.075)
    mesh = grid(xs, zs, height).paint(color).map_uv(lambda p: (p.x, p.z))
    material = Material(shader="Ground", _Grain="Textures/ground_grain", _GrainStrength=grain, _Mowing=mowing)
    return Node("Ground", mesh, material=material, shadow=False)


def scatter(count, where, height, size=(0.8, 1.25), tints=("#FFFFFF", "#E4EEDC"), spacing=0.0, seed=0):
    """Up to `count` placements on the ground. where(rng) proposes an (x, z), or None to pass."""
    rng = random.Random(seed)
    placements = []
    for _ in range(count * 30):
        spot = where(rng)
        if spot is None or spacing and any(math.dist(spot, p.at[::2]) < spacing for p in placements):
            continue
        placements.append(Placement((spot[0], height(*spot), spot[1]), (0, rng.uniform(0, 360), 0), rng.uniform(*size),
                                    gradient(tints, rng.random())))
        if len(placements) == count:
            break
    return placements


def in_view(near, far, wanted=lambda x, z: True, spread=50, bias=1.0):
    """A `where` for the fan that the archer can look into. A bias above 1 crowds things towards him."""

    def propose(rng):
        x, _, z = polar(rng.uniform(-spread, spread), near + (far - near) * rng.random()**bias)
        return (x, z) if wanted(x, z) else None

    return propose


def mountain(seed, foot="#4C8690", rock="#7484C4", snow="#FFFFFF", snow_line=0.62):
    """A peak of height 1 with ridges that run down from its summit."""
    spokes = 18

    def point(spoke, level):
        ridge = (0.5 if spoke % 3 == 0 else -0.12) + 0.4 * noise(spoke, level * 2, seed=seed)
        radius = (1 - level)**1.18 * 1.25 * (1 + 0.42 * ridge)
        bearing = 360 / spokes * (spoke + 0.55 * noise(spoke, level * 9, seed=seed + 1))
        rise = 0.06 * noise(spoke * 1.3, level * 7, seed=seed + 2) * (level < 1)
        return polar(bearing, radius, level + rise) + Vec(0.12 * noise(level * 2.5, seed=seed + 3), 0, 0)

    def color(center, _):
        if center.y + 0.16 * noise(center.x * 7, center.z * 7, seed=seed) > snow_line:
            return snow
        return mix(foot, rock, center.y * 3.2 - 0.3)

    rings = [[point(spoke, level) for spoke in range(spokes)] for level in steps(0, 1, 8)]
    peak = loft(rings).triangulated().flat().paint_faces(color).speckle(0.04, seed)
    return peak.surface(glow=lambda p: 0.3 * (p.y > snow_line))


def mountain_range(name, peaks, kinds):
    """Nodes for peaks given as (bearing, distance, height), which take turns among the meshes in `kinds`."""
    placements = [Placement(polar(bearing, distance, -4), (0, index * 67, 0), (height * 1.1, height, height * 1.1))
                  for index, (bearing, distance, height) in enumerate(peaks)]
    return [Node(f"{name}{index}", mesh, instances=placements[index::len(kinds)], material=Material("NO_SHADOWS"),
                 shadow=False) for index, mesh in enumerate(kinds)]


def rock(seed, color="#A9AEB8", cap=None, detail=1):
    """A boulder about a metre across, with moss or snow of the colour `cap` on top."""
    stone = icosphere(0.5, detail).roughen(0.17, 2.1, seed).scale(1.15, 0.72, 0.9).move(y=0.16)

    def paint(center, normal):
        if cap and normal.y + 0.5 * fractal(*(center * 3), seed=seed) > 0.88:
            return cap
        return shade(color, 0.85 + 0.4 * center.y)

    return stone.keep(lambda center, _: center.y > -0.05).paint_faces(paint).speckle(0.05, seed)


def water(xs, zs, level, color, glitter=(0, 0)):
    """A level sheet that color(p) paints; `glitter` is the sun's bearing as x over z, and the strength of its path."""
    sheet = grid(xs, zs, lambda x, z: level).paint(color).map_uv(lambda p: (p.x, p.z)).surface(glow=1)
    return Node("Water", sheet, material=Material("NO_SHADOWS", shader="Water", _Glitter=glitter), shadow=False)


def crag(seed, profile, colors, cap, sides=11):
    """A tower of rock from (radius, y) points, whose layers take `colors` in turn and whose ledges are `cap`."""

    def point(side, level, radius, y):
        bulge = 1 + 0.26 * noise(side, seed=seed) + 0.07 * noise(side, level, seed=seed + 1)
        return polar(360 / sides * (side + 0.3 * noise(side, seed=seed + 2)), radius * bulge, y)

    rings = [[point(side, level, *each) for side in range(sides)] for level, each in enumerate(profile)]
    layers = join(loft(pair).paint(colors[level % len(colors)]) for level, pair in enumerate(zip(rings, rings[1:])))
    return layers.flat().paint_faces(lambda _, normal: cap if normal.y > 0.85 else None).speckle(0.045, seed)
