"""Vectors, rotations and curves."""

import math
from collections import namedtuple


class Vec(namedtuple("Vec", "x y z", defaults=(0.0, 0.0, 0.0))):
    __slots__ = ()

    def __add__(self, other):
        return Vec(self[0] + other[0], self[1] + other[1], self[2] + other[2])

    def __sub__(self, other):
        return Vec(self[0] - other[0], self[1] - other[1], self[2] - other[2])

    def __mul__(self, factor):
        return Vec(self[0] * factor, self[1] * factor, self[2] * factor)

    __rmul__ = __mul__

    def __truediv__(self, divisor):
        return self * (1 / divisor)

    def __neg__(self):
        return self * -1

    def times(self, other):
        return Vec(self[0] * other[0], self[1] * other[1], self[2] * other[2])

    def dot(self, other):
        return self[0] * other[0] + self[1] * other[1] + self[2] * other[2]

    def cross(self, other):
        return Vec(self[1] * other[2] - self[2] * other[1], self[2] * other[0] - self[0] * other[2],
                   self[0] * other[1] - self[1] * other[0])

    def length(self):
        return math.sqrt(self.dot(self))

    def unit(self):
        length = self.length()
        return self / length if length > 1e-20 else UP

    def rotated(self, quaternion):
        axis = Vec(*quaternion[:3])
        twist = axis.cross(self) * 2
        return self + twist * quaternion[3] + axis.cross(twist)


RIGHT, UP, FORWARD = Vec(1, 0, 0), Vec(0, 1, 0), Vec(0, 0, 1)


def triple(value):
    """One number stands for the same on all three axes."""
    return Vec(value, value, value) if isinstance(value, (int, float)) else Vec(*value)


def euler(x=0.0, y=0.0, z=0.0):
    """The quaternion (x, y, z, w) that turns about z first, then x, then y."""
    halves = (math.radians(angle) / 2 for angle in (x, y, z))
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(half), math.cos(half)) for half in halves)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz)


def polar(bearing, distance, y=0.0):
    """The point at a bearing in degrees: 0 is forward, 90 is right."""
    return Vec(math.sin(math.radians(bearing)) * distance, y, math.cos(math.radians(bearing)) * distance)


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def lerp(a, b, t):
    """Between two numbers, or two tuples of numbers."""
    if isinstance(a, (int, float)):
        return a + (b - a) * t
    parts = [p + (q - p) * t for p, q in zip(a, b)]
    return a._make(parts) if hasattr(a, "_make") else tuple(parts)


def smoothstep(low, high, value):
    t = clamp((value - low) / (high - low))
    return t * t * (3 - 2 * t)


def steps(first, last, count):
    """The count + 1 evenly spaced values from first to last."""
    return [lerp(first, last, i / count) for i in range(count + 1)]


def bezier(controls, segments=12):
    def at(points, t):
        return points[0] if len(points) == 1 else at([lerp(a, b, t) for a, b in zip(points, points[1:])], t)

    return [at(list(controls), t) for t in steps(0, 1, segments)]


def spline(points, segments=4, closed=False):
    """A smooth curve through points of any dimension, with that many segments from each to the next."""
    points = list(points)
    if closed:
        padded = [points[-1], *points, *points[:2]]
    else:
        padded = [lerp(points[1], points[0], 2), *points, lerp(points[-2], points[-1], 2)]
    curve = []
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = tuple(s + (e - b) / 6 for b, s, e in zip(before, start, end))
        arriving = tuple(e - (a - s) / 6 for s, e, a in zip(start, end, after))
        curve += bezier([start, leaving, arriving, end], segments)[:-1]
    return curve if closed else curve + [points[-1]]
