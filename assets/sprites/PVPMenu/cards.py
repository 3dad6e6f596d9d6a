"""What the versus cards show: each field's picture and crest, numbered by its id less 4, and the targets."""

import _fields
from _props import star
from _scenery import butt
from drawing import *

WIDTH, HEIGHT, HORIZON = 456, 440, 285
BRONZE = Tone("#F0B27A", "#C97B3C", "#8A4B1F")
RANKS = [BRONZE, STEEL, GOLD, ICE, VIOLET]
MODES = [
    ("RUSH", -4, RED, ["meadow", "forest", "canyon", "peaks", "harbour"]),
    ("ROUND", 1, BLUE, ["meadow", "forest", "peaks", "harbour", "graveyard"]),
]


def crest(rank, field):
    metal = RANKS[rank]
    shield = "M0-46Q20-36 40-38V2C40 26 18 42 0 50C-18 42-40 26-40 2V-38Q-20-36 0-46Z"
    feathers = (part(ellipse(0, -44, 10, 30, metal.face)).at(14, 14, 1, 58 + 20 * i) for i in reversed(range(1 + (rank + 1) // 2)))
    return sticker(
        group(*feathers).paired(),
        part(path(shield, metal.face, 2)),
        path(shield, field.shade).at(0, 0, 0.78),
        inked(lettering(str(rank + 1), 0, 19, 54, WHITE), width=3),
        *([part(star()).at(0, -48, 0.36)] if rank >= 3 else []),
    )


for mode, first, tone, worlds in MODES:
    for rank, world in enumerate(worlds):
        view = getattr(_fields, world)()
        view = view.flipped() if mode == "ROUND" and world != "graveyard" else view
        window = box(2, 2, WIDTH - 4, HEIGHT - 4, 18, WHITE)
        picture = inked(window.holding(view.at(WIDTH / 2, HORIZON)), width=2)
        save(f"{first + rank}_PVP_FIELD_{mode}_{world.upper()}", WIDTH, HEIGHT, picture, scale=0.85)
        save_centred(f"logo_{first + rank}", 188, 140, crest(rank, tone).at(0, 4), scale=1.25)

for name, size in [("target_near", 2.3), ("target_far", 1.8)]:
    shadow = ellipse(0, 0, 30, 5, NIGHT).faded(0.25)
    save(name, round(64 * size), round(78 * size), group(shadow, inked(butt(), width=1.3)).at(32 * size, 71 * size, size), scale=1.25)
