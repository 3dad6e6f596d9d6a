"""The land at the foot of the loading screen."""

from drawing import *

WIDTH, HEIGHT = 1100, 520


def peak(x, top, half):
    lit = polygon([(x - half, 330), (x, top), (x + half, 330)], "#A9C2EA")
    shade = polygon([(x, top), (x + half, 330), (x + half * 0.25, 330)], "#8CA9DC")
    drop = half * 0.3 * (330 - top) / half
    snow = [(0, 0), (0.3, 1), (0.1, 0.8), (-0.03, 1.15), (-0.15, 0.8), (-0.3, 1)]
    return group(lit, shade, polygon([(x + dx * half, top + dy * drop) for dx, dy in snow], "#F4F8FF"))


def pine(x, y, size):
    tiers = [(-20, 38), (-48, 30), (-74, 22)]
    lit = (polygon([(-half, base), (0, base - half * 1.6), (half, base)], "#3FA45B") for base, half in tiers)
    shade = (polygon([(0, base), (0, base - half * 1.6), (half, base)], "#2C8549") for base, half in tiers)
    return group(box(-5, -24, 10, 26, 2, "#7A5236"), *lit, *shade).at(x, y, size)


save(
    "hills",
    WIDTH,
    HEIGHT,
    *(peak(*each) for each in [(60, 110, 200), (450, 90, 210), (850, 120, 200), (260, 30, 230), (680, 10, 250), (1040, 50, 230)]),
    path("M0 270Q200 200 430 270T800 255T1100 250V520H0Z", "#7DBF9A"),
    *(pine(x, 318 + x % 17, 0.6 + x % 5 * 0.06) for x in [*range(21, 400, 47), *range(704, 1100, 43)]),
    path("M0 330Q280 280 550 315T1100 310V520H0Z", Gradient("#A5DB72", "#58B23C")),
    *(pine(*each) for each in [(70, 430, 1.5), (205, 400, 1.25), (905, 405, 1.3), (1030, 445, 1.6)]),
    scale=1,
)
