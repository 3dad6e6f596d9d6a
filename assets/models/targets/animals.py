"""Fairground animals cut out of boards. Each looks at the archer, and carries a ring face on its flank."""

import _target
from _figure import BOARD, INK, LAYER, blob, cut, oval, slab
from modelling import Node, box, join, save, star

CREAM, PINK, WOOD = "#FFF6E0", "#FF9FB0", "#B57C46"
FACE_THICKNESS = 0.04


def gaze(x, y, apart, size=0.06):
    eye = oval(0, 0, size, size * 1.2, INK, 6) + oval(size * 0.3, size * 0.45, size * 0.35, size * 0.35, "#FFFFFF", 7)
    return eye.move(x - apart, y) + eye.move(x + apart, y)


def muzzle(x, y, size, color=CREAM, nose=INK):
    smile = blob([(-0.36, -0.3), (0, -0.38), (0.36, -0.3), (0, -0.62)], "#A8382C", 6)
    tip = cut([(-0.36, 0.5), (0, 0), (0.36, 0.5)], nose, 6, 0.16)
    return oval(x, y, size, size * 0.76, color, 5) + (smile + tip).scale(size, size, 1).move(x, y)


def pair(mesh, x, y):
    return mesh.mirrored().move(x, y)


def legs(xs, width, top, color, foot):
    return join(slab(x - width / 2, 0.1, x + width / 2, top, color, 0).shade(0.84 if index % 2 else 1)
                + slab(x - width * 0.62, 0.08, x + width * 0.55, 0.24, foot, 1, 0.07) for index, x in enumerate(xs))


def rabbit():
    fur = "#F4EEF4"
    ear = (oval(0, 0.42, 0.14, 0.44, fur, 2) + oval(0, 0.42, 0.07, 0.32, PINK, 3)).rotate(z=-12).move(x=0.14)
    teeth = slab(-0.72, 1.06, -0.58, 1.2, "#FFFFFF", 7, 0.02)
    return (1.1, 0.16, 0.84), [
        oval(0.14, 0.82, 0.8, 0.72, "#DCD0E4", 1), oval(0.98, 0.55, 0.22, 0.22, "#FFFFFF", 0),
        oval(0.1, 0.18, 0.5, 0.12, fur, 2), oval(-0.58, 0.18, 0.22, 0.11, fur, 2), pair(ear, -0.65, 1.66),
        oval(-0.65, 1.42, 0.44, 0.38, fur, 4), muzzle(-0.65, 1.28, 0.18, "#FFFFFF", "#F0648C"), teeth,
        gaze(-0.65, 1.5, 0.19)]


def deer():
    coat = "#D98A42"
    antler = cut([(0.08, 0), (0.18, 0), (0.3, 0.3), (0.6, 0.42), (0.58, 0.52), (0.36, 0.45), (0.46, 0.82), (0.36, 0.84),
                  (0.25, 0.5), (0.12, 0.66), (0.05, 0.6), (0.19, 0.34)], "#F3E3B8", 0, 0.03)
    ear = (oval(0, 0, 0.22, 0.1, coat, 2) + oval(0, 0, 0.14, 0.05, PINK, 3)).rotate(z=25).move(x=0.42)
    neck = cut([(-0.95, 1.3), (-0.4, 1.6), (-0.74, 2.3), (-1.1, 2.2)], coat, 0, 0.1)
    spots = join(oval(x, y, 0.05, 0.05, CREAM, 2) for x, y in ((0.76, 1.62), (0.84, 1.42), (-0.62, 1.6), (-0.7, 1.38)))
    return (1.1, 0.08, 1.42), [
        legs((-0.66, -0.4, 0.76, 0.5), 0.15, 1.2, coat, "#4A2E1A"), oval(0.05, 1.42, 0.96, 0.6, coat, 1), neck, spots,
        oval(1.0, 1.8, 0.11, 0.2, CREAM, 0), pair(antler, -0.94, 2.52), pair(ear, -0.94, 2.5),
        oval(-0.94, 2.3, 0.34, 0.36, "#E8A058", 4), muzzle(-0.94, 2.12, 0.17), gaze(-0.94, 2.38, 0.16)]


def lion():
    coat = "#F5B63C"
    tail = blob([(0.95, 1.2), (1.36, 1.3), (1.44, 1.85), (1.34, 1.85), (1.26, 1.42), (0.95, 1.36)], coat)
    mane = cut(star(12, 0.8, 0.62), "#C2501E", 2, 0.12).move(-0.92, 1.72)
    return (1.15, 0.32, 1.12), [
        legs((-0.66, -0.3, 0.9, 0.54), 0.28, 1, coat, "#FFE29A"), oval(0.15, 1.12, 1.02, 0.62, coat, 1), tail,
        oval(1.39, 1.92, 0.14, 0.18, "#C2501E", 1), mane, pair(oval(0.33, 0, 0.13, 0.13, coat, 3), -0.92, 2.08),
        oval(-0.92, 1.7, 0.45, 0.43, "#FFC850", 4), muzzle(-0.92, 1.52, 0.24, nose="#7A3A26"), gaze(-0.92, 1.82, 0.19)]


def bear():
    coat = "#9A5E34"
    paw = oval(0, 0, 0.24, 0.46, coat, 0).rotate(z=-38).move(0.9, 1.85) + oval(1.06, 2.06, 0.11, 0.12, "#E8B888", 1)
    ear = oval(0.42, 0, 0.18, 0.18, coat, 2) + oval(0.42, 0, 0.1, 0.1, "#E8B888", 3)
    return (1.3, 0, 1.2), [
        legs((-0.42, 0.42), 0.48, 0.8, coat, "#6B4226"), oval(0, 1.22, 0.86, 0.92, coat, 1), paw.mirrored(),
        pair(ear, 0, 2.74), oval(0, 2.36, 0.56, 0.48, "#AE6E3E", 4), muzzle(0, 2.2, 0.26, "#F0CCA0"),
        gaze(0, 2.5, 0.22)]


def rhinoceros():
    hide = "#94A0BC"
    head = blob([(-0.7, 1.75), (-1.2, 1.6), (-1.5, 1.25), (-1.86, 1.05), (-1.74, 0.66), (-1.1, 0.72), (-0.66, 1.0)],
                "#A8B4CE", 3)
    horns = (cut([(-1.84, 1.04), (-1.56, 1.16), (-1.74, 1.45), (-1.8, 1.85), (-1.94, 1.42)], CREAM, 2, 0.08)
             + cut([(-1.54, 1.18), (-1.34, 1.38), (-1.56, 1.56)], CREAM, 2, 0.04))
    ear = oval(-0.84, 1.86, 0.12, 0.22, hide, 2) + oval(-0.84, 1.88, 0.06, 0.14, PINK, 3)
    smile = blob([(-1.72, 0.84), (-1.5, 0.84), (-1.32, 0.94), (-1.48, 0.77)], "#4A5468", 4)
    tail = cut([(1.3, 1.5), (1.56, 0.95), (1.64, 1.0), (1.4, 1.56)], hide)
    return (1.3, 0.28, 1.25), [
        legs((-0.6, -0.18, 1.0, 0.58), 0.38, 1, hide, "#DCE0EC"), oval(0.22, 1.25, 1.2, 0.78, hide, 1), head, horns,
        ear,
        smile, tail, gaze(-1.16, 1.26, 0, 0.07)]


def eagle():
    """In flight, about the middle of its face."""
    wing = cut([(0.3, -0.2), (0.8, -0.3), (0.84, -0.1), (1.14, -0.16), (1.14, 0.06), (1.46, 0.04), (1.4, 0.26),
                (1.72, 0.32),
                (1.58, 0.5), (1.84, 0.7), (1.0, 0.74), (0.3, 0.4)], "#6B4226", 0)
    wing += blob([(0.4, 0), (0.95, 0.2), (1.4, 0.58), (0.95, 0.68), (0.4, 0.4)], "#A8683C", 1)
    tail = cut([(0, -0.4), (0.48, -0.95), (0.24, -0.92), (0.16, -1.08), (0, -1.0)], "#FFFFFF", 0, 0.03)
    beak = cut([(-0.13, 0.82), (0, 0.56), (0.13, 0.82), (0, 0.9)], "#FFB52E", 6, 0.04)
    return (1.1, 0, 0), [(wing + tail + oval(0.3, -0.64, 0.12, 0.09, "#FFB52E", 2)).mirrored(),
                         oval(0, 0, 0.62, 0.68, "#7A4A2A", 2), oval(0, 0.86, 0.36, 0.34, "#FFFFFF", 4), beak,
                         gaze(0, 0.95, 0.16, 0.05)]


for animal in (rabbit, deer, lion, bear, rhinoceros, eagle):
    (diameter, x, y), parts = animal()
    if animal is not eagle:
        parts.append(box(1.9, 0.1, 0.3, 0.02).move(0.1, 0.05, -0.15).paint(WOOD))
    front = -BOARD - LAYER * 8 - FACE_THICKNESS / 2
    save(f"Target{animal.__name__.title()}", Node("Stand", join(parts)),
         _target.face(diameter=diameter, thickness=FACE_THICKNESS, at=(x, y, front)))
