"""Measures the built sounds in the folder TEVROLIN_ASSETS, as the game's mixer decodes them."""
import ctypes
import os
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from workshop import sounds
from workshop.job import SourceError
from workshop.mastering import loudness
from workshop.synth import RATE, samples

AUDIO_S16 = 0x8010


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def decode(paths):
    """Yields the left and right side of each file."""
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
    if mixer.Mix_OpenAudio(RATE, AUDIO_S16, 2, 1024) != 0:
        raise RuntimeError("the mixer does not open")
    for path in paths:
        chunk = mixer.Mix_LoadWAV(bytes(path))
        if not chunk:
            raise RuntimeError(f"{path} does not load")
        data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
        mixer.Mix_FreeChunk(chunk)
        yield np.frombuffer(data, np.int16).reshape(-1, 2).T / 32768
    mixer.Mix_CloseAudio()


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["TEVROLIN_ASSETS"])
        recipes = [recipe for recipe, _ in sounds.recipes()]
        cls.sounds = list(zip(recipes, list(decode(folder / recipe.name for recipe in recipes))))

    def test_all_are_heard_unclipped_and_under_the_voices(self):
        ranges = {"voice": (-22, -16), "effect": (-28, -19.5), "loop": (-27, -21), "music": (-19, -17)}
        for recipe, sides in self.sounds:
            with self.subTest(recipe.name):
                self.assertLess(np.abs(sides).max(), 0.6)
                quietest, loudest = ranges[recipe.kind]
                level = loudness(sides[:1])
                self.assertTrue(quietest < level < loudest, level)
                self.assertGreater(np.abs(sides[:, :samples(0.15)]).max(), 0.01, "starts late")

    def test_single_sounds_start_and_end_in_silence(self):
        for recipe, sides in self.sounds:
            if not recipe.loops:
                with self.subTest(recipe.name):
                    self.assertLess(np.abs(sides[:, np.r_[:16, -16:0]]).max(), 0.003)

    def test_loops_have_no_gap_and_no_click_at_the_seam(self):
        for recipe, sides in self.sounds:
            if recipe.loops:
                with self.subTest(recipe.name):
                    self.assertEqual(sides.shape[1], samples(recipe.seconds))
                    reach = samples(0.05)
                    jolts = np.abs(np.diff(sides[:, np.r_[-reach:reach]], 4)).max(axis=0)
                    seam = np.s_[reach - 10:reach + 6]
                    self.assertLess(jolts[seam].max(), 1.5 * np.delete(jolts, seam).max() + 0.001)


class BrokenRecipes(unittest.TestCase):
    def test_the_error_names_the_file(self):
        for text in ("def a(:", "@noise('a.mp3')\ndef a(): pass", "@loop('a.mp3')\ndef a(): pass",
                     "@effect('a.mp3')\ndef a(): pass\n@effect('b.mp3')\ndef a(): pass"):
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                source = Path(folder, "broken.py")
                source.write_text(text)
                with self.assertRaisesRegex(SourceError, "broken.py"):
                    list(sounds.read_recipes(source))


if __name__ == "__main__":
    unittest.main()
