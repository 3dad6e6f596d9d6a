"""The parts of a ring target. Its face looks towards -z."""

from modelling import (UP, Material, Node, box, cylinder, extrude, join, lathe, polar, rounded, shade, steps,
                       sweep, torus)

STRAW, TWINE, WOOD, IRON = "#F0C662", "#C2452F", "#B57C46", "#4A5468"
STRANDS = (1.06, 0.9, 1.0, 0.84, 1.04, 0.93)


def face(name="Face", diameter=1.0, thickness=0.1, **placement):
    """The ten rings on a disc whose origin is its centre: scoring measures the rings from this mesh's size."""
    radius = diameter / 2
    disc = cylinder(radius, thickness, 48).move(y=-thickness / 2).rotate(x=90)
    disc = disc.map_uv(lambda p: (p.x / radius, p.y / radius)).surface(glow=0.6)
    return Node(name, disc, material=Material(shader="Rings"), **placement)


def boss(diameter=1.0, thickness=0.1):
    """The coil of straw that rims and backs a face of that size, bound with twine."""
    radius, rope = diameter / 2, diameter * 0.042

    ring = [polar(bearing, radius + rope * 0.85) for bearing in steps(0, 360, 60)]
    strands = sweep(ring, 6, rope, side=UP, twist=360 * 5, caps=False)
    plait = strands.paint_in_turn(*(shade(STRAW, brightness) for brightness in STRANDS))
    rear_coil = torus(radius + rope * 0.8, rope, 30, 5).paint(STRAW)
    coils = plait.move(y=rope * 0.6 - thickness / 2) + rear_coil.move(y=thickness * 0.45)
    back = lathe([(radius + rope, thickness * 0.6), (radius * 0.6, thickness * 0.85), (0, thickness * 0.9)], 20)
    front, rear, half = -thickness * 0.5 - rope * 0.52, thickness * 0.45 + rope * 1.1, rope * 1.08
    loop = rounded([(-half, front), (half, front), (half, rear), (-half, rear)], rope * 0.6, 1)
    ties = extrude(loop, rope * 0.6).smooth(60).move(x=radius + rope * 0.92).rotate(y=22.5).around(8).paint(TWINE)
    return (coils + back.paint(shade(STRAW, 0.9)) + ties).surface(glow=0.15).rotate(x=90)


def easel(height, diameter=1.0):
    """Three legs under a face whose centre is the origin, `height` above the ground."""
    radius = diameter / 2
    timber = rounded([(-0.04, -0.03), (0.04, -0.03), (0.04, 0.03), (-0.04, 0.03)], 0.012, 1)
    ledge_y, brace_y = -radius * 1.16 - 0.03, -(height + radius * 1.5) / 2

    def leg_x(y):
        return radius * (0.3 + 0.72 * (radius * 0.6 - y) / (height + radius * 0.6))

    legs = sweep([(leg_x(y), y, 0.12) for y in (-height - 0.05, radius * 0.6)], timber).mirrored()
    prop = sweep([(0, -height - 0.05, 0.2 + height * 0.55), (0, radius * 0.6, 0.16)], timber).shade(0.85)
    bars = [box(leg_x(y) * 2 + 0.2, 0.07, depth, 0.008).move(0, y, 0.1 - depth / 2)
            for y, depth in ((ledge_y, 0.17), (brace_y, 0.035))]
    bolts = join(cylinder(0.014, 0.012, 6).rotate(x=-90).move(leg_x(y), y, z)
                 for y, z in ((ledge_y, -0.07), (brace_y, 0.065))).mirrored()
    frame = (legs + prop).paint_along("y", shade(WOOD, 0.8), WOOD) + join(bars).paint(shade(WOOD, 1.15))
    return frame + bolts.paint(IRON)
