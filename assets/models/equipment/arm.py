"""The archer's two arms, in the bow's space: the left hand holds the grip, and the right hooks the string."""

import math

import _bow
from modelling import Node, Vec, circle, join, lerp, polar, save, sphere, spline, sweep, torus

GLOVE, PATCH, SKIN = "#C07A3C", "#8A4A22", "#F7BE96"
SLEEVE, TRIM, BRACER = "#2F8CEB", "#FFD84D", "#5B3219"
STRIPES = (SLEEVE,) * 13 + ("#FFFFFF", SLEEVE, "#FFFFFF") + (SLEEVE,) * 4


def finger(points, radius=0.0115, bare_from=0.6):
    """Gloved to the middle joint."""
    path = spline(points, 3)
    cut = round((len(path) - 1) * bare_from)
    gloved = sweep(path[:cut + 1], 8, [radius * 1.2, radius * 1.1]) + sphere(radius * 1.3, 8).move(*path[0])
    bare = sweep(path[cut - 1:], 8, [radius, radius * 0.88]) + sphere(radius * 0.88, 8).move(*path[-1])
    return gloved.paint(GLOVE) + bare.paint(SKIN).surface(glow=0.15)


def forearm(wrist, elbow, shoulder):
    """A cuff, a strapped bracer and a sleeve."""
    wrist, elbow = Vec(*wrist), Vec(*elbow)

    def tube(start, end, *radii):
        return sweep([lerp(wrist, elbow, lerp(start, end, i / (len(radii) - 1))) for i in range(len(radii))], 14, list(radii))

    cuff = tube(-0.04, 0.14, 0.03, 0.033, 0.043).paint(GLOVE) + tube(0.13, 0.16, 0.044, 0.045).paint(PATCH)
    bracer = tube(0.14, 0.6, 0.038, 0.046, 0.053).paint(BRACER).surface(gloss=0.35)
    straps = (tube(0.27, 0.31, 0.044, 0.0455) + tube(0.44, 0.48, 0.0505, 0.052)).paint("#C98A45")
    hem = tube(0.58, 0.66, 0.054, 0.062, 0.06).paint(TRIM)
    return cuff + bracer + straps + hem + sleeve(spline([lerp(wrist, elbow, 0.64), elbow, shoulder], 12))


def sleeve(path):
    """Gathered in folds above the hem, with two stripes along it."""

    def fold(t):
        return math.sin(t * 42) * (1 - t)

    rings = [(point, i / (len(path) - 1)) for i, point in enumerate(path)]
    cloth = sweep(path, len(STRIPES), lambda t: 0.06 + 0.022 * t + 0.006 * fold(t), caps=False).paint_in_turn(*STRIPES)
    return cloth.shade(lambda p: 0.92 + 0.12 * fold(min(rings, key=lambda ring: math.dist(ring[0], p))[1]))


def bow_arm():
    def round_grip(y, reach):
        return [polar(bearing, distance, y) for bearing, distance in
                ((-80, 0.038), (-35, 0.041), (15, 0.041), (65, 0.035), (reach, 0.032))]

    fingers = join(finger(round_grip(0.022 - 0.0245 * i, 110 - 6 * i), 0.012 - 0.0005 * i, 0.2) for i in range(4))
    hand = sweep(spline([(-0.034, -0.014, 0.002), (-0.034, -0.018, -0.04), (-0.022, -0.034, -0.092)], 3), circle(1, 12),
                 [(0.014, 0.048), (0.025, 0.048), (0.028, 0.032)])
    patch = sphere(1, 10).scale(0.012, 0.03, 0.03).move(-0.05, -0.018, -0.036).paint(PATCH)
    stud = torus(0.008, 0.003, 10, 5).rotate(z=90).move(-0.062, -0.018, -0.036).paint(TRIM).surface(metal=0.7)
    thumb = finger([(-0.018, 0.0, -0.062), (0.008, 0.022, -0.045), (0.03, 0.026, -0.015), (0.033, 0.018, 0.012)], 0.014)
    arm = forearm((-0.022, -0.034, -0.09), (-0.03, -0.21, -0.42), (-0.04, -0.64, -0.9))
    return hand.paint(GLOVE) + patch + stud + fingers + thumb + arm


def string_arm():
    """About the nock: one finger above the arrow and two below."""

    def hook(y):
        return [(0.03, y, -0.05), (0.026, y, -0.008), (0.006, y, 0.013), (-0.016, y, 0.002)]

    fingers = join(finger(hook(y), 0.0105, 0.35) for y in (0.021, -0.021, -0.043))
    little = finger([(0.03, -0.062, -0.056), (0.016, -0.066, -0.032), (0, -0.064, -0.046)], 0.009)
    hand = sweep(spline([(0.03, -0.02, -0.046), (0.034, -0.024, -0.09), (0.044, -0.034, -0.14)], 3), circle(1, 12),
                 [(0.014, 0.05), (0.024, 0.047), (0.028, 0.032)])
    thumb = finger([(0.02, -0.005, -0.11), (0, 0.002, -0.082), (-0.006, -0.016, -0.056)], 0.012)
    arm = forearm((0.044, -0.034, -0.135), (0.2, -0.15, -0.44), (0.3, -0.6, -0.7))
    return hand.paint(GLOVE) + fingers + little + thumb + arm


string = Node("String", at=_bow.NOCK, children=[Node("StringArm", string_arm(), shadow=False), Node("Arrow_Point")])
save("Arm", Node("Hold", children=[Node("BowArm", bow_arm(), shadow=False), Node("Bow_Point"), string]))
