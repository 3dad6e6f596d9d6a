"""Sights. The origin is the point that the arrow goes to, and the archer looks along z."""

from modelling import Node, box, cylinder, save, sphere, spline, sweep, torus

RADIUS = 0.078
MOUNT = (0.15, -0.085, 0.02)  # on the riser


def hoop(radius=RADIUS, thickness=0.006, arc=(0, 360)):
    return torus(radius, thickness, 40, 6, arc).rotate(x=90)


def spoke(inner, outer=RADIUS, width=0.0016):
    """A wire on the right, between two distances from the middle; turn it about z for the others."""
    return sweep([(inner, 0, 0), (outer, 0, 0)], 5, width)


def bead(radius=0.007, color="#7CFF3F", rim="#16233B"):
    """The aiming point: it glows, and a dark rim sets it off against any ring."""
    return sphere(radius, 10).paint(color).surface(glow=1) + hoop(radius * 1.15, radius * 0.3).paint(rim)


def bracket(radius=RADIUS, color="#39445C", screw="#E8B84A"):
    """Joins a hoop of that radius to the bow."""
    x, y, z = MOUNT
    arm = sweep(spline([(radius, 0, 0), (radius + 0.025, 0, 0), (x - 0.02, y, z / 2), MOUNT], 3), 6, 0.007)
    block = box(0.026, 0.056, 0.05, 0.005).move(x - 0.008, y, z)
    knob = cylinder(0.011, 0.014, 10).rotate(z=-90).move(radius + 0.004, 0, 0)
    return (arm + block).paint(color).surface(gloss=0.6) + knob.paint(screw).surface(metal=0.8, gloss=0.8)


def save_sight(name, mesh, *extra_nodes):
    save(name, Node("Sight", mesh, shadow=False), *extra_nodes)
