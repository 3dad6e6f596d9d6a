"""A tile of light and dark flecks around mid grey, which Ground.glsl lays over the ground's colours."""

import random
import sys
from pathlib import Path

SIZE = 256
rng = random.Random(1)


def flecks(count, width, length, opacity):
    """They are long in y, which the archer sees foreshortened, and wrap round the tile's edges."""
    for _ in range(count):
        x, y, scale = rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(0.6, 1.4)
        w, h, color = width * scale, length * scale, rng.choice(("#000", "#fff"))
        for cx in (x - SIZE, x, x + SIZE):
            for cy in (y - SIZE, y, y + SIZE):
                if -w < cx < SIZE + w and -h < cy < SIZE + h:
                    yield (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{w:.1f}" ry="{h:.1f}" fill="{color}" '
                           f'opacity="{opacity}"/>')


shapes = [*flecks(70, 20, 26, 0.07), *flecks(420, 5, 9, 0.1), *flecks(2600, 0.9, 4.5, 0.3)]
(Path(sys.argv[1]) / "ground_grain.svg").write_text(
    f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">'
    f'<rect width="{SIZE}" height="{SIZE}" fill="#808080"/>{"".join(shapes)}</svg>')
