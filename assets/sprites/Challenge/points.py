"""What stands on a chapter's map: the points in their three states, their stars and the player's pin."""

from _props import star
from drawing import *


def point(name, tone, radius):
    save_centred(
        name,
        108,
        108,
        ellipse(0, 16, radius + 7, radius - 6, NIGHT).faded(0.25),
        inked(circle(0, 3, radius, tone.dark), circle(0, -6, radius, tone.pale)),
        circle(0, -5, radius - 3.5, tone.face),
        ellipse(0, -radius * 0.62, radius * 0.6, radius * 0.28, sheen()),
    )


point("map_wancheng", BLUE, 38)
point("map_dangqian", GREEN, 43)
point("map_weijiesuo", GREY, 33)

save_centred("xx1", 48, 48, sticker(star(), width=6).at(scale=0.46))
save_centred("xx2", 48, 48, sticker(star(NAVY, shining=False), width=6).at(scale=0.46))

padlock = group(line("M-8-3V-9A8 8 0 0 1 8-9V-3", GREY.dark, 5), box(-14, -4, 28, 22, 5, GREY.dark), circle(0, 6, 3.5, GREY.light))
save_centred("lock", 40, 40, padlock)
save_centred("pin", 92, 108, inked(box(-40, -49, 80, 80, 22, WHITE), path("M-14 28L0 48L14 28Z", WHITE, 1)))
