"""The home page's mode cards, each with a scene on its right and room for words on its left."""

from _props import arrow, bolt, bow, chest, target
from _scenery import *

WIDTH, HEIGHT, LIP = 412, 152, 10


def card(name, tone, *scene, front=()):
    face = box(4, 4, WIDTH - 8, HEIGHT - 8 - LIP, 22, tone.face)
    wash = Gradient((0, tone.base, 0.95), (0.42, tone.base, 0.7), (0.7, tone.base, 0), across=True)
    save(
        name,
        WIDTH,
        HEIGHT,
        inked(box(4, 4, WIDTH - 8, HEIGHT - 8, 22, tone.dark)),
        face.holding(*scene, box(0, 0, WIDTH, HEIGHT, 0, wash), *front),
        gloss(12, 9, WIDTH - 24, 26, 13, 0.35),
    )


def sky(top, bottom):
    return box(0, 0, WIDTH, HEIGHT, 0, Gradient(top, bottom))


def sunburst(x, y):
    return around(12, sector(420, 0, 15, WHITE)).at(x, y).faded(0.2)


def stuck_arrow(x, y, angle, vanes=RED):
    return inked(arrow(84, vanes, head=False).at(0, 26), width=2).at(x, y, 1, angle)


card(
    "classic",
    GREEN,
    sky("#5CC8FF", "#DFF6FF"),
    cloud().at(250, 44, 0.6),
    path("M0 96Q120 62 250 90T412 78V152H0Z", "#7DCB7A"),
    *(pine().at(x, 100, size) for x, size in [(214, 0.45), (244, 0.55), (398, 0.6)]),
    path("M0 112Q220 88 412 108V152H0Z", Gradient("#A5DB72", "#58B23C")),
    front=[
        line("M318 100L304 150M346 100L360 150", WOOD.dark, 9),
        sticker(target()).at(332, 68, 1.25),
        stuck_arrow(332, 67, -122),
    ],
)

card(
    "adventure",
    GOLD,
    sky("#FFB65C", "#FFF0B8"),
    circle(292, 52, 30, "#FFFBE0"),
    mountain().at(236, 112, 0.8),
    mountain().at(362, 116, 1.05),
    path("M0 112Q200 92 412 110V152H0Z", LEAF.shade),
    front=[
        inked(pine(), width=2).at(392, 140, 0.9),
        inked(oak(AMBER), width=2).at(282, 126, 0.62),
        sticker(chest()).at(332, 106, 0.78, -6),
        twinkle(304, 72, 11),
        twinkle(366, 80, 8),
    ],
)

card(
    "round",
    VIOLET,
    sunburst(330, 72),
    front=[
        sticker(bow()).at(282, 76, 1.1, -14),
        sticker(bow()).flipped().at(378, 76, 1.1, 14),
        sticker(path("M-30-32H30V4Q30 26 0 38Q-30 26-30 4Z", RED.face, 2).holding(box(-40, -40, 40, 90, 0, BLUE.face))).at(330, 72),
        inked(lettering("VS", 330, 84, 38, GOLD.light), width=3),
    ],
)

stopwatch = group(
    box(-9, -56, 18, 16, 4, STEEL.shade),
    circle(0, 0, 44, GOLD.face),
    circle(0, 0, 35, STEEL.light),
    sector(33, 0, 110, RED.light),
    around(12, line("M0-32V-27", NAVY.base, 2.5)),
    line("M0 0L23 9", INK, 5),
    circle(0, 0, 5, INK),
)
card(
    "rush",
    RED,
    sunburst(336, 76),
    line("M210 40H268M232 72H262M200 106H270", WHITE, 6).faded(0.5),
    front=[sticker(stopwatch).at(340, 78, 1.08, 10), sticker(bolt(GOLD)).at(284, 84, 0.95, 8)],
)

save("cover", WIDTH, HEIGHT, box(1, 1, WIDTH - 2, HEIGHT - 2, 25, NAVY.dark).faded(0.35))

for name, tone in ("single", BLUE), ("versus", RED):
    save(f"strip_{name}", WIDTH, 44, inked(path("M16 4H286L268 22L286 40H16Q5 40 5 29V15Q5 4 16 4Z", tone.shade), width=3))
