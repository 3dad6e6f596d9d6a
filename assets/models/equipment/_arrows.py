"""The eight arrows. Their vanes differ most, since the camera follows an arrow from behind."""

import math

from _arrow import band, fin, head, nock, shaft, turned, vanes
from _finishes import BRASS, FIRE, GOLD, ICE, LEATHER, NIGHT, STEEL, crystal, gem, lacquer, metal, shining
from modelling import cone, extrude, join, star, steps, sweep, torus


def blade(*upper_edge):
    """A head's outline from the (along, across) points of one edge."""
    return [*upper_edge, (0.8, 0), *((along, -across) for along, across in reversed(upper_edge))]


def helix(start, end, turns, radius=0.009, thickness=0.003):
    path = [(radius * math.cos(t * turns * math.tau), radius * math.sin(t * turns * math.tau),
             start + (end - start) * t)
            for t in steps(0, 1, turns * 8)]
    return sweep(path, 4, thickness)


def fletching(outline, colors, count=3, glow=0.4):
    return fin(outline, 0.004).move(y=0.005).paint_along("y", *colors).surface(glow=glow).around(count, "z")


def reed():
    cane = shaft().paint("#E9C878") + (band(0.36, 0.008) + band(0.54, 0.008)).paint("#B98A3C")
    crest = band(0.19, 0.03).paint("#E5392F") + band(0.228, 0.01).paint("#FFFFFF")
    point = metal(head(), STEEL) + band(0.675, 0.035).paint(LEATHER)
    return cane + crest + point + nock().paint("#FFD84D") + vanes("#FFFFFF", "#3FD23A")


def swift():
    """A bodkin with swallow-tail vanes."""
    point = metal(turned([(0.008, 0.68), (0.009, 0.71), (0.015, 0.725), (0, 0.8)], 4).flat(), STEEL)
    crest = join(band(z, 0.012) for z in (0.2, 0.225, 0.25)).paint("#2388E8")
    swept = [(0.05, 0), (-0.012, 0.05), (0.06, 0.036), (0.18, 0)]
    return lacquer(shaft(), "#F4F4F0") + crest + point + nock().paint("#2388E8") + vanes("#FFD84D", "#2FA8FF", swept)


def hawk():
    """A barbed broadhead with barred feathers."""
    bars = join(fin([(z + 0.012, 0), (z - 0.012, tall), (z + 0.016, tall * 0.94), (z + 0.04, 0)]).paint(color)
                for z, tall, color in zip(steps(0.02, 0.16, 5), (0.05, 0.052, 0.048, 0.04, 0.03, 0.018),
                                          ("#D8502C", "#FFF6E0", "#7A4226") * 2))
    point = metal(head(blade((0.715, 0.005), (0.685, 0.036), (0.745, 0.024))), STEEL)
    fittings = metal(band(0.66, 0.05) + band(0.21, 0.03) + nock(), BRASS)
    return lacquer(shaft(), "#8A4A22") + bars.move(y=0.005).surface(glow=0.3).around(3, "z") + point + fittings


def thorn():
    """A briar wound with a vine and fletched with leaves."""
    thorns = join(cone(0.007, 0.03, 4).rotate(x=-35).rotate(z=137 * i).move(z=z)
                  for i, z in enumerate(steps(0.3, 0.65, 8)))
    leaf = [(0.05, 0), (0.012, 0.022), (0, 0.056), (0.04, 0.046), (0.055, 0.054), (0.085, 0.038), (0.105, 0.042),
            (0.17, 0)]
    point = head(blade((0.69, 0.005), (0.675, 0.028), (0.725, 0.011), (0.718, 0.026)))
    return (shaft().paint("#5A3A48") + helix(0.18, 0.68, 5).paint("#58C43C")
            + lacquer(point + thorns + nock(), "#F0487C")
            + fletching(leaf, ("#1F8A48", "#A6EE5E")))


def frost():
    """An icicle with shards for vanes."""
    shards = (crystal(0.011, 0.1).rotate(x=-58).move(z=0.07) + crystal(0.008, 0.07).rotate(x=-55).move(z=0.13)
              + crystal(0.007, 0.05).rotate(x=-45).move(z=0.72))
    rod = shaft().paint_along("z", *ICE[::-1]).surface(gloss=1, glow=0.4)
    collars = metal(join(band(z, 0.014, 0.011) for z in (0.16, 0.19, 0.66)) + nock(), STEEL)
    return rod + shards.around(3, "z") + crystal(0.021, 0.115).rotate(x=90).move(z=0.685) + collars


def cinder():
    """Charred, with a glowing head and flames for vanes."""
    flame = [(0.04, 0), (-0.02, 0.03), (0.03, 0.026), (0.005, 0.06), (0.07, 0.04), (0.062, 0.058), (0.13, 0.032),
             (0.19, 0)]
    point = head(blade((0.69, 0.005), (0.675, 0.03), (0.715, 0.018), (0.735, 0.028), (0.765, 0.01)))
    coals = shining(join(band(z, 0.012) for z in steps(0.26, 0.62, 5)) + nock(), FIRE[1])
    return (lacquer(shaft(0.008), "#3A2A38") + coals + point.paint_along("z", *FIRE).surface(glow=0.95)
            + fletching(flame, FIRE, glow=0.95))


def gale():
    """Four vanes inside a ring of wind, and a forked head."""
    hoops = shining(join(torus(radius, 0.0035, 18, 4).rotate(x=90).move(z=z)
                         for radius, z in ((0.052, 0.03), (0.026, 0.63))),
                    "#5CF0FF")
    sickle = [(0.06, 0), (0.04, 0.03), (-0.005, 0.056), (0.07, 0.046), (0.12, 0.022), (0.21, 0)]
    point = metal(head(blade((0.68, 0.005), (0.695, 0.034), (0.765, 0.036), (0.725, 0.018), (0.74, 0.011))), STEEL)
    return (lacquer(shaft(), "#6A42D8") + shining(helix(0.22, 0.68, 4, 0.012), "#5CF0FF") + hoops + point
            + metal(nock(), STEEL) + fletching(sickle, ("#6A42D8", "#B794FF", "#FFFFFF"), 4))


def comet():
    """A star with a tail of light."""
    burst = (extrude(star(5, 0.046, 0.022), 0.014, 0.005).paint("#FFE85C").surface(glow=0.8)
             + gem(0.014, "#FF3048").rotate(x=90))
    burst = burst.rotate(x=90).rotate(z=90).move(z=0.754)
    tail = [(0.05, 0), (-0.03, 0.02), (0.04, 0.02), (-0.025, 0.046), (0.055, 0.036), (0.01, 0.066), (0.11, 0.044),
            (0.24, 0)]
    wings = fletching([(0.66, 0), (0.6, 0.03), (0.67, 0.022), (0.72, 0)], ("#FF8A1F", "#FFE85C"), 4, 0.9)
    return (lacquer(shaft(0.008), NIGHT) + metal(helix(0.24, 0.64, 6) + nock() + band(0.225, 0.02, 0.012), GOLD) + burst
            + wings + fletching(tail, ("#FF3C8C", "#FF9A2E", "#FFF6A0"), glow=0.9))


ARROWS = (reed, swift, hawk, thorn, frost, cinder, gale, comet)
