"""Coloured icons."""

from _props import arrow, bolt, bow, chest, coin, diamond, no_ads, star, target
from drawing import *


def glint(course, width=3):
    return line(course, WHITE, width).faded(0.75)


def lock(shackle):
    return group(
        line(shackle, STEEL.face, 9),
        part(box(-30, -8, 60, 47, 11, GOLD.dark), box(-30, -8, 60, 42, 11, GOLD.face)),
        gloss(-25, -4, 50, 11, 6),
        circle(0, 9, 6.5, INK),
        path("M0 8L5 25H-5Z", INK),
    )


def dial(tone, hands):
    return group(
        circle(0, 0, 39, tone.face),
        part(circle(0, 0, 29, STEEL.light)),
        around(12, line("M0-25V-22", STEEL.dark, 2.5)),
        *hands,
        circle(0, 0, 4.5, INK),
        glint("M-31-15A34 34 0 0 1-15-31"),
    )


def video():
    holes = [box(x, y, 7, 6, 1.5, VIOLET.pale) for x in range(-33, 30, 12) for y in (-27, 21)]
    return group(
        box(-40, -31, 80, 62, 9, VIOLET.shade),
        box(-36, -17, 72, 34, 4, VIOLET.face),
        *holes,
        part(path("M-8-11L12 0L-8 11Z", WHITE, 2)),
    )


def quiver():
    arrows = [
        part(arrow(70, tone, head=False).turned(180)).at(x, y, 0.8, x)
        for x, y, tone in [(-10, -13, BLUE), (10, -13, GOLD), (0, -18, RED)]
    ]
    return group(
        *arrows,
        part(path("M-17-8H17L14 36Q0 46-14 36Z", Gradient(*WOOD, across=True))),
        part(box(-19, -12, 38, 10, 4, GOLD.face)),
        box(-15, 22, 30, 6, 0, GOLD.face),
    ).at(-1, 2, 0.92, 28)


def sight():
    return group(
        circle(0, 0, 32, ICE.face).holding(path("M-40 10L10-40H24L-40 24Z", WHITE).faded(0.4)),
        part(ring(0, 0, 30, RED.face, 8)),
        around(4, part(line("M0-39V-19", STEEL.light, 5))),
        part(circle(0, 0, 4, RED.base)),
    )


def cup():
    return group(
        line("M22-27H37C38-8 30-2 16 2", GOLD.base, 6).paired(),
        box(-6, 6, 12, 22, 0, GOLD.shade),
        part(path("M-25-36H25C26-4 16 12 0 12S-26-4-25-36Z", Gradient(GOLD.pale, GOLD.light, GOLD.base, across=True))),
        part(box(-28, -39, 56, 8, 4, GOLD.face)),
        part(box(-22, 25, 44, 14, 4, WOOD.face)),
        box(-10, 29, 20, 6, 2, GOLD.light),
        polygon(star_points(5, 11, 5.5), GOLD.dark, 1).at(0, -13),
    )


def medal():
    return group(
        path("M8-40H28L8-2H-10Z", BLUE.face),
        part(path("M-8-40H-28L-8-2H10Z", RED.face)),
        part(circle(0, 14, 26, GOLD.face)),
        circle(0, 14, 19, GOLD.shade),
        polygon(star_points(5, 13, 6.5), GOLD.pale, 1).at(0, 15),
    )


def gift():
    loop = part(
        path("M0-20C-6-44-32-42-26-27Q-22-19 0-20Z", GOLD.face), path("M-7-23Q-15-35-20-30Q-19-24-7-23Z", GOLD.dark)
    )
    return group(
        box(-31, -4, 62, 43, 6, RED.shade).holding(box(-8, -4, 16, 44, 0, GOLD.shade)),
        loop.paired(),
        part(box(-37, -20, 74, 20, 5, RED.face), box(-9, -20, 18, 20, 0, GOLD.face)),
        glint("M-31-14H-16"),
        part(box(-6, -27, 12, 9, 4, GOLD.light)),
    )


def wheel():
    paints = [RED.base, CREAM.light, BLUE.base, CREAM.light, GREEN.base, CREAM.light, VIOLET.base, CREAM.light]
    disc = group(
        circle(0, 0, 38, GOLD.face),
        part(*(sector(29, index * 45, index * 45 + 45, paint) for index, paint in enumerate(paints))),
        around(12, circle(0, -34.5, 1.8, WHITE)),
        part(circle(0, 0, 7, GOLD.face)),
    )
    return group(disc.at(0, 3, turn=22), part(path("M-8-40H8L0-23Z", RED.face, 1)))


def calendar():
    days = [box(x, y, 11, 9, 2, STEEL.base) for x in (-26, -12, 2, 16) for y in (-4, 9, 22)]
    return group(
        box(-35, -31, 70, 69, 10, STEEL.light).holding(box(-35, -31, 70, 20, 0, RED.face)),
        *days,
        part(line("M18-38V-25", STEEL.light, 6)).paired(),
        part(line("M-5 13L5 23L24 1", GREEN.light, 7)),
    )


def tasks():
    rows = [
        group(line("M-18 0L-14 4L-7-5", GREEN.base, 4.5), line("M1 0H18", STEEL.dark, 4.5)).at(0, y)
        for y in (-11, 5, 21)
    ]
    return group(
        box(-32, -34, 64, 74, 9, WOOD.face),
        part(box(-24, -26, 48, 58, 3, CREAM.light)),
        *rows,
        part(box(-14, -36, 28, 13, 4, STEEL.face), circle(0, -36, 5.5, STEEL.light)),
    )


def shop():
    stripes = [
        path(f"M{x * 0.78}-34h12.5L{x + 16}-10v4a8 8 0 0 1-16 0v-4Z", CREAM.light if x % 32 == 8 else RED.face)
        for x in range(-40, 40, 16)
    ]
    return group(
        box(-33, -10, 66, 47, 3, CREAM.shade),
        part(box(-25, 10, 26, 16, 2, ICE.face)),
        part(box(10, 10, 16, 26, 2, WOOD.face)),
        part(box(-38, 33, 76, 6, 3, WOOD.base)),
        part(*stripes),
    )


def mail():
    return group(
        box(-39, -27, 78, 56, 8, CREAM.face).holding(
            line("M-38 28L-8 0M38 28L8 0", CREAM.dark, 2.5), part(path("M-42-30L0 8L42-30Z", CREAM.light))
        ),
        part(circle(0, 6, 8, RED.face)),
    )


def crown():
    return group(
        path("M-31 22L-37-17L-17 0L0-28L17 0L37-17L31 22Z", GOLD.face, 2).holding(
            path("M0-34V30H44V-34Z", GOLD.dark).faded(0.2)
        ),
        part(circle(36, -20, 5, GOLD.pale)).paired(),
        part(circle(0, -31, 6, GOLD.pale)),
        part(box(-34, 21, 68, 13, 5, GOLD.face)),
        part(path("M0-3L7 6L0 15L-7 6Z", RED.face)),
        circle(20, 11, 4, BLUE.base).paired(),
    )


def finger():
    glove = Gradient(WHITE, WHITE, MIST, span=(-20, -30, 30, 40))
    return group(
        line("M-9-33V6M6-7V6M18-4V8M29 1V12", glove, 14),
        line("M-29 3L-12 23", glove, 14),
        path("M-16 0H36V12Q36 24 27 32H-8L-16 20Z", glove),
        line("M-1-9V3M12-7V4M24-3V6M-16 0V9", INK, 2.5),
        part(box(-11, 30, 41, 11, 4, BLUE.face)),
    )


def skull():
    return group(
        path("M-20 34V22C-44 12-40-36 0-36S44 12 20 22V34Q0 40-20 34Z", STEEL.face, 1),
        ellipse(14, -1, 10, 11, INK).paired(),
        path("M0 10L5 19H-5Z", INK, 1),
        line("M-7 28V37M7 28V37", INK, 3),
        glint("M-25-15Q-21-26-10-29"),
    )


def shield():
    outline = "M0-39Q16-29 33-29C35 8 24 28 0 40C-24 28-35 8-33-29Q-16-29 0-39Z"
    return group(
        path(outline, STEEL.face, 1),
        part(path(outline, BLUE.face).holding(box(0, -40, 40, 80, 0, BLUE.dark).faded(0.3)).at(scale=0.76)),
        polygon(star_points(5, 14, 7), GOLD.light, 1),
    )


def heart():
    return group(path("M0 36C-60-4-30-52 0-20C30-52 60-4 0 36Z", RED.face, 2), glint("M-29-10Q-27-22-16-22", 4.5))


def swords():
    sword = part(
        path("M0-50L7-39V20H-7V-39Z", STEEL.light).holding(box(0, -52, 9, 80, 0, STEEL.base)),
        line("M0 24V40", WOOD.base, 7),
        line("M-13 22H13", GOLD.light, 7),
        circle(0, 44, 5.5, GOLD.base),
    )
    return sword.turned(45).paired()


def tree():
    tiers = [
        part(
            path(f"M0 {top}l{wide} {high}q{-wide} 9 {-2 * wide} 0Z", GREEN.face, 1.5).holding(
                box(0, -50, 40, 90, 0, GREEN.dark).faded(0.35)
            )
        )
        for top, wide, high in [(-12, 32, 36), (-26, 25, 31), (-40, 17, 25)]
    ]
    return group(box(-6, 20, 12, 21, 3, WOOD.shade), *tiers)


def chart():
    sheet = path("M-38-26L-13-33L13-26L38-33V27L13 34L-13 27L-38 34Z", CREAM.face, 1)
    return sheet.holding(
        ellipse(-24, -14, 22, 16, GREEN.light),
        ellipse(28, 28, 26, 15, BLUE.light),
        box(-13, -40, 26, 80, 0, WOOD.base).faded(0.2),
        *(circle(x, y, 2.6, WOOD.dark) for x, y in [(-28, 20), (-19, 16), (-12, 9), (-3, 7), (6, 4), (11, -3)]),
        line("M16-20L28-8M28-20L16-8", RED.base, 5),
    )


def flag():
    return group(
        path("M-24-30C-6-42 10-18 35-30L27-10L35 6C10 18-6-6-24 6Z", RED.face),
        part(line("M-26-32V38", WOOD.light, 6)),
        part(circle(-26, -35, 5.5, GOLD.face)),
    )


def fire():
    flame = "M2-41C8-22 31-12 31 12C31 48-31 48-31 12Q-31-4-20-16Q-18-6-12-4Q-14-26 2-41Z"
    return group(
        path(flame, Gradient(GOLD.base, RED.base)),
        path(flame, Gradient(GOLD.light, GOLD.base)).at(0, 13, 0.6),
        ellipse(0, 27, 8, 9, GOLD.pale),
    )


def experience():
    corners = [polar(38, angle) for angle in range(0, 360, 60)]
    return group(
        polygon(corners, VIOLET.shade, 3),
        polygon(corners, VIOLET.face).at(scale=0.84),
        part(line("M-15-2L0-16L15-2", WHITE, 8)),
        part(line("M-15 17L0 3L15 17", GOLD.light, 8)),
    )


def pointer(tone):
    return path("M0-37L30 0H13V35H-13V0H-30Z", tone.face, 3).holding(
        box(0, -42, 40, 84, 0, tone.dark).faded(0.22), glint("M-3-27L-20-5")
    )


PICTURES = {
    "coin": coin(),
    "diamond": diamond(),
    "life": bolt(),
    "lock": lock("M-17-6V-18C-17-42 17-42 17-18V-6"),
    "unlock": lock("M-6-6V-22C-6-43-36-43-36-22V-19"),
    "video": video(),
    "clock": dial(BLUE, [line("M0-18V0L13 9", INK, 5)]),
    "stopwatch": group(
        box(-10, -42, 20, 9, 3, STEEL.face),
        line("M0-34V-26M23-19L29-25", STEEL.base, 8),
        part(dial(RED, [sector(27, 0, 110, GOLD.light), line("M0 0L19 7", INK, 5)]).at(0, 7, 0.87)),
    ),
    "arrow": arrow(98).at(3, -3, turn=45),
    "quiver": quiver(),
    "bow": group(bow(), part(arrow(92).at(scale=0.8, turn=90))).at(2, -1, 0.92, -45),
    "sight": sight(),
    "target": target(),
    "cup": cup(),
    "medal": medal(),
    "gift": gift(),
    "chest": chest(),
    "wheel": wheel(),
    "calendar": calendar(),
    "tasks": tasks(),
    "shop": shop(),
    "mail": mail(),
    "crown": crown(),
    "finger": finger(),
    "no_ads": no_ads(),
    "skull": skull(),
    "shield": shield(),
    "heart": heart(),
    "swords": swords(),
    "tree": tree(),
    "map": chart(),
    "flag": flag(),
    "fire": fire(),
    "xp": experience(),
    "tick_green": line("M-28 3L-9 22L29-21", GREEN.face, 17),
    "cross_red": line("M-24-24L24 24M24-24L-24 24", RED.face, 17),
    "up_green": pointer(GREEN),
    "warning": group(path("M0-31L35 30H-35Z", GOLD.face, 6), line("M0-13V8", INK, 9), circle(0, 23, 5, INK)),
    "wind_arrow": pointer(BLUE),
}

for name, picture in PICTURES.items():
    save_centred(name, 96, 96, sticker(picture), scale=2)

# The result screen shows stars at more than twice their size.
save_centred("star", 96, 96, sticker(star()), scale=3.5)
save_centred("star_empty", 96, 96, sticker(star(NAVY, shining=False)), scale=3.5)
