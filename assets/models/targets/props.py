"""What holds targets up, carries them about, or stands in their way."""

import math

import _props
from _toys import BLUE, CREAM, DARK_WOOD, GOLD, IRON, PALE_WOOD, RED, WOOD, trolley
from modelling import Node, Vec, box, cylinder, extrude, join, lathe, loft, polygon, save, shade, sphere, steps, torus


def valance(width, y, z):
    """A row of scallops that hangs from a front edge."""
    count = round(width / 0.4)
    scallop = extrude(_props.arch(width / count, 0.32, 4), 0.02).rotate(z=180).surface(glow=0.3)
    return join(scallop.move(width * ((i + 0.5) / count - 0.5), y, z).paint((RED, CREAM)[i % 2]) for i in range(count))


def table():
    leg = lathe([(0.05, 0), (0.08, 0.45), (0.05, 0.52), (0.09, 0.62), (0.09, 0.92)], 8).move(2, 0, 0.36)
    return (leg.mirrored().mirrored("z").paint(DARK_WOOD) + box(4.4, 0.1, 1, 0.02).move(y=0.95).paint(PALE_WOOD)
            + valance(4.4, 0.93, -0.51))


def shelf():
    """A fairground booth."""
    uprights = (join(cylinder(0.09, 0.5, 8).move(2.4, y * 0.5, 0).paint((BLUE, CREAM)[y % 2]) for y in range(10))
                .mirrored())
    boards = join(box(4.8, 0.1, 0.8, 0.02).move(y=y - 0.05) for y in (0.8, 2.8)).paint(PALE_WOOD)
    roof = extrude([(-2.6, 5), (2.6, 5), (2.6, 5.12), (0, 5.6), (-2.6, 5.12)], 0.8).paint(BLUE)
    return uprights + boards + roof + valance(5.2, 5.02, -0.42) + sphere(0.16, 8).move(y=5.7).paint(GOLD)


def frame():
    side = (box(0.22, 4.4, 0.22, 0.02).move(2.8, 2.2, 0) + _props.beam((2.8, 3.4, 0), (2, 4.3, 0), 0.14)
            + _props.beam((2.8, 0.9, 0), (2.8, 0, 0.8), 0.14).mirrored("z"))
    plates = (box(0.32, 0.32, 0.3).move(2.8, 4.4, 0).paint(IRON)
              + _props.streamer(RED, 0.9, 0.4).move(2.84, 5.3, 0).two_sided())
    half = side.paint(WOOD) + plates.surface(sway=0) + _props.pole(0.8).move(2.8, 4.5, 0)
    return half.mirrored() + box(6.3, 0.24, 0.26, 0.02).move(y=4.4).paint(PALE_WOOD)


def rail():
    sleepers = join(box(0.22, 0.05, 1.4).move(x, 0.025, 0) for x in steps(-3.8, 3.8, 12)).paint(DARK_WOOD).speckle(0.08)
    rails = box(8, 0.06, 0.07).move(0, 0.07, 0.54).mirrored("z").paint("#A8B4C8").surface(metal=0.6)
    return sleepers + rails + box(0.2, 0.45, 1.3, 0.03).move(4, 0.225, 0).mirrored().paint(RED)


def wall():
    def course(row):
        joints = [-1.2, *(steps(-0.9, 0.9, 3) if row % 2 else steps(-0.6, 0.6, 2)), 1.2]
        return join(box(b - a, 0.35, 0.4, 0.025).move((a + b) / 2, 0.175 + row * 0.35, 0)
                    .paint(shade("#B8B0AC", 0.95 + 0.1 * math.sin(a * 7 + row * 5)))
                    for a, b in zip(joints, joints[1:]))

    return join(map(course, range(4))) + box(2.55, 0.1, 0.5, 0.02).move(y=1.45).paint("#DCD4C8")


def palisade():
    stakes = join(lathe([(0.16, 0), (0.16, 2.5), (0, 2.9 + 0.1 * math.sin(x * 9))], 6).move(x=x)
                  for x in steps(-0.75, 0.75, 5))
    stakes = stakes.paint_faces(lambda center, _: "#EBC890" if center.y > 2.5 else WOOD).speckle(0.08)
    return stakes + join(box(1.9, 0.14, 0.06).move(0, y, -0.17) for y in (0.6, 1.9)).paint(DARK_WOOD)


def shield():
    boards = lathe([(0, -0.04), (0.8, -0.04), (0.8, 0.02), (0, 0.12)], 16).paint_faces(
        lambda center, _: "#5A6A8C" if center.x * center.z > 0 else "#94A0BC")
    fittings = torus(0.8, 0.05, 16, 5) + sphere(0.2, 10).move(y=0.06) + sphere(0.04, 5).move(0.66, 0.05, 0).around(8)
    return (boards + fittings.paint("#DCE6F2").surface(metal=0.7, gloss=0.8)).rotate(x=-90)


def boat():
    """Behind painted waves, so that it sails over any ground."""

    def rib(t):
        half, x, top = 0.6 * math.sin(math.pi * (0.02 + 0.96 * t))**0.6, 3.4 * t - 1.7, 0.85 + 1.6 * (t - 0.5)**2
        side = [Vec(x * 0.78, 0.15, half * 0.5), Vec(x * 0.95, top - 0.24, half * 0.95), Vec(x, top - 0.1, half),
                Vec(x, top, half),
                Vec(x, 0.8, half * 0.85)]
        return [p.times((1, 1, -1)) for p in side] + side[::-1]

    hull = loft([rib(t) for t in steps(0, 1, 10)], caps=True).paint_in_turn(
        RED, RED, CREAM, DARK_WOOD, WOOD, PALE_WOOD, WOOD, DARK_WOOD, CREAM, RED).two_sided()
    crest = extrude([(-0.32, 0), (0.32, 0), (0.32, 0.2), (0.14, 0.26), (0.1, 0.44), (-0.1, 0.36), (-0.32, 0.2)], 0.05)
    return (hull + join(crest.move(x, 0, -0.62) for x in steps(-1.6, 1.6, 5))
            .paint_along("y", "#1F7CE0", "#4AB4FF", "#FFFFFF"))


def tower():
    legs = (_props.beam((0.85, 0, -0.85), (0.7, 2.4, -0.7), 0.16)
            + _props.beam((0.82, 0.3, -0.82), (-0.72, 2.2, -0.72)).mirrored())
    return legs.around(4).paint(WOOD) + box(2, 0.14, 2, 0.02).move(y=2.43).paint(PALE_WOOD) + valance(2, 2.4, -1.01)


def spinner():
    """Four arms about a hub, behind the plane in which they carry their targets."""
    arm = join(box(0.14, 0.45, 0.08).move(y=0.225 + 0.45 * i).paint((RED, CREAM)[i % 2]) for i in range(4))
    return (arm.around(4, "z") + sphere(0.24, 10).paint(GOLD).surface(metal=0.6)).move(z=0.3)


def mast():
    return (_props.beam((0.9, 0, 0.55), (0, 3.1, 0.55), 0.16).mirrored() + _props.beam((0, 0, 1.6), (0, 3, 0.55), 0.14)
            + box(1.4, 0.12, 0.1).move(0, 1, 0.45)).paint(WOOD)


def crate():
    return _props.crate(1)


def barrel():
    return _props.barrel(sides=15).scale(4 / 3)


def bale():
    straw = box(1.8, 0.8, 0.9, 0.08).paint("#F0C662").speckle(0.06)
    stalks = join(polygon([(0, 0), (0.34, 0.012), (0, 0.025)])
                  .move(0.55 * math.sin(i * 2.4) - 0.17, 0.03 * i - 0.3, -0.453)
                  for i in range(20)).paint("#C9963C")
    return (straw + stalks + box(0.05, 0.82, 0.92, 0.02).move(x=0.48).mirrored().paint("#C2452F")).move(y=0.4)


def cart():
    return trolley(2.2, 0.7)


for prop in (table, shelf, frame, rail, wall, palisade, shield, boat, tower, spinner, mast, crate, barrel, bale, cart):
    save(f"Target{prop.__name__.title()}", Node("Stand", prop()))
