"""Sources that the game reads nearly as they are written: templates, shaders and tables."""

from functools import partial

from .. import markup
from ..job import Job, read_text, write


def jobs(project):
    for source in project.sources("templates", "**/*.xml"):
        yield Job(source, partial(_template, source, project.name_of(source, "templates")), [source])
    for source in project.sources("shaders", "**/*.glsl"):
        yield Job(source, partial(_shader, source, project.name_of(source, "shaders")), [source])
    for source in project.sources("tables", "*.tsv"):
        yield Job(source, partial(_table, source), [source])


def _template(source, name, output):
    markup.parse(source)
    write(output / name, source.read_bytes())


def _shader(source, name, output):
    write(output / "Shader" / name, source.read_bytes())


def _table(source, output):
    write(output / "Form" / f"{source.stem}.txt", read_text(source).replace("\n", "\r\n"))
