"""The archer's camp in the meadow, behind the lobby: his dog, his eagle, and what he keeps about him."""

import _plants as plants
import _props as props
from modelling import (Node, box, circle, cylinder, extrude, join, lathe, polygon, save, sphere, spline, steps, sweep,
                       torus)

COAT, CREAM, BROWN, INK, RED, GOLD = "#F0A040", "#FFF6E4", "#8A4A22", "#16233B", "#E5392F", "#FFC531"


def egg(x, y, z, color, segments=12):
    return sphere(1, segments).scale(x, y, z).paint(color).surface(glow=0.2)


def eye(size):
    return egg(size, size * 1.2, size * 0.7, INK, 8) + egg(*[size * 0.36] * 3, "#FFFFFF", 6).surface(glow=1).move(
        size * 0.2, size * 0.45, -size * 0.5)


def dog():
    """It sits facing -z, 0.9 m tall."""
    trunk = (egg(0.2, 0.3, 0.21, COAT).rotate(x=-18).move(0, 0.3, 0.03)
             + egg(0.14, 0.2, 0.1, CREAM).move(0, 0.37, -0.125))
    foreleg = sweep([(0.11, 0.4, -0.1), (0.1, 0.04, -0.17)], 8, [0.065, 0.048]).paint(COAT)
    paw = egg(0.062, 0.045, 0.085, CREAM, 8)
    side = (foreleg + paw.move(0.1, 0.04, -0.2) + egg(0.11, 0.14, 0.17, COAT).move(0.17, 0.14, 0.08)
            + paw.move(0.235, 0.04, -0.06))
    collar = torus(0.135, 0.03, 14, 6).rotate(x=-14).move(0, 0.54, -0.05).paint(RED)
    tag = egg(0.036, 0.036, 0.012, GOLD, 8).move(0, 0.47, -0.225).surface(metal=0.6)

    skull = egg(0.2, 0.18, 0.18, COAT, 16).move(y=0.13) + egg(0.04, 0.12, 0.06, CREAM).move(0, 0.16, -0.122)
    snout = egg(0.105, 0.068, 0.12, CREAM).move(0, 0.07, -0.16) + egg(0.04, 0.03, 0.03, INK, 8).move(0, 0.11, -0.27)
    ear = egg(0.05, 0.14, 0.085, BROWN, 10).move(y=-0.11).rotate(z=26).move(0.15, 0.28, 0)
    head = skull + snout + (ear + eye(0.028).move(0.085, 0.18, -0.152)).mirrored()
    jaw = (egg(0.075, 0.03, 0.1, CREAM, 8).move(z=-0.07)
           + egg(0.04, 0.014, 0.07, "#FF7D96", 8).rotate(x=-28).move(0, 0.005, -0.14))
    tail = sweep(spline([(0, 0, 0), (0, 0.1, 0.14), (0, 0.28, 0.18), (0, 0.4, 0.12)], 3), 8,
                 [0.035, 0.055, 0.05, 0.008])
    return Node("Body", trunk + side.mirrored() + collar + tag, children=[
        Node("Head", head, at=(0, 0.56, -0.06), children=[Node("Jaw", jaw, at=(0, 0.02, -0.08), rotation=(-10, 0, 0))]),
        Node("Tail", tail.paint_along("y", COAT, COAT, CREAM), at=(0, 0.1, 0.2))])


def eagle():
    """It flies along z, 2.4 m from tip to tip."""

    def feather(length, color):
        outline = spline([(0, 0), (0.075, length * 0.5), (0, length), (-0.075, length * 0.5)], 2, closed=True)
        return extrude(outline, 0.02).rotate(x=-90).paint(color).surface(glow=0.4)

    quills = join(feather(0.42 + 0.1 * t, ("#5A3620", "#74482A")[i % 2]).rotate(y=-85 * t**2.5)
                  .move(0.08 + 0.62 * t, 0, 0.1)
                  for i, t in enumerate(steps(0, 1, 9)))
    wing = quills + egg(0.44, 0.045, 0.15, "#9A6234").rotate(y=-6).move(0.36, 0.01, 0.06)
    beak = sweep(spline([(0, 0.06, 0.48), (0, 0.06, 0.6), (0, -0.02, 0.66)], 3), 6, [0.06, 0.04, 0.004]).paint(GOLD)
    head = (egg(0.115, 0.115, 0.17, "#FFFFFF").move(0, 0.05, 0.38)
            + eye(0.022).rotate(y=-115).move(0.09, 0.09, 0.46).mirrored())
    tail = join(feather(0.42, "#FFFFFF").rotate(y=fan).move(z=-0.26) for fan in steps(-30, 30, 4))
    feet = egg(0.035, 0.03, 0.08, GOLD, 6).move(0.06, -0.13, -0.2).mirrored()
    body = egg(0.16, 0.14, 0.38, "#74482A") + (head + beak).surface(glow=0.5) + tail + feet
    return Node("Body", body, shadow=False, children=[
        Node("RightWing", wing, at=(0.08, 0.05, 0.04), shadow=False),
        Node("LeftWing", wing.scale(-1, 1, 1), at=(-0.08, 0.05, 0.04), shadow=False)])


def arrow():
    """Its point is the origin."""
    vanes = (polygon([(0, 0.62), (0.05, 0.7), (0.05, 0.82), (0, 0.78)]).two_sided().around(3).paint(RED)
             .surface(glow=0.4))
    return cylinder(0.012, 0.82, 5).paint(CREAM) + vanes


def kennel():
    hut = props.house(1.0, 0.75, 1.1, "#4AA8E8", RED, 0.8, 0.12, 0.07).warp(lambda p: (p.x, max(p.y, 0), p.z))
    door = (polygon(props.arch(0.66, 0.78)).move(z=-0.01).paint(CREAM)
            + polygon(props.arch(0.54, 0.72)).move(z=-0.02).paint(INK))
    bone = box(0.2, 0.045, 0.02) + extrude(circle(0.034, 8), 0.02).move(0.1, 0.026, 0).mirrored().mirrored("y")
    bowl = lathe([(0.17, 0), (0.14, 0.1), (0.12, 0.1), (0.11, 0.07), (0, 0.07)], 12).paint(GOLD).move(0.55, 0, -0.5)
    return hut + door + bone.move(0, 0.9, -0.02).paint(CREAM) + bowl


def stores():
    quiver = props.barrel().scale(0.75) + join(arrow().rotate(z=8 + i % 3 * 3).move(-0.06, 0.3, 0).rotate(y=i * 51)
                                               for i in range(7))
    return quiver + props.crate(0.6).rotate(y=20).move(0.7, 0, 0.2) + plants.pumpkin(0.16).move(0.7, 0.6, 0.15)


hits = join(arrow().rotate(x=-82 + tilt, y=turn).move(x, y, 0) for x, y, tilt, turn in
            ((0.02, 1.62, 0, -24), (-0.12, 1.5, -6, -14), (0.16, 1.76, 7, -32)))
save("Dog", dog())
save("Eagle", eagle())
save("Camp", Node("Kennel", kennel()), Node("Stores", stores()), Node("Hits", hits))
