"""Writes every bow, arrow and sight. The icons are drawn from the same meshes, by the atlases Equip_G, J and M."""

from _arrow import save_arrow
from _arrows import ARROWS
from _bow import save_bow
from _bows import BOWS
from _sight import save_sight
from _sights import SIGHTS
from modelling import join

for bow in BOWS:
    save_bow(f"Bow{bow.__name__.title()}", *bow())
for arrow in ARROWS:
    save_arrow(f"Arrow{arrow.__name__.title()}", arrow())
for sight in SIGHTS:
    save_sight(f"Sight{sight.__name__.title()}", join(sight()))
