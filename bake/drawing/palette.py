"""The game's colours and gradients."""

import zlib
from typing import NamedTuple

INK = "#16233B"
NIGHT = "#0D1628"
PANEL = "#24375C"
WHITE = "#FFFFFF"
MIST = "#CFDDF2"


def mix(first, second, amount):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


class Gradient:
    """Stops are colours, spread evenly, or (offset, colour, opacity). It spans the shape, or `span`: x1, y1, x2, y2."""

    def __init__(self, *stops, across=False, radial=False, span=None):
        stops = [(i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
        body = "".join(
            f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops
        )
        tag = "radialGradient" if radial else "linearGradient"
        axis = "" if radial or across else 'x2="0" y2="1"'
        if span:
            axis = 'gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}"'.format(*span)
        self.id = f"g{zlib.crc32((tag + axis + body).encode())}"
        self.definition = f'<{tag} id="{self.id}" {axis}>{body}</{tag}>'


class Tone(NamedTuple):
    """A material: its lit side, its body, and its shade."""

    light: str
    base: str
    dark: str

    @property
    def face(self):
        return Gradient(self.light, self.base)

    @property
    def shade(self):
        return Gradient(self.base, self.dark)

    @property
    def pale(self):
        return mix(self.light, WHITE, 0.55)


GREEN = Tone("#8BE04E", "#3FAE2A", "#25781C")
GOLD = Tone("#FFD84D", "#FFA51F", "#C46A0A")
BLUE = Tone("#5CC8FF", "#2388E8", "#1558AC")
RED = Tone("#FF7D6B", "#E5392F", "#9E1F22")
VIOLET = Tone("#B794FF", "#7A4DE0", "#4F2CA3")
GREY = Tone("#BAC4D6", "#8692AA", "#566179")
NAVY = Tone("#3F5C94", "#2C4473", "#1C2C4E")
CREAM = Tone("#FFFBEE", "#F6E4BC", "#CBA970")
WOOD = Tone("#D6934F", "#A5622D", "#6E3B1B")
STEEL = Tone("#F4F8FF", "#B9C8DE", "#7688A6")
ICE = Tone("#B8F3FF", "#4FCBFA", "#1C8FE0")

#: The colours in which each part of the interface kit comes.
KIT_TONES = {"green": GREEN, "gold": GOLD, "blue": BLUE, "red": RED, "violet": VIOLET, "grey": GREY}
