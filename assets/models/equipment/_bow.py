"""Bows. The origin is the grip and the arrow points along z; docs/battle-content.md has the measures."""

from modelling import Node, box, circle, cylinder, join, rounded, save, smoothstep, sphere, spline, steps, sweep, torus

LIMB_ROOT = 0.23
AIMS_POINT = (-0.14, 0.25, 0.03)
NOCK = (0, 0.075, -0.2)
SIGHT_TURN = 12  # undoes the angle at which the arm shows the bow

# The upper limb's (y, z), from the riser to the tip. The last point lies in the string's plane.
RECURVE = [(0.2, 0.012), (0.3, -0.005), (0.42, -0.075), (0.53, -0.165), (0.6, -0.196), (0.66, -0.2)]
LONGBOW = [(0.2, 0.01), (0.34, -0.015), (0.48, -0.075), (0.6, -0.145), (0.68, -0.2)]
FLAT = rounded([(-1, -1), (1, -1), (1, 1), (-1, 1)], 0.7, 2)


def limb_path(curve=RECURVE):
    return [(0, y, z) for y, z in spline(curve, 4)]


def limb(curve=RECURVE, sizes=((0.027, 0.015), (0.029, 0.012), (0.02, 0.009), (0.01, 0.008)), section=FLAT):
    """The upper limb, unpainted. `sizes` are half its width and half its thickness, from root to tip."""
    return sweep(limb_path(curve), section, list(sizes))


def riser(girth=1.0):
    """The middle of the bow, unpainted: a waist for the hand, and above it a window through which the arrow passes."""
    path = spline([(0, -0.24, 0.008), (0, -0.15, 0.025), (0, -0.07, 0.008), (0, 0, 0), (0.004, 0.045, 0.008),
                   (0.024, 0.09, 0.022), (0.02, 0.16, 0.028), (0, 0.24, 0.008)], 3)
    sizes = [(0.03, 0.018), (0.025, 0.036), (0.019, 0.026), (0.018, 0.024), (0.024, 0.034), (0.013, 0.034),
             (0.016, 0.036), (0.03, 0.018)]
    return sweep(path, circle(1, 10), [(x * girth, z * girth) for x, z in sizes])


def binding(point, radius, turns=3, thread=0.0045):
    """Turns of cord round a limb or the grip, about a point on it. `radius` is (x, z)."""
    loop = torus(1, thread / radius[0], 8, 3).scale(radius[0], radius[0], radius[1])
    half = thread * 0.9 * (turns - 1)
    return join(loop.move(y=y) for y in steps(-half, half, turns - 1)).move(*point)


def limb_bolt():
    """Holds the upper limb to the riser."""
    return (box(0.05, 0.05, 0.046, 0.008) + cylinder(0.012, 0.008, 8).rotate(z=90).move(x=-0.024)).move(0, 0.225, 0.008)


def tip(curve=RECURVE, radius=0.014):
    return sphere(radius, 8).scale(1, 1.6, 1).move(*limb_path(curve)[-1])


def _drawn(point):
    """Where a point of the bow goes at full draw: the limbs bend back and in, and the riser stays."""
    x, y, z = point
    reach = max(abs(y) - LIMB_ROOT, 0) / 0.45
    inwards = 0.075 * reach**2 * (1 if y > 0 else -1)
    return x, y - inwards, z - 0.15 * reach**2 * (0.6 + 0.4 * smoothstep(0, 1, reach))


def save_bow(name, upper, middle, curve=RECURVE):
    """`upper` is all that belongs to the upper limb, and is mirrored; `middle` is the riser and what sits on it."""
    _, y, z = limb_path(curve)[-1]
    tips = [Node("TopTip", at=(0, y, z)), Node("BottomTip", at=(0, -y, z))]
    save(name, Node("Limbs", upper.mirrored("y") + middle, morph=_drawn, children=tips, shadow=False),
         Node("Nock", at=NOCK), Node("Aims_Point", at=AIMS_POINT, rotation=(0, SIGHT_TURN, 0)))
