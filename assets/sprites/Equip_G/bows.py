"""The bows, from the side, aiming up and to the right."""

from _bow import limb_path
from _bows import BOWS
from _likeness import fattened, save_likeness
from modelling import sweep

for bow in BOWS:
    upper, middle, curve = bow()
    _, y, z = limb_path(curve)[-1]
    string = sweep([(0.1, -y, z), (0.1, y, z)], 4, 0.005).paint("#FFF6DC").surface(glow=1)
    whole = fattened(upper.mirrored("y") + middle, 0.005) + string.move(x=-0.1)
    save_likeness(f"bow_{bow.__name__}", whole.scale(1, 1, 1.45).rotate(y=90).rotate(z=45))
