"""Coins, diamonds and lives in six amounts each: loose, heaped, then in ever larger holders."""

from _props import bolt, coin, diamond, no_ads
from drawing import *

WIDTH, HEIGHT = 160, 140


def piece(thing, x, y, scale, turn=0):
    return inked(thing.at(x, y, scale, turn), width=2.2)


def heap(thing, rows, y, scale=0.4):
    """Rows of things, the highest first, whose last lies at height y."""
    step = 64 * scale
    return group(
        *(
            piece(
                thing,
                (index - (count - 1) / 2) * step,
                y - (len(rows) - 1 - row) * step * 0.62 + index % 2 * 3,
                scale,
                (index * 37 + row * 23) % 50 - 25,
            )
            for row, count in enumerate(rows)
            for index in range(count)
        )
    )


def stack(x, y, count):
    edge = group(
        path("M-23 0V7A23 9 0 0 0 23 7V0Z", Gradient(GOLD.base, GOLD.light, GOLD.base, GOLD.dark, across=True)),
        ellipse(0, 0, 23, 9, Gradient(GOLD.pale, GOLD.light)),
        ellipse(0, 0, 15, 5.5, GOLD.base),
    )
    return group(*(inked(edge, width=1.8).at(x + (level * 5 % 3 - 1) * 1.5, y - level * 9) for level in range(count)))


def spill(thing, reach):
    return group(
        piece(thing, -reach, 44, 0.42, -18), piece(thing, reach, 42, 0.46, 16), piece(thing, reach - 24, 50, 0.34, -8)
    )


def sack(thing, tone):
    body = path("M-26-16C-58 10-58 58 0 58S58 10 26-16Z", tone.face).holding(
        path("M20-16C50 20 34 56-30 54V70H70V-16Z", tone.dark).faded(0.4),
        line("M-16-8Q-24 0-27 9M16-8Q24 0 27 9", tone.dark, 2.5),
    )
    return group(
        ellipse(0, -32, 36, 10, tone.dark),
        heap(thing, [2, 3], -32, 0.36),
        part(body),
        part(path("M-38-32Q0-18 38-32Q36-20 25-13H-25Q-36-20-38-32Z", tone.face)),
        part(line("M-26-13Q0-6 26-13", CREAM.base, 6)),
        piece(thing, 0, 24, 0.46),
        spill(thing, 52),
    )


def barrel(thing, tone):
    body = path(
        "M-46-10Q-54 24-42 52Q0 64 42 52Q54 24 46-10Q0 2-46-10Z",
        Gradient(tone.base, tone.light, tone.base, tone.dark, across=True),
    )
    return group(
        ellipse(0, -11, 46, 11, tone.dark),
        heap(thing, [2, 3, 4], -13, 0.38),
        part(
            body.holding(
                line("M-28-6Q-33 26-26 58M-9-4V60M10-4V60M29-6Q34 26 27 58", tone.dark, 2),
                inked(line("M-52 3Q0 18 52 3M-50 37Q0 52 50 37", STEEL.face, 7), width=1.5),
            )
        ),
        spill(thing, 55),
    )


def open_chest(thing, tone, trim, rows):
    lid = path("M-52 0L-58-42Q-58-56-42-56H42Q58-56 58-42L52 0Z", trim.face)
    body = path("M-56 4H56L52 54H-52Z", tone.face, 2).holding(
        line("M-60 24H60M-60 40H60", tone.dark, 2), inked(box(-47, 0, 13, 60, 0, trim.face), width=1.5).paired()
    )
    return group(
        lid,
        part(path("M-45 0L-50-40Q-50-48-40-48H40Q50-48 50-40L45 0Z", Gradient(tone.dark, INK))),
        heap(thing, rows, -4, 0.36),
        part(body),
        part(box(-60, 1, 120, 11, 4, trim.face)),
        part(box(-11, 4, 22, 26, 6, trim.face)),
        circle(0, 14, 3.6, INK),
        line("M0 15V22", INK, 3.2),
    )


def amounts(thing, few, many, cloth):
    return [
        few,
        many,
        sack(thing, cloth),
        barrel(thing, WOOD),
        group(open_chest(thing, WOOD, STEEL, [2, 3, 4]).at(0, 4, 0.94), spill(thing, 55)),
        group(
            open_chest(thing, cloth, GOLD, [2, 3, 4, 5]),
            heap(thing, [1, 2], 48, 0.36).at(48, 0),
            heap(thing, [1, 2], 48, 0.36).at(-48, 0),
        ),
    ]


def trio(thing):
    return group(piece(thing, -36, 20, 0.68, -20), piece(thing, 36, 20, 0.68, 20), piece(thing, 0, 6, 1.05))


GOODS = {
    "Gold_coin": amounts(
        coin(),
        group(stack(-20, 26, 4), piece(coin(), 18, 14, 0.72, 12)),
        group(stack(0, 16, 7), stack(-40, 32, 5), stack(40, 30, 4), stack(-12, 44, 2), piece(coin(), 24, 32, 0.58, 12)),
        RED,
    ),
    "Diamonds": amounts(
        diamond(),
        group(piece(diamond(), -28, 20, 0.6, -22), piece(diamond(), 12, 6, 0.95, 10)),
        group(
            piece(diamond(), -22, -18, 0.66, -16), piece(diamond(), 24, -20, 0.72, 18), trio(diamond()).at(0, 16, 0.95)
        ),
        VIOLET,
    ),
    "shop_power_": amounts(
        bolt().stretched(1.45, 1.1),
        group(piece(bolt(), -20, 10, 0.8, -10), piece(bolt(), 14, 4, 1.1, 6)),
        group(piece(bolt(), -22, -14, 0.85, -14), piece(bolt(), 26, -14, 0.85, 18), trio(bolt()).at(0, 10)),
        BLUE,
    ),
}
TWINKLES = [(44, -30, 10), (-50, -24, 8), (-26, -54, 7), (66, -2, 7), (30, -56, 9), (-68, 4, 7)]

for prefix, pictures in GOODS.items():
    for amount, picture in enumerate(pictures, 1):
        save_centred(
            f"{prefix}{amount}",
            WIDTH,
            HEIGHT,
            sticker(picture.at(0, -1, 0.96), width=3.2),
            *(twinkle(*spot) for spot in TWINKLES[:amount]),
        )

save_centred("power_1", 140, 140, sticker(bolt(), width=4).at(scale=1.42))
save_centred(
    "power_2", WIDTH, HEIGHT, sticker(trio(bolt()).at(0, -6, 1.15)), *(twinkle(*spot) for spot in TWINKLES[:2])
)
save_centred("power_s", 56, 56, sticker(bolt(), width=4.5).at(scale=0.56), scale=2.5)
save_centred("ads", WIDTH, HEIGHT, sticker(no_ads().at(scale=1.4)))
for amount, picture in enumerate(GOODS["shop_power_"][2:], 3):
    save_centred(f"power_{amount}", WIDTH, HEIGHT, sticker(picture.at(0, -1, 0.96), width=3.2), scale=1)
