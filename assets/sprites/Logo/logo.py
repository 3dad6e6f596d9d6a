"""The game's logo, and its emblem alone."""

from _props import arrow, target
from drawing import *


def gusts():
    curls = line(
        "M-112-30Q-70-22-30-30A21 21 0 1 0-52-60M-146 2Q-70 14 4 0M-104 36Q-70 42-36 36A16 16 0 1 1-48 62",
        Gradient(ICE.base, WHITE, across=True),
        12,
    )
    return sticker(curls, width=5, drop=4)


def emblem():
    """An arrow in the gold."""
    stuck = inked(arrow(120, head=False), width=2.6).at(0, 44)
    return group(
        sticker(target().at(scale=2.5), width=7, drop=6), circle(0, -3, 9, GOLD.dark), stuck.at(0, -3, 1.6, -132)
    )


def word():
    def letters(paint):
        return lettering("WINDMARK", 0, 0, 104, paint, spacing=-1)

    face = letters(Gradient(GOLD.pale, GOLD.light, GOLD.base, span=(0, -76, 0, 0))).holding(
        path("M-320-90H320V-52Q0-26-320-52Z", WHITE).faded(0.35)
    )
    depth = group(*(letters(GOLD.dark).at(0, step) for step in range(2, 10, 2)))
    return group(silhouette(group(depth, face), WHITE, 15), inked(depth, face, width=10))


save_centred(
    "logo",
    640,
    400,
    gusts().at(-130, -62, 0.9),
    gusts().at(232, -44, 0.72),
    emblem().at(0, -52),
    sticker(arrow(250, BLUE).at(scale=1.9, turn=90), width=5).at(0, 164),
    word().at(0, 112),
    twinkle(262, 36, 20),
    scale=2,
)
save_centred("emblem", 288, 288, emblem().at(-10, 12))
