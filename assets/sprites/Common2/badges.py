"""The rarity badges, finer with each rank, and the mark for something waiting."""

from _props import red_dot
from drawing import *


def wings(half_width, feathers):
    plumes = [
        inked(path("M0-5Q16-9 25-3Q18 7 0 6Z", GOLD.face), width=2.2).at(
            half_width - 8, 11 - 10 * index, 0.8 + 0.12 * index, 14 - 20 * index
        )
        for index in range(feathers)
    ]
    return group(*plumes).paired()


def badge(rank, tone, rim, feathers):
    half = 13 + 9 * len(rank)

    def plate(inset, paint):
        return path(
            f"M{inset - half} {inset - 19}L0 {inset - 27}L{half - inset} {inset - 19}V{15 - inset / 2}L0 {28 - inset}"
            f"L{inset - half} {15 - inset / 2}Z",
            paint,
            2,
        )

    return sticker(
        wings(half, feathers),
        inked(plate(0, rim.face), width=2.2),
        plate(3.5, tone.dark),
        plate(5, tone.face).holding(box(-half, -28, 2 * half, 24, 0, sheen(0.4, 0.15))),
        sticker(lettering(rank, 0, 11.5, 33, WHITE), width=2.5, drop=1.5),
        width=3,
        drop=2,
    )


for rank, tone, rim, feathers, width in [
    ("B", GREEN, STEEL, 0, 60),
    ("A", BLUE, STEEL, 0, 60),
    ("S", VIOLET, GOLD, 1, 80),
    ("SS", GOLD, GOLD, 2, 104),
    ("SSS", RED, GOLD, 3, 124),
]:
    save_centred(rank, width, 70, badge(rank, tone, rim, feathers), scale=2)
save_centred("red_dot", 32, 32, red_dot(), scale=2)
