"""The autumn forest: a glade under maples and birches, with a water mill, a waterfall and a castle on the crags."""

import math

import _land as land
import _plants as plants
import _props as props
import _sky as sky
from _site import (DISTANT, Site, along_fence, behind_fence, fence_line, hill, horizon, keeps_views_open, off_path,
                   wildness)
from modelling import (UP, Material, Node, box, cylinder, fractal, gradient, join, loft, mix, noise, polygon,
                       save, shade, smoothstep, steps, sweep, torus)

MILL, FALL, CASTLE = (-9.5, 58), (-7, 120), (24, 190)
SCARLET, AMBER, GOLDEN = (("#A82A2A", "#E2492E", "#FF8A4A"), ("#C2501E", "#F58A24", "#FFC24A"),
                          ("#C98A1C", "#F5BE2E", "#FFE678"))
LEAVES = ("#E2492E", "#F58A24", "#FFC531", "#C9622A")
LEAF = [(0, -0.9), (0.55, -0.45), (0.5, 0.25), (0, 1.1), (-0.5, 0.25), (-0.55, -0.45)]
STONE, SLATE = "#E8D9C4", "#4A6FB0"


def height(x, z):
    rolling = 1.2 + 1.8 * fractal(x / 30, z / 30, seed=7, octaves=2)
    slopes = smoothstep(14, 70, abs(x)) * 7 + smoothstep(95, 260, math.hypot(x, z)) * (27 + 9 * noise(x / 50, seed=2))
    return wildness(x, z) * (rolling + slopes + 13 * hill(x, z, CASTLE, 30))


site = Site(height, ("#FFFFFF", "#FFF0D8", "#F0DCD8"))


def ground_color(p):
    turf = gradient(("#6F8A34", "#9CA23C", "#D29A3A"), 0.45 + 0.9 * fractal(p.x / 3, p.z / 5, seed=5, octaves=2))
    trail = 1 - smoothstep(0.2, 1.5 + 0.05 * abs(p.z), abs(p.x))
    return mix(mix(turf, "#DDB474", trail * 0.85), "#A8702E", smoothstep(50, 110, math.hypot(p.x, p.z)))


def birch(seed):
    trunk = sweep([(0.12 * noise(y, seed=seed), y, 0) for y in (-0.3, 0.7, 0.82, 1.7, 1.8, 2.7, 2.82, 5)], 5,
                  [0.17, 0.09], caps=False).paint_in_turn(*["#FFF6E8"] * 6, "#4A3A38", "#4A3A38", "#FFF6E8", "#4A3A38")
    crown = plants.foliage([(0, 4.5, 0, 1.35), (0.2, 5.9, 0.1, 1.05), (-0.1, 6.9, 0, 0.65)], GOLDEN, seed)
    return (trunk + crown).surface(sway=lambda p: (p.y / 8)**2)


def trees():
    def wooded(x, z):
        hides = z < FALL[1] + 4 and abs(x / z - FALL[0] / FALL[1]) < 0.05
        return not hides and math.dist((x, z), CASTLE) > 15

    beside = land.in_view(20, 74, lambda x, z: keeps_views_open(x, z) and math.dist((x, z), MILL) > 8, 62)
    return Node("Trees", children=[
        site.put("Maples", plants.broadleaf(1, SCARLET), (13.4, 41, 0, 2.3), (-15.5, 50, 90, 1.9), (-14, 20, 30, 2),
                 (9, 66, 200, 1.3), (22, 30, 120, 2)),
        site.put("Beeches", plants.broadleaf(6, AMBER), (-13.2, 38, 40, 2.5), (14.5, 22, 10, 2), (15, 58, 80, 1.7),
                 (-22, 32, 200, 2), (3, 82, 0, 1.2), (-15, 6, 0, 1.8)),
        site.put("Birches", birch(1), (8.4, 44, 0, 1.1), (10.2, 47, 100, 1.35), (6.2, 52, 200, 0.95),
                 (-12.4, 44, 50, 1.1), (12.6, 32, 0, 1.2), (-12.8, 28, 0, 1.1), (18, 44, 70, 1.4), (-19, 42, 9, 1.4)),
        site.grove("Firs", plants.conifer(2, "#1E5A4A", "#4C9460"), 36, beside, (1.2, 2.1), 4.5, 3),
        site.grove("HillTrees", plants.broadleaf(4, ("#B8A8A0", "#F0E8E0", "#FFFFFF"), detail=0), 200,
                   land.in_view(76, 250, wooded, 44, 1.2), (1.1, 1.7), 5.5, 4, near=False,
                   tints=("#D83C2C", "#F5822A", "#FFC83A", "#F59A2A")),
        site.grove("HillFirs", plants.conifer(3, "#1E5A4A", "#4C9460", 3, 3), 110, land.in_view(80, 260, wooded),
                   (1.3, 2.1), 6, 5, near=False),
    ])


def undergrowth():
    def leaf(rng):
        shape = polygon(LEAF).scale(0.036).rotate(z=rng.uniform(0, 360)).rotate(x=rng.uniform(55, 80))
        return shape.move(y=0.02).paint(rng.choice(LEAVES)).normals(UP)

    def grass(rng):
        return plants.tuft(rng, ("#74862F", "#A9AC3E", "#F0D070"), rng.uniform(0.06, 0.13), 5)

    def fern(rng):
        return plants.tuft(rng, ("#8A4A1E", "#D9822A", "#FFC24A"), rng.uniform(0.5, 0.9), 7)

    log = cylinder(0.3, 2.6, 7).paint_faces(lambda _, normal: "#EBC890" if abs(normal.y) > 0.9 else plants.BARK)
    pile = join(log.speckle(0.08).rotate(x=90).move(x, y, -1.3) for x, y in ((-0.32, 0.28), (0.32, 0.28), (0, 0.8)))
    ring = plants.toadstool() + plants.toadstool(height=0.1).move(0.13, 0, -0.06)
    return Node("Undergrowth", children=[
        site.low("Litter", plants.patch(leaf, 7, 0.7, 1), 190, land.in_view(2.4, 24, spread=40, bias=2), (0.8, 1.3), 1),
        site.low("Grass", plants.patch(grass, 6, 0.5, 2), 120, land.in_view(2.6, 26, off_path, 40, 1.8), (0.9, 1.4), 2),
        site.low("Ferns", plants.patch(fern, 3, 0.6, 3), 60, land.in_view(14, 44, along_fence), (0.8, 1.3), 3),
        site.put("Toadstools", ring, (-1.05, 4.2, 0, 1), (1.7, 6.4, 140, 1.2), (-2.6, 9.6, 60, 1.5), (3.4, 5, 0, 1.2),
                 (-3.4, 6, 30, 1.3), (9.4, 37, 0, 6), (-10, 31, 170, 5)),
        site.grove("Bushes", plants.bush(1, SCARLET), 20, land.in_view(15, 46, behind_fence), (1, 1.7), 2.6, 5),
        site.put("Logs", pile, (5.6, 38.4, 25, 1), (-10, 22, -20, 1)),
        site.put("Boulders", land.rock(1, "#A8A4A8", "#8AA23C"), (-6, 38.5, 0, 1.5), (-4.9, 38.2, 90, 0.8),
                 (2.9, 10.4, 0, 0.4), (10, 24, 40, 1.3)),
        site.put("Fence", props.fence(color="#94643E"), *fence_line(gate=2)),
    ])


def water_mill():
    timbers = join(box(0.18, 3.2, 0.1).move(x, 1.6, 0) for x in (-2.4, -0.8, 0.8, 2.4)) + box(5, 0.2, 0.12).move(y=3.2)
    windows = join(props.lit_window().move(x, y, -0.02) for x, y in ((-1.6, 1.9), (1.6, 1.9), (0, 4.1)))
    door = polygon(props.arch(1.1, 2.1)).move(z=-0.05).paint("#3F6F64")
    chimney = box(0.8, 3, 0.8).move(-1.4, 5.4, 2).paint("#A8988C")
    body = props.house(5, 3.2, 6, "#FFF0D2", "#3F7F78", 1.1) + timbers.paint(props.DARK_WOOD) + windows + door + chimney
    flume = box(1, 0.4, 9).move(4.6, 4.2, 3.4) + box(0.2, 5, 0.2).move(4.6, 1.6, 3)
    race = sweep([(4.6, 4.36, 0), (4.7, 4.3, -1.2), (5.6, 3.4, -1.2), (6.1, 2, -1.2), (6.2, -0.5, -1.2)], 5, 0.22)
    body += flume.paint(props.DARK_WOOD) + race.paint_along("y", "#FFFFFF", "#7CCBF0").surface(glow=0.8)
    paddles = (box(0.12, 2, 0.12).move(0, 1, -0.4) + box(0.1, 0.6, 0.9).move(y=1.9)).around(10, "z")
    wheel = paddles.paint(props.WOOD) + torus(1.7, 0.12, 14, 4).rotate(x=90).move(z=-0.45).paint(props.DARK_WOOD)
    return Node("Mill", body, at=site.at(*MILL), rotation=(0, -8, 0), shadow=False,
                children=[Node("Wheel", wheel, at=(4, 1.9, -0.6), shadow=False)])


def waterfall():
    profile = [(7.5, -3), (6.6, 5), (5.8, 5.4), (5.6, 11), (4.9, 11.4), (4.7, 16), (0, 17)]
    cliff = land.crag(3, profile, ("#9A8E9C", "#B0A2A6"), "#B8A23E", 9)
    cliffs = cliff.place((-7.6, 0, 2), scale=1.15) + cliff.place((7.2, 0, 2), (0, 70, 0), 1.05) + cliff.move(z=6)
    rows = [[(x * (1.5 - y / 40), y, -4.6 + (y / 16)**4 * 3) for x in steps(-1.5, 1.5, 6)] for y in steps(16, -2, 9)]
    fall = loft(rows, closed=False).paint(lambda p: mix("#7CCBF0", "#FFFFFF", 0.5 + noise(p.x * 1.6, p.y / 4)))
    firs = join(plants.conifer(3, "#1E5A4A", "#4C9460", 3, 3).move(x, y, 2)
                for x, y in ((-8, 18.5), (-5.5, 18), (7, 17)))
    return Node("Crags", cliffs + firs, at=site.at(*FALL), material=DISTANT, shadow=False, children=[
        Node("Fall", fall.surface(glow=0.9), material=Material("TWO_SIDED", "NO_SHADOWS"), shadow=False)])


def castle():
    towers = [(-8, 0, 2, 11), (8, 0, 2, 12), (1.5, 4, 2.6, 21), (-3.4, 2, 1.5, 17)]
    walls = box(16, 12, 3).move(y=1) + join(box(1, 1, 3).move(x, 7.5, 0) for x in steps(-5, 5, 5))
    keep = walls.paint(shade(STONE, 0.94)) + props.house(7, 11, 6, STONE, SLATE).move(2, 0, 1.6)
    for x, z, radius, tall in towers:
        slit = polygon(props.arch(0.8, 1.8)).move(0, tall * 0.62, -radius * 1.08).paint("#43384A")
        keep += (props.turret(radius, tall, STONE, SLATE) + slit).move(x, 0, z)
    keep += land.crag(8, [(19, -16), (16, -7), (13.5, -6.4), (12, -1), (0, 0)], ("#8A7E90", "#A09298"), "#B8A23E")
    flag = props.streamer("#E5392F", 4, 1.6).move(1.5, 31.5, 4) + props.pole(3).move(1.5, 28.6, 4)
    return Node("Castle", keep, at=site.at(*CASTLE, 7), material=DISTANT, shadow=False,
                children=[Node("Banner", flag, material=props.CLOTH, shadow=False)])


ridges = land.mountain(4, "#B0705A", "#9A78A0", snow_line=2).scale(1.7, 1, 1.7)
save("Forest", land.ground(height, ground_color), trees(), undergrowth(), water_mill(), waterfall(), castle(),
     *land.mountain_range("Ridges", horizon(2, range(-78, 80, 12), (560, 680), (105, 150)), [ridges]),
     sky.cloud_cover([(-8, 24, 12), (11, 27, 9), (-2, 16, 7)], ("#E8C4C0", "#FFE9D2", "#FFF8EA", "#FFFFFF"), gap=22),
     sky.flock("Geese", (-2, 36, 100), 16, 7, "#5A4040"))
