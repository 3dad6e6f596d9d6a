"""Sound recipes become clips in Audio/. docs/assets.md describes the language."""

import math
import re
import tempfile
from array import array
from functools import partial
from itertools import accumulate
from pathlib import Path

from .. import audio
from ..job import BakeError, Job, run, statements

MONO = audio.Format(44100, 1)
DEFAULT_LEVEL = -18
#: The peak at which samples go through effects, low enough that none of them clips.
HEADROOM = 0.15
#: A sound ends where it has fallen to this share of its peak.
INAUDIBLE = 0.004
ATTACK_SECONDS = 0.001
STRIKE_DECAY_DB = -48
#: Single words are clearer when spoken more slowly than a sentence.
SPEECH_STRETCH = 1.2

WAVES = {
    "sine": lambda phase: math.sin(math.tau * phase),
    "triangle": lambda phase: 4 * abs(phase - 0.5) - 1,
    "sawtooth": lambda phase: 2 * phase - 1,
}

#: General MIDI programs.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "orchestra": 55,
    "trumpet": 56, "trombone": 57, "tuba": 58, "muted-trumpet": 59, "horn": 60, "brass": 61, "bassoon": 70,
    "clarinet": 71, "flute": 73, "whistle": 78, "woodblock": 115, "taiko": 116, "bird": 123, "applause": 126,
}  # fmt: skip


class Recipe:
    def __init__(self, place, words, effects):
        self.place, self.effects, self.layers = place, list(effects), []
        self.is_part = words[0] == "part"
        if len(words) < 2 or not re.fullmatch(r"\w+", words[1]):
            raise ValueError(f"expected {words[0]} NAME")
        self.name = words[1]
        options = {key: float(value) for key, _, value in (word.partition("=") for word in words[2:])}
        self.level, self.loop = options.pop("level", DEFAULT_LEVEL), options.pop("loop", 0)
        if options:
            raise ValueError(f"unknown option {', '.join(options)}")


class Layer:
    def __init__(self, place, text):
        making, _, effects = text.partition("|")
        words = making.split()
        if len(words) < 4 or words[2] not in _MAKERS:
            raise ValueError(f"expected START GAIN KIND ..., with a kind among {', '.join(_MAKERS)}")
        self.place, self.effects = place, effects.split()
        self.starts, self.gain = [float(start) for start in words[0].split(",")], float(words[1])
        self.kind, self.arguments = words[2], words[3:]


def jobs(project):
    for source in project.sources("sounds", "*.txt"):
        yield Job(source, partial(_make, source), [source, Path(audio.__file__)], slow=True)


def read_recipes(source):
    recipes, shared_effects = [], []
    for number, line in statements(source):
        words = line.split()
        try:
            if words[0] in ("sound", "part"):
                recipes.append(Recipe((source, number), words, shared_effects))
            elif words[0] == "all":
                (recipes[-1].effects if recipes else shared_effects).extend(words[1:])
            elif recipes:
                recipes[-1].layers.append(Layer((source, number), line))
            else:
                raise ValueError("expected sound NAME")
        except ValueError as error:
            raise BakeError(source, number, error) from None
    return recipes


def _make(source, output):
    made = {}
    for recipe in read_recipes(source):
        if recipe.name in made:
            raise BakeError(*recipe.place, f"{recipe.name} is already defined")
        track = array("f")
        for layer in recipe.layers:
            samples = audio.scaled(_render(layer, made), audio.from_decibels(layer.gain))
            for start in layer.starts:
                audio.mix_into(track, samples, MONO.count(start))
        made[recipe.name] = track = _treated(track, recipe.effects, recipe.place)
        if not recipe.is_part:
            track = audio.looped(track, MONO.count(recipe.loop)) if recipe.loop else track
            track = audio.levelled(track, recipe.level, MONO.count(audio.MOMENT_SECONDS))
            audio.publish(recipe.name, track, MONO, output, recipe.place)


def _render(layer, made):
    try:
        samples = _MAKERS[layer.kind](layer.arguments, layer.place, made)
    except (ValueError, LookupError, ZeroDivisionError) as error:
        raise BakeError(*layer.place, f"{layer.kind} cannot use {error}") from None
    return _treated(samples, layer.effects, layer.place)


def _treated(samples, effects, place):
    """Applies effects, with time to ring out, and returns the audible stretch at a peak of 1."""
    if effects:
        samples = audio.sox(MONO.raw, MONO, ["pad", "0", "1", *effects], place, _peaking_at(HEADROOM, samples, place))
    samples = _peaking_at(1, samples, place)
    audible = [index for index, sample in enumerate(samples) if abs(sample) > INAUDIBLE]
    return samples[audible[0] : audible[-1] + 1]


def _peaking_at(level, samples, place):
    peak = audio.peak(samples)
    if peak < 1e-4:
        raise BakeError(*place, "this is silent")
    return audio.scaled(samples, level / peak)


def _tone(seconds, wave, hertz):
    """Made here, since sox's sawtooth and triangle cannot glide downwards."""
    first, _, last = hertz.partition("/")
    length, ratio = MONO.count(float(seconds)), float(last or first) / float(first)
    phases = accumulate(float(first) * ratio ** (at / length) / MONO.rate for at in range(length))
    return [WAVES[wave](phase % 1) for phase in phases]


def _oscillate(envelope, arguments, place, _):
    if arguments[1] in WAVES:
        samples = _tone(*arguments[:2], "/".join(arguments[2:]))
    else:
        samples = audio.sox(["-r", MONO.rate, "-n"], MONO, ["synth", *arguments], place)
    attack, length = MONO.count(ATTACK_SECONDS), len(samples)
    return array("f", [sample * min(1, at / attack) * envelope(at / length) for at, sample in enumerate(samples)])


def _notes(arguments, place, _):
    instrument, tempo, *notes = arguments
    voice = "channel 10" if instrument == "drums" else f"program {INSTRUMENTS[instrument]}"
    tune = f"X:1\nM:none\nL:1/8\nQ:1/4={int(tempo)}\nK:C\n%%MIDI {voice}\n%%MIDI nobeataccents\n{' '.join(notes)}\n"
    return audio.play_abc(tune, MONO, place)


def _say(arguments, place, _):
    voice, *words = arguments
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run(
            [
                "flite",
                "-voice",
                voice,
                "--setf",
                f"duration_stretch={SPEECH_STRETCH}",
                "-t",
                " ".join(words),
                "-o",
                wave.name,
            ],
            *place,
        )
        return audio.sox([wave.name], MONO, ["gain", "-6", "silence", "1", "0.005", "0.5%"], place)


_MAKERS = {
    "strike": partial(_oscillate, lambda progress: audio.from_decibels(STRIKE_DECAY_DB * progress)),
    "swell": partial(_oscillate, lambda progress: math.sin(math.pi * progress) ** 2),
    "notes": _notes,
    "say": _say,
    "use": lambda arguments, _, made: made[arguments[0]],
}
