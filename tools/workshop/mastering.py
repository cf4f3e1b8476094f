"""The last steps of every sound: clean edges or a closed loop, its loudness, and the MP3."""
import tempfile
import wave
from pathlib import Path

import numpy as np

from .job import run
from .synth import RATE, filtered, hold, samples

PEAK = 0.5  # Leaves room for a voice, a chime and the music at once.
MOMENT = samples(0.3)
MP3_FRAME = 1152


def loudness(sides):
    """The level of the loudest moment in LUFS, weighted for the ear: less bass, more treble."""
    def ear(f):
        return f ** 2 / (f ** 2 + 38 ** 2) * np.sqrt((1 + 2.51 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))
    power = np.mean([filtered(side, ear) ** 2 for side in sides], axis=0)
    energy = np.cumsum(np.pad(power, (1, MOMENT)))
    return 10 * np.log10(np.max(energy[MOMENT:] - energy[:-MOMENT]) / MOMENT) - 0.691


def softened(sides):
    """Without rumble or piercing treble."""
    return np.array([filtered(side, lambda f: 1 / np.sqrt((1 + (45 / f) ** 4) * (1 + (f / 9500) ** 8)))
                     for side in sides])


def trimmed(sides):
    level = np.abs(sides).max(axis=0)
    heard = np.flatnonzero(level > level.max() / 400)
    sides = softened(np.pad(sides[:, heard[0]:heard[-1] + 1], ((0, 0), (samples(0.006), samples(0.01)))))
    return sides * hold(sides.shape[1] / RATE, 0.008, 0.03)


def closed(sides, seconds):
    """Whatever rings on past the end sounds over the beginning. The loop then starts at a quiet sample."""
    length = samples(seconds)
    sides = np.pad(sides, ((0, 0), (0, -sides.shape[1] % length)))
    sides = softened(sides.reshape(len(sides), -1, length).sum(axis=1))
    level = np.abs(sides).max(axis=0)
    start = min(range(-samples(0.006), -samples(0.002)), key=lambda at: level[at - 1] + level[at])
    return np.roll(sides, -start, axis=1)


def limited(sides):
    """Turned down smoothly for a few milliseconds around each peak that stands too high."""
    reach = samples(0.002)
    needed = np.pad(PEAK / np.maximum(np.abs(sides).max(axis=0), PEAK), 2 * reach, mode="wrap")
    lowest = np.lib.stride_tricks.sliding_window_view(needed, 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return sides * np.convolve(lowest, window / window.sum(), "valid")


def levelled(sides, target):
    for _ in range(3):
        sides = sides * 10 ** ((target - loudness(sides)) / 20)
        if np.abs(sides).max() <= PEAK:
            break
        sides = limited(sides)
    return sides


def encoded(sides):
    with tempfile.TemporaryDirectory() as folder:
        plain, packed = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(plain), "wb") as file:
            file.setparams((len(sides), 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(sides.T * 32767).astype(np.int16).tobytes())
        run("lame", "--quiet", "--noreplaygain", "-V0", "--resample", RATE / 1000, plain, packed)
        return bytearray(packed.read_bytes())


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encoded_loop(sides):
    """An encoder smears the jump from silence at either end, which ticks at the seam. So it is given a frame of
    the loop's other end on each side, and the header's delay and padding tell the decoder to drop them again."""
    mp3 = encoded(np.pad(sides, ((0, 0), (MP3_FRAME, MP3_FRAME)), mode="wrap"))
    header = mp3.index(b"LAME")
    gaps, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    mp3[gaps] = (int.from_bytes(mp3[gaps], "big") + (MP3_FRAME << 12 | MP3_FRAME)).to_bytes(3, "big")
    mp3[checksum] = crc16(mp3[:checksum.start]).to_bytes(2, "big")
    return mp3


def write(path, sound, target, loop_seconds):
    """The sound is mono, or its left and right side."""
    sides = np.atleast_2d(sound)
    if not (np.isfinite(sides).all() and sides.any()):
        raise ValueError("the recipe gives no sound")
    if loop_seconds:
        path.write_bytes(encoded_loop(levelled(closed(sides, loop_seconds), target)))
    else:
        path.write_bytes(encoded(levelled(trimmed(sides), target)))
