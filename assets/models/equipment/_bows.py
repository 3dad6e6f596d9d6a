"""The eight bows. Each function gives what save_bow takes: the upper limb, the middle, and the limb's curve."""

import math

import _bow
from _finishes import BRASS, CORD, FIRE, GOLD, ICE, LEATHER, NIGHT, STEEL, crystal, gem, lacquer, metal, shining
from modelling import circle, cone, cylinder, extrude, join, sphere, spline, steps, sweep, torus

HUNTER = [(0.2, 0.012), (0.33, -0.02), (0.46, -0.095), (0.57, -0.2)]
SWEPT = [(0.2, 0.012), (0.29, 0.03), (0.4, -0.03), (0.5, -0.14), (0.58, -0.195), (0.65, -0.2)]
HORNED = [(0.2, 0.012), (0.3, 0.05), (0.42, 0.02), (0.52, -0.09), (0.6, -0.18), (0.68, -0.2)]
COMPOUND = [(0.2, 0.012), (0.33, 0.02), (0.45, -0.05), (0.55, -0.2)]

# Ornaments of length 1 along y.
FEATHER = [(0, 0), (0.15, 0.4), (0.13, 0.76), (-0.03, 1), (-0.13, 0.66), (-0.11, 0.3)]
FLAME = [(-0.2, 0), (0.2, 0), (0.33, 0.28), (0.3, 0.62), (0.16, 0.44), (0.1, 0.74), (-0.14, 1), (-0.1, 0.66),
         (-0.26, 0.34)]
BOLT = [(-0.12, 0), (0.14, 0), (0.02, 0.36), (0.24, 0.32), (-0.06, 1), (0.0, 0.55), (-0.22, 0.6)]


def blade(outline, length, thickness=0.012):
    """An ornament that stands in the bow's own plane."""
    return extrude([(x * length, y * length) for x, y in outline], thickness, thickness * 0.25).rotate(y=-90)


def on_limb(curve, share, mesh, lean=0.0, splay=0.0):
    """Sets a mesh on the limb with its y along it, leaning forwards by `lean` degrees.

    `splay` turns that lean to the right, since the archer would not see what stands straight behind the limb.
    """
    path = _bow.limb_path(curve)
    index = round(share * (len(path) - 1))
    (_, y0, z0), (_, y1, z1) = path[max(index - 1, 0)], path[min(index + 1, len(path) - 1)]
    return mesh.rotate(lean, splay).rotate(x=math.degrees(math.atan2(z1 - z0, y1 - y0))).move(*path[index])


def collar(width, depth, length=0.022):
    return sweep([(0, -length / 2, 0), (0, length / 2, 0)], _bow.FLAT, (width, depth))


def grip(color):
    return _bow.binding((0, -0.03, 0.003), (0.021, 0.028), 9, 0.0072).paint(color)


def boss(color, setting=GOLD, radius=0.026):
    """A jewel through the limb's root, seen from either side."""
    ring = metal(cylinder(radius * 1.3, 0.062, 10).move(y=-0.031), setting)
    return (ring + gem(radius, color).scale(1, 0.041 / (radius * 0.7), 1)).rotate(z=90).move(0, 0.228, 0.01)


def sapling():
    limb = _bow.limb().paint_along("y", "#C9772F", "#EFA94A", "#F6C667").surface(gloss=0.55)
    path = _bow.limb_path()
    cords = _bow.binding(path[4], (0.031, 0.018), 4) + _bow.binding(path[16], (0.016, 0.013), 3)
    leaf = extrude(spline([(0, 0), (0.024, 0.03), (0, 0.085), (-0.02, 0.035)], 3, closed=True), 0.004)
    leaf = leaf.paint_along("y", "#3FAE2A", "#A6EE5E").surface(glow=0.25)
    sprig = (leaf.rotate(z=-50) + leaf.scale(0.7).rotate(y=30, z=-105)).rotate(y=-40).move(0.02, 0.31, -0.005)
    upper = limb + cords.paint("#3FAE2A") + metal(_bow.limb_bolt() + _bow.tip(), BRASS)
    riser = _bow.riser().paint_along("y", "#8A4A22", "#B5682E", "#8A4A22").surface(gloss=0.5)
    return upper, riser + grip(CORD) + sprig, _bow.RECURVE


def ranger():
    """A short, broad hunting bow with antler tips and a feather charm."""
    limb = _bow.limb(HUNTER, ((0.027, 0.017), (0.04, 0.016), (0.03, 0.013), (0.012, 0.01)))
    wraps = join(on_limb(HUNTER, share, collar(width, 0.02, 0.04)) for share, width in ((0.1, 0.035), (0.75, 0.029)))
    antler = sweep(spline([(0, -0.02, 0), (0, 0.04, 0.005), (0, 0.085, 0.05)], 3), 6, [0.016, 0.012, 0.002])
    antler += sweep([(0, 0.005, 0), (0, 0.012, 0.035), (0, 0.03, 0.06)], 5, [0.011, 0.002])
    upper = limb.paint_along("y", "#1F7A48", "#4CB848").surface(gloss=0.5) + wraps.paint("#C98A45")
    charm = join(blade(FEATHER, 0.13, 0.005).paint_along("y", "#FFFFFF", "#FFFFFF", "#E5392F").rotate(x=turn)
                 for turn in (140, 168)) + lacquer(sphere(0.013, 8), "#E5392F")
    middle = lacquer(_bow.riser(), LEATHER) + grip("#C98A45") + charm.move(0, 0.3, 0.035).rotate(x=4)
    return upper + on_limb(HUNTER, 1, antler.paint(CORD)), middle, HUNTER


def yeoman():
    """A tall longbow in heraldic red and white, with a shield."""
    curve = _bow.LONGBOW
    limb = _bow.limb(curve, ((0.028, 0.022), (0.026, 0.02), (0.02, 0.016), (0.012, 0.011)), circle(1, 8))
    limb = limb.paint_in_turn(*["#D8302C"] * 24, *["#FFF6E0"] * 8).surface(gloss=0.7)
    spear = on_limb(curve, 1, cone(0.019, 0.1, 6).move(y=-0.01) + torus(0.017, 0.007, 8, 4).move(y=-0.012))
    outline = [(-0.5, 0.5), (-0.5, 0), (-0.32, -0.38), (0, -0.62), (0.32, -0.38), (0.5, 0), (0.5, 0.5)]
    chevron = [(-0.36, -0.14), (0, 0.1), (0.36, -0.14), (0.4, 0.08), (0, 0.34), (-0.4, 0.08)]
    shield = (metal(blade(outline, 0.13, 0.058), STEEL) + lacquer(blade(outline, 0.108, 0.064), "#2370CC")
              + metal(blade(chevron, 0.108, 0.069), GOLD))
    middle = lacquer(_bow.riser(), "#8A2420") + grip("#FFF6E0") + shield.move(0, -0.17, 0.028)
    return limb + metal(spear + _bow.limb_bolt(), STEEL), middle, curve


def falcon():
    """Its limbs are wings, and the bird's head looks out over the arrow."""
    limb = _bow.limb(SWEPT).paint_along("y", "#1F4FA8", "#2F9BF0", "#FFFFFF").surface(gloss=0.7)
    wing = join(on_limb(SWEPT, share, blade(FEATHER, length, 0.014).paint_along("y", "#2370CC", "#8CD4FF", "#FFFFFF"),
                        lean, 38)
                for share, length, lean in ((0.2, 0.13, 48), (0.3, 0.16, 50), (0.42, 0.19, 48), (0.55, 0.19, 42)))
    talon = sweep(spline([(0, -0.02, 0), (0, 0.035, 0.004), (0, 0.065, 0.045)], 3), 6, [0.014, 0.012, 0.002])
    head = sphere(1, 10).scale(0.032, 0.038, 0.05).paint("#FFFFFF")
    head += metal(sweep(spline([(0, 0, 0.035), (0, 0, 0.075), (0, -0.03, 0.092)], 3), 6, [0.021, 0.014, 0.002]), GOLD)
    head += lacquer(sphere(0.009, 6).move(0.026, 0.012, 0.02).mirrored(), NIGHT)
    upper = limb + wing.mirrored().surface(glow=0.3) + metal(on_limb(SWEPT, 1, talon) + _bow.limb_bolt(), GOLD)
    return upper, lacquer(_bow.riser(), "#1F3F88") + grip("#FFFFFF") + head.move(0.012, 0.17, 0.06), SWEPT


def glacier():
    """Straight blades of ice that bristle with shards."""
    curve = [(0.2, 0.012), (0.36, 0.02), (0.52, -0.08), (0.64, -0.2)]
    limb = sweep([(0, y, z) for y, z in curve], 5, [0.028, 0.042, 0.03, 0.012]).triangulated().flat()
    limb = limb.paint_along("y", *ICE).speckle(0.12).surface(gloss=1, glow=0.4)
    shards = join(on_limb(curve, share, crystal(length * 0.15, length), lean, side) for share, length, lean, side
                  in ((0.15, 0.1, 65, 0), (0.33, 0.19, 42, 40), (0.4, 0.12, 60, -40), (0.66, 0.16, 45, -30),
                      (0.68, 0.1, 70, 60), (1, 0.12, 20, 0)))
    return limb + shards + boss("#3FE0FF", STEEL), metal(_bow.riser().flat(), "#B4CCEC") + grip("#2370CC"), curve


def ember():
    """Black horn with a molten seam, and flames along its back."""
    sizes = ((0.028, 0.02), (0.032, 0.022), (0.024, 0.016), (0.011, 0.009))
    limb = lacquer(_bow.limb(HORNED, sizes), "#3A2A38")
    seams = (_bow.limb(HORNED, [(x * 0.3, z + 0.002) for x, z in sizes], circle(1, 4))
             + _bow.limb(HORNED, [(x + 0.003, z * 0.5) for x, z in sizes], circle(1, 4)))
    flames = join(on_limb(HORNED, share, blade(FLAME, length).paint_along("y", *FIRE), lean, 38)
                  for share, length, lean in ((0.2, 0.11, 55), (0.38, 0.17, 52), (0.58, 0.14, 52), (1, 0.11, 15)))
    upper = (limb + (seams.paint_along("y", *FIRE[::-1]) + flames.mirrored()).surface(glow=0.95)
             + boss("#FF6A1F", "#C9772F"))
    return upper, lacquer(_bow.riser(1.08), "#3A2A38") + grip("#E5392F"), HORNED


def tempest():
    """A compound bow: split limbs, charged wheels and a stabiliser."""
    leaf = _bow.limb(COMPOUND, ((0.012, 0.018), (0.012, 0.017), (0.01, 0.013), (0.008, 0.011)))
    limbs = leaf.move(x=0.021).mirrored().paint_along("y", "#5A32C0", "#A884FF").surface(gloss=0.9)
    spokes = join(sweep([(0, 0, 0), (0.05, 0, 0)], 4, 0.006).rotate(y=72 * i) for i in range(5))
    wheel = metal(torus(0.054, 0.01, 16, 5) + spokes + cylinder(0.011, 0.07, 6).move(y=-0.035), STEEL)
    wheel = (wheel + shining(torus(0.04, 0.0075, 14, 4), "#5CF0FF")).rotate(z=90).move(0, 0.535, -0.165)
    bolts = join(on_limb(COMPOUND, share, shining(blade(BOLT, length), "#FFE85C"), lean, 38)
                 for share, length, lean in ((0.3, 0.22, 38), (0.55, 0.15, 55)))
    truss = metal(sweep(spline([(0, 0.3, 0.025), (0.008, 0.22, 0.085), (0.02, 0.12, 0.04)], 3), 5, 0.011), STEEL)
    rod = lacquer(cylinder(0.008, 0.2, 6), NIGHT) + shining(cylinder(0.016, 0.04, 8).move(y=0.17), "#5CF0FF")
    middle = lacquer(_bow.riser(), "#32286C") + grip("#8F6BF0") + rod.rotate(x=90).move(0, -0.13, 0.03)
    return limbs + wheel + bolts.mirrored() + truss + boss("#5CF0FF", STEEL), middle, COMPOUND


def sunfire():
    """White and gold, with a sun at the root of each limb and wings of light."""
    curve = [*HORNED[:-1], (0.7, -0.2)]
    sizes = ((0.029, 0.018), (0.033, 0.018), (0.024, 0.014), (0.011, 0.009))
    limb = metal(_bow.limb(curve, sizes), GOLD)
    limb += lacquer(_bow.limb(curve, [(x * 0.6, z + 0.004) for x, z in sizes], circle(1, 6)), "#FFFBEA")
    wing = join(on_limb(curve, 0.3 + 0.4 * t, blade(FEATHER, 0.15 + 0.1 * math.sin(t * 2.4))
                        .paint_along("y", "#FF5A1F", "#FFC933", "#FFFBD0"), 60 - 18 * t, 38) for t in steps(0, 1, 3))
    rays = join(cone(0.017, 0.04 if i % 2 else 0.062, 4).move(y=0.052).rotate(x=30 * i) for i in range(12))
    sun = metal(torus(0.054, 0.011, 14, 4).rotate(z=90), GOLD) + shining(rays, "#FFB02E")
    crown = metal(torus(0.03, 0.007, 10, 4).rotate(z=90), GOLD) + gem(0.02, "#FF3048").rotate(z=90)
    upper = (limb + wing.mirrored().surface(glow=0.85) + sun.move(0, 0.228, 0.01) + boss("#FF3048")
             + crown.move(0, 0.725, -0.2))
    return upper, lacquer(_bow.riser(1.05), "#FFFBEA") + grip("#D8302C"), curve


BOWS = (sapling, ranger, yeoman, falcon, glacier, ember, tempest, sunfire)
