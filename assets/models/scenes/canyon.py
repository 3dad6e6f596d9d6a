"""The canyon: a dusty street's end under red mesas, with a stone arch, a wind pump and a train on its trestle."""

import _land as land
import _plants as plants
import _props as props
import _sky as sky
from _site import DISTANT, Site, along_fence, fence_line, horizon, off_path, outside_field, wildness
from modelling import (Node, box, cone, cylinder, extrude, fractal, gradient, join, lathe, mix, polygon, save,
                       shade, smoothstep, sphere, spline, steps, sweep, torus)

STRATA, DUST = ("#C85A38", "#E07C48", "#B84A34", "#F2A868", "#D2643C"), "#F0B474"
TRACK_Z, TRACK_Y = 135, 13
TIMBER, IRON = "#8A5A3A", "#39405A"


def height(x, z):
    return wildness(x, z) * (1.2 + 1.8 * fractal(x / 30, z / 26, seed=3, octaves=2))


site = Site(height, ("#FFFFFF", "#FFEEDC", "#F0E0D8"))


def ground_color(p):
    sand = gradient(("#D98A50", "#E8A862", "#F2C47E"), 0.45 + 0.9 * fractal(p.x / 3.4, p.z / 4, seed=8, octaves=2))
    return mix(mix(sand, "#F5D092", 0.7 * (1 - smoothstep(0, 2.6, abs(p.x)))), "#D98450", smoothstep(50, 160, p.z))


def mesa(seed, width):
    """Of height 1: a skirt of scree under sheer, layered walls."""
    profile = [(width + 0.5, -0.05), (width + 0.16, 0.24), (width + 0.03, 0.38), (width, 0.56), (width * 0.93, 0.58),
               (width * 0.94, 0.66), (width * 0.9, 0.86), (width * 0.95, 0.88), (width * 0.9, 0.99), (0, 1)]
    return land.crag(seed, profile, STRATA, DUST, 13)


def stone_arch():
    span = spline([(-17, -3, 0), (-15, 18, 0), (-9, 33, 0), (3, 37, 0), (13, 28, 0), (16, 12, 0), (19, -3, 0)], 3)
    stone = sweep(span, 7, [8, 5, 3.6, 2.8, 3.8, 5.5, 8.5]).roughen(1.2, 0.3).flat()
    return stone.paint_faces(lambda center, _: STRATA[int(center.y / 4.5) % len(STRATA)]).speckle(0.05)


def rocks():
    spire = land.crag(5, [(1.5, -0.5), (0.9, 1.6), (0.95, 2.6), (0.6, 3.8), (0.4, 4.7), (1.05, 5), (1.1, 5.6), (0, 6)],
                      STRATA, DUST, 8)
    skyline = [(-5, 560, 92), (5.5, 640, 125), (-12, 700, 150)] + horizon(1, range(24, 340, 13), (480, 640), (80, 135))
    return Node("Rocks", children=[
        *land.mountain_range("Mesas", skyline, [mesa(1, 0.22), mesa(2, 0.2), mesa(3, 0.6)]),
        site.put("Walls", mesa(4, 0.42), (-42, 132, 20, 46), (47, 140, 100, 50), (-58, 92, 70, 40), (62, 90, 190, 38),
                 (-62, 40, 0, 34), (66, 36, 60, 36), near=False),
        site.put("Arch", stone_arch(), (17, 235, 12, 1.45), near=False),
        site.put("Hoodoos", spire, (4.4, 78, 0, 1), (-19, 40, 90, 1.7), (20, 42, 200, 1.9), (-16, 22, 0, 1.2),
                 (6.6, 82, 70, 0.7)),
        site.grove("Boulders", land.rock(1, "#CC6E48"), 34, land.in_view(16, 80, lambda x, z: outside_field(x, z, -1)),
                   (0.7, 2.2), 3, 1),
        site.grove("Pebbles", land.rock(2, "#CE8458", detail=0), 150, land.in_view(2.8, 26, off_path, 40, 1.7),
                   (0.04, 0.17), 0.2, 2),
    ])


def saguaro():
    def limb(points, radius):
        tube = sweep(spline(points, 2), 8, radius, caps=False) + sphere(radius, 8, 4).move(*points[-1])
        return tube.paint_in_turn("#3E9A58", "#58B468")

    arms = limb([(0, 1.5, 0), (0.7, 1.65, 0), (0.85, 2.7, 0)], 0.2) + limb([(0, 2.1, 0), (-0.62, 2.25, 0),
                                                                           (-0.75, 3.2, 0)], 0.18)
    return limb([(0, -0.2, 0), (0, 3.8, 0)], 0.29) + arms + sphere(0.11, 5).move(0.05, 4.1, 0).paint("#FF7DA8")


def desert_plants():
    def dry_grass(rng):
        return plants.tuft(rng, ("#B8843E", "#D2B058", "#F5E29A"), rng.uniform(0.07, 0.16), 6)

    def agave(rng):
        return plants.tuft(rng, ("#2F7F6A", "#5CB48E", "#B4E0A8"), rng.uniform(0.5, 0.8), 7)

    ball = sphere(0.1, 10, 4).paint_in_turn("#3E9A58", "#62BC6C").move(y=0.07)
    bloom = lathe([(0, 0.16), (0.04, 0.2), (0, 0.185)], 5).paint("#FF5C9A").surface(glow=0.5)
    return Node("Plants", children=[
        site.put("Saguaros", saguaro(), (-5.4, 43, 10, 1), (10.6, 35, 170, 1.25), (-10.5, 30, 0, 1.1),
                 (-1.8, 70, 20, 1), (13, 21, 30, 1.2), (-13.5, 14, 0, 1.3), (20, 70, 0, 1.5), (-3, 100, 160, 1.2)),
        site.put("Cacti", ball + bloom + ball.place((0.14, 0, -0.04), scale=0.6), (-1.1, 4.3, 0, 1), (1.9, 7, 160, 1.3),
                 (-2.9, 10.6, 40, 1.8), (3.2, 5.4, 0, 1.3), (-3.6, 6.4, 0, 1.4)),
        site.low("Grass", plants.patch(dry_grass, 3, 0.3, 1), 110, land.in_view(3, 30, off_path, 40, 1.6), (0.8, 1.4),
                 1),
        site.low("Agaves", plants.patch(agave, 2, 0.2, 2), 34, land.in_view(14, 44, along_fence), (0.8, 1.4), 2),
    ])


def store(color, trim):
    """A false front over a porch."""
    front = extrude([(-2.6, -1), (2.6, -1), (2.6, 4.4), (1.4, 4.4), (1.4, 5.2), (0, 5.7), (-1.4, 5.2), (-1.4, 4.4),
                     (-2.6, 4.4)], 0.2) + box(4.8, 5, 6).move(0, 1.3, 3)
    awning = join(box(0.68, 0.08, 1.7).move(x=x).paint(trim if i % 2 else props.CANVAS)
                  for i, x in enumerate(steps(-2.38, 2.38, 7))).rotate(x=-20).move(0, 2.75, -0.9)
    posts = box(0.14, 3, 0.14).move(2.5, 1, -1.6).mirrored() + box(1, 2, 0.3).move(y=1)
    sign = box(3, 0.9, 0.3).move(y=3.9).paint(props.CANVAS) + torus(0.28, 0.07, 8, 4, (40, 320)).rotate(x=-90).move(
        0, 3.9, -0.2).paint(TIMBER)
    windows = props.lit_window(light="#9AD6F5").move(1.55, 1.4, -0.1).mirrored()
    return front.paint(color) + awning + posts.paint(TIMBER) + sign + windows


def trestle_tower(foot, top, tall):
    def corner(t, side=1):
        half = foot + (top - foot) * t
        return half * side, tall * t, -half

    braces = [props.beam(corner(a, side), corner(b, -side), tall * 0.011)
              for a, b in ((0, 0.36), (0.36, 0.7), (0.7, 1)) for side in (-1, 1)]
    return join(braces + [props.beam(corner(-0.2), corner(1), tall * 0.024)]).around(4).paint(TIMBER)


def town():
    tank = props.barrel("#B8744A").scale(4.4, 3, 4.4) + cone(1.7, 1.1).move(y=2.7).paint("#3F8F8A")
    blade = polygon([(-0.06, 0.35), (0.06, 0.35), (0.27, 1.5), (-0.27, 1.5)]).rotate(y=18)
    fan = blade.around(12, "z").paint_faces(lambda c, _: "#E5392F" if c.length() > 0.95 else "#FFF6E0")
    tail = polygon([(0, 0), (2.4, -0.5), (2.1, 0), (2.4, 0.5)]).rotate(y=-25).move(y=8.3).paint("#E5392F")
    return Node("Town", children=[
        site.put("Saloon", store("#3F9FA8", "#E5392F"), (-9.6, 49, -16, 1), (17, 47, 30, 1)),
        site.put("Store", store("#F2D08A", "#2388E8"), (-15, 46, -28, 0.95)),
        site.put("WaterTower", trestle_tower(1.4, 1, 5) + tank.move(y=5), (13, 57, 20, 1)),
        Node("WindPump", trestle_tower(1, 0.16, 8.2) + tail, at=site.at(7, 48), children=[
            Node("Fan", fan.surface(glow=0.4) + sphere(0.26, 6).paint(IRON), at=(0, 8.3, -0.5), shadow=False)]),
        site.put("Barrels", props.barrel(), (-6.8, 38.6, 0, 1.1), (-7.7, 38.9, 0, 1.1), (8.4, 38.6, 0, 1.1)),
        site.put("Fence", props.fence(color="#A87850"), *fence_line(gate=3)),
    ])


def railway():
    deck = box(90, 0.7, 3).move(y=TRACK_Y - 0.35).paint(shade(TIMBER, 0.85))
    piers = join(trestle_tower(2, 1.3, TRACK_Y - 0.5).move(x=x) for x in steps(-27, 27, 6))
    wheels = join(cylinder(0.6, 2.3, 8).rotate(x=90).move(x, 0.6, -1.15) for x in (-1.6, 0, 1.6)).paint(IRON)
    boiler = cylinder(0.95, 3.6, 8).rotate(z=-90).move(-0.8, 1.9, 0).paint("#2F7F6A")
    funnel = (lathe([(0.3, 2.6), (0.32, 3.5), (0.7, 4.1), (0.5, 4.4)], 6).move(x=2)
              + box(2.4, 0.25, 2.4).move(-1.6, 3.9, 0))
    engine = wheels + boiler + funnel.paint(IRON) + (box(1.9, 2.8, 2).move(-1.6, 2.4, 0) + extrude(
        [(2.4, 0.2), (3.8, 0.2), (2.4, 1.3)], 2)).paint("#E5392F") + props.lit_window(1, 0.9).move(-1.6, 3, -1)
    for index, color in enumerate(("#FFC531", "#2F9BF0", "#FFF6E0")):
        panes = join(props.lit_window(0.8, 0.8, "#9AD6F5").move(x, 2.3, -1) for x in (-1.5, 0, 1.5))
        coach = box(5, 2.3, 2).move(y=2.05).paint(color) + box(5.4, 0.3, 2.3).move(y=3.3).paint(IRON) + panes + wheels
        engine += coach.move(x=-5.8 * (index + 1))
    return Node("Railway", deck + piers, at=(0, 0, TRACK_Z), material=DISTANT, shadow=False, children=[
        Node("Train", engine, at=(0, TRACK_Y, 0), material=DISTANT, shadow=False)])


save("Canyon", land.ground(height, ground_color, grain=0.14), rocks(), desert_plants(), town(), railway(),
     sky.cloud_cover([(-7, 20, 9), (13, 26, 7)], ("#E8CCD0", "#FFF0E4", "#FFFFFF", "#FFFFFF"), gap=28),
     sky.flock("Vultures", (0, 34, 95), 12, 3, "#4A3038", 1.5))
