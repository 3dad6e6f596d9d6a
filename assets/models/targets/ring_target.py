"""A ten-ring target on its stand. The origin is on the ground below the face."""

import _target
from modelling import Node, save

DIAMETER, HEIGHT = 1.6, 1.6

save("RingTarget", Node("Stand", _target.boss(DIAMETER) + _target.easel(HEIGHT, DIAMETER), at=(0, HEIGHT, 0)),
     _target.face(diameter=DIAMETER, at=(0, HEIGHT, 0)))
