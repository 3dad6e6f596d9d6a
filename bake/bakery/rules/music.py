"""Tunes in abc notation become loops in Audio/."""

import re
from collections import Counter
from functools import partial
from pathlib import Path

from .. import audio
from ..job import BakeError, Job, read_text

STEREO = audio.Format(32000, 2)
#: The average level of every tune in dB: well under the effects.
LEVEL = -28


def jobs(project):
    for source in project.sources("music", "*.abc"):
        yield Job(source, partial(_make, source), [source, Path(audio.__file__)], slow=True)


def _make(source, output):
    tune, place = read_text(source), (source, 1)
    length = STEREO.count(_seconds(tune, source))
    loop = audio.looped(audio.play_abc(tune, STEREO, place, reverb=True), length)
    audio.publish(source.stem, audio.levelled(loop, LEVEL, length), STEREO, output, place)


def _seconds(tune, source):
    metre = re.search(r"^M: *(\d+)/(\d+)", tune, re.MULTILINE)
    tempo = re.search(r"^Q: *(\d+)/(\d+) *= *(\d+)", tune, re.MULTILINE)
    if not metre or not tempo:
        raise BakeError(source, 1, "a tune needs a metre such as M:4/4 and a tempo such as Q:1/4=120")
    beats_a_bar = int(metre[1]) / int(metre[2]) / (int(tempo[1]) / int(tempo[2]))
    return _bars(tune, source) * beats_a_bar * 60 / int(tempo[3])


def _bars(tune, source):
    bars, voice = Counter(), "1"
    for number, line in enumerate(tune.split("\n"), 1):
        line = line.partition("%")[0].strip()
        if line.startswith("V:"):
            voice = line[2:].strip()
        elif "|:" in line or ":|" in line:
            raise BakeError(source, number, "write repeats out: the loop's length is found by counting bar lines")
        elif "|" in line:
            bars[voice] += len(re.findall(r"\|+", line))
    if len(set(bars.values())) != 1:
        raise BakeError(source, 1, f"the voices must have the same number of bars, not {dict(bars)}")
    return max(bars.values())
