"""The ten rings that light up on a face 1 across, seen from both sides."""

from modelling import Material, Node, lathe, save

WIDTH = 0.05
LIGHT = Material("TRANSPARENT", "TWO_SIDED", shader="Unlit")


def ring(number):
    outer = (11 - number) * WIDTH
    band = lathe([(outer, 0), (outer - WIDTH, 0)], 64).rotate(x=-90)
    # White would not show on the two white rings.
    return Node(f"Ring{number}", band.paint("#FFC933D8" if number <= 2 else "#FFFFFFD8"), material=LIGHT, shadow=False)


save("TargetFlickers", *map(ring, range(1, 11)))
