"""The game's logo, and its emblem alone."""

from _props import arrow, target
from drawing import *


def gusts():
    curls = line("M-92-38H-10A20 20 0 1 0-28-66M-120 0H4M-84 36H-16A17 17 0 1 1-31 60", Gradient(ICE.base, WHITE, across=True), 12)
    return sticker(curls, width=5, drop=4)


def emblem():
    """An arrow in the gold."""
    visible = Shape(f'<clipPath id="struck"><rect x="-40" y="-38" width="80" height="120"/></clipPath>'
                    f'<g clip-path="url(#struck)">{inked(arrow(120), width=2.6).svg}</g>')
    return group(sticker(target().at(scale=2.5), width=7, drop=6), circle(0, -3, 8, INK), visible.at(0, 38).at(0, -3, 1.6, -132))


def word():
    def letters(paint):
        return lettering("WINDMARK", 0, 0, 108, paint, spacing=-1)

    face = letters(Gradient(GOLD.pale, GOLD.light, GOLD.base, span=(0, -76, 0, 0))).holding(
        path("M-320-90H320V-52Q0-26-320-52Z", WHITE).faded(0.35))
    depth = group(*(letters(GOLD.dark).at(0, step) for step in range(2, 10, 2)))
    return group(silhouette(group(depth, face), WHITE, 15), inked(depth, face, width=10))


save_centred("logo", 640, 400, gusts().at(-128, -40), gusts().turned(180).at(128, -12, 0.85), emblem().at(0, -44),
             sticker(arrow(250, BLUE).at(scale=1.9, turn=90), width=5).at(0, 164), word().at(0, 112), twinkle(236, 36, 22), twinkle(-262, 52, 13), scale=2)
save_centred("emblem", 288, 288, emblem().at(-10, 12))
