"""The rows of the task list, and the task button with its badges."""

from _tiles import SLATE_RIM, save_tile
from drawing import *

save_tile("task_di1", NAVY, rim=SLATE_RIM)
save_tile("task_di2", Tone("#4F7FD6", "#2F58A6", GOLD.dark), rim=GOLD.face)
save("task_fill", 56, 28, box(0, 0, 56, 28, 14, Gradient(WHITE, "#C4C8D4")), border=(14, 13, 14, 13))


def badge(tone, mark):
    return inked(circle(0, 0, 16, WHITE), circle(0, 0, 13.5, tone.face), mark, width=2.5)


save_centred("task_no", 40, 40, badge(BLUE, line("M0-8V1L6 4", WHITE, 3.5)))
save_centred("task_ok", 40, 40, badge(GREEN, line("M-7 0L-2 6L7-5", WHITE, 4)))

entries = (
    group(line(f"M-18 {y}l4 4l7-9", GREEN.base, 4.5), line(f"M1 {y}H18", CREAM.dark, 4.5)) for y in (-10, 6, 22)
)
save_centred(
    "main_task1",
    96,
    96,
    sticker(
        box(-33, -35, 66, 76, 9, WOOD.face),
        part(box(-26, -27, 52, 61, 4, CREAM.face)),
        *entries,
        part(box(-15, -41, 30, 17, 6, STEEL.face)),
    ),
)
