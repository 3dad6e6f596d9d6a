"""Arrows. The origin is the nock, and the tip lies LENGTH along z."""

from modelling import Node, extrude, lathe, rounded, save

LENGTH, SUNK_AT, RADIUS = 0.8, 0.7, 0.0075

# A vane's outline: (along the shaft, away from it).
SHIELD = [(0.03, 0), (0.016, 0.044), (0.07, 0.046), (0.13, 0.028), (0.175, 0)]
# A blade's outline: (along the shaft, across it).
LEAF = [(0.7, 0.005), (0.725, 0.024), (0.8, 0), (0.725, -0.024), (0.7, -0.005)]


def turned(profile, sides=8):
    """A part that is round about the shaft, from (radius, z) points."""
    return lathe(profile, sides).rotate(x=90)


def shaft(radius=RADIUS):
    return turned([(0, 0.01), (radius, 0.01), (radius, 0.72), (0, 0.72)])


def band(z, length, radius=RADIUS * 1.25):
    return turned([(0, z), (radius, z), (radius, z + length), (0, z + length)])


def nock():
    return turned([(0, -0.004), (0.008, -0.008), (0.011, 0.004), (0.009, 0.026), (0, 0.026)])


def fin(outline, thickness=0.003):
    """A flat part that stands along the shaft."""
    return extrude(outline, thickness, thickness / 3).rotate(y=-90)


def head(outline=LEAF, blades=2):
    blade = fin(outline, 0.007)
    return sum((blade.rotate(z=180 * i / blades) for i in range(1, blades)), blade)


def vanes(cock_color, hen_color, outline=SHIELD, curl=160):
    """Three vanes, the upper one in its own colour. They wind round the shaft by `curl` degrees a metre."""
    vane = fin(rounded(outline, 0.012, 2)).move(y=RADIUS * 0.7)
    vane = vane.warp(lambda p: (p.x + p.y * (p.z - 0.1) * curl * 0.035, p.y, p.z))
    hen = vane.paint(hen_color)
    return (vane.paint(cock_color) + hen.rotate(z=120) + hen.rotate(z=240)).surface(glow=0.3)


def save_arrow(name, mesh):
    """"Quiver" lies where the arrow enters a target, so that a stuck arrow trembles about that point."""
    body = Node("Body", mesh, at=(0, 0, -SUNK_AT), shadow=False)
    save(name, Node("Quiver", at=(0, 0, SUNK_AT), children=[body]), Node("Bone001", at=(0, 0, 0.66)),
         Node("Bone002", at=(0, 0, 0.02)))
