"""Plants, land and buildings for the lobby's pictures. Each stands on the origin, is about 100 high and is lit from
the left."""

from drawing import *

LEAF = Tone("#7FD35A", "#4DAE45", "#2C8549")
FIR = Tone("#55B868", "#2F9150", "#1E6B41")
AMBER = Tone("#FFC247", "#F58A2A", "#C75A1E")
MAPLE = Tone("#FF8A5C", "#DE4B32", "#A52F2A")
STONE = Tone("#D5DCE8", "#A4B0C6", "#76839E")
CLAY = Tone("#F2A566", "#D9733F", "#A84A2E")
SNOW = Tone("#FFFFFF", "#E3EEFC", "#B5CBEC")
SLATE = Tone("#9FB6DE", "#7893C6", "#566FA5")


def shaded(shape, tone, *details):
    """The shape with its right side in shade."""
    return shape.holding(*details, path("M6-400H400V40H2Z", tone.dark).faded(0.42))


def pine(tone=FIR, snowy=False):
    def tier(base, half):
        top = base - half * 1.35
        cap = [polygon([(0, top - 9), (half, top + half * 0.8), (0, top + half * 0.55), (-half, top + half * 0.8)], WHITE)]
        bough = path(f"M{-half} {base}L0 {top}L{half} {base}Q0 {base + 11} {-half} {base}Z", tone.face, 2)
        return shaded(bough, tone, *cap * snowy)

    return group(box(-5, -20, 10, 22, 3, WOOD.dark), tier(-18, 33), tier(-41, 27), tier(-63, 20))


def oak(tone=LEAF):
    lobes = [(-21, -46, 21), (21, -46, 21), (0, -68, 25), (0, -44, 22)]
    crown = group(*(circle(x, y, radius, tone.dark) for x, y, radius in lobes)).holding(
        *(circle(x - 4, y - 6, radius - 1, tone.base) for x, y, radius in lobes),
        circle(-8, -76, 14, tone.light),
        circle(-27, -53, 10, tone.light),
    )
    return group(path("M-8 1Q-4-12-5-30H5Q4-12 8 1Z", WOOD.shade, 1), crown)


def bush(tone=LEAF):
    return group(circle(-15, -9, 11, tone.base), circle(15, -9, 11, tone.dark), circle(0, -14, 15, tone.face))


def rock(tone=STONE):
    return shaded(path("M-24 0L-18-19L-2-28L17-20L25 0Q0 6-24 0Z", tone.face, 2), tone)


def mountain(tone=SLATE):
    cap = polygon([(0, -110), (34, -60), (17, -66), (7, -52), (-5, -67), (-17, -55), (-34, -60)], WHITE)
    return shaded(path("M-70 0L-34-52L-26-56L0-100L30-56L70 0Q0 14-70 0Z", tone.face, 2), tone, cap)


def mesa(tone=CLAY):
    cliff = path("M-62 0L-46-22L-41-74H36L42-30L62 0Q0 14-62 0Z", tone.face, 2)
    strata = line("M-60-52Q0-42 60-52M-60-28Q0-17 60-28", tone.dark, 4).faded(0.4)
    return group(shaded(cliff, tone, strata), ellipse(-2.5, -75, 40, 9, tone.pale))


def cactus():
    arms = line("M0-3V-62M0-22H-12Q-19-22-19-30V-44M0-32H11Q18-32 18-40V-52", LEAF.base, 12)
    return group(arms, line("M-2-6V-62M-21-32V-44M16-42V-52", LEAF.light, 3), circle(0, -69, 4, RED.light))


def palm():
    frond = path("M0 0Q22-20 46 6Q22-5 0 0Z", LEAF.face, 3)
    fronds = group(*(frond.turned(angle).paired() for angle in (-48, -10, 26)))
    return group(line("M0-3Q10-38 4-72", WOOD.light, 9), fronds.at(4, -76), circle(2, -70, 5, WOOD.dark))


def cloud(paint=WHITE):
    return group(box(-52, -22, 104, 24, 12, paint), circle(-14, -24, 20, paint), circle(16, -20, 15, paint))


def house(roof=RED, wall=CREAM):
    return group(
        shaded(box(-34, -42, 68, 44, 3, wall.light), wall),
        box(16, -80, 11, 24, 2, STONE.dark),
        path("M-42-38L-28-70H28L42-38Z", roof.face, 2).holding(line("M-44-49H44M-44-60H44", roof.dark, 2).faded(0.4)),
        box(-22, -27, 17, 29, 5, WOOD.dark),
        box(7, -29, 17, 15, 3, BLUE.light),
    )


def tent(tone=RED):
    stripes = (polygon([(0, -66), (x, 8), (x + 14, 8)], CREAM.light) for x in (-35, -7, 21))
    return group(
        line("M0-60V-82", WOOD.dark, 3),
        path("M1-82L19-76L1-70Z", GOLD.light, 1),
        shaded(path("M-44 0L0-62L44 0Q0 9-44 0Z", tone.base, 2), tone, *stripes),
        path("M-11 4L0-28L11 4Z", INK),
    )


def butt():
    """A target on its stand."""
    rings = [(26, WOOD.light), (22.5, WHITE), (17, BLUE.base), (11.5, RED.base), (5.5, GOLD.light)]
    legs = line("M-8-30L-17 0M8-30L17 0", WOOD.dark, 6)
    return group(legs, *(circle(0, -40, radius, paint) for radius, paint in rings))


def windmill():
    sail = group(line("M0 0V-58", WOOD.dark, 4), box(2, -58, 15, 42, 2, CREAM.light))
    return group(
        shaded(path("M-28 0L-18-78H18L28 0Q0 7-28 0Z", CREAM.base, 2), CREAM),
        path("M-24-76Q0-118 24-76Z", RED.face, 2),
        box(-9, -24, 18, 27, 7, WOOD.dark),
        inked(around(4, sail).at(0, -80, 1, 35), width=1.5),
        circle(0, -80, 6, GOLD.base),
    )


def lighthouse():
    bands = (box(-40, y, 80, 20, 0, RED.base) for y in (-88, -44))
    return group(
        shaded(path("M-25 0L-15-104H15L25 0Q0 7-25 0Z", WHITE, 2), SLATE, *bands),
        box(-13, -128, 26, 24, 3, GOLD.light),
        box(-22, -109, 44, 7, 3, NAVY.dark),
        path("M-19-127L0-145L19-127Z", RED.face, 2),
        box(-7, -18, 14, 21, 6, NAVY.dark),
    )


def boat(sail=RED):
    return group(
        line("M0-14V-84", WOOD.dark, 4),
        path("M5-80Q36-52 36-24H5Z", CREAM.light, 1),
        path("M-5-68L-30-24H-5Z", sail.face, 1),
        path("M-42-16H44Q36 3 22 3H-24Q-38 3-42-16Z", WOOD.face, 1),
    )


def tombstone(tone=STONE):
    return group(shaded(path("M-18 2V-26A18 18 0 0 1 18-26V2Z", tone.face, 1), tone), line("M-8-26H8M-8-16H8", tone.dark, 3))


def dead_tree():
    return group(
        path("M-11 1Q-3-20-5-52H5Q4-20 12 1Z", "#4A3B5E", 1),
        line("M0-48Q-4-70 6-90M-2-40Q-24-46-30-70M2-54Q22-56 30-76M-22-52L-38-52M3-78L-10-88", "#4A3B5E", 6),
    )


def pumpkin():
    face = path("M-10-19L-4-13H-13ZM10-19L4-13H13ZM-9-8Q0-1 9-8Z", "#FFF3A0", 0.6)
    return group(line("M0-24L3-32", FIR.base, 5), ellipse(0, -13, 20, 15, AMBER.shade), ellipse(0, -13, 10, 15, AMBER.base), face)


def chapel():
    window = box(-7, -22, 14, 22, 7, GOLD.light)
    return group(
        shaded(box(-46, -48, 92, 50, 2, SLATE.base), SLATE),
        path("M-52-46L-40-74H40L52-46Z", VIOLET.dark, 2),
        shaded(box(-18, -100, 36, 103, 2, SLATE.light), SLATE),
        path("M-23-98L0-146L23-98Z", VIOLET.shade, 2),
        window.at(0, -66),
        window.at(-32, -14, 0.8).paired(),
        box(-11, -30, 22, 33, 10, NIGHT),
    )


def mushroom():
    cap = path("M-17-12A17 16 0 0 1 17-12Z", RED.face, 2).holding(circle(-7, -20, 3.5, WHITE), circle(7, -17, 3, WHITE))
    return group(box(-5, -14, 10, 16, 4, CREAM.light), cap)
