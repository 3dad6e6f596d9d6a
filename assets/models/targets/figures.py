"""Bandits, who are armed; their hostages, who wear light blue; and zombies."""

from _figure import HEAD_Y, INK, blob, body, cut, eyes, oval, save_figure, slab
from modelling import join

SKIN = "#F7BE96"
SCOWL = cut([(0.04, 1.85), (0.28, 1.92), (0.28, 1.98), (0.04, 1.91)], INK, 5, 0).mirrored()

stripes = join(slab(-0.39, y, 0.39, y + 0.09, INK, 2, 0.02) for y in (0.94, 1.12, 1.3))
mask = slab(-0.41, HEAD_Y - 0.09, 0.41, HEAD_Y + 0.16, INK, 3, 0.1)
hat = (slab(-0.6, 2.0, 0.6, 2.11, "#C22B26", 4)
       + cut([(-0.34, 2.05), (0.34, 2.05), (0.25, 2.42), (-0.25, 2.42)], "#E5392F", 3, 0.1))
club = cut([(0.56, 0.68), (0.66, 0.66), (0.98, 1.55), (0.86, 1.7), (0.7, 1.6)], "#9A5A2E", 1)
sneer = cut([(-0.14, 1.53), (0.16, 1.55), (0.18, 1.62), (-0.12, 1.58)], "#7A2A20", 3, 0.02)
save_figure("TargetBandit", body(SKIN, "#F4F4F0", "#39445C"), stripes, mask, eyes(size=0.07), hat, club, sneer)

hair = cut([(-0.44, 1.8), (-0.22, 2.0), (0.1, 1.96), (0.44, 1.82), (0.36, 2.16), (0, 2.25), (-0.36, 2.16)], "#FFB52E",
           3, 0.12)
rope = join(slab(-0.44, y, 0.44, y + 0.07, "#F3E3B8", 2, 0.03) for y in (0.98, 1.07, 1.16))
gasp = oval(0, 1.56, 0.07, 0.08, "#7A2A20", 3) + oval(0.27, 1.64, 0.06, 0.04, "#FF8F8F", 3).mirrored()
save_figure("TargetHostage", body(SKIN, "#3FC0FF", "#2370CC", arms_up=True), hair, eyes(y=HEAD_Y), rope, gasp)

tufts = cut([(-0.34, 1.98), (0.34, 1.98), (0.3, 2.26), (0.14, 2.14), (0.02, 2.32), (-0.1, 2.14), (-0.3, 2.24)],
            "#3C2A5C", 3, 0.02)
stare = (oval(-0.15, 1.82, 0.12, 0.13, "#FFFBD0", 4) + oval(-0.13, 1.8, 0.035, 0.035, INK, 5)
         + oval(0.17, 1.8, 0.075, 0.075, "#FFFBD0", 4) + oval(0.18, 1.81, 0.03, 0.03, INK, 5))
grin = slab(-0.2, 1.5, 0.2, 1.62, "#2A3A22", 3) + slab(0.05, 1.56, 0.12, 1.62, "#FFFFFF", 4, 0.01).mirrored()
patch = slab(0.08, 0.98, 0.3, 1.2, "#FFA51F", 2, 0.02)
save_figure("TargetZombie", body("#A8DE7A", "#8A5CE6", "#4A5468", arms_up=True), tufts, stare, grin, patch)


def legwear(color, layer=2):
    """A skirt or the tails of a coat."""
    return cut([(-0.36, 0.74), (0.36, 0.74), (0.56, 0.24), (-0.56, 0.24)], color, layer)


def outlaw():
    brim = blob([(-0.72, 2.16), (-0.4, 1.98), (0.4, 1.98), (0.72, 2.16), (0.3, 2.12), (-0.3, 2.12)], "#3A2A38", 5)
    crown = cut([(-0.32, 2.05), (0.32, 2.05), (0.26, 2.48), (0, 2.4), (-0.26, 2.48)], "#4A3848", 3, 0.08)
    scarf = cut([(-0.42, 1.73), (0.42, 1.73), (0.28, 1.42), (0, 1.18), (-0.28, 1.42)], "#E5392F", 4)
    vest = cut([(0.14, 0.85), (0.39, 0.85), (0.44, 1.46), (0.2, 1.46)], "#6B4226", 2).mirrored()
    pistol = cut([(0.54, 0.72), (0.66, 0.72), (0.7, 0.92), (1.08, 0.92), (1.08, 1.04), (0.56, 1.04)], "#8A94A8", 1,
                 0.02)
    return (body("#E0A070", "#F2D08A", "#39445C"), brim, crown, slab(-0.31, 2.12, 0.31, 2.2, "#E5392F", 4), scarf, vest,
            pistol, eyes(3, size=0.07), SCOWL)


def pirate():
    bicorn = blob([(-0.68, 2.0), (0, 2.0), (0.68, 2.0), (0.42, 2.26), (0, 2.5), (-0.42, 2.26)], "#2B2440", 6)
    skull = oval(0, 2.28, 0.09, 0.08, "#FFFFFF", 7) + slab(-0.16, 2.12, 0.16, 2.17, "#FFFFFF", 7, 0.02)
    beard = blob([(-0.4, 1.72), (0, 1.66), (0.4, 1.72), (0.3, 1.38), (0, 1.2), (-0.3, 1.38)], "#C2501E", 3)
    cutlass = blob([(0.6, 0.9), (0.74, 0.9), (1.02, 1.4), (0.98, 1.86), (0.84, 1.4)], "#DCE6F2", 1)
    buttons = join(oval(0.2, y, 0.04, 0.04, "#FFD84D", 2) for y in (0.96, 1.1)).mirrored()
    return (body(SKIN, "#C22B26", "#2B2440"), bicorn, skull, beard, cutlass, slab(0.5, 0.9, 0.86, 0.98, "#FFD84D", 3),
            buttons, eyes(3, size=0.07), oval(-0.15, 1.81, 0.11, 0.11, INK, 5), SCOWL,
            slab(-0.12, 1.52, 0.12, 1.58, "#FFFFFF", 4, 0.02))


def maiden():
    locks = oval(0, 1.85, 0.47, 0.44, "#7A4226", 1) + oval(0.42, 1.5, 0.1, 0.22, "#7A4226", 2).mirrored()
    fringe = blob([(0, 2.04), (0.38, 1.86), (0.3, 2.12), (0, 2.2)], "#7A4226", 3).mirrored()
    ribbon = cut([(0, 2.26), (0.26, 2.14), (0.26, 2.42)], "#FFFFFF", 4).mirrored()
    return (body(SKIN, "#7CD4FF", "#FFFFFF", arms_up=True), legwear("#3FC0FF"), locks, fringe, ribbon, eyes(y=HEAD_Y),
            rope, gasp)


def cook():
    toque = slab(-0.32, 2.02, 0.32, 2.3, "#FFFFFF", 4) + join(
        oval(x, y, 0.22, 0.2, "#F0F4FA", 3) for x, y in ((-0.27, 2.36), (0, 2.46), (0.27, 2.36)))
    moustache = blob([(0, 1.7), (0.14, 1.7), (0.3, 1.72), (0.16, 1.6)], "#4A2E1A", 4).mirrored()
    return body("#C98A5C", "#3FC0FF", "#2370CC", arms_up=True), legwear("#FFFFFF"), toque, moustache, eyes(), rope, gasp


def brute():
    bucket = cut([(-0.46, 1.92), (0.44, 2.0), (0.28, 2.52), (-0.36, 2.46)], "#A8B4C8", 6, 0.03)
    rim = cut([(-0.5, 1.9), (0.48, 1.98), (0.47, 2.07), (-0.5, 1.99)], "#6A7690", 7, 0.03)
    braces = slab(0.16, 0.85, 0.27, 1.47, "#3C2A5C", 2, 0.01).mirrored()
    belly = oval(0, 0.98, 0.3, 0.16, "#7CC46A", 3)
    parts = body("#7CC46A", "#F58A24", "#3C2A5C", arms_up=True), bucket, rim, braces, belly, stare, grin
    return [part.scale(1.25, 1.1, 1) for part in parts]


def mummy():
    def bandage(y, half, slant, layer):
        return cut([(-half, y - slant), (half, y + slant), (half, y + slant + 0.04), (-half, y - slant + 0.04)],
                   "#B8A884",
                   layer, 0)

    wraps = join(bandage(y, half, 0.05 * (-1)**i, 3) for i, (y, half) in enumerate(
        ((0.95, 0.38), (1.12, 0.39), (1.28, 0.4), (1.54, 0.26), (2.0, 0.28))))
    wraps += join(bandage(y, 0.14, 0.03, 1).move(x=0.185) for y in (0.36, 0.52)).mirrored()
    glare = slab(-0.33, 1.68, 0.33, 1.92, "#2A3A22", 3, 0.1) + oval(0.15, 1.8, 0.075, 0.075, "#C8FF5C", 4).mirrored()
    loose_end = blob([(0.72, 1.5), (0.9, 1.2), (0.84, 0.9), (0.98, 1.16), (0.78, 1.6)], "#E4D8B4", 0)
    return body("#F0E8CC", "#E4D8B4", "#E4D8B4", arms_up=True), wraps, glare, loose_end


for figure in (outlaw, pirate, maiden, cook, brute, mummy):
    save_figure(f"Target{figure.__name__.title()}", *figure())
