"""What one arrow breaks, bursts or passes through. It is all far larger than life, to be seen from the line."""

import math

import _plants
import _props
from _toys import BLUE, CREAM, DARK_WOOD, GOLD, RED, WOOD, balloon, dangling_string, shards
from modelling import (Node, box, circle, cylinder, extrude, join, lathe, loft, mix, polygon, save, sphere, spline,
                       star,
                       steps, sweep)


def save_breakable(name, mesh, inside, core=None):
    save(f"Target{name}", Node("Face", mesh))
    save(f"Target{name}Chips", *shards(mesh, 9, inside, core))


def banded(profile, color_at, sides=16):
    """A lathe whose bands take color_at(y)."""
    return lathe(profile, sides).paint_faces(lambda center, _: color_at(center.y)).surface(gloss=0.9, glow=0.3)


def bottle():
    profile = [(0, 0), (0.33, 0), (0.38, 0.06), (0.38, 0.26), (0.385, 0.32), (0.385, 0.68), (0.38, 0.74), (0.38, 0.9),
               (0.3, 1.08), (0.14, 1.24), (0.12, 1.5), (0.15, 1.52), (0.15, 1.58), (0.1, 1.58), (0.11, 1.7), (0, 1.7)]
    layers = ((0.26, "#1F9A58"), (0.32, GOLD), (0.68, CREAM), (0.74, GOLD), (1.585, "#2FBF6C"), (2, "#D9A562"))
    seal = extrude(star(5, 0.15, 0.07), 0.04).move(0, 0.5, -0.385).paint(RED)
    return banded(profile, lambda y: next(color for top, color in layers if y < top)) + seal


def pin():
    profile = spline([(0.2, 0), (0.4, 0.55), (0.26, 1.0), (0.15, 1.28), (0.22, 1.6), (0, 1.8)], 4)
    return banded([(0, 0), *profile], lambda y: RED if 1.08 < y < 1.2 or 1.28 < y < 1.37 else "#FFFDF4")


def jar():
    profile = spline([(0.28, 0), (0.56, 0.45), (0.56, 0.82), (0.28, 1.12), (0.37, 1.34)], 3)
    clay = banded([(0, 0), *profile, (0.28, 1.34), (0, 1.1)], lambda y: "#1F9AA8" if 0.45 < y < 0.82 else "#F0E0C0"
                  if 0.3 < y < 0.94 else "#D2643C")
    studs = extrude(star(2, 0.13, 0.09), 0.04).move(0, 0.64, -0.585).around(8).paint(CREAM)
    handles = sweep(spline([(0.3, 1.2, 0), (0.6, 1.18, 0), (0.55, 0.86, 0)], 3), 6, 0.05).mirrored().paint("#D2643C")
    return clay + studs + handles


def apple():
    profile = spline([(0, 0.08), (0.26, 0.01), (0.54, 0.36), (0.6, 0.76), (0.34, 1.06), (0, 0.96)], 2)
    fruit = (lathe(profile, 16, crease=180).paint_along("y", "#C81E28", "#F0382C", "#FF7A3C")
             .surface(gloss=0.9, glow=0.3))
    leaf = extrude(spline([(0, 0), (0.12, 0.16), (0, 0.44), (-0.1, 0.2)], 3, closed=True), 0.02).paint("#58C43C")
    stalk = sweep([(0, 0.94, 0), (-0.01, 1.14, 0), (-0.07, 1.3, 0)], 5, 0.035).paint(DARK_WOOD)
    return fruit + leaf.rotate(z=-58).move(y=1.12) + stalk


def melon():
    rind = sphere(0.6, 24, 10).paint_in_turn("#1F7A3C", "#7CD050").warp(
        lambda p: p.rotated((0, math.sin(0.03 * math.sin(p.y * 22)), 0, 1)))
    stalk = sweep([(0, 0.58, 0), (0.02, 0.7, 0), (0.12, 0.76, 0)], 5, 0.03).paint("#4E7F32")
    return (rind.surface(gloss=0.8, glow=0.25) + stalk).scale(1, 1.25, 1).rotate(z=-72).move(y=0.61)


def paper_lantern():
    profile = [(0.24 + 0.4 * math.sin(t * math.pi)**0.7, 1.1 * t - 0.55) for t in steps(0, 0.9999, 8)]
    paper = lathe(profile, 20).paint(lambda p: mix("#FFB03C", "#E5302C", abs(p.y) * 1.6 + abs(p.x) * 0.8))
    ribs = paper.shade(lambda p: 1 - 0.12 * math.cos(math.atan2(p.x, p.z) * 10)).surface(glow=0.9)
    caps = cylinder(0.27, 0.09, 12).move(y=0.53).mirrored("y").paint(GOLD).surface(metal=0.6, glow=0.4)
    tassel = lathe([(0, -1.15), (0.09, -1.15), (0.04, -0.82), (0.012, -0.8), (0.012, -0.6)], 6).paint(RED)
    return ribs + caps, tassel + cylinder(0.012, 0.4, 4).move(y=0.6).paint(CREAM)


def paper_screen():
    sheet = box(1.4, 1.4, 0.02).paint(CREAM) + join(
        extrude(outline, depth).paint(color) for outline, depth, color in (
            (circle(0.55, 28), 0.03, RED), (circle(0.42, 28), 0.04, CREAM), (star(5, 0.36, 0.16), 0.05, BLUE)))
    frame = cylinder(0.04, 2.45, 6).move(x=0.73).mirrored() + join(box(1.7, 0.07, 0.07).move(y=y) for y in (0.87, 2.33))
    feet = box(0.1, 0.08, 0.6).move(0.73, 0.04, 0).mirrored()
    return sheet.surface(glow=0.55).move(y=1.6), (frame + feet).paint(WOOD)


def prize_star():
    rim = [(x, y, 0) for x, y in star(5, 0.75, 0.38)]
    half = loft([rim, [(0, 0, -0.24)] * len(rim)]).flat().paint_in_turn("#FFE04A", "#FFB01F").two_sided()
    return half.mirrored("z").surface(gloss=1, glow=0.6)


def kite():
    corners = [(0, 0.8), (0.7, 0.15), (0, -0.95), (-0.7, 0.15)]
    panels = join(extrude([(0, 0.15), corners[i - 1], corners[i]], 0.02).paint(color)
                  for i, color in enumerate((RED, GOLD, BLUE, CREAM)))
    bows = join(polygon([(0, 0), (0.13, -0.07), (0.13, 0.07)]).mirrored().move(y=y).paint(color).two_sided()
                for y, color in ((-1.25, RED), (-1.55, GOLD), (-1.85, BLUE)))
    return panels.surface(glow=0.6), bows + dangling_string(-0.95, 1.1)


save_breakable("Bottle", bottle(), "#8CE8B0")
save_breakable("Pin", pin(), "#E8C890", core=(0, 0.7, 0))
save_breakable("Jar", jar(), "#A8482C")
save_breakable("Apple", apple(), "#FFF2C0", core=(0, 0.55, 0))
save_breakable("Melon", melon(), "#FF4A5C", core=(0, 0.6, 0))
save_breakable("Pumpkin", _plants.pumpkin(0.7, ribs=10, rings=8).surface(gloss=0.4, glow=0.3), "#FFC850",
               core=(0, 0.55, 0))

for name, color in (("Red", "#F0302C"), ("Blue", "#1F8CF0"), ("Gold", "#FFB81F")):
    save(f"TargetBalloon{name}", Node("Face", balloon(color)), Node("Trim", dangling_string(-0.84, 1.1)))
for name, (face, trim) in (("Lantern", paper_lantern()), ("Paper", paper_screen()), ("Kite", kite())):
    save(f"Target{name}", Node("Face", face), Node("Trim", trim))
save("TargetStar", Node("Face", prize_star()))
save("TargetGhost", Node("Face", _props.ghost().move(y=-0.75).scale(1.3)))
