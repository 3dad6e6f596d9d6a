"""The finish that everything in the interface shares: a dark outline, a top gloss and a darker lip."""

from .palette import INK, WHITE, Gradient
from .shapes import Shape, box, group, path

OUTLINE = 3.5


def silhouette(shape, colour, grow=0):
    return Shape(shape.silhouette(colour, grow), lambda other, more: shape.silhouette(other, grow + more))


def inked(*shapes, width=OUTLINE, colour=INK):
    """The shapes with one outline around them all. Inking the result again does not thicken it."""
    whole = group(*shapes)
    return Shape(whole.silhouette(colour, width) + whole.svg, whole.silhouette)


def part(*shapes):
    """A piece of a picture that lies in front of the rest, set off by a thinner line."""
    return inked(*shapes, width=2.4)


def sticker(*shapes, width=OUTLINE, drop=2.5):
    """Inked, with a heavier line below, so that it stands out on any ground."""
    whole = group(*shapes)
    return group(silhouette(whole, INK, width).at(0, drop / 2), inked(whole, width=width).at(0, -drop / 2))


def sheen(top=0.5, bottom=0.08):
    return Gradient((0, WHITE, top), (1, WHITE, bottom))


def gloss(x, y, width, height, radius, strength=0.5):
    return box(x, y, width, height, radius, sheen(strength, strength / 5))


def twinkle(x, y, size, paint=WHITE):
    return path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z", paint).at(x, y, size / 10)


def slab(width, height, tone, radius=24, lip=10, gloss_height=20):
    """A thick rounded button that fills a sprite of the given size."""
    edge = OUTLINE + 0.5
    inner_width, face_height, radius = width - 2 * edge, height - 2 * edge - lip, radius - edge
    face = box(edge, edge, inner_width, face_height, radius, Gradient(tone.pale, tone.light, tone.light))
    return inked(
        box(edge, edge, inner_width, height - 2 * edge, radius, tone.dark),
        face,
        box(edge + 1.5, edge + 2, inner_width - 3, face_height - 4, radius - 1.5, tone.face),
        gloss(edge + 7, edge + 5, inner_width - 14, gloss_height, radius - 6, 0.45),
    )
