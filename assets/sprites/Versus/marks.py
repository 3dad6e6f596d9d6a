"""The emblems of a versus match: the clash between the contestants, and the cups."""

from drawing import *


def cup(tone, foot=WOOD):
    bowl = Gradient(tone.pale, tone.light, tone.base, across=True)
    return sticker(
        line("M22-27H37C38-8 30-2 16 2", tone.base, 6).paired(),
        box(-6, 6, 12, 22, 0, tone.shade),
        part(path("M-25-36H25C26-4 16 12 0 12S-26-4-25-36Z", bowl)),
        part(box(-28, -39, 56, 8, 4, tone.face)),
        part(box(-22, 25, 44, 14, 4, foot.face)),
        box(-10, 29, 20, 6, 2, tone.light),
        polygon(star_points(5, 11, 5.5), tone.dark, 1).at(0, -13),
    )


cross = inked(line("M-13-13L13 13M13-13L-13 13", RED.light, 10))
save_centred("cup_big", 250, 250, cup(GOLD).at(scale=2.6), twinkle(-44, -66, 20))
save_centred("cup_empty", 96, 96, silhouette(cup(GOLD), NAVY.light), scale=1)
save_centred("cup_failed", 96, 96, cup(GREY, GREY), cross.at(22, 22), scale=1)

save_centred(
    "vs", 180, 180,
    sticker(polygon(star_points(10, 80, 58), GOLD.face, 2)),
    polygon(star_points(10, 64, 48), RED.face, 1),
    inked(lettering("VS", 0, 24, 70, Gradient(WHITE, GOLD.pale)), width=5).turned(-8),
)

RINGS = [(88, WOOD.face), (78, WHITE), (60, BLUE.face), (41, RED.face), (21, GOLD.face)]
face = group(*(circle(0, 0, radius, paint) for radius, paint in RINGS))
crack = line("M14-86L-8-46L16-16L-14 16L8 48L-6 86", INK, 7)
save_centred("broken_target", 250, 250, sticker(face.holding(circle(0, 0, 90, NAVY.base).faded(0.35), crack), width=7).at(0, 8, 1.1, 10))
