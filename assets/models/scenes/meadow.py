"""The meadow: a mown lane in a fenced field, with tents, wooded hills, a windmill and mountains behind it."""

import math
import random

import _land as land
import _plants as plants
import _props as props
import _sky as sky
from _site import (DISTANT, FIELD_END, FIELD_HALF_WIDTH, Site, along_fence, behind_fence, fence_line, hill,
                   keeps_views_open, off_path, wildness)
from modelling import Node, fractal, gradient, join, mix, noise, polar, save, smoothstep

MILL, FARM = (19, 128), (-17, 112)
RED, BLUE, GOLD, GREEN = "#F0483C", "#2F9BF0", "#FFC531", "#8BE04E"


def height(x, z):
    rolling = 1.6 + 2.2 * fractal(x / 38, z / 38, seed=4, octaves=2)
    hills = 7 * hill(x, z, (24, 134), 30) + 4.5 * hill(x, z, (-26, 120), 27)
    ridge = smoothstep(140, 290, math.hypot(x, z)) * (19 + 11 * noise(x / 55, z / 130, seed=9))
    return wildness(x, z) * (rolling + hills) + ridge


site = Site(height)


def ground_color(p):
    patches = 0.5 + 0.75 * fractal(p.x / 3.2, p.z / 5, seed=2, octaves=2)
    near = gradient(("#44953E", "#6AB344", "#9CCB52"), patches * 0.6 + 0.5 * smoothstep(2, 17, p.z) - 0.04)
    far = gradient(("#4A9C4A", "#78B94E", "#B2CE5C"), 0.5 + 0.9 * noise(p.x / 17, p.z / 30, seed=6))
    distance = math.hypot(p.x, p.z)
    return mix(mix(near, far, smoothstep(36, 60, distance)), "#3C9058", smoothstep(150, 230, distance))


def in_woods(x, z):
    clear = min(math.dist((x, z), MILL), math.dist((x, z), FARM)) > 11
    before_houses = z < 128 and (abs(x / z - MILL[0] / MILL[1]) < 0.06 or abs(x / z - FARM[0] / FARM[1]) < 0.06)
    return clear and not before_houses and noise(x / 20, z / 30, seed=3) + abs(x) / 45 + (z - 135) / 90 > 0.1


def trees():
    beside = land.in_view(22, 72, keeps_views_open, spread=62)
    blossom = plants.broadleaf(5, ("#D9679B", "#F79BC0", "#FFD9E6"))
    return Node("Trees", children=[
        Node("Oaks", plants.broadleaf(1), instances=site.standing(
            [(-13.6, 44, 0, 1.3), (16.5, 52, 100, 1.35), (-15, 25, 200, 1.25), (15.5, 30, 40, 1.2), (-15, 9, 80, 1.5),
             (-22, 37, 300, 1.4), (24, 40, 160, 1.3), (-4.5, 86, 30, 1.0)])),
        Node("Cherries", blossom, instances=site.standing([(13.6, 44, 20, 0.85), (-19, 46, 130, 0.95),
                                                           (5.5, 92, 70, 0.9)])),
        site.grove("Firs", plants.conifer(2), 56, beside, (0.95, 1.6), 3.6, 11),
        site.grove("HillFirs", plants.conifer(3, tiers=3, points=3), 330, land.in_view(74, 270, in_woods), (0.85, 1.45),
                   3.4, 12, near=False),
        site.grove("HillOaks", plants.broadleaf(4, detail=0), 70, land.in_view(70, 170, in_woods), (0.75, 1.15),
                   5, 13, near=False),
    ])


def undergrowth():
    def grass(rng):
        return plants.tuft(rng, ("#42943A", "#72BC44", "#C4E46C"), rng.uniform(0.055, 0.11), 5)

    def blooms(*colors):
        return lambda rng: plants.flower(rng, rng.choice(colors), height=0.11, size=0.024) + grass(rng)

    def lupins(rng):
        leaves = plants.tuft(rng, ("#3F9238", "#7FCB42"), 0.36, 3)
        return plants.spire(rng, rng.choice(("#8F6BF0", "#F074B4", "#FFD84D", "#8F6BF0"))) + leaves

    return Node("Undergrowth", children=[
        site.low("Grass", plants.patch(grass, 7, 0.6, 1), 260, land.in_view(2.2, 26, spread=42, bias=2.0),
                 (0.85, 1.35), 1),
        site.low("Daisies", plants.patch(blooms("#FFFFFF"), 4, 0.26, 2), 58, land.in_view(2.8, 19, off_path, 38, 1.9),
                 (0.9, 1.3), 2),
        site.low("Poppies", plants.patch(blooms("#FFD84D", "#FF7D6B", "#FFD84D"), 3, 0.24, 3), 50,
                 land.in_view(3.2, 19, off_path, 38, 1.8), (0.9, 1.3), 3),
        site.low("Lupins", plants.patch(lupins, 6, 0.6, 4), 60, land.in_view(14, 44, along_fence), (0.9, 1.4), 4),
        site.grove("Bushes", plants.bush(1), 26, land.in_view(15, 46, behind_fence), (0.9, 1.6), 2.2, 5),
        site.grove("Roses", plants.bush(2, blossom="#FFE3EE"), 9, land.in_view(15, 46, behind_fence), (0.9, 1.3), 4, 6),
        Node("Boulders", land.rock(1, cap="#79BE4A"), instances=site.standing(
            [(-9.8, 33.5, 20, 1.2), (-9.1, 33, 140, 0.6), (10, 35, 250, 1.0), (-10.2, 17, 70, 1.1),
             (10.1, 21, 0, 1.3)])),
        Node("Stones", land.rock(2, "#C4C3C0"), instances=site.standing(
            [(-1.75, 6.6, 20, 0.3), (-1.52, 6.45, 100, 0.14), (2.75, 10.2, 200, 0.36), (2.45, 10, 50, 0.16),
             (-3.9, 12.4, 300, 0.3), (4.4, 7.2, 10, 0.4), (-4.2, 5.5, 150, 0.35)])),
    ])


def fairground():
    masts = [(-FIELD_HALF_WIDTH, 28), (-FIELD_HALF_WIDTH, 39.6), (-4.4, 39.6), (4.4, 39.6), (FIELD_HALF_WIDTH, 39.6),
             (FIELD_HALF_WIDTH, 28)]
    tents = [(-8.3, 45, RED), (8.6, 46.5, BLUE)]

    cords = [props.bunting((a[0], 3.5, a[1]), (b[0], 3.5, b[1]), (RED, GOLD, BLUE, "#FFFFFF"))
             for a, b in zip(masts, masts[1:]) if a[0] != -b[0]]
    flags = [props.streamer((GOLD, BLUE, RED)[i % 3]).move(x + 0.04, 4.75, z) for i, (x, z) in enumerate(masts)]
    flags += [props.streamer(GOLD, 0.9, 0.4).move(x, 4.75, z) for x, z, _ in tents]
    return Node("Fairground", children=[
        Node("Fence", props.fence(), instances=site.standing(fence_line())),
        Node("Masts", props.pole(4.8), instances=site.standing((x, z, 0, 1) for x, z in masts)),
        Node("Flags", join(cords + flags), material=props.CLOTH, shadow=False),
        Node("Tents", join(props.pavilion(color).rotate(y=x * 3).move(x, 0, z) for x, z, color in tents)),
        Node("Bales", props.bale(), instances=site.standing(
            [(6.6, 38.2, 25, 1), (7.9, 38.5, -15, 1), (-6.2, 38.4, -50, 1)])),
    ])


def far_country():
    rng = random.Random(7)
    framed = [(-15.5, 640, 140), (-6.5, 720, 140), (3.5, 660, 170), (13.5, 700, 156)]
    peaks = framed + [(b + rng.uniform(-3, 3), rng.uniform(620, 720), rng.uniform(105, 160))
                      for b in range(24, 340, 11)]
    foothills = [(b + rng.uniform(-3, 3), rng.uniform(430, 480), rng.uniform(48, 66)) for b in range(-82, 83, 9)]
    wooded = land.mountain(9, "#3E8A68", "#58A078", snow_line=2).scale(1.6, 1, 1.6)
    houses = site.standing([(*FARM, -25, 1), (FARM[0] - 7.5, FARM[1] + 5, 50, 0.85)])
    return Node("FarCountry", children=[
        *land.mountain_range("Peaks", peaks, [land.mountain(seed) for seed in (1, 2, 3)]),
        *land.mountain_range("Foothills", foothills, [wooded]),
        Node("Farm", props.cottage(), instances=houses, material=DISTANT, shadow=False),
        props.windmill("Windmill", (MILL[0], height(*MILL), MILL[1]), 22),
    ])


def air():
    places = [(9.5, 20.5, 15), (-10.5, 16, 10), (1, 25.5, 7), (15, 15, 8), (-20, 23, 12)]
    return [
        sky.cloud_cover(places, gap=13),
        sky.flock("Birds", (-4, 32, 96), 16),
        Node("BalloonPath", at=(0, 0, 300), children=[
            Node("Balloon", sky.balloon(), at=polar(-100, 32, 68), scale=1.15, material=DISTANT, shadow=False)]),
    ]


save("Meadow", land.ground(height, ground_color, mowing=(1.5, 0.055, FIELD_HALF_WIDTH, FIELD_END)), trees(),
     undergrowth(), fairground(), far_country(), *air())
