"""The harbour at sunset: a jetty that leads to a wide pier, with ships, a lighthouse and a town on the hill."""

import math
import random

import _land as land
import _props as props
import _sky as sky
from _site import DISTANT, FIELD_END, FIELD_HALF_WIDTH, Site, hill, horizon
from modelling import (Material, Node, Placement, Vec, box, cone, cylinder, gradient, grid, join, lathe, loft, mix,
                       noise, polygon, save, shade, sphere, steps, sweep, torus)

SEA_LEVEL, JETTY_HALF_WIDTH, PIER_START, SUN_BEARING = -0.45, 0.72, 9, 0.06
LIGHTHOUSE = (17, 98)
PLANK, PILE, ROPE, RED, CREAM, NAVY = "#C9966A", "#7A5240", "#F0D8A0", "#E5483C", "#FFF2DC", "#2F4A7C"
PAINTS = ("#FFD27A", "#F58A7A", "#7CC4D8", CREAM, "#B49CE0", "#9AD0A0")


def height(x, z):
    """The shore on the left; everywhere else is under water."""
    return 24 * hill(x, z, (-52, 135), 40) + 16 * hill(x, z, (-62, 70), 30) - 3


site = Site(height)
deck = Site(lambda x, z: 0.0)


def sea():
    def color(p):
        return gradient(("#2A7C9C", "#4A84B0", "#9A7CB4", "#E8968C"), math.log(math.hypot(p.x, p.z) + 1) / 4.2 - 0.38)

    right = land.widening(0, 1100, 2, 1.5)
    return land.water([-x for x in right[:0:-1]] + right, land.widening(-8, 1100, 3, 1.3), SEA_LEVEL, color,
                      (SUN_BEARING, 0.8))


def pier():
    rng = random.Random(1)

    def plank(left, right, near, far):
        tone = shade(mix(PLANK, "#B89078", rng.random()), rng.uniform(0.9, 1.06))
        return grid([left, right], [near, far]).paint(tone)

    jetty = [plank(-JETTY_HALF_WIDTH - rng.uniform(0, 0.04), JETTY_HALF_WIDTH + rng.uniform(0, 0.04), z, z + 0.235)
             for z in steps(-3, PIER_START - 0.25, 47)]
    boards = []
    for x in steps(-FIELD_HALF_WIDTH, FIELD_HALF_WIDTH - 0.45, 49):
        joints = [PIER_START, *(z + rng.uniform(-1.5, 1.5) for z in (13, 18, 25, 32)), FIELD_END]
        boards += [plank(x, x + 0.43, near, far - 0.04) for near, far in zip(joints, joints[1:])]
    frame = box(FIELD_HALF_WIDTH * 2, 0.22, FIELD_END - PIER_START).move(0, -0.116, (FIELD_END + PIER_START) / 2)
    frame += box(JETTY_HALF_WIDTH * 1.9, 0.2, 12).move(0, -0.106, PIER_START - 6)
    mesh = (join(jetty + boards) + frame.paint(shade(PILE, 0.85))).map_uv(lambda p: (p.x, p.z * 0.3))
    material = Material(shader="Ground", _Grain="Textures/ground_grain", _GrainStrength=0.14, _Mowing=(1, 0, 0, 0))
    return Node("Ground", mesh, material=material, shadow=False)


def dockside():
    pile = lathe([(0.11, -1.2), (0.11, 0.2), (0.085, 0.24), (0, 0.24)], 8).paint(PILE)
    pile += join(torus(0.115, 0.018, 8, 4).move(y=y) for y in (0.07, 0.11)).paint(ROPE)
    piles = [(side * (JETTY_HALF_WIDTH + 0.1), z, 0, 0.7) for side in (-1, 1) for z in (3.6, 6.2)]
    piles += [(side * x, PIER_START - 0.1, 0, 0.8) for side in (-1, 1) for x in steps(2.2, 11, 4)]
    posts = [(x, FIELD_END, 0, 1) for x in steps(-FIELD_HALF_WIDTH, FIELD_HALF_WIDTH - 2.5, 8)]
    rail = cylinder(0.11, 0.8, 6).paint(PILE) + sweep(
        [(2.5 * t, 0.7 - 1.1 * t * (1 - t), 0) for t in steps(0, 1, 4)], 3, 0.03, caps=False).paint(ROPE)
    lamps = [(x, z, 0, 1.1) for x, z in ((-5, 39.4), (5, 39.4), (-10.8, 39.4), (10.8, 39.4), (-10.8, 24), (10.8, 24))]
    flags = join(props.bunting((side * 5, 3.2, 39.4), (side * 10.8, 3.2, 39.4), (RED, CREAM, "#2F9BF0", "#FFC531"))
                 for side in (-1, 1))
    buoy = lathe([(0.16, -0.05), (0.17, 0.05), (0.1, 0.13), (0.06, 0.22), (0, 0.3)], 8)
    buoy = buoy.paint_faces(lambda center, _: CREAM if 0.06 < center.y < 0.13 else RED)
    return Node("Dockside", children=[
        deck.put("Piles", pile, *piles),
        deck.put("Rail", rail, *posts),
        deck.put("Lamps", props.lamp_post(), *lamps),
        props.halos("LampLight", [(x, 3.6, z - 0.4, 1.5) for x, z, *_ in lamps], "#FFB84A"),
        Node("Flags", flags, material=props.CLOTH, shadow=False),
        deck.put("Crates", props.crate(), (-8.2, 38, 10, 1.5), (-9.4, 37.4, -15, 1.1), (9.6, 36, 20, 1.3),
                 (-10, 18, 0, 1.2)),
        deck.put("Barrels", props.barrel(), (-6.8, 38.4, 0, 1.1), (7.6, 38.4, 0, 1.1), (8.5, 38, 0, 1.1),
                 (10, 20, 0, 1)),
        Node("Buoy", buoy.surface(gloss=0.6), at=(-1.6, SEA_LEVEL, 6.6), shadow=False),
    ])


def ship(masts, hull_color=NAVY):
    """12 m long, with its bow towards +x."""

    def rib(t):
        x, half = 12 * t - 6, 1.7 * max(math.sin(math.pi * (0.22 + 0.78 * t)), 0.01)**0.6
        rail = 1.3 + 4.4 * (t - 0.48)**2
        side = [(0.55, -0.4), (0.95, rail - 0.55), (1, rail - 0.3), (1, rail)]
        side = [Vec(x * (0.85 + 0.07 * y), y, half * out) for out, y in side]
        return [p.times((1, 1, -1)) for p in side] + side[::-1]

    def sail(x, low, tall, width):
        rows = [[(x + u * width * (1 - 0.22 * v) + 0.5 * math.sin(math.pi * v),
                  low + tall * v + 0.4 * (1 - v) * (1 - u * u),
                  -0.3 - 0.7 * math.sin(math.pi * v) * (1 - u * u)) for u in steps(-1, 1, 5)] for v in steps(0, 1, 3)]
        cloth = loft(rows, closed=False, crease=180).paint_in_turn(CREAM, "#F5846E", CREAM, "#F5846E", CREAM)
        yard = props.beam((x - width, low + tall, -0.2), (x + width, low + tall, -0.2), 0.14).paint(PILE)
        return cloth.surface(glow=0.55).two_sided() + yard

    mesh = loft([rib(t) for t in steps(0, 1, 8)], caps=True).paint_in_turn(
        PILE, hull_color, "#FFC531", hull_color, PLANK, hull_color, "#FFC531", hull_color).two_sided()
    for x, tall in masts:
        mesh += cylinder(0.14, tall, 5, top=0.07).move(x=x).paint(PILE)
        mesh += sail(x, 2.6, tall * 0.36, 1.9) + sail(x, 2.9 + tall * 0.36, tall * 0.25, 1.4)
        mesh += props.streamer(RED).surface(sway=0).move(x, tall, 0).two_sided()
    x, tall = masts[-1]
    jib = polygon([(8, 3.2), (x + 0.3, tall * 0.9), (x + 2.3, 3)]).paint(CREAM).surface(glow=0.5).two_sided()
    return mesh + jib + props.beam((5, 2, 0), (8.3, 3.2, 0), 0.16).paint(PILE)


def fleet():
    sloop = ship([(0, 11)], "#A8483C")
    far = [Placement((x, SEA_LEVEL, z), (0, turn, 0)) for x, z, turn in ((-8, 260, 20), (70, 170, 170), (48, 70, 200))]
    return Node("Fleet", children=[
        Node("Ship", ship([(-2.6, 11), (1.8, 13)]), at=(-9.5, SEA_LEVEL, 60), rotation=(0, -14, 0), shadow=False),
        Node("Voyage", at=(0, SEA_LEVEL, 230), children=[
            Node("Sloop", sloop, at=(0, 0, -60), rotation=(0, 180, 0), scale=0.8, material=DISTANT, shadow=False)]),
        Node("Sloops", sloop, instances=far, material=DISTANT, shadow=False),
    ])


def lighthouse():
    tower = join(lathe([(2.2 - 0.16 * i, 3 + 2.4 * i), (2.04 - 0.16 * i, 5.4 + 2.4 * i)], 12).paint((CREAM, RED)[i % 2])
                 for i in range(5))
    gallery = (lathe([(1.4, 14.6), (2.2, 15), (2.2, 15.5), (0, 15.5)], 12)
               + lathe([(1.7, 17.3), (0.4, 18.7), (0, 19.8)], 12))
    lamp = cylinder(1.15, 1.9, 8).move(y=15.5).paint("#FFF2B0").surface(glow=1)
    island = land.crag(2, [(8, -1), (6.5, 1.4), (5.4, 1.6), (5, 3), (0, 3.4)], ("#7C6480", "#94748A"), "#8A9A58")
    hut = (props.house(3, 2, 3, CREAM, RED) + props.lit_window().move(y=1.2)).move(3.2, 3, -2)
    slits = join(props.lit_window(0.4, 0.7).move(0, y, -2.35 + y * 0.062) for y in (6.6, 11.4))
    ray = cone(3.5, 42, 10).keep(lambda _, normal: normal.y > -0.9).move(y=-42).rotate(z=90)
    ray = ray.paint(lambda p: (1, 0.9, 0.6, 0.3 * (1 - p.x / 42))).surface(glow=1).mirrored()
    return Node("Lighthouse", tower + gallery.paint(NAVY) + lamp + island + hut + slits,
                at=(LIGHTHOUSE[0], 0, LIGHTHOUSE[1]), material=DISTANT, shadow=False, children=[
                    Node("Beam", ray, at=(0, 16.4, 0), material=Material("ADDITIVE", "NO_SHADOWS", "NO_HAZE"),
                         shadow=False)])


def town():
    shore = grid(steps(-130, 0, 22), steps(20, 210, 26), height).paint(
        lambda p: mix("#D8A880", mix("#5A8058", "#8A9A58", 0.5 + noise(p.x / 9, p.z / 9)), p.y / 2))
    on_land = land.in_view(60, 170, lambda x, z: height(x, z) > 0.4, 60)
    plots = land.scatter(54, on_land, height, (0.9, 1.3), spacing=6, seed=3)
    windows = join(props.lit_window(0.7, 1).move(x, y, 0) for x in (-1, 1) for y in (1.5, 3.6))
    streets = [Node(f"Houses{index}", props.house(4, 4.8, 5, paint, "#C2503C") + windows, material=DISTANT,
                    shadow=False,
                    instances=[p._replace(rotation=(0, p.rotation[1] / 8 - 40, 0)) for p in plots[index::len(PAINTS)]])
               for index, paint in enumerate(PAINTS)]
    cypress = sphere(1, 6, 4).scale(1.2, 4, 1.2).move(y=3.4).paint_along("y", "#2A5A4C", "#5A8A54")
    return Node("Town", shore, material=DISTANT, shadow=False, children=[
        *streets,
        site.put("Belfry", props.turret(2, 15, CREAM, "#3F8F8A") + props.lit_window(1, 2).move(0, 11, -2.1),
                 (-33, 135, 0, 1), near=False),
        site.grove("Cypresses", cypress, 50, on_land, (0.7, 1.2), 4, 4, near=False),
    ])


islands = horizon(5, (-30, -20, -10, 17, 27, 38, 52, 66), (620, 760), (34, 62))
save("Harbour", sea(), pier(), dockside(), fleet(), lighthouse(), town(),
     *land.mountain_range("Islands", islands, [land.mountain(3, "#6A5490", "#84609C", snow_line=2).scale(1.6, 1, 1.6)]),
     sky.cloud_cover([(-9, 20, 14), (11, 24, 12), (10, 13, 8), (-4, 11.5, 6), (-2, 29, 8)],
                     ("#FFD08A", "#FFA890", "#E08AA8", "#B478B4")),
     sky.flock("Gulls", (2, 17, 62), 11, 6, "#FFF2E4", 0.8))
