"""Currency signs and button faces that panels pick by name."""

from _props import coin, diamond
from _slabs import save_slab
from drawing import *

for name, picture in {"gold": coin(), "IconDiamond": diamond()}.items():
    save_centred(name, 56, 56, sticker(picture, width=4.5).at(scale=0.58), scale=2.5)
for name, tone in {"anniu_blue": BLUE, "anniu_green": GREEN, "anniu_glay": GREY, "rvanniu_0": GOLD}.items():
    save_slab(name, tone)
