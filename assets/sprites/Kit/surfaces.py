"""Panels, cards and ribbons."""

from drawing import *


def ribbon(tone):
    tail = group(
        inked(
            path("M-130 32H-204L-186 68L-204 104H-130Z", tone.shade, 1).holding(
                line("M-200 40H-130M-200 96H-130", tone.light, 2).faded(0.5)
            )
        ),
        inked(path("M-164 84H-130V105Z", mix(tone.dark, INK, 0.45)), width=2.5),
    )
    band = inked(
        box(-168, 4, 336, 84, 14, tone.dark),
        box(-168, 4, 336, 77, 14, Gradient(tone.pale, tone.light)),
        box(-166.5, 6, 333, 73, 13, tone.face),
        gloss(-160, 10, 320, 22, 9, 0.4),
    )
    return group(tail.paired(), band).at(210, 0)


def card(tone):
    """Lit from behind its picture, and darker at the rim."""
    return inked(
        box(4, 4, 152, 192, 20, tone.dark),
        box(4, 4, 152, 185, 20, Gradient(tone.pale, tone.light)),
        box(7, 7, 146, 179, 17, Gradient(tone.base, mix(tone.base, tone.light, 0.3))).holding(
            ellipse(80, 90, 86, 104, Gradient((0, tone.light, 0.95), (1, tone.light, 0), radial=True))
        ),
    )


for name, tone in KIT_TONES.items():
    save(f"ribbon_{name}", 420, 112, ribbon(tone), border=(88, 0, 88, 0))
for name, tone in {**KIT_TONES, "cream": CREAM}.items():
    save(f"card_{name}", 160, 200, card(tone), border=(28, 28, 28, 34))

save(
    "card_navy",
    160,
    200,
    inked(
        box(4, 4, 152, 192, 20, NAVY.dark),
        box(4, 4, 152, 185, 20, Gradient("#6483BF", NAVY.light)),
        box(6, 6.5, 148, 181, 18, NAVY.face),
    ),
    border=(28, 28, 28, 34),
)
save(
    "panel",
    192,
    192,
    inked(
        box(5, 5, 182, 182, 36, "#1A2947"),
        box(5, 5, 182, 172, 36, Gradient("#6E8FD0", NAVY.light, NAVY.light)),
        inked(box(11, 11, 170, 160, 30, Gradient("#2E4777", PANEL)), width=1.2, colour=NAVY.dark),
        width=4.5,
        colour=NIGHT,
    ),
    border=(48, 48, 48, 56),
)
save(
    "inset",
    96,
    96,
    box(0, 4, 96, 92, 22, NAVY.light).faded(0.75),
    box(0, 0, 96, 93.5, 22, "#111C32").holding(box(1, 5, 94, 96, 21, "#192844")),
    border=(26, 28, 26, 28),
)
save(
    "plate",
    96,
    96,
    box(0, 0, 96, 96, 24, INK).faded(0.78),
    line(
        "M24 2H72A22 22 0 0 1 94 24V72A22 22 0 0 1 72 94H24A22 22 0 0 1 2 72V24A22 22 0 0 1 24 2", sheen(0.3, 0.08), 2
    ),
    border=(26, 26, 26, 26),
)
save(
    "pill_dark",
    96,
    48,
    box(0, 0, 96, 48, 24, Gradient(NIGHT, NAVY.light)),
    box(1.5, 0, 93, 46, 23, Gradient(NIGHT, INK)),
    border=(24, 23, 24, 23),
)
save(
    "field",
    96,
    72,
    inked(box(3, 3, 90, 66, 16, STEEL.base).holding(box(3, 8, 90, 66, 15, STEEL.light)), width=3),
    border=(22, 26, 22, 22),
)
save(
    "bubble",
    112,
    96,
    inked(box(4, 4, 104, 88, 24, CREAM.base), box(4, 4, 104, 82, 24, CREAM.light)),
    border=(30, 30, 30, 34),
)
# The tail's top 10 units lie over the bubble's lower edge.
save("bubble_tail", 48, 36, line("M6 8L24 30L42 8", INK, 7), path("M4 0H44V6H42L24 28.5L6 6H4Z", CREAM.base))
save(
    "dock",
    32,
    120,
    box(0, 0, 32, 120, 0, Gradient(PANEL, INK)),
    box(0, 0, 32, 4, 0, NIGHT),
    box(0, 4, 32, 3, 0, NAVY.light),
    border=(4, 10, 4, 4),
)
