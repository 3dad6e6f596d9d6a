"""The arrows, flying up and to the right, with most of the shaft left out so that head and vanes are large."""

from _arrows import ARROWS
from _likeness import save_likeness
from modelling import clamp

CUT_FROM, CUT_TO, CUT_SHARE = 0.24, 0.62, 0.6

for arrow in ARROWS:
    short = arrow().warp(lambda p: p - (0, 0, CUT_SHARE * (clamp(p.z, CUT_FROM, CUT_TO) - CUT_FROM)))
    save_likeness(f"arrow_{arrow.__name__}", short.scale(1.9, 1.9, 1).rotate(z=-20).rotate(y=90).rotate(z=45))
