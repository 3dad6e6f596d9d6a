"""Drawings for models and particles become Textures/<name>.png. A script may write a family of them."""

from functools import partial

from .. import markup
from ..job import Job, run
from ..scripts import Scripts


def jobs(project):
    for source in project.sources("textures", "**/*.svg"):
        yield Job(source, partial(_draw, source, project.name_of(source, "textures")), [source], slow=True)
    scripts = Scripts(project.assets / "textures")
    for script in scripts.runnable(project.sources("textures", "*.py")):
        yield Job(script, partial(_draw_family, scripts, script), scripts.inputs(script), slow=True)


def _draw(source, name, output):
    markup.parse(source)
    target = (output / "Textures" / name).with_suffix(".png")
    target.parent.mkdir(parents=True, exist_ok=True)
    run(["rsvg-convert", "--output", target, source], source)


def _draw_family(scripts, script, output):
    scripts.run(script, output / "drawings")
    for drawing in list((output / "drawings").glob("*.svg")):
        _draw(drawing, drawing.name, output)
        drawing.unlink()
