"""Builds the game's models. Space is the game's: x right, y up, z forward, metres, degrees. See docs/rendering.md."""

from .colors import Color, gradient, mix, rgb, shade
from .gltf import save
from .mesh import Mesh, join
from .nodes import Material, Node, Placement
from .noise import fractal, noise
from .shapes import (box, circle, cone, cylinder, disc, extrude, grid, icosphere, inset, lathe, loft, polygon,
                     rounded, sphere, star, sweep, torus)
from .vectors import FORWARD, RIGHT, UP, Vec, bezier, clamp, lerp, polar, smoothstep, spline, steps
