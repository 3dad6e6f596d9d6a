"""Figures cut out of boards and painted. They stand on the origin, and their backs lie at z = 0."""

from modelling import Node, box, circle, extrude, inset, join, loft, rounded, save, spline

BOARD, LAYER, INK = 0.08, 0.014, "#16233B"
HEAD_Y, EDGE = 1.78, 0.03


def cut(outline, color, layer=0, radius=0.06):
    """One shape of the figure; higher layers lie in front."""
    shape = rounded(outline, radius, 2) if radius else outline
    board = extrude(shape, BOARD + LAYER * layer).move(z=-(BOARD + LAYER * layer) / 2)
    return board.paint(color).surface(glow=0.45) + _edge(shape)


def _edge(shape):
    def span(outline):
        return max(x for x, _ in outline) - min(x for x, _ in outline)

    wider = max(inset(shape, EDGE), inset(shape, -EDGE), key=span)
    return loft([[(x, y, -BOARD / 2) for x, y in ring] for ring in (shape, wider)]).flat().paint(INK).two_sided()


def blob(points, color, layer=0):
    """A shape that curves through the points."""
    return cut(spline(points, 3, closed=True), color, layer, 0)


def oval(x, y, width, height, color, layer):
    return cut(circle(width, 18 if width > 0.1 else 10, height), color, layer, 0).move(x, y)


def slab(left, bottom, right, top, color, layer, radius=0.04):
    return cut([(left, bottom), (right, bottom), (right, top), (left, top)], color, layer, radius)


def eyes(layer=4, y=HEAD_Y + 0.03, size=0.085):
    return ((oval(0.15, y, size, size * 1.1, "#FFFFFF", layer) + oval(0.14, y - 0.01, 0.04, 0.05, INK, layer + 1))
            .mirrored())


def body(skin, shirt, trousers, arms_up=False):
    """All but the face and what is worn on top."""
    legs = slab(0.04, 0.16, 0.33, 0.85, trousers, 0) + slab(0.03, 0.08, 0.42, 0.26, "#4A2E1A", 1, 0.07)
    trunk = cut([(-0.37, 0.72), (0.37, 0.72), (0.44, 1.48), (-0.44, 1.48)], shirt, 1, 0.12)
    belt = slab(-0.39, 0.72, 0.39, 0.85, "#4A2E1A", 2, 0.02) + slab(-0.08, 0.7, 0.08, 0.87, "#FFD84D", 3, 0.02)
    if arms_up:
        arm = cut([(0.34, 1.2), (0.74, 1.4), (0.78, 1.9), (0.56, 1.9), (0.54, 1.54), (0.34, 1.45)], shirt, 0, 0.1)
        arm += oval(0.67, 1.98, 0.14, 0.15, skin, 1)
    else:
        arm = cut([(0.34, 1.46), (0.6, 1.36), (0.7, 0.9), (0.48, 0.86), (0.36, 1.15)], shirt, 0, 0.1)
        arm += oval(0.6, 0.8, 0.13, 0.14, skin, 2)
    head = oval(0, HEAD_Y, 0.4, 0.38, skin, 2) + oval(0.4, HEAD_Y, 0.07, 0.1, skin, 1).mirrored()
    return (legs + arm).mirrored() + trunk + belt + head


def save_figure(name, *parts):
    foot = box(1.1, 0.1, 0.14, 0.02).move(0, 0.05, -0.07).paint("#B57C46")
    save(name, Node("Face", join(parts)), Node("Foot", foot))
