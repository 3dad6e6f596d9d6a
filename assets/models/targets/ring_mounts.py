"""Ten-ring faces on everything but the usual stand."""

import _target
from _toys import BLUE, DARK_WOOD, GOLD, IRON, RED, ROPE, WOOD, balloon, trolley
from modelling import Mesh, Node, box, cylinder, extrude, join, rounded, save, sphere, star, sweep, torus


def save_ring(name, diameter, height, mount, rim=None):
    """`mount` is about the target's origin, and `rim` about the face's middle."""
    rim = rim or _target.boss(diameter)
    save(f"TargetRing{name}", Node("Stand", mount + rim.move(y=height)),
         _target.face(diameter=diameter, at=(0, height, 0)))


def post(height):
    braces = sweep([(0.42, 0.05, 0), (0, 0.5, 0)], 4, 0.045).around(4) + box(1, 0.1, 0.14).move(y=0.05).around(2)
    stripes = join(cylinder(0.078, 0.12, 8).move(y=height * share) for share in (0.36, 0.46))
    return (cylinder(0.075, height, 8).paint(WOOD) + braces.paint(DARK_WOOD) + stripes.paint(RED)).move(z=0.17)


def stroke(*points):
    return sweep([(x, y, 0) for x, y in points], 6, 0.035)


def prize_rim(diameter, color, digit):
    """A gilded sunburst, under a plaque that gives the multiplier."""
    radius = diameter / 2
    gilt = (extrude(star(16, radius * 1.42, radius * 1.16), 0.06, 0.015).move(z=0.04)
            + torus(radius + 0.04, 0.05, 32, 6).rotate(x=90))
    plaque = extrude(rounded([(-0.4, -0.25), (0.4, -0.25), (0.4, 0.25), (-0.4, 0.25)], 0.14), 0.08, 0.015)
    times = (stroke((-0.09, -0.09), (0.09, 0.09)).mirrored().move(-0.16, -0.03) + digit.move(x=0.15)).move(z=-0.05)
    sign = plaque.paint(color).surface(glow=0.5) + times.paint("#FFFFFF").surface(glow=1)
    return gilt.paint(GOLD).surface(metal=0.6, gloss=0.9, glow=0.5) + sign.move(0, radius + 0.36, -0.04)


TWO = (stroke((-0.1, 0.09), (-0.05, 0.15), (0.04, 0.15), (0.09, 0.08), (0.05, 0), (-0.1, -0.15))
       + stroke((-0.12, -0.15), (0.12, -0.15)))
THREE = stroke((-0.1, 0.12), (-0.03, 0.16), (0.05, 0.15), (0.09, 0.08), (0.05, 0.01), (-0.03, 0)).mirrored("y")

save_ring("Large", 2.4, 2.1, _target.easel(2.1, 2.4).move(y=2.1))
save_ring("Small", 1.2, 1.6, post(1.6))
save_ring("Tall", 1.6, 3.2, post(3.2))
save_ring("Disc", 1.6, 0, Mesh())
save_ring("Cart", 1.6, 1.6, trolley(1.8, 0.55) + box(0.1, 1.1, 0.08).move(0.4, 1.05, 0.16).mirrored().paint(WOOD))
save_ring("Gold", 1.3, 1.6, post(1.6), prize_rim(1.3, RED, TWO))
save_ring("Royal", 1.1, 0, Mesh(), prize_rim(1.1, "#7A4DE0", THREE))

ropes = sweep([(0, -0.08, 0), (0.42, -1.5, 0)], 5, 0.022).mirrored().paint(ROPE)
save_ring("Hanging", 1.6, -2.2, ropes + (torus(0.1, 0.025, 10, 5).rotate(x=90) + sphere(0.05, 6).move(y=-0.1))
          .paint(IRON))

bunch = join((balloon(color, 0.36).move(y=1.15) + cylinder(0.012, 0.66, 4).paint(ROPE)).rotate(lean, 0, tilt)
             for color, lean, tilt in ((RED, 0, 30), (GOLD, 18, 0), (BLUE, 0, -30)))
save_ring("Flying", 1.5, 0, bunch.move(y=0.84))
