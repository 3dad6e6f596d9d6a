"""Vector drawing for sprite scripts: the game's palette, shapes that can be outlined together, and SVG files."""

from .palette import *
from .shapes import *
from .finish import *
