"""The grounds of the gift packs and of their contents, from the richest pack down."""

from _tiles import save_tile
from drawing import *

for number, tone in enumerate([GOLD, VIOLET, BLUE], 1):
    heading = part(box(12, 14, 136, 52, 16, Gradient(WHITE, CREAM.light)))
    card = inked(
        box(4, 4, 152, 192, 24, tone.dark),
        box(4, 4, 152, 185, 24, Gradient(tone.pale, tone.light)),
        box(7, 7, 146, 179, 21, tone.face),
    )
    save(f"vip_pack{number}", 160, 200, card, heading, border=(34, 72, 34, 36))
    save_tile(f"vip_di{number}", Tone(mix(tone.dark, NAVY.light, 0.6), mix(tone.dark, INK, 0.7), INK), rim=tone.pale)
