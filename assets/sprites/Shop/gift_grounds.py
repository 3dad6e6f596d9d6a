"""What the contents of each gift pack are listed on."""

from _tiles import save_tile
from drawing import *

for number, tone in enumerate([BLUE, VIOLET, GOLD], 1):
    save_tile(f"gift_bg_{number}", tone, radius=20)
