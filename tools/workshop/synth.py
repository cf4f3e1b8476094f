"""The raw materials of sound. A sound is a numpy array of samples; times are in seconds and pitches in hertz.

Noise, tones and filters are all periodic over their own length, so what is made of them loops without a seam.
"""
import threading
import zlib

import numpy as np

RATE = 44100

_chance = threading.local()


def seed(name):
    """Gives the sound being made on this thread its own random numbers, the same in every build."""
    _chance.numbers = np.random.RandomState(zlib.crc32(name.encode()))


def between(low, high, count=None):
    return _chance.numbers.uniform(low, high, count)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Eases through evenly spaced values."""
    place = np.linspace(0, len(values) - 1, samples(seconds))
    eased = np.floor(place) + np.sin(place % 1 * np.pi / 2) ** 2
    return np.interp(eased, range(len(values)), values)


def hold(seconds, attack, release):
    """An envelope that rises, stays at 1 and falls."""
    time = clock(seconds)
    return np.sin(np.minimum(np.minimum(time / attack, (seconds - time) / release), 1) * np.pi / 2) ** 2


def strike(seconds, attack=0.002):
    """An envelope that rises at once and dies away."""
    return np.exp(-6 * clock(seconds) / seconds) * hold(seconds, attack, seconds / 5)


def sway(seconds, times):
    """Swings from 0 to 1 and back so many times."""
    return np.sin(np.pi * times * clock(seconds) / seconds) ** 2


def phase(seconds, pitch):
    turns = np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE
    return 2 * np.pi * turns * max(1, round(turns[-1])) / turns[-1]


def tone(seconds, pitch, harmonics=(1,)):
    """The pitch is a number or a curve; harmonics are the strengths of the first, the second and so on."""
    angle = phase(seconds, pitch)
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(harmonics, 1))


def filtered(sound, response):
    """response(frequencies) gives the gain at each."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def band(sound, low, high):
    return filtered(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def unit(sound):
    """The sound with its peak at 1."""
    return sound / np.abs(sound).max()


def noise(seconds, low, high):
    """Noise between two frequencies, about as loud as a tone."""
    sound = band(_chance.numbers.standard_normal(samples(seconds)), low, high)
    return 0.5 * sound / sound.std()


def wander(seconds, speed):
    """Drifts at random within -1 and 1, turning about speed times a second."""
    return unit(noise(seconds, speed / 4, speed))


def swept_noise(seconds, centre, octaves=0.5):
    """Noise whose colour follows a curve."""
    return sum(noise(seconds, f / 1.15, f * 1.15) * np.exp(-(np.log2(f / centre) / octaves) ** 2)
               for f in np.geomspace(centre.min() / 1.5, centre.max() * 1.5, 12)) / 2


def mix(*layers):
    """Adds up layers, each a sound or (start, sound)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def scatter(seconds, count, make):
    """So many sounds from make(), spread unevenly over the time, at uneven strengths."""
    return mix(*(((slot + between(0, 1)) * seconds / count, make() * between(0.45, 1) ** 2) for slot in range(count)))


def shaped(sound, attack, release):
    return sound * hold(len(sound) / RATE, attack, release)


def faster(sound, factor):
    """Higher and shorter, like a tape run fast."""
    return np.interp(np.arange(0, len(sound) - 1, factor), np.arange(len(sound)), sound)


def room(sound, seconds=0.5, wet=0.15):
    """Adds the echo of a room."""
    echo = mix((0.012, noise(seconds, 200, 4500) * strike(seconds, 0.01)))
    size = 2 << len(echo).bit_length()
    response = np.fft.rfft(echo, size)
    response *= 3 * wet / np.abs(response).max()
    return mix(sound, *((start / RATE, np.fft.irfft(np.fft.rfft(sound[start:start + size // 2], size) * response))
                        for start in range(0, len(sound), size // 2)))
