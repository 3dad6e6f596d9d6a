"""One module for each kind of source. Each has `jobs(project)`, which yields the jobs for the sources of its kind."""

from . import atlases, copies, language, models, music, sounds, stages, textures

ALL = [atlases, copies, language, models, music, sounds, stages, textures]
