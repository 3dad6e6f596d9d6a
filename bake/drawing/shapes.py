"""Shapes. y points down, angles are degrees clockwise from the top, and a paint is a colour or a Gradient."""

import math
import sys
import zlib
from pathlib import Path
from xml.sax.saxutils import escape

from .palette import Gradient


class Shape:
    """A piece of SVG that can also draw its own silhouette, grown by a width: that is how outlines are made."""

    def __init__(self, svg, silhouette=lambda colour, grow: ""):
        self.svg, self.silhouette = svg, silhouette

    def at(self, x=0, y=0, scale=1, turn=0):
        return self._transformed(f"translate({x} {y}) rotate({turn}) scale({scale})", scale)

    def turned(self, angle):
        return self.at(turn=angle)

    def stretched(self, wide, high):
        return self._transformed(f"scale({wide} {high})", max(abs(wide), abs(high)))

    def flipped(self):
        return self.stretched(-1, 1)

    def paired(self):
        """This shape and its mirror image."""
        return group(self, self.flipped())

    def faded(self, opacity):
        return Shape(f'<g opacity="{opacity}">{self.svg}</g>')

    def blurred(self, radius):
        name = f"blur{radius}"
        return Shape(
            f'<filter id="{name}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{radius}"/>'
            f'</filter><g filter="url(#{name})">{self.svg}</g>'
        )

    def holding(self, *details):
        """This shape with details painted on it, cut off at its edge."""
        return Shape(self.svg + group(*details).within(self).svg, self.silhouette)

    def within(self, other):
        """The part of this shape that the other covers."""
        stencil = other.silhouette("#fff", 0)
        name = f"m{zlib.crc32(stencil.encode())}"
        mask = f'<mask id="{name}" x="-9" y="-9" width="19" height="19">{stencil}</mask>'
        return Shape(f'{mask}<g mask="url(#{name})">{self.svg}</g>')

    def _transformed(self, transform, scale):
        wrap = f'<g transform="{transform}">{{}}</g>'.format
        return Shape(wrap(self.svg), lambda colour, grow: wrap(self.silhouette(colour, grow / scale)))


def group(*shapes):
    return Shape(
        "".join(shape.svg for shape in shapes),
        lambda colour, grow: "".join(shape.silhouette(colour, grow) for shape in shapes),
    )


def _element(opening, paint, filled=True, width=0, closing="/>"):
    def draw(colour, stroke):
        return f'<{opening} fill="{colour if filled else "none"}" stroke="{colour}" stroke-width="{stroke}"{closing}'

    svg = paint.definition + draw(f"url(#{paint.id})", width) if isinstance(paint, Gradient) else draw(paint, width)
    return Shape(svg, lambda colour, grow: draw(colour, width + 2 * grow))


def circle(x, y, radius, paint):
    return ellipse(x, y, radius, radius, paint)


def ellipse(x, y, wide, high, paint):
    return _element(f'ellipse cx="{x}" cy="{y}" rx="{wide}" ry="{high}"', paint)


def ring(x, y, radius, paint, width):
    return _element(f'circle cx="{x}" cy="{y}" r="{radius}"', paint, False, width)


def box(x, y, width, height, radius, paint):
    radius = min(radius, width / 2, height / 2)
    return _element(f'rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"', paint)


def path(outline, paint, rounded=0):
    """A filled SVG path; `rounded` grows it by that much and so rounds its corners."""
    return _element(f'path d="{outline}" fill-rule="evenodd"', paint, True, 2 * rounded)


def line(course, paint, width):
    return _element(f'path d="{course}"', paint, False, width)


def polygon(points, paint, rounded=0):
    return path("M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", paint, rounded)


def lettering(text, x, y, size, paint, spacing=0):
    """Text centred on x, standing on y."""
    return _element(
        f'text x="{x}" y="{y}" font-family="League Spartan" font-weight="800" font-size="{size}" '
        f'letter-spacing="{spacing}" text-anchor="middle"',
        paint,
        closing=f">{escape(text)}</text>",
    )


def polar(radius, angle):
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def star_points(count, outer, inner):
    return [polar(inner if corner % 2 else outer, corner * 180 / count) for corner in range(2 * count)]


def sector(radius, start, end, paint):
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return path(f"M0 0L{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}Z", paint)


def around(count, shape):
    """Copies of a shape, evenly turned about the origin."""
    return group(*(shape.turned(index * 360 / count) for index in range(count)))


def save(name, width, height, *shapes, border=None, scale=None):
    """Writes a sprite, whose origin is its top left corner, into the folder that the bake gave the script."""
    extras = ' data-slice="{} {} {} {}"'.format(*border) if border else ""
    extras += f' data-scale="{scale}"' if scale else ""
    Path(sys.argv[1], f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round"{extras}>'
        f"{group(*shapes).svg}</svg>\n",
        encoding="utf-8",
    )


def save_centred(name, width, height, *shapes, **options):
    """Writes a sprite that was drawn about the origin."""
    save(name, width, height, group(*shapes).at(width / 2, height / 2), **options)
