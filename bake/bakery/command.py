"""The bake's command line."""

import argparse
import os
import sys
from pathlib import Path

from . import oven, rules
from .job import CODE, Project


def _parse_arguments():
    build = CODE.parent / "build"
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "windmark"
    parser = argparse.ArgumentParser(prog="python3 bake", description="Bakes the game's assets.")
    parser.add_argument("--assets", type=Path, default=CODE.parent / "assets", help="the folder of sources")
    parser.add_argument("--output", type=Path, default=build / "assets", help="the folder that receives Resources/")
    parser.add_argument("--cache", type=Path, default=cache, help="where slow results are kept for other checkouts")
    parser.add_argument("--packer", type=Path, default=build / "release/pack_atlas", help="the built atlas packer")
    parser.add_argument(
        "-j",
        "--jobs",
        type=int,
        help="how many jobs run at once",
        default=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count(),
    )
    return parser.parse_args()


def main():
    options = _parse_arguments()
    project = Project(options.assets.resolve(), options.output.resolve(), options.cache, options.packer.resolve())
    report = oven.bake(project, rules.ALL, max(1, options.jobs))
    for error in report.errors:
        print(error, file=sys.stderr)
    if report.baked or report.removed:
        print(f"Assets: {len(report.baked)} baked, {len(report.removed)} removed")
    return 1 if report.errors else 0
