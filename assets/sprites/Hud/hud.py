"""Parts of the fight panels."""

from drawing import *

save_centred(
    "dial",
    144,
    144,
    inked(circle(0, 0, 66, STEEL.face)),
    inked(circle(0, 0, 58, Gradient("#22375E", NIGHT)), width=2),
    around(12, line("M0-54V-50", "#6F8CC0", 2.5)),
    around(4, line("M0-54V-46", MIST, 4)),
    scale=2,
)

# It points right, which is the wind's angle 0.
needle = polygon([(-40, -13), (6, -10), (4, -28), (44, 0), (4, 28), (6, 10), (-40, 13), (-30, 0)], ICE.face, 1.5)
save_centred("needle", 104, 104, inked(needle.holding(box(-50, 0, 100, 40, 0, BLUE.base).faded(0.45))), scale=2.5)

save_centred("time_ring", 320, 320, ring(0, 0, 146, WHITE, 20))
save_centred("time_track", 340, 340, inked(circle(0, 0, 163, NIGHT)), circle(0, 0, 130, Gradient("#4F86DB", "#24468A", radial=True)))
