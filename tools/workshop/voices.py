"""Speech from Festival, and wordless voices made from a pitch and the shape of a mouth."""
import numpy as np

from .job import run
from .synth import RATE, band, curve, filtered, noise, phase, samples, unit, wander

SPEECH_RATE = 32000

# The first three resonances of a small child's mouth.
VOWELS = {"a": (1150, 1800, 3700), "e": (850, 2500, 3900), "i": (480, 3100, 4100), "u": (520, 1150, 3500),
          "n": (420, 1700, 3300)}
WIDTHS = (170, 240, 380)
STRENGTHS = (1, 0.7, 0.3)


def say(words):
    wave = run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-otype", "raw", feed=words.encode())
    speech = np.frombuffer(wave, np.int16)
    speech = unit(np.fft.irfft(np.fft.rfft(speech), round(len(speech) * RATE / SPEECH_RATE)))
    spoken = np.flatnonzero(np.abs(speech) > 0.008)
    return band(speech, 90, 12000)[max(0, spoken[0] - samples(0.02)):spoken[-1] + samples(0.06)]


def mouth(frequency, resonances):
    return sum(strength / np.hypot(1, (frequency - centre) / width) ** 1.5
               for centre, width, strength in zip(resonances, WIDTHS, STRENGTHS))


def breath(seconds, vowel):
    sound = filtered(noise(seconds, 400, 5000), lambda frequency: mouth(frequency, VOWELS[vowel]))
    return sound / sound.std() / 3


def vocal(seconds, pitch, vowels, breathy=0.1, rough=0.0):
    """Sings a pitch curve through the vowels in turn. Roughness is the rasp of a voice about to break."""
    pitch = pitch * (1 + 0.02 * wander(seconds, 22) + 0.012 * wander(seconds, 140))
    angle = phase(seconds, pitch)
    resonances = [curve(seconds, *(VOWELS[vowel][index] for vowel in vowels)) for index in range(3)]
    sound = sum((mouth(number * pitch, resonances) + 0.35 / number ** 2) / number ** 0.5 * np.sin(number * angle)
                for number in range(1, int(6500 / pitch.max()) + 1))
    sound = unit(sound) * (1 + 0.2 * wander(seconds, 45) + rough * np.sin(angle / 2) * wander(seconds, 9))
    return sound + breathy * breath(seconds, vowels[len(vowels) // 2]) * (1 + 0.6 * np.sin(angle))
