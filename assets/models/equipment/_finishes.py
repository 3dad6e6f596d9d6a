"""What the equipment is made of."""

from modelling import lathe

CORD, BRASS, GOLD, STEEL, NIGHT, LEATHER = "#F3E3B8", "#E8B84A", "#FFC933", "#DCE6F2", "#2B3550", "#6B4226"
ICE, FIRE = ("#2F8CEB", "#7CD8FF", "#F0FCFF"), ("#E5301F", "#FF8A1F", "#FFE85C")


def metal(mesh, color):
    return mesh.paint(color).surface(metal=0.7, gloss=0.8, glow=0.15)


def lacquer(mesh, color):
    return mesh.paint(color).surface(gloss=0.7)


def shining(mesh, color):
    return mesh.paint(color).surface(glow=0.9)


def gem(radius, color):
    """Cut on both sides, which face along y."""
    profile = [(0, -0.7), (0.55, -0.7), (1, -0.25), (1, 0.25), (0.55, 0.7), (0, 0.7)]
    return lathe(profile, 6).scale(radius).flat().paint(color).speckle(0.2).surface(gloss=1, glow=0.55)


def crystal(radius, length):
    """A shard of ice that grows along y."""
    shard = lathe([(0, -0.1 * length), (radius * 0.7, 0), (radius, length * 0.62), (0, length)], 5).flat()
    return shard.paint_along("y", *ICE).speckle(0.1).surface(gloss=1, glow=0.45)
