"""The reward centre's tabs and the days of its calendars."""

from _gear import save_kinds
from _props import arrow, chest
from _tiles import SLATE_RIM, save_tile
from drawing import *

DEEP = Tone("#22365C", "#1B2B4B", "#131F38")

save_tile("jl_button0", DEEP, rim=NAVY.light)
save_tile("jl_button1", Tone("#4F7FD6", "#2F58A6", GOLD.dark), rim=GOLD.face)
save_tile("day_locked", Tone("#5FA8F0", "#2F6FC4", "#1D4687"))
save_tile("day_due", GOLD)
save_tile("day_taken", NAVY, rim=SLATE_RIM)
save_tile("day_grand", VIOLET, rim=GOLD.face)

sheaf = group(*(part(arrow(96, ICE).at(0, -26).turned(turn)) for turn in (-32, 32, 0)))
save_centred(
    "grand_gift",
    190,
    170,
    sticker(sheaf.at(0, 2), part(chest(BLUE, GOLD).at(0, 28, 1.35))),
    twinkle(70, -30, 12),
    twinkle(-72, -6, 9),
)
save_kinds("gong_icon", "gj_icon", "mzq_icon")
