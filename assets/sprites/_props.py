"""Things that several atlases show. Each is drawn about the origin, fits 96 by 96, and has no outer outline yet."""

from drawing import *

BOLT = "M13-40L-26 6H-4L-12 40L27-9H5Z"


def coin():
    mark = "M0-19L14 15L0 8L-14 15Z"
    return group(
        circle(0, 2, 39, GOLD.dark),
        circle(0, -1.5, 38.5, Gradient(GOLD.pale, GOLD.light, GOLD.base)),
        circle(0, -1.5, 29, "#D9820F"),
        circle(0, -1.5, 29, "#D9820F").holding(circle(0, 1.5, 29, Gradient(GOLD.base, "#FFC533"))),
        path(mark, GOLD.dark, 2).at(0, 1.5),
        path(mark, "#FFF0A0", 2).at(0, -1.5),
        path("M0-19L14 15L0 8Z", GOLD.light, 1).at(0.8, -1.5),
        line("M-30-16A34 34 0 0 1-12-33", WHITE, 3.5).faded(0.9),
    )


def diamond(tone=ICE):
    return path("M-23-30H23L40-9L0 37L-40-9Z", tone.base, 1.5).holding(
        path("M-25-33L-15-9H-44Z", tone.light),
        path("M-25-33H0L-15-9Z", tone.pale),
        path("M0-33L15-9H-15Z", WHITE).faded(0.9),
        path("M0-33H25L15-9Z", tone.light),
        path("M-44-9H-15L0 40Z", tone.base),
        path("M-15-9H15L0 40Z", Gradient(tone.light, tone.base)),
        path("M15-9H44L0 40Z", tone.dark),
        twinkle(-19, -14, 11),
    )


def bolt(tone=GREEN):
    return path(BOLT, Gradient(tone.pale, tone.light, tone.base), 2.5).holding(
        path("M20-48L-1-3H14L-16 48H50V-48Z", tone.dark).faded(0.3), line("M4-25L-17 1", WHITE, 3).faded(0.8)
    )


def star(tone=GOLD, shining=True):
    corners = star_points(5, 39, 20.5)
    facets = [
        polygon([(0, 0), polar(60, tip), polar(60, tip + 36)], tone.base).faded(0.75) for tip in range(0, 360, 72)
    ]
    glint = [line("M-3-30L-10-16L-25-13", WHITE, 3).faded(0.85)] if shining else []
    body = polygon(corners, Gradient(mix(tone.light, WHITE, 0.35 * shining), tone.light, tone.light), 4)
    return body.holding(*facets, circle(0, 0, 46, Gradient((0.5, tone.dark, 0), (1, tone.dark, 0.4))), *glint).at(
        0, 3.5
    )


def target():
    rings = [(41, WOOD.face), (36, STEEL.light), (28, BLUE.face), (19, RED.face), (9.5, GOLD.face)]
    return group(
        *(circle(0, 0, radius, paint) for radius, paint in rings),
        *(ring(0, 0, radius, INK, 1.3).faded(0.55) for radius, _ in rings[1:]),
        line("M-30-11A32 32 0 0 1-11-30", WHITE, 3),
    )


def arrow(length=100, vanes=RED, head=True):
    """Points up."""
    tip, nock = -length / 2, length / 2
    point = path("M0 0L10 24L0 19L-10 24Z", STEEL.light, 1).holding(box(0, -3, 14, 30, 0, STEEL.base))
    vane = "M2-27L11-18V0L2-7Z"
    return group(
        line(f"M0 {tip + 16}V{nock - 3}", WOOD.light, 5),
        path(vane, vanes.base, 1).at(0, nock),
        path(vane, vanes.light, 1).flipped().at(0, nock),
        line(f"M0 {nock - 28}V{nock - 3}", CREAM.base, 3.5),
        point.at(0, tip) if head else group(),
    )


def bow():
    """Upright, shooting to the right."""
    limb = path("M16-6C17-26 2-32-8-42Q-12-47-7-52Q-18-49-14-39C-7-27 6-22 5-6Z", WOOD.face, 1.5)
    return group(
        line("M-13-42V42", CREAM.light, 1.8),
        limb,
        limb.stretched(1, -1),
        box(3, -12, 15, 24, 5, RED.face),
        line("M4-11H17M4 11H17", GOLD.light, 3.5),
    )


def chest(tone=WOOD, trim=GOLD):
    lid = path("M-38-2V-12Q-38-32-20-32H20Q38-32 38-12V-2Z", tone.face).holding(
        line("M-40-13H40M-40-23H40", tone.dark, 1.5).faded(0.6), box(-30, -34, 10, 34, 0, trim.face).paired()
    )
    body = box(-37, 0, 74, 34, 5, tone.shade).holding(
        line("M-40 15H40M-40 25H40", tone.dark, 1.5), box(-30, 0, 10, 36, 0, trim.shade).paired()
    )
    return group(
        lid,
        body,
        inked(box(-40, -4, 80, 8, 3, trim.face), width=2),
        inked(box(-9, -8, 18, 22, 5, trim.face), width=2.5),
        circle(0, 0, 3.2, INK),
        line("M0 1V7", INK, 3),
    )


def no_ads():
    return group(
        circle(0, 0, 40, STEEL.light),
        inked(box(-23, -16, 46, 33, 7, BLUE.face), width=2.5),
        path("M-9-10L13 0.5L-9 11Z", WHITE, 1.5),
        inked(ring(0, 0, 36.5, RED.face, 8), line("M25-25L-25 25", RED.face, 5.5), width=1.8),
    )


def red_dot():
    return inked(
        circle(0, 0, 13, WHITE), circle(0, 0, 10.8, RED.face), ellipse(-2.5, -4.5, 5, 3, sheen(0.8)), width=2.5
    )
