"""The graveyard: a moonlit lawn behind railings, with crooked trees, lanterns, a chapel and well-meaning ghosts."""

import math
import random

import _land as land
import _plants as plants
import _props as props
import _sky as sky
from _site import (DISTANT, Site, along_fence, fence_line, hill, horizon, keeps_views_open, off_path, outside_field,
                   wildness)
from modelling import (UP, Node, Placement, Vec, box, circle, cone, extrude, fractal, gradient, join, lathe, mix, noise,
                       polar, polygon, save, shade, smoothstep, spline, star, steps, sweep)

CHAPEL = (13, 112)
STONE, IRON, FLAME, SPECTRAL = "#9498BC", "#232442", "#FFD24A", "#7C9CD8"


def height(x, z):
    rolling = 1.4 + 2 * fractal(x / 24, z / 26, seed=15, octaves=2) + 9 * hill(x, z, CHAPEL, 26)
    return wildness(x, z) * (rolling + 5 * hill(x, z, (-20, 90), 20) + 16 * smoothstep(140, 280, math.hypot(x, z)))


site = Site(height, ("#FFFFFF", "#D8DCF5"))


def ground_color(p):
    lawn = gradient(("#1F4A5C", "#2C6A6C", "#44887C"),
                    0.2 + 0.6 * fractal(p.x / 3, p.z / 5, seed=9, octaves=2) + 0.6 * smoothstep(2, 18, p.z))
    return mix(lawn, "#2C4470", smoothstep(42, 110, math.hypot(p.x, p.z)))


def crooked_tree(seed):
    rng = random.Random(seed)
    spine = spline([(0, -0.3, 0), (0.3, 1.4, 0), (-0.25, 3, 0), (0.3, 4.6, 0), (-0.1, 6, 0), (0.5, 6.7, 0)], 2)

    def bough(index):
        reach = (-1)**index * rng.uniform(1.8, 2.6) * (1 - index * 0.11)
        curl = [(0, 0), (0.4, 0.45), (0.8, 0.5), (1.05, 1.0), (0.9, 1.4), (0.74, 1.15)]
        points = [Vec(*spine[4 + index]) + (x * reach, y, x * (index % 3 - 1)) for x, y in curl]
        twig = sweep([points[1], points[1] + (reach * 0.04, 0.6, 0), points[1] + (reach * 0.16, 1, 0)], 3, [0.08, 0.01])
        return sweep(spline(points, 2), 4, [0.2, 0.1, 0.015], caps=False) + twig

    wood = sweep(spine, 6, [0.75, 0.38, 0.3, 0.22, 0.12, 0.02], caps=False) + join(map(bough, range(5)))
    return wood.paint_along("y", "#3A2C50", "#54406C").surface(sway=lambda p: (p.y / 9)**2)


def headstone():
    slab = extrude(props.arch(0.8, 1.2), 0.18, 0.03) + box(1, 0.2, 0.36).move(y=0.05)
    lines = join(box(width, 0.05, 0.2).move(y=y) for width, y in ((0.3, 0.86), (0.48, 0.68), (0.4, 0.54)))
    return slab.paint_along("y", "#54708C", STONE, STONE) + lines.paint(shade(STONE, 0.6))


def obelisk():
    return (lathe([(0.5, 0), (0.5, 0.4), (0.32, 0.45), (0.22, 1.8), (0, 2.1)], 4).flat()
            .paint_along("y", "#54708C", STONE))


def jack_o_lantern():
    eye = polygon([(0.05, 0.26), (0.17, 0.26), (0.11, 0.36)]).mirrored()
    grin = polygon([(-0.17, 0.2), (-0.09, 0.1), (0.09, 0.1), (0.17, 0.2), (0.06, 0.16), (0, 0.2), (-0.06, 0.16)])
    carving = (eye + grin).warp(lambda p: (p.x, p.y, -0.325 + p.x**2 * 1.3)).paint("#FFF08A").surface(glow=1)
    return plants.pumpkin(color="#F5741A", rings=5).surface(glow=0.55) + carving


def railings():
    bars = join((box(0.04, 1.4, 0.04).move(y=0.7) + cone(0.07, 0.2, 3).move(y=1.4)).move(x=x) for x in steps(0.5, 2, 3))
    pillar = lathe([(0.24, 0), (0.24, 1.5), (0.32, 1.55), (0, 1.85)], 4).rotate(y=45).flat().paint(shade(STONE, 0.75))
    return (bars + box(2.5, 0.05, 0.04).move(1.25, 1.15, 0)).paint(IRON) + pillar


def churchyard():
    def among_graves(x, z):
        return outside_field(x, z, 1.2) and abs(x) > 2.5

    def graves(name, mesh, count, seed):
        rng = random.Random(seed)
        plots = land.scatter(count, land.in_view(18, 84, among_graves, 42), height, (1, 1.6), site.tints, 2.4, seed)
        return Node(name, mesh, instances=[p._replace(rotation=(0, rng.uniform(-25, 25), rng.uniform(-9, 9)))
                                           for p in plots])

    lanterns = [(-1.45, 5.6, -15, 0.6), (2.5, 9.2, 20, 0.8), (-6.4, 38, 0, 1.7), (-7.6, 37.6, -10, 1.1),
                (7.4, 38, 10, 1.9),
                (-9.8, 25, -20, 1.4), (9.8, 22, 30, 1.4), (4, 6.4, 30, 0.8)]
    lamps = [(x, z, 0, 1.1) for x, z in ((-3.9, 39.6), (3.9, 39.6), (-10.8, 30), (10.8, 30))]
    lights = ([(x, 3.6, z - 0.4, 1.9) for x, z, *_ in lamps]
              + [(x, 0.3 * s, z - 0.4 * s, 0.7 * s) for x, z, _, s in lanterns])
    return Node("Churchyard", children=[
        graves("Headstones", headstone(), 56, 1), graves("Obelisks", obelisk(), 16, 2),
        site.put("OldStones", headstone(), (-9, 35, -15, 1.2), (9.6, 34, 20, 1.1), (5.6, 38.6, 0, 1),
                 (-4.6, 8.4, -20, 0.7)),
        site.put("Railings", railings(), *fence_line(gate=3)),
        site.put("Lanterns", jack_o_lantern(), *lanterns),
        site.put("Lamps", props.lamp_post(), *lamps),
        props.halos("Lights", lights, "#FFA032"),
        site.put("CrookedTrees", crooked_tree(1), (-10.4, 43, 0, 1.9), (12.6, 45, 170, 1.6), (-14, 24, 40, 1.5),
                 (15, 27, 200, 1.7), (-9, 88, 180, 1.3), (22, 46, 0, 1.8), (-22, 44, 160, 1.6)),
        site.grove("Yews", plants.conifer(3, "#1A2850", "#2C4A70", 3, 3), 200,
                   land.in_view(60, 250, lambda x, z: keeps_views_open(x, z) or z > 135), (1.1, 2), 4, 3, near=False),
        Node("Haunt", at=(0, 0, 60), children=[
            # Dim and blue, so that nobody takes them for the white ghost that is a target.
            Node("Ghosts", props.ghost(), material=DISTANT, shadow=False, instances=[
                Placement((-5.6, 4.4, -6), (0, -10, 8), 1.3, SPECTRAL),
                Placement((8, 5.6, 0), (0, 15, -10), 1.1, SPECTRAL)])]),
    ])


def lawn():
    rng = random.Random(4)

    def flagstone(x, z):
        outline = [(px * rng.uniform(0.85, 1.1), py * rng.uniform(0.85, 1.1)) for px, py in circle(0.2, 7, 0.25)]
        return polygon(outline).rotate(x=90).move(x, 0.008, z).paint(shade("#5C7094", rng.uniform(0.85, 1.1)))

    def grass(rng):
        return plants.tuft(rng, ("#1F5060", "#38807C", "#7CC8B0"), rng.uniform(0.06, 0.13), 5)

    def moonflower(rng):
        return plants.spire(rng, "#9A7CF5", "#2C6A6C").surface(glow=0.7)

    path = join(flagstone(x + 0.2 * (row % 2) + 0.25 * noise(row / 7), 2 + row * 0.54)
                for row in range(70) for x in (-0.32, 0.12))
    glowcaps = ((plants.toadstool("#4AE0E8", 0.11) + plants.toadstool("#9A7CF5", 0.07).move(0.1, 0, -0.04))
                .surface(glow=0.85))
    return Node("Lawn", children=[
        Node("Path", path.normals(UP), shadow=False),
        site.low("Grass", plants.patch(grass, 6, 0.4, 1), 170, land.in_view(2.6, 26, off_path, 42, 1.9), (0.9, 1.4), 1),
        site.low("Moonflowers", plants.patch(moonflower, 6, 0.6, 2), 40, land.in_view(14, 44, along_fence), (0.9, 1.4),
                 2),
        site.put("Glowcaps", glowcaps, (0.95, 3.9, 0, 1), (-2.3, 8.8, 90, 1.4), (-2.8, 4.6, 0, 1.2), (3.6, 13, 0, 1.6)),
    ])


def chapel():
    def lancet(x, y, width, tall, z=-0.1):
        return polygon(props.arch(width, tall)).move(x, y, z).paint_along("y", "#FF9A32", FLAME).surface(glow=1)

    nave = props.house(8, 5.5, 12, "#68649C", "#3A2C64", 1.3) + lancet(0, 0, 1.9, 3.2)
    rose = polygon(circle(1.1, 10)).paint(FLAME).surface(glow=1) + box(2.2, 0.14, 0.1).around(3, "z").paint(IRON)
    steeple = props.turret(2.1, 13, "#726EA8", "#3A2C64", 6) + lancet(0, 8, 0.9, 2.2, -2.3)
    steeple = steeple.warp(lambda p: p + (-0.004 * max(p.y, 0)**2, 0, 0)).move(-5.2, 0, 1)
    mesh = nave + lancet(2.6, 1.6, 0.9, 2.4).mirrored() + rose.move(0, 6.4, -0.1) + steeple
    return Node("Chapel", mesh, at=site.at(*CHAPEL), rotation=(0, 14, 0), material=DISTANT, shadow=False)


def night_sky():
    rng = random.Random(8)

    def overhead(bearing, elevation, size, distance=1000):
        return Placement(polar(bearing, distance, distance * math.tan(math.radians(elevation))),
                         (-elevation, bearing, 0), size)

    stars = [overhead(rng.uniform(-60, 60), rng.uniform(7, 42), 1.6 + 4.5 * rng.random()**4) for _ in range(320)]
    craters = join(polygon(circle(radius, 12)).move(x, y, -0.02) for x, y, radius in (
        (-0.35, 0.35, 0.2), (0.4, -0.1, 0.26), (-0.2, -0.5, 0.14), (0.2, 0.58, 0.1), (-0.62, -0.12, 0.09)))
    moon = polygon(circle(1, 40)).paint_along("x", "#FFFDE8", "#F0ECD0") + craters.paint("#DEDCC8")
    return [Node(name, mesh.surface(glow=1), instances=places, material=sky.SELF_LIT, shadow=False)
            for name, mesh, places in (("Stars", polygon(star(4, 1, 0.35)).paint("#E4ECFF"), stars),
                                       ("Moon", moon, [overhead(-4, 17, 76, 900)]))]


save("Graveyard", land.ground(height, ground_color), churchyard(), lawn(), chapel(), *night_sky(),
     *land.mountain_range("Crags", horizon(6, range(-72, 75, 11), (520, 640), (80, 125)),
                          [land.mountain(6, "#2C3068", "#3C3C80", snow_line=2)]),
     sky.cloud_cover([(2, 13, 10), (-13, 23, 11), (12, 25, 9)], ("#34346C", "#4A4A8C", "#6C70B0", "#989CD0"), gap=26),
     sky.flock("Bats", (-5, 21, 70), 7, 6, "#16142E", 0.8))
