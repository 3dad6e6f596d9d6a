"""Draws a model as an icon, so that the two never differ: its faces, lit and laid back to front, in an ink outline."""

import sys
from pathlib import Path

from drawing import INK
from drawing.finish import OUTLINE
from modelling import Mesh, Vec, clamp, lerp, mix, shade

SIZE, MARGIN, DROP = 144, 8, 2.5
LIGHT = Vec(-0.45, 0.65, -0.6).unit()


def fattened(mesh, amount):
    """Thin parts would vanish at an icon's size."""
    outwards = {corner.position: corner.normal for face in mesh.smooth().with_normals().faces
                for corner in face.corners}
    return mesh.warp(lambda p: p + outwards[p] * amount)


def _paint(face):
    corner = face.corners[0]
    color = corner.color
    for count, other in enumerate(face.corners[1:], 2):
        color = mix(color, other.color, 1 / count)
    facing = clamp(face.normal().dot(LIGHT))
    lit = mix(shade(color, lerp(0.72 + 0.42 * facing, 1.0, corner.glow)), "#FFFFFF", corner.gloss * 0.4 * facing**12)
    return "#" + "".join(f"{round(part * 255):02X}" for part in lit[:3])


def save_likeness(name, mesh, backdrop=Mesh()):
    """The mesh as it is seen along z, fitted into the icon."""
    low, high = mesh.bounds()
    middle, zoom = (low + high) / 2, (SIZE - 2 * MARGIN) / max(high.x - low.x, high.y - low.y)

    def outline(face):
        points = ((corner.position - middle) * zoom for corner in face.corners)
        return "M" + "L".join(f"{p.x:.2f} {-p.y:.2f}" for p in points) + "Z"

    seen = backdrop.faces + sorted((face for face in mesh.faces if face.normal().z < 0),
                                   key=lambda face: -face.center().z)
    whole = "".join(map(outline, seen))
    ink = "".join(f'<path d="{whole}" transform="translate(0 {y})" fill="{INK}" stroke="{INK}" '
                  f'stroke-width="{OUTLINE * 1.6}"/>' for y in (0, DROP))
    # Each face is stroked in its own colour, or the ink would show through the seams.
    faces = "".join(f'<path d="{outline(face)}" fill="{paint}" stroke="{paint}"/>'
                    for face, paint in zip(seen, map(_paint, seen)))
    (Path(sys.argv[1]) / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" data-scale="2">'
        f'<g transform="translate({SIZE / 2} {(SIZE - DROP) / 2})" stroke-linejoin="round" stroke-width="0.4">'
        f'{ink}{faces}</g></svg>')
