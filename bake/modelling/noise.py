"""Smooth noise from -1 to 1 that is the same on every machine."""

import math

from .vectors import lerp, smoothstep


def _lattice(x, y, z, seed):
    value = (x * 374761393 + y * 668265263 + z * 2147483629 + seed * 1274126177) & 0xFFFFFFFF
    value = (value ^ value >> 13) * 1103515245 & 0xFFFFFFFF
    return ((value ^ value >> 16) & 0xFFFF) / 0x7FFF - 1


def noise(x, y=0.0, z=0.0, seed=0):
    """Features are about one unit across."""
    i, j, k = math.floor(x), math.floor(y), math.floor(z)
    u, v, w = smoothstep(0, 1, x - i), smoothstep(0, 1, y - j), smoothstep(0, 1, z - k)

    def layer(depth):
        near, far = (lerp(_lattice(i, row, depth, seed), _lattice(i + 1, row, depth, seed), u) for row in (j, j + 1))
        return lerp(near, far, v)

    return lerp(layer(k), layer(k + 1), w) if w else layer(k)


def fractal(x, y=0.0, z=0.0, seed=0, octaves=3):
    """Noise with finer and weaker noise laid over it."""
    scales = [2**octave for octave in range(octaves)]
    return sum(noise(x * s, y * s, z * s, seed + s) / s for s in scales) / sum(1 / s for s in scales)
