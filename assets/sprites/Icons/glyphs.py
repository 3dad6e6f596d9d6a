"""White signs for buttons."""

from drawing import *

PAINT = Gradient(WHITE, WHITE, MIST, span=(0, -40, 0, 40))


def stroke(course, width=13):
    return line(course, PAINT, width)


def solid(outline, rounded=3):
    return path(outline, PAINT, rounded)


def struck_out(glyph):
    return group(glyph, inked(line("M-31-31L31 31", RED.face, 8)))


def on_disc(*marks):
    return group(circle(0, 0, 37, PAINT), *marks)


SPEAKER = solid("M-35-11H-21L-2-28V28L-21 11H-35Z")
NOTES = group(
    stroke("M-11 22V-24M29 15V-31", 7),
    solid("M-12-26L30-34V-20L-12-12Z", 2),
    ellipse(-21, 24, 13.5, 11, PAINT),
    ellipse(19, 17, 13.5, 11, PAINT),
)
BACK = solid("M-33 0L-3-29V-11H31V11H-3V29Z", 4)

GLYPHS = {
    "close": stroke("M-24-24L24 24M24-24L-24 24", 17),
    "back": BACK,
    "next": BACK.flipped(),
    "plus": stroke("M0-27V27M-27 0H27", 18),
    "minus": stroke("M-27 0H27", 18),
    "tick": stroke("M-28 3L-9 22L29-21", 17),
    "pause": box(7, -31, 19, 62, 6, PAINT).paired(),
    "play": solid("M-19-28L29 0L-19 28Z", 6),
    "retry": group(stroke("M25 14A27 27 0 1 1 17-19"), solid("M33-32V-5H6Z")),
    "home": solid("M0-33L36 0H26V31H11V9H-11V31H-26V0H-36Z"),
    "gear": group(around(8, path("M-6-37H6L8-24H-8Z", WHITE, 2)), circle(0, 0, 29, PAINT), circle(0, 0, 12, INK)),
    "wind": stroke("M-36-13H2A10 10 0 1 0-7-27M-30 3H25A11 11 0 1 0 16-14M-36 19H6A9 9 0 1 1-2 32", 7.5),
    "sound": group(SPEAKER, stroke("M13-12Q21 0 13 12M25-25Q43 0 25 25", 7)),
    "sound_off": group(SPEAKER, stroke("M15-11L36 11M36-11L15 11", 7.5)),
    "music": NOTES,
    "music_off": struck_out(NOTES),
    "vibration": group(
        box(-18, -35, 36, 70, 8, PAINT),
        box(-11, -26, 22, 45, 3, INK),
        circle(0, 27, 3, INK),
        stroke("M30-20L38-10L30 0L38 10L30 20", 5).paired(),
    ),
    "globe": on_disc(
        line("M0-37C-24-18-24 18 0 37C24 18 24-18 0-37M-36 0H36M-29-22Q0-13 29-22M-29 22Q0 13 29 22", INK, 4)
    ),
    "info": on_disc(circle(0, -18, 6.5, INK), line("M0-1V20", INK, 11)),
    "help": on_disc(line("M-12-11C-11-27 13-26 13-12C13-3 0-3 0 7", INK, 9), circle(0, 22, 5.5, INK)),
    "edit": group(solid("M-10-38H10V22L0 41L-10 22Z"), line("M-13-25H13M-13 20H13", INK, 3.5)).turned(45),
    "chevron_left": stroke("M12-27L-14 0L12 27", 16),
    "chevron_right": stroke("M-12-27L14 0L-12 27", 16),
    "chevron_up": stroke("M-27 12L0-14L27 12", 16),
    "chevron_down": stroke("M-27-12L0 14L27-12", 16),
    "infinity": stroke("M0 0C-14-24-36-18-36 0S-14 24 0 0S36-18 36 0S14 24 0 0", 11),
    "bell": group(
        circle(0, 30, 8, PAINT),
        circle(0, -34, 5, PAINT),
        inked(solid("M-30 21Q-21 12-21-6C-21-37 21-37 21-6Q21 12 30 21Z")),
    ),
    "user": group(circle(0, -18, 17, PAINT), solid("M-29 32C-29-1 29-1 29 32Z")),
    "exit": group(stroke("M0-30H-29V30H0", 10), stroke("M-8 0H18", 12), solid("M17-16L36 0L17 16Z")),
    "document": group(solid("M-25-34H9L25-18V34H-25Z"), line("M-14-12H2M-14 3H14M-14 18H14", INK, 5)),
    "spinner": group(*(circle(*polar(31, step * 45), 3.5 + step * 0.7, WHITE) for step in range(8))),
}

for name, glyph in GLYPHS.items():
    save_centred(name, 96, 96, sticker(glyph, width=4, drop=0 if name == "spinner" else 3))
