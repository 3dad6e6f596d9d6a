import subprocess
import unittest
from array import array

from bakery import audio
from bakery.job import CODE
from bakery.rules import music, sounds
from workshop import Workshop

ASSETS = CODE.parent / "assets"
CLIPS = CODE.parent / "build/assets/Resources/Audio"


def decode(path):
    return array("f", subprocess.check_output(["sox", "-V1", path, "-t", "f32", "-"]))


class BakedAudioTest(unittest.TestCase):
    """Measures the game's own sounds, as the build left them."""

    def assert_seamless(self, samples, form):
        """The step from the last sample to the first is no larger than those around it."""
        for channel in range(form.channels):
            track = samples[channel :: form.channels]
            near = max(abs(a - b) for end in (track[-200:], track[:200]) for a, b in zip(end, end[1:]))
            self.assertLess(abs(track[0] - track[-1]), 2 * near + 0.005)

    def test_effects_are_at_their_level_unclipped_and_prompt(self):
        recipes = [recipe for source in ASSETS.glob("sounds/*.txt") for recipe in sounds.read_recipes(source)]
        self.assertTrue(recipes)
        for recipe in (recipe for recipe in recipes if not recipe.is_part):
            with self.subTest(recipe.name):
                samples = decode(CLIPS / f"{recipe.name}.ogg")
                level = audio.loudness(samples, sounds.MONO.count(audio.MOMENT_SECONDS))
                self.assertAlmostEqual(level, recipe.level, delta=1.5)
                self.assertTrue(music.LEVEL < recipe.level <= -15)
                self.assertLess(audio.peak(samples), 0.98)
                self.assertGreater(audio.peak(samples[: sounds.MONO.count(0.25)]), 0.01)
                if recipe.loop:
                    self.assert_seamless(samples, sounds.MONO)

    def test_tunes_are_long_quiet_and_loop_without_a_gap(self):
        tunes = list(ASSETS.glob("music/*.abc"))
        self.assertTrue(tunes)
        for tune in tunes:
            with self.subTest(tune.stem):
                samples, half_second = decode(CLIPS / f"{tune.stem}.ogg"), music.STEREO.count(0.5)
                self.assertGreaterEqual(len(samples), music.STEREO.count(30))
                self.assertAlmostEqual(audio.loudness(samples, len(samples)), music.LEVEL, delta=1)
                self.assertLess(audio.peak(samples), 0.5)
                for end in samples[:half_second], samples[-half_second:]:
                    self.assertGreater(audio.loudness(end, half_second), music.LEVEL - 12)
                self.assert_seamless(samples, music.STEREO)


class RecipeTest(Workshop):
    def test_a_sound_gets_a_clip_of_its_loop_length_and_a_template(self):
        self.source("sounds/a.txt", "part tick\n0 0 strike 0.4 sine 900\nsound clock loop=0.5\n0,0.25 0 use tick")
        self.bake()
        self.assertEqual(self.outputs(), ["Audio/clock.ogg", "Prefabs/Audio/clock.xml"])
        self.assertEqual(len(decode(self.project.resources / "Audio/clock.ogg")), 22050)

    def test_faults_name_their_line(self):
        for layer, complaint in [
            ("0 0 bang 1", "expected START GAIN KIND"),
            ("0 0 use nothing", "nothing"),
            ("0 0 strike 0.1 sine 440 | wobble", "sox failed"),
            ("0 0 strike 0.1 sine 440 | vol 0", "silent"),
        ]:
            self.assert_refused("sounds/a.txt", f"# Test\nsound a\n{layer}", 3, complaint)
        tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF | CDEF |\nCDE | CDEF |\n"
        self.assert_refused("music/a.abc", tune, 7, "Bar")
