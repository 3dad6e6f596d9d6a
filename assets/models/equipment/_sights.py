"""The six sights, each given with its bracket. Ornaments stay outside the hoop, clear of the target."""

from _finishes import BRASS, GOLD, NIGHT, STEEL, crystal, gem, lacquer, metal, shining
from _sight import RADIUS, bead, bracket, hoop, spoke
from modelling import box, cone, cylinder, extrude, join, lathe, spline, sphere, torus


def lining(color, radius=RADIUS - 0.006):
    return shining(hoop(radius, 0.0022).move(z=-0.003), color)


def point(width, length, radius=RADIUS):
    """A spike on top of the hoop; a negative length points inwards."""
    spike = cone(width, abs(length), 4).flat().scale(1, 1 if length > 0 else -1, 0.6)
    return spike.move(y=radius)


def pin():
    marks = shining(spoke(0.058, width=0.002).around(4, "z"), "#FFFFFF")
    return lacquer(hoop(), NIGHT) + lining(BRASS) + marks + spoke(0.005).paint(NIGHT) + bead(), bracket()


def ring():
    """A small ring hung in a large one."""
    inner = lacquer(hoop(0.026, 0.002) + spoke(0.026).rotate(z=-90).around(3, "z"), NIGHT)
    lugs = metal(box(0.02, 0.02, 0.022, 0.003).move(y=-RADIUS).around(3, "z"), STEEL)
    return ((lacquer(hoop(thickness=0.008), "#E5392F") + lining("#FFFFFF") + inner + lugs + bead(0.005, "#FFE85C")),
            bracket(screw=STEEL))


def scout():
    """A short spyglass with crosshairs, a dial and a spirit level."""
    profile = [(0.074, -0.022), (0.085, -0.022), (0.085, 0.012), (0.09, 0.024), (0.076, 0.024), (0.074, -0.022)]
    tube = lacquer(lathe(profile, 28).rotate(x=90), "#2F8A4C") + metal(hoop(0.08, 0.0062).move(z=-0.023), BRASS)
    dial = metal(cylinder(0.009, 0.012, 8) + cylinder(0.017, 0.012, 10).move(y=0.01).flat(), BRASS).move(y=0.084)
    level = shining(sphere(1, 8).scale(0.026, 0.007, 0.007), "#B4FF5C").move(0, -0.08, -0.03)
    hairs = (spoke(0.014, width=0.0012) + spoke(0.05, width=0.0026)).around(4, "z").paint(NIGHT)
    return tube + dial + level + hairs + bead(0.005, "#FF5A48"), bracket(0.084)


def eagle():
    """An eye between golden wings, under the bird's head."""
    feather = extrude(spline([(0, 0), (0.011, 0.02), (0, 0.056), (-0.009, 0.024)], 2, closed=True), 0.006, 0.0015)
    feather = feather.paint_along("y", "#C9772F", GOLD, "#FFFBEA").surface(glow=0.35)
    wings = join(feather.scale(size).rotate(z=fan).move(y=RADIUS).rotate(z=-at)
                 for at, fan, size in ((48, 12, 1), (64, 18, 1), (80, 24, 0.85), (96, 28, 0.7), (112, 32, 0.55)))
    head = sphere(0.02, 10).paint("#FFFFFF") + lacquer(sphere(0.004, 6).move(0.009, 0.005, -0.017).mirrored(), NIGHT)
    head += metal(cone(0.008, 0.022, 5).rotate(x=-140).move(0, -0.001, -0.016), "#FFA51F")
    talons = lacquer(point(0.005, -0.04).rotate(z=180).around(3, "z"), NIGHT)
    return (metal(hoop(thickness=0.007), GOLD) + lining("#2388E8") + wings.mirrored() + head.move(y=0.094) + talons
            + spoke(0.005, width=0.001).rotate(z=-90).paint(NIGHT) + bead(0.0055, "#5CF0FF")), bracket(color="#8A5A22")


def prism():
    """A hexagon of crystal, with a colour of the rainbow at each corner."""
    rainbow = ("#FF4A5C", "#FFA51F", "#FFE85C", "#5CE86A", "#3FC0FF", "#B06BFF")
    frame = torus(0.086, 0.009, 6, 4).flat().rotate(x=90).paint("#A884FF").speckle(0.22).surface(gloss=1, glow=0.4)
    stones = join(gem(0.015, color).rotate(x=90).move(0, 0.086, -0.004).rotate(z=-60 * i)
                  for i, color in enumerate(rainbow))
    shards = crystal(0.009, 0.036).move(y=0.076).rotate(z=30).around(6, "z")
    reticle = shining(torus(0.03, 0.0016, 3, 4).rotate(x=-90) + spoke(0.03, 0.08, 0.0012).rotate(z=90).around(3, "z"),
                      "#5CF0FF")
    return frame + stones + shards + reticle + bead(0.005, "#FF5CD0"), bracket(0.076, "#5A42A8", STEEL)


def star():
    """A golden compass rose, set with rubies."""
    rays = (metal(point(0.016, 0.046).around(4, "z"), GOLD)
            + shining(point(0.01, 0.032).rotate(z=45).around(4, "z"), "#FFF6C0"))
    rubies = gem(0.011, "#FF3048").rotate(x=90).move(0, RADIUS, -0.008).around(4, "z")
    pearls = lacquer(sphere(0.0055, 6).move(0, RADIUS + 0.006, -0.004).rotate(z=22.5).around(8, "z"), "#FFFFFF")
    needles = shining(point(0.0045, -0.052).around(4, "z"), "#FFE85C")
    return (metal(hoop(thickness=0.008), GOLD) + lining("#FF3C8C", RADIUS - 0.009) + rays + rubies + pearls + needles
            + bead(0.0055, "#FFFFFF", "#D8206C")), bracket(color="#C9892F")


SIGHTS = (pin, ring, scout, eagle, prism, star)
