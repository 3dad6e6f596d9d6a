"""The thirteen portraits that players and opponents wear."""

from drawing import *

FAIR = Tone("#FFE2C6", "#FBC9A0", "#E0A077")
TAN = Tone("#F2BE8A", "#DE9F66", "#B67846")
BROWN = Tone("#B97C50", "#9A6039", "#734326")
BLACK_HAIR = Tone("#4B4A66", "#2E2D45", "#1F1E31")
GINGER = Tone("#FF9F4A", "#E8691F", "#AE4512")
TEAL = Tone("#6FE6D2", "#20B0A8", "#13787C")
PINK = Tone("#FFB0D2", "#F26BA6", "#B83B77")


def shoulders(tone):
    return part(path("M-46 70C-46 40-24 36 0 36S46 40 46 70Z", tone.face))


def bust(skin, clothes):
    jaw = path("M-28-10C-28-44 28-44 28-10V4C28 24 14 33 0 33S-28 24-28 4Z", skin.face)
    return group(
        shoulders(clothes),
        part(path("M-10 26V39Q0 51 10 39V26Z", skin.dark)),
        part(circle(29, 4, 6.5, skin.base)).paired(),
        part(jaw),
        ellipse(18, 13, 5.5, 3.5, RED.light).paired().faded(0.4),
        line("M-2.5 11Q0 13.5 2.5 11", skin.dark, 2.2),
    )


def eyes(lashes=False, y=2):
    def eye(x):
        return group(ellipse(x, y, 4, 5.2, INK), circle(x - 1.2, y - 2, 1.6, WHITE))

    return group(eye(-12), eye(12), *([line(f"M14 {y - 3}L18.5 {y - 5}", INK, 2).paired()] if lashes else []))


def brows(colour, slant=0):
    return line(f"M7 {-7 + slant}Q12-10 18 {-7 - slant}", colour, 2.8).paired()


SMILE = line("M-7 19Q0 25 7 19", INK, 2.4)
SMIRK = line("M-6 21Q3 24 9 17", INK, 2.4)
GRIN = path("M-9 17H9Q8 27 0 27T-9 17Z", INK, 0.6).holding(
    box(-7, 17.5, 14, 3.2, 1, WHITE), ellipse(0, 27, 5, 3.2, RED.light)
)


def rookie():
    hair = path(
        "M-29 0C-38-22-28-38-14-40L-16-47L-2-42L4-50L12-41C32-40 37-20 29 0L23-16Q6-14-2-24Q-10-14-23-16Z", WOOD.shade
    )
    return [bust(FAIR, RED), part(hair), eyes(), brows(WOOD.dark), GRIN]


def ranger():
    feather = part(path("M14-30Q18-56 44-56Q42-34 14-30Z", RED.face), line("M16-31L36-50", RED.dark, 1.5))
    cap = part(path("M-30-18Q-20-50 2-50Q22-44 31-18Z", GREEN.face))
    brim = part(path("M-40-12Q-6-24 32-33L36-14Q0-19-40-12Z", GREEN.shade))
    return [
        bust(FAIR, GREEN),
        part(path("M-6 28H6L0 40Z", GINGER.base)),
        cap,
        feather,
        brim,
        eyes(),
        brows(GINGER.dark, 1),
        SMIRK,
    ]


def huntress():
    braid = group(
        *(part(ellipse(30 + step, 16 + step * 11, 8.5 - step * 0.6, 8, GINGER.face)) for step in (3, 2, 1, 0))
    )
    fringe = part(path("M-30 6C-42-52 42-52 30 6Q24-12 8-23Q-6-10-24-9Z", GINGER.face))
    freckles = group(
        circle(16, 11, 0.9, GINGER.dark), circle(20, 13, 0.9, GINGER.dark), circle(16, 15, 0.9, GINGER.dark)
    ).paired()
    return [bust(FAIR, TEAL), braid, fringe, line("M-27-23Q0-42 27-23", GREEN.dark, 4), eyes(True), freckles, SMILE]


def knight():
    helmet = path("M-33 26V-10C-33-50 33-50 33-10V26L21 30V-9H4V8H-4V-9H-21V30Z", STEEL.face)
    return [
        part(path("M-4-38C-8-62 26-64 36-42Q18-50 6-36Z", RED.face)),
        bust(TAN, STEEL),
        eyes(),
        SMILE,
        part(helmet),
        part(box(-34, -19, 68, 8, 3, GOLD.face)),
        line("M-22-26Q-17-34-8-35", WHITE, 3),
    ]


def champion():
    curls = part(*(circle(*polar(31, angle), 14, BLACK_HAIR.base) for angle in range(-100, 101, 25))).at(0, -10)
    return [
        curls,
        bust(BROWN, GOLD),
        path("M-29-14C-29-46 29-46 29-14Z", BLACK_HAIR.base),
        part(path("M-29-11Q0-22 29-11L27-21Q0-32-27-21Z", PINK.face)),
        ring(31, 16, 5.5, GOLD.light, 2.5).paired(),
        eyes(True),
        GRIN,
    ]


def viking():
    horn = part(path("M26-16C48-18 54-36 46-52Q42-34 22-32Z", CREAM.face))
    beard = part(path("M-29 4Q-20 16 0 14Q20 16 29 4C34 32 14 40 0 54C-14 40-34 32-29 4Z", GOLD.face))
    return [
        bust(FAIR, WOOD),
        beard,
        GRIN.at(0, 5),
        part(path("M0 14Q14 10 20 24Q8 24 0 18Z", GOLD.light)).paired(),
        part(ellipse(0, 11, 5, 4, FAIR.dark)),
        horn.paired(),
        part(path("M-30-14C-30-50 30-50 30-14Z", GREY.face)),
        part(box(-33, -19, 66, 10, 4, WOOD.face)),
        eyes(y=1),
    ]


def ninja():
    hood = part(path("M-31-8C-31-48 31-48 31-8C33 24 16 35 0 35S-33 24-31-8Z", NAVY.face))
    return [
        shoulders(NAVY),
        part(path("M28-20L52-30L47-17L54-5Z", RED.face)),
        hood,
        part(box(-23, -9, 46, 20, 10, TAN.face)),
        part(path("M-31-14Q0-20 31-14L29-24Q0-31-29-24Z", RED.face)),
        eyes(),
        brows(INK, 2.5).at(0, 2),
        line("M-14 20Q0 26 14 20", NAVY.dark, 2),
    ]


def queen():
    hair = part(path("M-30-20C-44 10-34 24-44 46Q0 56 44 46C34 24 44 10 30-20Z", BLACK_HAIR.face))
    fringe = part(path("M-30 4C-40-52 40-52 30 4Q24-14 0-24Q-24-14-30 4Z", BLACK_HAIR.face))
    crown = part(
        path("M-19-31L-24-50L-10-42L0-55L10-42L24-50L19-31Q0-37-19-31Z", GOLD.face), circle(0, -41, 3, RED.base)
    )
    return [hair, bust(TAN, VIOLET), fringe, crown, eyes(True), path("M-7 19Q0 17 7 19Q0 28-7 19Z", RED.base)]


def pirate():
    hat = part(
        path("M-48-16Q-32-24-26-42Q0-56 26-42Q32-24 48-16Q0-8-48-16Z", BLACK_HAIR.face),
        line("M-44-17Q0-10 44-17", GOLD.light, 2.5),
    )
    bones = group(
        line("M-8-39L8-25M8-39L-8-25", WHITE, 2.5),
        inked(circle(0, -34, 5.5, WHITE), width=1),
        circle(2.2, -34, 1.3, INK).paired(),
    )
    return [
        bust(BROWN, RED),
        ring(-31, 14, 4.5, GOLD.light, 2.5),
        eyes(),
        line("M-24-12L28 6", INK, 2.5),
        ellipse(12, 3, 8, 7.5, INK),
        hat,
        bones,
        GRIN,
    ]


def wizard():
    beard = part(path("M-29 2Q-18 16 0 14Q18 16 29 2C36 34 12 44 2 62C-12 44-36 34-29 2Z", STEEL.face))
    hat = part(path("M-27-18L-8-54Q10-64 32-48Q16-50 15-43L27-18Z", VIOLET.face), twinkle(0, -37, 8, GOLD.light))
    return [
        bust(FAIR, VIOLET),
        beard,
        SMILE.at(0, 4),
        part(path("M0 13Q14 10 21 23Q8 24 0 18Z", WHITE)).paired(),
        part(ellipse(0, 11, 4.5, 4.5, FAIR.dark)),
        hat,
        part(ellipse(0, -18, 46, 7, VIOLET.shade)),
        eyes(),
        brows(WHITE, -1).at(0, 1),
    ]


def elf():
    ear = part(path("M26-4L52-16Q46 8 27 12Z", FAIR.face), line("M32 2L43-7", FAIR.dark, 2))
    bob = part(path("M-30-20Q-44 16-32 34H32Q44 16 30-20Z", PINK.shade))
    fringe = part(path("M-30 8C-42-54 42-54 30 8L22-14L12-9L6-19L-6-10L-10-19L-22-10Z", PINK.face))
    flower = part(around(5, circle(0, -5.5, 4.2, WHITE)), circle(0, 0, 3.2, GOLD.base)).at(-22, -29)
    return [bob, bust(FAIR, GREEN), ear.paired(), fringe, flower, eyes(True), SMILE]


def fox():
    ear = part(path("M8-28L34-52Q42-28 31-10Z", GINGER.face), path("M18-27L31-41Q34-29 29-20Z", CREAM.light))
    head = path("M0-33C24-33 32-14 43 10Q22 32 0 34Q-22 32-43 10C-32-14-24-33 0-33Z", GINGER.face).holding(
        path("M0 20Q8 2 46 6V40H-46V6Q-8 2 0 20Z", CREAM.light)
    )
    return [
        shoulders(BLUE),
        ear.paired(),
        part(head),
        eyes(y=-3),
        ellipse(0, 16, 5.5, 4, INK),
        line("M0 18V22Q4 28 9 23", INK, 2).paired(),
    ]


def panda():
    patch = group(
        ellipse(0, 0, 9, 11.5, BLACK_HAIR.base).at(14, 0, turn=-25),
        circle(13, -1, 4.2, WHITE),
        circle(12.5, -1, 2.6, INK),
    )
    return [
        shoulders(RED),
        part(circle(27, -29, 13, BLACK_HAIR.face)).paired(),
        part(ellipse(0, 0, 37, 34, Gradient(WHITE, WHITE, MIST))),
        patch.paired(),
        ellipse(0, 12, 5.5, 3.8, INK),
        GRIN.at(0, 4, 0.9),
        ellipse(25, 14, 5, 3, PINK.light).paired(),
    ]


PORTRAITS = [
    (rookie, BLUE),
    (ranger, GOLD),
    (huntress, GREEN),
    (knight, BLUE),
    (champion, VIOLET),
    (viking, TEAL),
    (ninja, RED),
    (queen, PINK),
    (pirate, ICE),
    (wizard, NAVY),
    (elf, TEAL),
    (fox, GREEN),
    (panda, GOLD),
]

for number, (portrait, ground) in enumerate(PORTRAITS):
    picture = box(-57, -57, 114, 114, 21, ground.face).holding(
        around(10, sector(90, -9, 9, WHITE)).faded(0.16), group(*portrait()).at(0, 3, 0.98)
    )
    save_centred(
        number, 128, 128, inked(box(-60.5, -60.5, 121, 121, 24, Gradient(WHITE, MIST)), width=3), picture, scale=2
    )
