"""Things that people have built: fences, flags, tents, bales, a cottage and a windmill."""

import math

from modelling import (Material, Node, Placement, Vec, box, circle, clamp, cylinder, extrude, join, lathe, lerp, loft,
                       polygon, rgb, shade, sphere, steps, sweep)

WOOD, DARK_WOOD, CANVAS, STRAW, GOLD = "#B98552", "#7A5236", "#FFF6E0", "#E9C25C", "#FFC531"
CLOTH = Material("TWO_SIDED", _Flutter=(0, 0.04, 0.2), _Wave=(5.5, 4.5))


def fence(length=2.5, color=WOOD):
    """One post with the two rails that run from it along x."""
    post = lathe([(0.09, -0.2), (0.09, 1.0), (0, 1.12)], 4).rotate(y=45).flat().paint(shade(color, 0.88))
    rail = box(length, 0.12, 0.04)
    rails = join(rail.rotate(z=tilt).move(length / 2, y, 0) for y, tilt in ((0.42, 0.8), (0.8, -0.6)))
    return post + rails.paint(color)


def bunting(start, end, colors, sag=0.55, gap=0.55):
    """A cord of pennants between two points, for the CLOTH material."""
    start, end = Vec(*start), Vec(*end)
    count = round((end - start).length() / gap)
    knots = [lerp(start, end, t) - (0, sag * 4 * t * (1 - t), 0) for t in steps(0, 1, count)]

    def pennant(index, a, b):
        tip = lerp(a, b, 0.5) - (0, gap * 0.85, 0)
        cloth = loft([[lerp(a, b, 0.1), lerp(a, b, 0.9)], [tip, tip]], closed=False)
        return cloth.paint(colors[index % len(colors)]).surface(sway=lambda p: float(p == tip), glow=0.55)

    return sweep(knots, 3, 0.014, caps=False).paint(CANVAS) + join(
        pennant(index, a, b) for index, (a, b) in enumerate(zip(knots, knots[1:])))


def pole(height, color=CANVAS):
    return cylinder(0.06, height, 6, top=0.04).paint(color) + sphere(0.1, 6).move(y=height + 0.06).paint(GOLD)


def streamer(color, length=1.5, height=0.62):
    """A flag that tapers along x from its top corner at the origin, for the CLOTH material."""
    edges = [[Vec(t * length, -height / 2 + side * height / 2 * (1 - t * 0.92) - 0.16 * t * t, 0) for side in (-1, 1)]
             for t in steps(0, 1, 8)]
    cloth = loft(edges, closed=False).paint(lambda p: shade(color, 0.94 + 0.08 * math.cos(p.x * 7)))
    return cloth.surface(sway=lambda p: clamp(p.x / length), glow=0.6)


def pavilion(color, stripe=CANVAS):
    """A round tournament tent, 4.4 m tall, with its door towards -z."""
    panels = 14

    def panel(index):
        arc = (360 * index / panels, 360 * (index + 1) / panels)
        wall = lathe([(1.85, 0), (1.7, 2.1)], 1, arc).paint_along("y", *(shade(stripe, b) for b in (0.98, 0.84)))
        roof = lathe([(2.0, 2.1), (1.05, 2.7), (0.38, 3.4), (0, 4.1)], 1, arc)
        scallop = polygon([(-0.445, 0), (-0.42, -0.22), (-0.2, -0.38), (0.2, -0.38), (0.42, -0.22), (0.445, 0)])
        valance = scallop.move(0, 2.1, -1.95).rotate(y=180 + sum(arc) / 2)
        return (wall.paint(color) if index % 2 else wall) + (roof + valance).paint(color if index % 2 else stripe)

    door = polygon([(-0.62, 0), (0.62, 0), (0.22, 0.9), (0, 1.75), (-0.22, 0.9)]).rotate(x=4).move(z=-1.88)
    return join(map(panel, range(panels))) + door.paint("#43302F") + pole(0.9).move(y=3.9)


def bale():
    """A round bale on its side."""
    roll = lathe([(0, -0.5), (0.2, -0.53), (0.36, -0.5), (0.52, -0.53), (0.62, -0.44), (0.62, 0.44), (0.52, 0.53),
                  (0, 0.5)], 10)
    turns = roll.paint_faces(lambda c, _: shade(STRAW, 0.86 if 0.2 < math.hypot(c.x, c.z) < 0.36 else 1))
    return turns.speckle(0.04).rotate(x=90).move(y=0.58)


def _window(width=0.7, height=0.9):
    return box(width + 0.24, height + 0.24, 0.1).paint(DARK_WOOD) + box(width, height, 0.16).paint("#9AD6F5")


def cottage(walls=CANVAS, roof="#D9533F"):
    """6 m long, with its door towards -z."""
    gable = extrude([(-2, -1), (2, -1), (2, 2.6), (0, 4.5), (-2, 2.6)], 6).rotate(y=90).paint(walls)
    tiles = extrude([(-2.5, 2.1), (0, 4.5), (2.5, 2.1), (2.5, 2.4), (0, 4.85), (-2.5, 2.4)], 6.7)
    tiles = tiles.rotate(y=90).paint(roof)
    chimney = (box(0.7, 2, 0.7) + box(0.9, 0.2, 0.9).move(y=1)).move(1.7, 4.5, 0.3).paint("#B5A79C")
    door = box(1, 1.9, 0.14).move(0, 0.95, -2).paint(DARK_WOOD)
    windows = _window().move(1.8, 1.35, -2).mirrored() + _window().rotate(y=90).move(3, 2.3, 0).mirrored()
    return gable + tiles + chimney + door + windows


def windmill(name, at, bearing=0.0, scale=1.0, roof="#D9533F"):
    """A node whose child "Sails" turns about z."""
    tower = lathe([(2.7, 1.4), (1.75, 8.2)], 8).flat().paint(CANVAS)
    base = lathe([(3.05, -1.5), (2.85, 1.4), (2.6, 1.5)], 8).flat().paint("#B5A79C").speckle(0.07)
    gallery = lathe([(2.3, 3.5), (3.1, 3.8), (3.1, 4.05), (2.2, 4.05)], 8).flat().paint(DARK_WOOD)
    cap = lathe([(1.7, 8.1), (2.2, 8.1), (1.8, 9.4), (0.9, 10.4), (0, 10.9)], 8).flat().paint(roof)
    openings = box(1.1, 2, 0.3).move(0, 0.8, -2.7).paint(DARK_WOOD) + _window(0.5, 0.7).move(0, 5.6, -1.98)
    spar = box(0.2, 6.3, 0.2).move(y=3.1) + join(box(1.5, 0.09, 0.1).move(0.75, y, -0.06) for y in steps(1.5, 6.1, 4))
    sail = spar.paint(DARK_WOOD) + box(1.35, 4.6, 0.05).move(0.78, 3.8, 0).paint("#FFFFFF").surface(glow=0.4)
    hub = cylinder(0.42, 1.6, 8).rotate(x=90).move(z=-0.3).paint(DARK_WOOD)
    body = (tower + base + gallery + cap).rotate(y=22.5) + openings
    return Node(name, body, at=at, rotation=(0, bearing, 0), scale=scale, shadow=False, children=[
        Node("Sails", sail.around(4, "z") + hub, at=(0, 8.7, -2.9), rotation=(0, 0, 30), shadow=False)])


def beam(start, end, thickness=0.1):
    """A square timber between two points."""
    return sweep([start, end], 4, thickness * 0.7).flat()


def lit_window(width=0.7, height=0.9, light="#FFD66B", frame=DARK_WOOD):
    pane = polygon([(-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2),
                    (-width / 2, height / 2)])
    bars = pane.scale(0.1, 1, 1) + pane.scale(1, 0.08, 1)
    surround = pane.scale(1 + 0.24 / width, 1 + 0.24 / height, 1)
    return (surround.move(z=-0.03) + bars.move(z=-0.09)).paint(frame) + pane.move(z=-0.06).paint(light).surface(glow=1)


def arch(width, height, segments=6):
    """The outline of a round-headed door or stone that stands on y = 0."""
    radius = width / 2
    head = [(radius * math.cos(a), height - radius + radius * math.sin(a)) for a in steps(0, math.pi, segments)]
    return [(-radius, 0), (radius, 0), *head]


def house(width, height, depth, walls, roof, pitch=0.9, eaves=0.4, roofing=0.3):
    """Walls under a pitched roof, with the gable towards -z on the plane z = 0."""
    half, ridge = width / 2, height + width / 2 * pitch
    body = extrude([(-half, -2), (half, -2), (half, height), (0, ridge), (-half, height)], depth)
    edge, low = half + eaves, height - eaves * pitch
    cover = extrude([(-edge, low), (0, ridge), (edge, low), (edge, low + roofing), (0, ridge + roofing * 1.2),
                     (-edge, low + roofing)], depth + eaves * 2)
    return (body.paint_along("y", shade(walls, 0.85), walls) + cover.paint(roof)).move(z=depth / 2)


def turret(radius, height, walls, roof, sides=8):
    shaft = lathe([(radius * 1.1, -4), (radius, height * 0.85), (radius * 1.22, height * 0.9), (radius * 1.22, height)],
                  sides)
    hat = lathe([(radius * 1.5, height), (radius * 0.6, height + radius * 1.5), (0, height + radius * 3.4)], sides)
    return shaft.flat().paint(walls).speckle(0.04) + hat.flat().paint(roof)


def barrel(color=WOOD, hoops="#4A5468", sides=12):
    """0.9 m tall."""
    staves = lathe([(0.29, 0), (0.355, 0.25), (0.37, 0.45), (0.355, 0.65), (0.29, 0.9)], sides)
    lid = lathe([(0.29, 0.9), (0.26, 0.9), (0.26, 0.88), (0, 0.88)], sides).paint(shade(color, 1.12))
    hoop = lathe([(0.335, 0.14), (0.358, 0.22)], sides)
    return (staves.paint_in_turn(color, shade(color, 0.86), shade(color, 1.07)) + lid
            + (hoop + hoop.scale(1, -1, 1).move(y=0.9)).paint(hoops))


def crate(size=0.8, color="#D2A062"):
    rim = box(1.0, 0.13, 0.05).move(0, 0.435, -0.48).around(4, "z") + box(1.15, 0.12, 0.03).rotate(z=45).move(z=-0.48)
    boards = join(box(0.94, 0.235, 0.94).move(y=y).paint(shade(color, 0.76 + 0.07 * (i % 2)))
                  for i, y in enumerate(steps(-0.37, 0.37, 3)))
    return (boards + rim.around(4).paint(color).speckle(0.04)).move(y=0.5).scale(size)


def lamp_post(height=3.0, light="#FFD66B", iron="#2B3048"):
    post = lathe([(0.14, 0), (0.11, 0.5), (0.05, 0.6), (0.04, height), (0.15, height + 0.06)], 6)
    cap = lathe([(0, height + 0.5), (0.32, height + 0.5), (0.06, height + 0.74), (0, height + 0.92)], 6)
    glass = lathe([(0.14, height + 0.06), (0.23, height + 0.5)], 6).paint_along("y", light, "#FFF8DC")
    return (post + cap).flat().paint(iron) + glass.surface(glow=1)


def halos(name, places, color):
    """A soft light round each (x, y, z, radius), turned towards the archer."""
    rings = [[Vec(r * math.cos(a), r * math.sin(a), 0) for a in steps(0, 2 * math.pi, 12)] for r in (1, 0.55, 0.25, 0)]
    light = loft(rings, closed=False).paint(lambda p: rgb(color)._replace(a=0.6 * (1 - min(p.length(), 1))**2))
    spots = [Placement(at, (0, math.degrees(math.atan2(at[0], at[2])), 0), radius) for *at, radius in places]
    return Node(name, light.surface(glow=1), instances=spots, shadow=False,
                material=Material("ADDITIVE", "TWO_SIDED", "NO_SHADOWS", "NO_HAZE"))


def ghost():
    sheet = lathe([(0.56, 0), (0.46, 0.5), (0.44, 1), (0.3, 1.32), (0, 1.44)], 12)
    sheet = sheet.warp(lambda p: p + (0.2 * (1 - p.y / 1.4)**2, (p.y == 0) * 0.1 * math.cos(math.atan2(p.x, p.z) * 6),
                                      0))
    arms = sphere(0.13, 6).scale(2, 1, 1).rotate(z=35).move(0.54, 0.85, 0).mirrored()
    features = polygon(circle(0.06, 8, 0.1)).move(0.15, 1.02, 0).mirrored() + polygon(circle(0.08, 8, 0.06)).move(y=0.8)
    body = (sheet + arms).paint_along("y", "#7C9CE0", "#E4F4FF", "#FFFFFF")
    return (body + features.move(z=-0.47).paint("#262450")).surface(glow=0.9)
