"""Shapes to start from. Outlines are lists of (x, y) points and may run either way round."""

import math

from .mesh import Corner, Face, Mesh, join, weld_key
from .vectors import FORWARD, RIGHT, UP, Vec, bezier, lerp, polar, steps

CREASE = 50.0


def _face(points, crease=0.0):
    """A mesh of one face; corners that coincide, as at the tip of a cone, count once."""
    distinct = {weld_key(point): Vec(*point) for point in points}
    return Mesh([Face(tuple(map(Corner, distinct.values())), crease)] if len(distinct) >= 3 else [])


def _pairs(loop):
    return zip(loop, [*loop[1:], loop[0]])


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _anticlockwise(outline):
    outline = list(outline)
    return outline if sum(_turn((0, 0), a, b) for a, b in _pairs(outline)) > 0 else outline[::-1]


def _ears(outline):
    """Cuts an anticlockwise outline, convex or not, into triples of indices."""
    left = list(range(len(outline)))

    def is_ear(triangle):
        corners = [outline[i] for i in triangle]
        others = (outline[i] for i in left if outline[i] not in corners)
        return _turn(*corners) >= 0 and not any(all(_turn(a, b, p) >= 0 for a, b in _pairs(corners)) for p in others)

    while len(left) > 2:
        ear = next(filter(is_ear, ((left[i - 2], left[i - 1], left[i]) for i in range(len(left)))), None)
        if ear is None:
            raise ValueError("the outline crosses itself")
        left.remove(ear[1])
        yield ear


def _cap(outline, ring):
    """Closes a ring of points that follows an anticlockwise outline."""
    return join(_face([ring[i] for i in ear]) for ear in _ears(outline))


# Outlines


def circle(radius=1.0, segments=12, height=None):
    """A circle, or an ellipse when its vertical radius is given."""
    angles = (2 * math.pi * i / segments for i in range(segments))
    return [(radius * math.cos(a), (height or radius) * math.sin(a)) for a in angles]


def star(points=5, outer=1.0, inner=0.5):
    spokes = (polar(180 * i / points, inner if i % 2 else outer) for i in range(points * 2))
    return [(spoke.x, spoke.z) for spoke in spokes]


def rounded(outline, radius, segments=3):
    """The outline with its corners rounded off."""

    def towards(corner, other):
        return lerp(corner, other, min(0.49, radius / math.dist(corner, other)))

    corners = ((outline[i - 2], outline[i - 1], outline[i]) for i in range(len(outline)))
    return [p for a, b, c in corners for p in bezier([towards(b, a), b, towards(b, c)], segments)]


# Surfaces


def polygon(outline):
    """A flat shape in the xy plane that faces the viewer, towards -z."""
    outline = _anticlockwise(outline)
    return _cap(outline, [Vec(x, y, 0) for x, y in outline]).inside_out()


def disc(radius=1.0, segments=16):
    """A flat disc that faces up."""
    return lathe([(radius, 0), (0, 0)], segments)


def loft(rings, closed=True, caps=False, crease=CREASE):
    """A skin over rings of equally many points. Seen from the last ring towards the first, they run clockwise."""
    parts = [
        _face((lower[i - 1], lower[i], upper[i], upper[i - 1]), crease)
        for lower, upper in zip(rings, rings[1:]) for i in range(0 if closed else 1, len(lower))
    ]
    return join(parts + [_face(rings[0][::-1]), _face(rings[-1])] if caps else parts)


def grid(xs, zs, height=lambda x, z: 0.0):
    """Ground over rising lists of x and z values."""
    return loft([[Vec(x, height(x, z), z) for z in zs] for x in xs], closed=False, crease=180.0)


# Solids


def lathe(profile, segments=12, arc=(0.0, 360.0), crease=CREASE):
    """Turns (radius, y) points about the y axis. They run upwards on the outside; a radius of 0 closes an end."""
    bearings = steps(*arc, segments)
    return loft([[polar(b, radius, y) for b in bearings] for radius, y in profile], closed=False, crease=crease)


def sweep(path, section, size=1.0, side=None, twist=0.0, caps=True, crease=None):
    """Draws a section along a path of points.

    `section` is an outline, or a number of sides for a tube of radius 1. `size` scales it: a number or an (x, y) pair,
    a list of those spread evenly along the path, or a function of t from 0 to 1. The section's x starts along `side`.
    """
    path = [Vec(*point) for point in path]
    is_tube = isinstance(section, int)
    outline = circle(1.0, section) if is_tube else _anticlockwise(section)
    last = len(path) - 1
    tangents = [((path[min(i + 1, last)] - p).unit() * (i < last) + (p - path[max(i - 1, 0)]).unit() * (i > 0)).unit()
                for i, p in enumerate(path)]
    across = Vec(*side) if side else RIGHT if abs(tangents[0].x) < 0.9 else FORWARD
    rings = []
    for point, tangent, t in zip(path, tangents, steps(0, 1, last)):
        across = (across - tangent * across.dot(tangent)).unit()
        angle = math.radians(twist * t)
        x_axis = across * math.cos(angle) + tangent.cross(across) * math.sin(angle)
        width, height = _size_at(size, t)
        rings.append([point + x_axis * (x * width) + tangent.cross(x_axis) * (y * height) for x, y in outline])
    skin = loft(rings, crease=(80.0 if is_tube else CREASE) if crease is None else crease)
    return skin + _cap(outline, rings[0]).inside_out() + _cap(outline, rings[-1]) if caps else skin


def _size_at(size, t):
    if isinstance(size, list):
        place = t * (len(size) - 1)
        index = min(int(place), len(size) - 2)
        return lerp(_size_at(size[index], t), _size_at(size[index + 1], t), place - index)
    size = size(t) if callable(size) else size
    return size if isinstance(size, tuple) else (size, size)


def extrude(outline, depth, bevel=0.0, crease=35.0):
    """Gives an outline in the xy plane a depth along z, centred on z = 0, with its edges cut back by `bevel`."""
    outline = _anticlockwise(outline)
    inner = inset(outline, bevel)
    half = depth / 2
    layers = [(inner, -half), (outline, bevel - half), (outline, half - bevel), (inner, half)]
    rings = [[Vec(x, y, z) for x, y in shape] for shape, z in layers]
    return loft(rings, crease=crease) + _cap(outline, rings[0]).inside_out() + _cap(outline, rings[-1])


def inset(outline, distance):
    """An anticlockwise outline moved inwards, or outwards by a negative distance."""

    def moved(before, corner, after):
        first, second = (FORWARD.cross(Vec(*b) - Vec(*a)).unit() for a, b in ((before, corner), (corner, after)))
        return (Vec(*corner) + (first + second) * (distance / max(1 + first.dot(second), 0.3)))[:2]

    return [moved(outline[i - 1], corner, outline[(i + 1) % len(outline)]) for i, corner in enumerate(outline)]


def box(x, y, z, bevel=0.0):
    """Centred on the origin."""
    outline = [(-x / 2, -y / 2), (x / 2, -y / 2), (x / 2, y / 2), (-x / 2, y / 2)]
    return extrude(rounded(outline, bevel * 2, 1) if bevel else outline, z, bevel).flat()


def cylinder(radius, height, segments=12, top=None):
    """Stands on the origin. `top` is the upper radius where it differs."""
    return lathe([(0, 0), (radius, 0), (radius if top is None else top, height), (0, height)], segments, crease=65.0)


def cone(radius, height, segments=12):
    return cylinder(radius, height, segments, top=0)


def sphere(radius=1.0, segments=12, rings=None):
    profile = [polar(angle, radius) for angle in steps(180, 0, rings or max(segments // 2, 2))]
    return lathe([(point.x, point.z) for point in profile], segments, crease=180.0)


def torus(radius, thickness, segments=16, sides=8, arc=(0.0, 360.0)):
    """Lies flat around the y axis. `thickness` is the radius of its tube."""
    tube = [(radius + x, y) for x, y in circle(thickness, sides)]
    return lathe(tube + tube[:1], segments, arc, crease=100.0)


def icosphere(radius=1.0, detail=1):
    """A ball of 20 x 4^detail even, flat triangles: the start of rocks, crowns and clouds."""
    upper, lower = ([polar(72 * i + offset, 2, y).unit() for i in range(5)] for offset, y in ((0, 1), (36, -1)))
    triangles = []
    for (a, b), (c, d) in zip(_pairs(upper), _pairs(lower)):
        triangles += [(a, b, UP), (a, c, b), (c, d, b), (d, c, -UP)]
    for _ in range(detail):
        triangles = [part for triangle in triangles for part in _quartered(*triangle)]
    return join(_face([point * radius for point in triangle]) for triangle in triangles)


def _quartered(a, b, c):
    ab, bc, ca = (a + b).unit(), (b + c).unit(), (c + a).unit()
    return (a, ab, ca), (ab, b, bc), (ca, bc, c), (ab, bc, ca)
