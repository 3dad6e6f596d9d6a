"""Sliced grounds for the cells of lists and calendars."""

from drawing import *


def tile(tone, radius=18, rim=None):
    """96 by 96, with a lip, lit from the middle."""
    return inked(
        box(3, 3, 90, 90, radius, tone.dark),
        box(3, 3, 90, 85, radius, rim or Gradient(tone.pale, tone.light)),
        box(6, 6, 84, 79, radius - 3, Gradient(mix(tone.base, tone.light, 0.55), tone.base)),
        width=3,
    )


def save_tile(name, tone, **options):
    save(name, 96, 96, tile(tone, **options), border=(24, 24, 24, 28))


#: Navy without the pale rim that marks a thing to be had.
SLATE_RIM = Gradient("#6483BF", NAVY.light)
