"""A bow, an arrow and a sight that stand for any piece of their kind. Each fits 160 by 140."""

from _props import arrow, bow
from drawing import *


def _sight():
    return group(
        part(line("M26 26L44 44", STEEL.dark, 11)),
        part(circle(0, 0, 41, GOLD.face)),
        part(circle(0, 0, 31, Gradient(ICE.pale, ICE.base))),
        line("M-30 0H-11M30 0H11M0-30V-11M0 30V11", INK, 3),
        part(circle(0, 0, 5, RED.face)),
        line("M-22-10A24 24 0 0 1-10-22", WHITE, 4),
    )


def save_kinds(bow_name, arrow_name, sight_name):
    pictures = {
        bow_name: group(bow(), part(arrow(84).at(12, 0, turn=90))).at(-6, 4, 1.25, -40),
        arrow_name: group(*(part(arrow(104, tone).at(x, 0)) for x, tone in [(-22, BLUE), (22, GOLD), (0, RED)])).at(
            scale=1.1, turn=35
        ),
        sight_name: _sight().at(-4, -4, 1.25),
    }
    for name, picture in pictures.items():
        save_centred(name, 160, 140, sticker(picture), twinkle(54, -40, 11), twinkle(-56, 30, 8))
