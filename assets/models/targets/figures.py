"""The bandit, his hostage and the zombie."""

from _figure import HEAD_Y, INK, body, cut, eyes, oval, save_figure, slab
from modelling import join

SKIN = "#F7BE96"

stripes = join(slab(-0.39, y, 0.39, y + 0.09, INK, 2, 0.02) for y in (0.94, 1.12, 1.3))
mask = slab(-0.41, HEAD_Y - 0.09, 0.41, HEAD_Y + 0.16, INK, 3, 0.1)
hat = slab(-0.6, 2.0, 0.6, 2.11, "#C22B26", 4) + cut([(-0.34, 2.05), (0.34, 2.05), (0.25, 2.42), (-0.25, 2.42)], "#E5392F", 3, 0.1)
club = cut([(0.56, 0.68), (0.66, 0.66), (0.98, 1.55), (0.86, 1.7), (0.7, 1.6)], "#9A5A2E", 1)
sneer = cut([(-0.14, 1.53), (0.16, 1.55), (0.18, 1.62), (-0.12, 1.58)], "#7A2A20", 3, 0.02)
save_figure("TargetBandit", body(SKIN, "#F4F4F0", "#39445C"), stripes, mask, eyes(size=0.07), hat, club, sneer)

hair = cut([(-0.44, 1.8), (-0.22, 2.0), (0.1, 1.96), (0.44, 1.82), (0.36, 2.16), (0, 2.25), (-0.36, 2.16)], "#FFB52E", 3, 0.12)
rope = join(slab(-0.44, y, 0.44, y + 0.07, "#F3E3B8", 2, 0.03) for y in (0.98, 1.07, 1.16))
gasp = oval(0, 1.56, 0.07, 0.08, "#7A2A20", 3) + oval(0.27, 1.64, 0.06, 0.04, "#FF8F8F", 3).mirrored()
save_figure("TargetHostage", body(SKIN, "#3FC0FF", "#2370CC", arms_up=True), hair, eyes(y=HEAD_Y), rope, gasp)

tufts = cut([(-0.34, 1.98), (0.34, 1.98), (0.3, 2.26), (0.14, 2.14), (0.02, 2.32), (-0.1, 2.14), (-0.3, 2.24)], "#3C2A5C", 3, 0.02)
stare = (oval(-0.15, 1.82, 0.12, 0.13, "#FFFBD0", 4) + oval(-0.13, 1.8, 0.035, 0.035, INK, 5)
         + oval(0.17, 1.8, 0.075, 0.075, "#FFFBD0", 4) + oval(0.18, 1.81, 0.03, 0.03, INK, 5))
grin = slab(-0.2, 1.5, 0.2, 1.62, "#2A3A22", 3) + slab(0.05, 1.56, 0.12, 1.62, "#FFFFFF", 4, 0.01).mirrored()
patch = slab(0.08, 0.98, 0.3, 1.2, "#FFA51F", 2, 0.02)
save_figure("TargetZombie", body("#A8DE7A", "#8A5CE6", "#4A5468", arms_up=True), tufts, stare, grin, patch)
