"""Model scripts write Models/<name>.glb."""

from functools import partial

from ..job import BakeError, Job
from ..scripts import Scripts


def jobs(project):
    scripts = Scripts(project.assets / "models")
    for script in scripts.runnable(project.sources("models", "**/*.py")):
        yield Job(script, partial(_make, scripts, script), scripts.inputs(script), slow=True)


def _make(scripts, script, output):
    scripts.run(script, output / "Models")
    if not any(output.rglob("*.glb")):
        raise BakeError(script, 1, "writes no model; the name of a shared module starts with _")
