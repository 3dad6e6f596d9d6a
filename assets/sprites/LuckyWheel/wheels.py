"""The luck wheels. A wheel is put together from eight wedges and eight arcs of its rim, which keeps the atlas small."""

from _gear import save_kinds
from _props import diamond, star, target
from drawing import *

RADIUS, RIM = 304, 323


def arc(radius, paint, width, reach=23.2):
    (x0, y0), (x1, y1) = polar(radius, -reach), polar(radius, reach)
    course = f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}"
    return Shape(f'<g stroke-linecap="butt">{line(course, paint, width).svg}</g>')


def wedge():
    """Pale, to be tinted. It darkens towards the hub and under the rim."""
    (left, y), (right, _) = polar(RADIUS, -22.5), polar(RADIUS, 22.5)
    return group(
        sector(RADIUS, -22.6, 22.6, Gradient((0, "#F4F4F4", 1), (0.35, WHITE, 1), (1, "#A9AEC0", 1))),
        arc(RADIUS - 6, INK, 16, 22.5).faded(0.18),
        line(f"M{left:.2f} {y:.2f}L0 0L{right:.2f} {y:.2f}", INK, 4),
    )


def rim(tone, ornament):
    socket = inked(circle(0, -RIM, 10, Gradient(CREAM.base, CREAM.dark)), width=2.5)
    return group(
        arc(RIM, INK, 54, 22.7),
        arc(RIM, tone.dark, 45, 22.9),
        arc(RIM + 2, tone.light, 37),
        arc(RIM, tone.base, 26, 23.4),
        arc(RIM + 18, tone.pale, 3, 23.4),
        socket.turned(-11.25),
        socket.turned(11.25),
        ornament.at(0, -RIM),
    )


def hub(tone, emblem):
    return group(
        circle(0, 4, 72, INK).faded(0.3),
        inked(circle(0, 0, 66, tone.shade), circle(0, -2, 62, tone.face), width=4),
        around(12, circle(0, -55, 3.2, tone.pale)),
        part(circle(0, 0, 47, Gradient(NAVY.dark, NAVY.light))),
        part(emblem),
    )


def gem(tone):
    return inked(diamond(tone).at(scale=0.33), width=2)


LEAF = inked(path("M-15 4Q-4-14 15-5Q5 13-15 4Z", GREEN.face), width=2)
FINISHES = {
    "wood": (WOOD, LEAF, target().at(scale=1.08)),
    "ice": (STEEL, gem(ICE), diamond().at(0, 2, 0.9)),
    "amethyst": (VIOLET, inked(star().at(scale=0.32), width=2), star().at(scale=0.92)),
    "gold": (GOLD, gem(RED), diamond(RED).at(0, 2, 0.9)),
}

save("wedge", 244, 320, wedge().at(122, 316))
for name, (tone, ornament, emblem) in FINISHES.items():
    save(f"rim_{name}", 284, 88, rim(tone, ornament).at(142, 358))
    save_centred(f"hub_{name}", 156, 156, hub(tone, emblem))

head = path("M0 46L-30-14Q-30-38 0-38T30-14Z", RED.face, 2).holding(path("M0-44H40V50H0Z", RED.dark).faded(0.3))
save_centred("pointer", 84, 108, sticker(head, width=4), part(circle(0, -12, 13, GOLD.face)), circle(-4, -16, 4, WHITE))
save_centred(
    "stand",
    500,
    160,
    inked(path("M-120-70H120L190 44H-190Z", NAVY.shade, 4), width=4),
    inked(box(-240, 36, 480, 36, 16, NAVY.face), width=4),
    gloss(-228, 40, 456, 10, 5, 0.25),
    scale=1,
)
save_kinds("zhuanpan_gong", "zhuanpan_jian", "zhuanpan_jing")
