"""The equipment page: a card for each rarity, the podium and the button of a running trial."""

from _slabs import save_slab
from drawing import *

for rarity, tone in {"B": GREY, "A": GREEN, "S": BLUE, "SS": VIOLET, "SSS": GOLD}.items():
    face = box(4, 4, 126, 160, 18, Gradient(tone.base, tone.dark)).holding(
        around(10, sector(120, 0, 18, WHITE)).at(67, 64).faded(0.1),
        circle(67, 64, 62, Gradient((0, tone.pale, 0.9), (1, tone.light, 0), radial=True)),
        box(0, 120, 134, 48, 0, NAVY.dark),
    )
    save(f"card_{rarity}", 134, 168, inked(face))

save_slab("shiyong", VIOLET)

save_centred(
    "podium",
    440,
    130,
    inked(ellipse(0, 14, 210, 44, NAVY.dark), box(-210, -8, 420, 22, 0, NAVY.dark), ellipse(0, -8, 210, 44, GOLD.face)),
    ellipse(0, -9, 196, 38, NAVY.shade),
    ellipse(0, -9, 150, 28, Gradient((0, ICE.light, 0.9), (1, ICE.base, 0.1), radial=True)),
)
