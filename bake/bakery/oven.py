"""Runs the jobs that are out of date and keeps Resources/ equal to what the sources make."""

import fcntl
import hashlib
import os
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .cache import Cache
from .job import BakeError
from .ledger import Ledger


class Report:
    def __init__(self):
        self.baked, self.removed, self.errors = [], [], []


def bake(project, rules, workers):
    project.resources.mkdir(parents=True, exist_ok=True)
    with open(project.output / "bake.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # The builds of all presets bake into one folder.
        return _Oven(project).bake(rules, workers)


def _files_below(folder):
    start = len(str(folder)) + 1
    return {f"{parent}/{name}"[start:] for parent, _, names in os.walk(folder) for name in names}


class _Oven:
    def __init__(self, project):
        self._project = project
        self._ledger = Ledger(project.output / "ledger.json")
        self._cache = Cache(project.cache)
        self._report = Report()

    def bake(self, rules, workers):
        jobs, complete = self._collect(rules)
        present = _files_below(self._project.resources)
        stale = [(name, job, key) for name, (job, key) in jobs.items() if not self._is_fresh(name, key, present)]
        stale.sort(key=lambda entry: not entry[1].slow)
        with ThreadPoolExecutor(workers) as pool:
            list(pool.map(lambda entry: self._run(*entry), stale))
        if complete:
            self._ledger.jobs = {name: entry for name, entry in self._ledger.jobs.items() if name in jobs}
            self._remove(present - self._claimed_outputs(jobs))
        self._ledger.save()
        if any(job.slow for _, job, _ in stale):
            self._cache.drop_unused()
        return self._report

    def _collect(self, rules):
        """Returns every job and its key by name, and whether each rule could list all of its jobs."""
        jobs = {}
        for rule in rules:
            try:
                for job in rule.jobs(self._project):
                    name = self._project.name_of(job.source)
                    jobs[name] = job, self._key(name, job, Path(rule.__file__))
            except BakeError as error:
                self._report.errors.append(str(error))
        return jobs, not self._report.errors

    def _key(self, name, job, rule_file):
        inputs = [f"{path.name} {self._ledger.digest(path)}" for path in [rule_file, *job.inputs]]
        return hashlib.sha256("\n".join([name, job.options, *inputs]).encode()).hexdigest()

    def _is_fresh(self, name, key, present):
        entry = self._ledger.jobs.get(name)
        is_whole = entry and entry["key"] == key and present.issuperset(entry["outputs"])
        return is_whole and entry.get("times") == self._times(entry["outputs"])

    def _times(self, outputs):
        """The stage editor writes among the results too, and what it wrote must not outlive its source."""
        return [(self._project.resources / output).stat().st_mtime_ns for output in outputs]

    def _run(self, name, job, key):
        """A job that fails leaves its earlier results in place, and is tried again by the next bake."""
        with tempfile.TemporaryDirectory(prefix="job-", dir=self._project.output) as scratch:
            results = Path(scratch)
            try:
                self._make(job, key, results)
            except BakeError as error:
                self._report.errors.append(str(error))
                return
            outputs = self._install(results)
            self._ledger.jobs[name] = {"key": key, "outputs": outputs, "times": self._times(outputs)}
            self._report.baked.append(name)

    def _make(self, job, key, results):
        if job.slow and self._cache.fetch(key, results):
            return
        job.make(results)
        if job.slow:
            self._cache.store(key, results)

    def _install(self, results):
        outputs = sorted(_files_below(results))
        for output in outputs:
            target = self._project.resources / output
            target.parent.mkdir(parents=True, exist_ok=True)
            (results / output).replace(target)
        return outputs

    def _claimed_outputs(self, jobs):
        owners = {}
        for name, entry in sorted(self._ledger.jobs.items()):
            for output in entry["outputs"]:
                owner = owners.setdefault(output, name)
                if owner != name:
                    self._report.errors.append(str(BakeError(jobs[name][0].source, 1, f"{owner} also makes {output}")))
                    # Either may have written last, so whichever stays must run again.
                    entry["key"] = self._ledger.jobs[owner]["key"] = None
        return owners.keys()

    def _remove(self, outputs):
        for output in sorted(outputs):
            (self._project.resources / output).unlink()
            self._report.removed.append(output)
