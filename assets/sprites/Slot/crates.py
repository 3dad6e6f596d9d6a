"""The reel's pictures for equipment: a chest of each rarity, which keeps its piece a secret."""

from _props import chest
from drawing import *

for rank, tone, trim, twinkles in [
    ("B", GREEN, STEEL, 0),
    ("A", BLUE, STEEL, 1),
    ("S", VIOLET, GOLD, 2),
    ("SS", GOLD, CREAM, 3),
    ("SSS", RED, GOLD, 4),
]:
    places = [(62, -54, 13), (-66, -40, 10), (70, 10, 9), (-68, 22, 12)][:twinkles]
    save_centred(
        rank,
        170,
        160,
        sticker(chest(tone, trim)).at(0, -10, 1.4),
        sticker(lettering(rank, 0, 70, 52, GOLD.face), width=5),
        *(inked(twinkle(*place, GOLD.light), width=2) for place in places),
        scale=2.4,
    )
