"""Each folder of sprites becomes SpriteAtlas/<Atlas>.json and its pages."""

import json
import tempfile
from functools import partial
from pathlib import Path

from .. import markup
from ..job import CODE, BakeError, Job, run, write
from ..scripts import Scripts

DEFAULT_PIXELS_A_UNIT = "1.5"


def jobs(project):
    scripts = Scripts(project.assets / "sprites", borrowed=[project.assets / "models/equipment"])
    for folder in project.sources("sprites", "[!_]*/"):
        drawings, generators = sorted(folder.glob("*.svg")), scripts.runnable(sorted(folder.glob("*.py")))
        if drawings or generators:
            inputs = [CODE / "tools/PackAtlas.cpp", *drawings]
            inputs += [path for generator in generators for path in scripts.inputs(generator)]
            yield Job(folder, partial(_make, project, scripts, folder, drawings, generators), inputs, slow=True)


def _make(project, scripts, folder, drawings, generators, output):
    with tempfile.TemporaryDirectory() as scratch_name:
        scratch = Path(scratch_name)
        drawings = _gather(scripts, drawings, generators, scratch)
        if not drawings:
            raise BakeError(folder, 1, "the scripts write no sprite")
        pictures = [scratch / f"{name}.png" for name in drawings]
        sprites = {name: _rasterise(drawings[name], picture) for name, picture in zip(drawings, pictures)}
        places = _pack(project.packer, folder, pictures, output / "SpriteAtlas", _is_fine(sprites.values()))
    for sprite, (page, *rect) in zip(sprites.values(), places):
        sprite.update(page=page, rect=rect)
    pages = [f"{folder.name}_{page}.png" for page in range(max(place[0] for place in places) + 1)]
    write(output / "SpriteAtlas" / f"{folder.name}.json", json.dumps({"pages": pages, "sprites": sprites}) + "\n")


def _gather(scripts, drawings, generators, scratch):
    """Returns the SVG file of each sprite by name, whether written by hand or by a script."""
    found = {drawing.stem: drawing for drawing in drawings}
    for generator in generators:
        scripts.run(generator, scratch / generator.name)
        for drawing in (scratch / generator.name).glob("*.svg"):
            if found.setdefault(drawing.stem, drawing) != drawing:
                raise BakeError(generator, 1, f"the atlas already has a sprite {drawing.stem}")
    return dict(sorted(found.items()))


def _rasterise(drawing, picture):
    root = markup.parse(drawing)
    width, height = root.get("width", _units), root.get("height", _units)
    left, top, right, bottom = border = root.get("data-slice", markup.numbers(4, _units), "0 0 0 0")
    if left + right > width or top + bottom > height:
        raise root.error("the slice borders overlap")
    scale = root.get("data-scale", float, DEFAULT_PIXELS_A_UNIT)
    pixels_wide, pixels_high = (max(1, round(length * scale)) for length in (width, height))
    run(["rsvg-convert", "--width", pixels_wide, "--height", pixels_high, "--output", picture, drawing], drawing)
    return {"size": [width, height], "border": border, "scale": scale}


def _is_fine(sprites):
    """Whether most of an atlas has more than twice the pixels that a small window can show."""
    pixels = [(sprite["size"][0] * sprite["size"][1] * sprite["scale"] ** 2, sprite["scale"]) for sprite in sprites]
    fine = sum(count for count, scale in pixels if scale >= float(DEFAULT_PIXELS_A_UNIT))
    return 2 * fine >= sum(count for count, _ in pixels)


def _units(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def _pack(packer, folder, pictures, target, with_half):
    """Returns page, x, y, width and height of each picture."""
    target.mkdir()
    listing = run([packer, *(["--half"] if with_half else []), target / folder.name, *pictures], folder).stdout
    return [[int(word) for word in line.split()] for line in listing.splitlines()]
