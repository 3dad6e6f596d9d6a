"""Buttons, bars, tabs and switches."""

from _props import red_dot
from _slabs import save_slab
from drawing import *


def round_button(tone, radius=40, lip=7):
    face = radius - lip / 2
    return inked(
        circle(0, 0, radius, tone.dark),
        ellipse(0, -lip / 2, radius - 0.5, face, Gradient(tone.pale, tone.light, tone.light)),
        ellipse(0, -lip / 2, radius - 2, face - 2, tone.face),
        ellipse(0, -radius * 0.55, radius * 0.6, radius * 0.3, sheen()),
    )


def groove(width, height, paint):
    """A capsule sunk into a panel."""
    return group(
        box(0, 0, width, height, height, Gradient(NIGHT, NAVY.light)),
        box(1.5, 0, width - 3, height - 2, height, NIGHT),
        box(4, 4, width - 8, height - 9, height, paint),
    )


def tab(tone, top):
    body = box(4, top, 120, 130, 22, tone.pale if tone is not NAVY else tone.light)
    return inked(
        body,
        box(5.5, top + 2.5, 117, 110, 20, tone.face),
        gloss(12, top + 6, 104, 18, 14, 0.12 if tone is NAVY else 0.45),
    )


for name, tone in {**KIT_TONES, "navy": NAVY}.items():
    save_slab(f"slab_{name}", tone)
    save_centred(f"round_{name}", 88, 88, round_button(tone), scale=2)
    save(
        f"pill_{name}",
        96,
        44,
        inked(box(3, 3, 90, 38, 19, tone.dark), box(3, 3, 90, 35, 19, tone.face), width=3),
        gloss(13, 6, 70, 12, 6, 0.4),
        border=(22, 21, 22, 21),
    )

for name, tone in KIT_TONES.items():
    save(
        f"fill_{name}",
        64,
        28,
        box(0, 0, 64, 28, 14, tone.dark),
        box(0, 0, 64, 25, 14, tone.face),
        gloss(7, 3, 50, 9, 5, 0.6),
        border=(14, 13, 14, 13),
    )

save("track", 72, 36, groove(72, 36, NIGHT), border=(18, 17, 18, 17))
save("toggle_on", 112, 56, groove(112, 56, Gradient(GREEN.dark, GREEN.base, GREEN.light)), border=(28, 27, 28, 27))
save("toggle_off", 112, 56, groove(112, 56, Gradient(NAVY.dark, GREY.dark)), border=(28, 27, 28, 27))
save_centred("knob", 56, 56, round_button(STEEL, 24, 5), scale=2)
save("checkbox", 56, 56, inked(box(3, 3, 50, 50, 13, NAVY.light), box(6, 6, 44, 44, 10, Gradient(NIGHT, INK)), width=3))
save("tab_on", 128, 88, tab(BLUE, 4), border=(30, 32, 30, 4))
save("tab_off", 128, 88, tab(NAVY, 12), border=(30, 38, 30, 4))
save_centred("dot", 32, 32, red_dot(), scale=2)
save_centred(
    "badge",
    64,
    64,
    inked(circle(0, 0, 28, GOLD.face), width=3),
    inked(circle(0, 0, 22.5, VIOLET.face), width=1.5, colour=VIOLET.dark),
    ellipse(0, -12, 14, 7.5, sheen()),
    scale=2,
)
save_centred(
    "burst", 112, 112, sticker(polygon(star_points(14, 48, 40), RED.face, 2.5)), ring(0, -1, 34, RED.pale, 2).faded(0.7)
)
