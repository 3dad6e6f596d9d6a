"""The six worlds as pictures, for the versus cards and for the backgrounds of the matching.

The origin lies on the horizon. A picture reaches 550 to either side and ends in one flat colour above and below, with
which its template goes on to the screen's edges.
"""

import random

from _scenery import *
from drawing import *

HALF, ABOVE, BELOW = 550, 460, 440


def sky(top, *lower):
    return box(-HALF - 9, -ABOVE - 9, 2 * HALF + 18, ABOVE + 40, 0, Gradient(top, mix(top, lower[0], 0.4), *lower))


def ground(far, near):
    return box(-HALF - 9, 0, 2 * HALF + 18, BELOW + 9, 0, Gradient(far, mix(far, near, 0.7), near, near))


def sun(x, y, radius=34, colour="#FFFBE0"):
    halo = Gradient((0, colour, 0.9), (0.35, colour, 0.35), (1, colour, 0), radial=True)
    return group(circle(x, y, radius * 3.6, halo), circle(x, y, radius, colour))


def clouds(paint=WHITE):
    places = [(-420, -300, 1.4), (150, -290, 1.0), (400, -340, 1.5), (-190, -370, 0.9), (-170, -190, 0.6)]
    return group(*(cloud(paint).at(*place) for place in places)).faded(0.92)


def lane(colour, opacity):
    return polygon([(-60, 4), (60, 4), (330, BELOW), (-330, BELOW)], Gradient((0, colour, opacity), (1, colour, 0)))


def row(shapes, y, size, step, gap=0):
    """A line of things along the horizon, which leaves `gap` free on either side of the middle."""
    dice = random.Random(step)
    places = [x + dice.uniform(-9, 9) for x in range(-HALF, HALF + 1, step) if abs(x) >= gap]
    return group(*(dice.choice(shapes).at(x, y + dice.uniform(-3, 3), size * dice.uniform(0.8, 1.2)) for x in places))


def strewn(shapes, count, gap=0):
    """Small things on the ground, larger as they come nearer."""
    dice = random.Random(count)
    places = sorted((dice.uniform(24, BELOW - 50), dice.uniform(-HALF, HALF)) for _ in range(count))
    return group(*(dice.choice(shapes).at(x, y, 0.4 + y / 380) for y, x in places if abs(x) > gap * (0.4 + y / 200)))


def standing(shape, x, y, size):
    return group(ellipse(8, 1, 34, 7, NIGHT).faded(0.2), shape).at(x, y, size)


def fence(paint):
    posts = "".join(f"M{x} 12V-10" for x in range(-HALF, HALF + 1, 25))
    return line(f"M{-HALF}-4H{HALF}M{-HALF} 4H{HALF}{posts}", paint, 3)


def tuft(colour):
    return line("M0 0V-13M-3 0L-9-10M3 0L9-10", colour, 2.6)


def flower(colour):
    return group(around(5, circle(0, -4, 3, colour)), circle(0, 0, 2.4, GOLD.base))


def meadow():
    basket = group(line("M-12 16L-5 34M12 16L5 34", WOOD.dark, 1.5), box(-6, 32, 12, 9, 2, WOOD.base))
    balloon = group(basket, ellipse(0, 0, 22, 26, RED.base), ellipse(0, 0, 14, 26, CREAM.light), ellipse(0, 0, 5, 26, RED.base))
    return group(
        sky("#2F8BEA", "#8ED2FA", "#DDF4FF"), sun(-90, -262), clouds(), balloon.at(165, -200, 0.8),
        *(mountain().at(x, -14, size) for x, size in [(-470, 1.9), (-130, 1.5), (300, 1.6), (500, 2.1), (-290, 1.7), (60, 1.9)]),
        path(f"M{-HALF} 9V-50Q-300-90-60-38T{HALF}-60V9Z", Gradient("#8FD67A", "#6CBF58")),
        row([pine(), oak()], -6, 0.5, 37, 50), ground("#86D34F", "#3E9E34"), lane("#D6F58A", 0.55),
        windmill().at(150, 0, 1.05), house().at(-150, 2, 0.85), fence(WOOD.light),
        strewn([tuft(FIR.base), tuft(LEAF.light), flower(WHITE), flower(GOLD.light)], 170, 50),
        standing(tent(BLUE), 290, 36, 1.3), standing(oak(), -300, 50, 1.9), standing(pine(), 440, 90, 2.6),
        standing(pine(), -470, 110, 2.7), standing(bush(), -205, 120, 1.2), standing(rock(), 215, 140, 0.9),
    )


def castle():
    def tower(x, height):
        wall = shaded(box(-11, -height, 22, height, 1, CREAM.base), CREAM)
        roof = polygon([(-15, -height), (0, -height - 36), (15, -height)], SLATE.shade, 1)
        return group(wall, roof, box(-3, 10 - height, 6, 11, 3, NAVY.base)).at(x, 0)

    return group(tower(0, 92), box(-36, -44, 72, 44, 1, CREAM.base), tower(-36, 58), tower(36, 66))


def forest():
    trees = [oak(AMBER), oak(MAPLE), oak(GOLD), pine()]
    leaves = [ellipse(0, 0, 8, 3.5, colour).turned(turn) for colour, turn in [(MAPLE.base, 14), (AMBER.light, -12), (RED.base, -6)]]
    cliff = Tone("#C9B6BC", "#A48F9E", "#75647C")
    return group(
        sky("#5AA5DC", "#CFDDD0", "#FFE2A8"), sun(-20, -215, 28), clouds("#FFEDE0"),
        mesa(cliff).at(-90, 0, 1.5), castle().at(125, -122, 0.85), mesa(cliff).at(125, 0, 1.7),
        box(-76, -108, 26, 108, 6, ICE.face), line("M-68-100V-40M-58-84V-14", WHITE, 3).faded(0.7),
        row(trees, 4, 0.8, 41, 30), ground("#B9B544", "#A9742C"), lane("#FFD37A", 0.7), house(NAVY).at(-160, 10, 0.95),
        fence(WOOD.base), strewn(leaves, 300),
        standing(oak(MAPLE), 275, 50, 2.3), standing(oak(AMBER), -300, 60, 2.4), standing(oak(GOLD), 470, 110, 3.1),
        standing(oak(MAPLE), -490, 120, 3.1), standing(mushroom(), -185, 130, 1.2), standing(mushroom(), 190, 96, 0.9),
    )


def canyon():
    far = Tone("#F7BFA0", "#E79C86", "#C97B74")
    wagon = lambda x, tone: group(box(x, -17, 27, 14, 2, tone.base), box(x - 1, -19, 29, 4, 2, NAVY.dark)).at(0, -44)
    trestle = "M-200-45H200" + "".join(f"M{x}-45V4L{x + 30}-45" for x in range(-200, 200, 30))
    return group(
        sky("#2B9FD9", "#9FDCE6", "#FFE6C0"), sun(110, -250, 28), clouds(),
        row([mesa(far)], 4, 1.15, 150), line("M-40 0V-70A72 84 0 0 1 104-70V0", CLAY.face, 34),
        line(trestle, WOOD.dark, 3), wagon(-110, CREAM), wagon(-80, BLUE), wagon(-50, GOLD), wagon(-20, RED),
        ground("#F9B878", "#DB7C44"), lane("#FFE2B0", 0.7),
        *(mesa().at(x, 14, size) for x, size in [(-250, 2.4), (270, 2.7), (-470, 3.5), (500, 3.2)]),
        strewn([rock(CLAY).at(scale=0.35), tuft("#B9913A")], 90, 50),
        standing(house(BLUE, WOOD), -165, 30, 0.9), standing(cactus(), 180, 70, 1.2), standing(cactus(), -330, 170, 2),
        standing(cactus(), 380, 220, 2.2), standing(rock(CLAY), -195, 140, 1),
    )


def peaks():
    fir = pine(snowy=True)
    snowman = group(circle(0, -16, 19, SNOW.shade), circle(0, -43, 14, SNOW.face), box(-13, -34, 26, 6, 3, RED.base),
                    box(-9, -68, 18, 14, 2, INK), circle(5, -46, 1.8, INK).paired(), circle(0, -41, 2.4, AMBER.base))
    cabin = group(line("M0 0V14", INK, 2), box(-13, 14, 26, 24, 6, RED.base), box(-9, 18, 18, 9, 2, ICE.light))
    return group(
        sky("#2670DE", "#7FB8F5", "#DCEBFF"), sun(160, -262, 26), clouds(),
        *(mountain().at(x, 0, size) for x, size in [(-480, 2.6), (470, 2.8), (210, 2.0), (-240, 2.1), (-20, 2.6)]),
        line(f"M{-HALF}-70L{HALF}-290", INK, 1.6), cabin.at(110, -202),
        row([fir], 2, 0.6, 29, 20), ground("#FFFFFF", "#A9C4EE"), lane("#C5D8F7", 0.7),
        house(SNOW, WOOD).at(-150, 12, 1.05), house(SNOW, WOOD).at(120, 6, 0.6),
        strewn([ellipse(0, 0, 20, 4, WHITE), tuft("#A9A57E"), ellipse(0, 0, 14, 3, SNOW.dark)], 80, 40),
        standing(fir, 280, 50, 2), standing(fir, -300, 66, 2.2), standing(fir, 450, 120, 3), standing(fir, -480, 140, 3.1),
        standing(snowman, 188, 84, 1),
    )


def harbour():
    ripples = strewn([line("M-22 0Q-11-5 0 0T22 0", "#9BE3E6", 3).faded(0.6)], 130)
    planks = "".join(f"M{x * 34} 26L{x * 74} 190" for x in range(-5, 6))
    pile = group(box(-11, -46, 22, 70, 6, WOOD.shade), box(-13, -30, 26, 10, 4, CREAM.base))
    return group(
        sky("#6B4BA8", "#E8789A", "#FFC45E"), sun(10, -70, 36, "#FFF0A8"), clouds("#F9A98C"),
        ground("#F2A878", "#1C6E94"), box(-HALF, 14, 2 * HALF, 140, 0, Gradient((0, "#2A94AE", 0), (0.3, "#2A94AE", 0.9), (1, "#2A94AE", 0))),
        ripples, polygon([(150, -140), (HALF, -200), (HALF, -90)], Gradient((0, "#FFF3B8", 0.7), (1, "#FFF3B8", 0), across=True)),
        lighthouse().at(150, -6, 1.15), rock().at(130, 10, 1.2), rock().at(178, 12, 1.3),
        boat().at(-140, 16, 1.9), boat(BLUE).at(400, 30, 1.3), boat(GOLD).at(-420, 20, 1.1),
        pile.at(-370, 215).paired(), box(-410, 186, 820, 20, 3, WOOD.dark),
        polygon([(-190, 26), (190, 26), (410, 190), (-410, 190)], Gradient("#E39A6C", "#B4653F")).holding(line(planks, WOOD.dark, 2).faded(0.5)),
        pile.at(196, 50, 0.6).paired(), pile.at(290, 120, 0.9).paired(),
    )


def graveyard():
    dusk = Tone("#8E8BC8", "#6A66A8", "#484583")
    dice = random.Random(3)
    stars = (twinkle(dice.uniform(-HALF, HALF), dice.uniform(30 - ABOVE, -110), dice.uniform(2, 6)) for _ in range(70))
    craters = (circle(x, y, radius, "#DEDDB4") for x, y, radius in [(-110, -206, 11), (-72, -176, 14), (-106, -166, 7)])
    slabs = (ellipse((-1) ** i * (8 + i * 3.5), 14 + i * i * 3.1 + i * 5, 13 + i * 4.4, 3 + i * 1.5, dusk.base) for i in range(10))
    return group(
        sky("#1C1850", "#40348C", "#7A5CB8"), *stars, sun(-90, -188, 54, "#FBFAD2"), *craters, clouds("#4A3F8F").faded(0.6),
        path(f"M{-HALF} 9V-70Q-330-130-100-50Q110-110 260-60T{HALF}-90V9Z", "#372F7C"), chapel().at(115, -46, 1.05),
        ground("#2C7480", "#143A52"), row([tombstone(dusk)], 0, 0.6, 33, 30), fence("#191A40"), *slabs,
        strewn([tuft("#3A8C8C")], 110, 60), standing(dead_tree(), -235, 44, 2.3), standing(dead_tree().flipped(), 330, 70, 2.7),
        standing(dead_tree(), -460, 130, 3.2), standing(tombstone(), 420, 190, 1.8),
        sun(185, 90, 14, "#FFB347"), pumpkin().at(185, 106, 1.2), sun(-190, 120, 16, "#FFB347"), pumpkin().at(-190, 138, 1.4),
    )


def save_view(world):
    save("view", 2 * HALF, ABOVE + BELOW, world().at(HALF, ABOVE), scale=0.85)
