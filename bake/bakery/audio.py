"""Samples, as arrays of floats, and the programs that make them. Sounds and music share these."""

import math
import re
import tempfile
from array import array
from itertools import accumulate
from operator import add, mul
from pathlib import Path
from typing import NamedTuple

from .job import BakeError, run, write

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
#: The ear judges a short sound by its loudest stretch of about this length.
MOMENT_SECONDS = 0.2
#: Peaks are rounded off from the knee up to the ceiling, which leaves room for the encoder's overshoot.
KNEE, CEILING = 0.55, 0.8


class Format(NamedTuple):
    rate: int
    channels: int

    def count(self, seconds):
        return round(seconds * self.rate) * self.channels

    @property
    def raw(self):
        """How sox is told of such samples on a pipe."""
        return ["-t", "f32", "-r", self.rate, "-c", self.channels, "-"]


def sox(source, form, effects, place, samples=None):
    """Runs sox on `source` (its input arguments). `place` is the file and line to blame."""
    command = ["sox", "-R", "-V1", *source, *form.raw, *effects]
    return array("f", run(command, *place, input=samples.tobytes() if samples else b"").stdout)


def play_abc(tune, form, place, reverb=False):
    """Plays a tune in abc notation whose first line is at `place`. Even a bar of the wrong length is an error."""
    path, line = place
    with tempfile.TemporaryDirectory() as scratch:
        score, midi, wave = (Path(scratch, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        write(score, tune)
        remarks = run(["abc2midi", score, "-o", midi], *place).stdout.decode(errors="replace")
        if fault := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", remarks):
            raise BakeError(path, int(fault[1]) if path.suffix == ".abc" else line, fault[2])
        if not SOUND_FONT.exists():
            raise BakeError(*place, f"{SOUND_FONT} is missing; ./play installs it")
        settings = ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-f", "/dev/null"]
        run(
            [
                "fluidsynth",
                "-niq",
                *settings,
                "-C0",
                f"-R{int(reverb)}",
                "-g0.25",
                "-r",
                form.rate,
                "-O",
                "float",
                "-F",
                wave,
                SOUND_FONT,
                midi,
            ],
            *place,
        )
        return sox([wave], form, [], place)


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def from_decibels(level):
    return 10 ** (level / 20)


def loudness(samples, window):
    """The RMS level in dB of the loudest `window` samples."""
    sums = list(accumulate(map(mul, samples, samples), initial=0.0))
    starts = range(0, max(1, len(samples) - window + 1), 64)
    energy = max(sums[min(start + window, len(samples))] - sums[start] for start in starts)
    return 10 * math.log10(max(energy / window, 1e-12))


def levelled(samples, level, window):
    factor = from_decibels(level - loudness(samples, window))
    return array("f", [_rounded_off(sample * factor) for sample in samples])


def _rounded_off(sample):
    if -KNEE <= sample <= KNEE:
        return sample
    room = CEILING - KNEE
    return math.copysign(KNEE + room * math.tanh((abs(sample) - KNEE) / room), sample)


def mix_into(track, samples, start):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = array("f", map(add, track[start:end], samples))


def looped(samples, length):
    """Lays whatever rings on past the end over the beginning, as it would sound in a second round."""
    loop = array("f", [0.0]) * length
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start : start + length], 0)
    return loop


def publish(name, samples, form, output, place):
    """Writes a clip, and the template through which the game plays it."""
    (output / "Audio").mkdir(exist_ok=True)
    run(["sox", "-R", "-V1", *form.raw, "-C", "4", output / "Audio" / f"{name}.ogg"], *place, input=samples.tobytes())
    write(
        output / "Prefabs/Audio" / f"{name}.xml",
        f'<Node name="{name}"><AudioSource/><LSoundClip clip="Audio/{name}"/></Node>\n',
    )
