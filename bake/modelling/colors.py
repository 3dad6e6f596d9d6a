"""sRGB colours. Wherever a colour is asked for, "#RRGGBB" and "#RRGGBBAA" will do."""

from collections import namedtuple

from .vectors import clamp, lerp

Color = namedtuple("Color", "r g b a", defaults=(1.0,))


def rgb(color):
    if isinstance(color, str):
        return Color(*(byte / 255 for byte in bytes.fromhex(color.lstrip("#"))))
    return Color(*color)


def mix(a, b, t):
    return lerp(rgb(a), rgb(b), clamp(t))


def shade(color, brightness):
    color = rgb(color)
    return Color(*(clamp(part * brightness) for part in color[:3]), color.a)


def gradient(colors, t):
    """The colour at t, from 0 to 1, along evenly spaced colours."""
    place = clamp(t) * (len(colors) - 1)
    index = min(int(place), len(colors) - 2)
    return mix(colors[index], colors[index + 1], place - index)
