"""Trees, bushes, grass and flowers, all of which sway in the wind."""

import math
import random

from modelling import (UP, Vec, circle, clamp, cone, gradient, icosphere, join, lathe, loft, mix, polar, polygon, shade,
                       sphere, sweep)

BARK = "#7A5236"


def conifer(seed, dark="#1F7048", light="#58B85C", tiers=5, points=7):
    """About 6 m tall. Fewer tiers and points make one for the distance."""
    rng = random.Random(seed)

    def tier(index):
        t = index / tiers
        base, radius, turn = 0.9 + 4.5 * t, 1.75 * (1 - 0.8 * t), rng.uniform(0, 360)
        hem = [polar(turn + 180 * i / points, radius * (0.76 if i % 2 else rng.uniform(0.95, 1.1)),
                     base + (0.2 if i % 2 else 0)) for i in range(points * 2)]
        skirt = loft([hem, [Vec(0, base + 1.1 + 4.2 / tiers, 0)] * len(hem)]).flat()
        return skirt.paint_along("y", mix(dark, light, 0.55 + 0.45 * t), mix(dark, light, t * t))

    trunk = lathe([(0.26, -0.3), (0.16, 1.4)], 5).paint(BARK)
    return (trunk + join(map(tier, range(tiers)))).surface(sway=lambda p: clamp(p.y / 7)**2)


def foliage(lumps, colors, seed, detail=1):
    """A crown of (x, y, z, radius) lumps. Its facets are lit halfway between flat and round, which keeps it soft."""

    def lump(index, x, y, z, radius):
        ball = icosphere(radius, detail).roughen(radius * 0.16, 1.6 / radius, seed + index)
        return ball.scale(1, 0.86, 1).move(x, y, z)

    def is_outside(center, _):
        return all((center - other[:3]).length() > other[3] * 0.62 for other in lumps)

    crown = join(lump(index, *each) for index, each in enumerate(lumps)).keep(is_outside)
    return crown.smooth(32).paint_along("y", *colors).speckle(0.035, seed)


def broadleaf(seed, colors=("#2E8540", "#5DB646", "#A5DC58"), detail=1):
    """About 6 m tall. Detail 0 makes one for the distance."""
    rng = random.Random(seed)
    count = 5 if detail else 3
    boughs = [polar(360 * i / count + rng.uniform(-20, 20), rng.uniform(1.1, 1.5), rng.uniform(2.9, 3.9))
              for i in range(count)]
    lumps = [(0, 4.5, 0, 1.7)] + [(*bough, rng.uniform(1.05, 1.4)) for bough in boughs]
    wood = sweep([(0, -0.3, 0), (0.04, 0.4, 0), (-0.06, 1.5, 0.05), (0.05, 3.4, 0)], 4 + 2 * detail,
                 [0.46, 0.26, 0.21, 0.15], caps=False)
    if detail:
        wood += join(sweep([(0, 1.4, 0), bough.times((0.6, 0.68, 0.6)), bough], 4, [0.14, 0.07], caps=False)
                     for bough in boughs[::2])
    return (wood.paint(BARK) + foliage(lumps, colors, seed, detail)).surface(sway=lambda p: clamp(p.y / 6)**2)


def bush(seed, colors=("#27773C", "#4CA844", "#8FD252"), blossom=None):
    rng = random.Random(seed)
    leaves = foliage([(0, 0.42, 0, 0.68), (0.66, 0.26, 0.1, 0.48), (-0.6, 0.24, -0.12, 0.45)], colors, seed)
    leaves = leaves.keep(lambda center, _: center.y > 0)
    if blossom:
        faces = rng.sample([face for face in leaves.faces if face.center().y > 0.3], 12)
        leaves += join(sphere(0.07, 4).paint(blossom).move(*face.center()) for face in faces)
    return leaves.surface(sway=lambda p: p.y * 0.25)


def tuft(rng, colors, height=0.14, blades=6):
    """Blades of one side each, for a TWO_SIDED material. They are lit like the ground they grow from."""

    def blade(index):
        tall = height * rng.uniform(0.6, 1.15)
        lean = (index / (blades - 1) - 0.5) * 2
        width = height * 0.1
        shape = polygon([(-width, 0), (width, 0), (lean * tall * 0.55, tall * (1 - 0.25 * abs(lean)))])
        return shape.rotate(rng.uniform(-20, 20), rng.uniform(-45, 45)).move(lean * height * 0.24)

    mesh = join(map(blade, range(blades))).paint(lambda p: gradient(colors, p.y / height))
    return mesh.normals(UP).surface(sway=lambda p: p.y * 1.6)


def flower(rng, petal, heart="#FFC21F", stem="#4A9E38", height=0.17, size=0.03):
    """A small bloom that looks towards -z and up, for a TWO_SIDED material."""
    tall = height * rng.uniform(0.7, 1.2)
    leaf = polygon([(0, 0), (-size * 0.42, size * 0.72), (0, size * 1.05), (size * 0.42, size * 0.72)])
    petals = leaf.paint_along("y", shade(petal, 0.9), petal).around(5, "z")
    head = (petals + polygon(circle(size * 0.33, 5)).move(z=-0.004).paint(heart)).surface(glow=0.45)
    stalk = polygon([(-0.005, 0), (0.005, 0), (0, tall)]).move(z=0.004).paint(stem)
    plant = stalk + head.rotate(rng.uniform(25, 55), rng.uniform(-30, 30), rng.uniform(0, 72)).move(y=tall)
    return plant.normals(UP).surface(sway=lambda p: p.y * 1.6)


def spire(rng, color, stem="#3F9238", height=0.55):
    """A tall spike of blossom that reads from far away."""
    tall = height * rng.uniform(0.7, 1.2)
    bloom = lathe([(0, tall * 0.4), (0.05, tall * 0.52), (0, tall)], 4)
    bloom = bloom.paint_along("y", color, mix(color, "#FFFFFF", 0.5))
    plant = cone(0.014, tall * 0.6, 3).keep(lambda _, normal: normal.y > -0.5).paint(stem) + bloom
    return plant.rotate(z=rng.uniform(-9, 9)).normals(UP).surface(sway=lambda p: p.y * 0.9)


def patch(make, count, radius, seed=0):
    """Several of make(rng) in one mesh, since one instance of many costs less than many instances of one."""
    rng = random.Random(seed)
    return join(make(rng).move(*polar(rng.uniform(0, 360), radius * rng.random()**0.5)) for _ in range(count))


def pumpkin(radius=0.3, color="#FF8A1F", ribs=8, rings=6):
    """It rests on the origin."""

    def ribbed(p):
        bulge = 1 + 0.05 * math.cos(math.atan2(p.x, p.z) * ribs)
        dimple = 0.2 * max(0.0, 1 - math.hypot(p.x, p.z) * 2)
        return p.x * bulge, p.y * (0.84 - dimple), p.z * bulge

    body = sphere(1, ribs * 2, rings).paint(lambda p: shade(color, 0.92 + 0.1 * math.cos(math.atan2(p.x, p.z) * ribs)))
    stalk = sweep([(0, 0.6, 0), (0.02, 0.92, 0), (0.16, 1.1, 0)], 5, [0.17, 0.1, 0.09]).paint("#4E7F32")
    return (body.warp(ribbed) + stalk).move(y=0.76).scale(radius)


def toadstool(cap="#E5392F", height=0.16):
    dome = lathe([(0, 0.6), (0.6, 0.6), (0.52, 0.85), (0.28, 1.03), (0, 1.08)], 7).paint(cap)
    spots = join(sphere(0.085, 4).move(*polar(i * 137, 0.5 - 0.06 * i, 0.86 + 0.042 * i)) for i in range(5))
    return (dome + (spots + lathe([(0.2, 0), (0.13, 0.62)], 5)).paint("#FFF6E0")).scale(height)
