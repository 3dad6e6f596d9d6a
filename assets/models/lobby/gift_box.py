"""A gift box with a ribbon, whose lid comes off over a heap of treasure."""

from modelling import Node, box, cylinder, icosphere, join, save, sphere, torus

PAPER, PAPER_SHADE, RIBBON, GOLD, GEM = "#FF5A4A", "#C92A2A", "#FFD23D", "#FFC021", "#5CD6FF"
SIDE, HEIGHT = 1.2, 0.9


def wrapped(side, height):
    paper = box(side, height, side, 0.04).paint_along("y", PAPER_SHADE, PAPER).surface(gloss=0.4)
    band = box(0.26, height + 0.02, side + 0.03, 0.01).paint(RIBBON).surface(gloss=0.8)
    return paper + band + band.rotate(y=90)


def treasure():
    coin = cylinder(0.15, 0.04, 14).paint(GOLD).surface(gloss=0.9, glow=0.3)
    heap = sphere(0.54, 14).scale(1, 0.42, 1).paint(GOLD).surface(gloss=0.7, glow=0.3)
    coins = (coin.rotate(x=20 + i * 37 % 50).move(0, 0.26 - i * 0.009, 0.1 + i * 0.02).rotate(y=i * 137) for i in range(19))
    gems = icosphere(0.12, 0).paint(GEM).surface(gloss=1, glow=0.4).move(0.28, 0.27, 0).around(3)
    return join(heap, gems, *coins)


loop = torus(0.17, 0.055, 16, 8).scale(1.25, 2, 0.8).rotate(x=90).move(0.22).rotate(z=24)
bow = (loop.around(4) + sphere(0.11, 12)).paint(RIBBON).surface(gloss=0.8).move(y=0.18)

save(
    "GiftBox",
    Node("Base", wrapped(SIDE, HEIGHT) + treasure().move(y=HEIGHT / 2 - 0.02)),
    Node("Lid", wrapped(SIDE + 0.12, 0.4).move(y=-0.04) + bow, at=(0, HEIGHT / 2 + 0.18, 0)),
)
