"""Everyday noises that several activities build on."""
import numpy as np

from .synth import (between, curve, hold, mix, noise, phase, samples, scatter, strike, sway, swept_noise, tone,
                    unit, wander)


def ring(seconds, pitch, *overtones):
    """Something struck. Each overtone is (ratio, strength); the higher ones die sooner."""
    return mix(*(strength * tone(seconds / ratio ** 0.5, pitch * ratio) * strike(seconds / ratio ** 0.5)
                 for ratio, strength in ((1, 1), *overtones)))


def tick(low, high, seconds=0.015):
    return noise(seconds, low, high) * strike(seconds, 0.001)


def knock(pitch, seconds=0.1):
    """On wood or plastic."""
    return mix(ring(seconds, pitch, (1.58, 0.5), (2.7, 0.35), (4.1, 0.15)), 0.4 * tick(pitch, min(pitch * 7, 6000)))


def clink(pitch, seconds=0.3):
    """On glass, china or metal."""
    return mix(ring(seconds, pitch, (1.51, 0.4), (2.32, 0.3), (2.9, 0.1)), 0.2 * tick(2000, 6000))


def blip(seconds, *pitches):
    """A round sliding note: pops, plops and boings."""
    return tone(seconds, curve(seconds, *pitches), (1, 0.18, 0.05)) * strike(seconds, 0.004)


def beep(seconds, pitch):
    return tone(seconds, pitch, (1, 0.08, 0.1)) * hold(seconds, 0.008, 0.03)


def bubble(pitch):
    """A bubble rings at a pitch set by its size, and rises as it nears the surface."""
    seconds = round(0.02 + 35 / pitch, 2)
    return tone(seconds, np.linspace(pitch, pitch * 1.6, samples(seconds))) * strike(seconds)


def bubbles(seconds, per_second, low, high):
    return scatter(seconds, round(seconds * per_second), lambda: bubble(low * (high / low) ** between(0, 1)))


def crackle(seconds, per_second, low, high):
    """Grains, crumbs, foam or hot fat."""
    def grain():
        pitch = between(low, high)
        return tick(pitch / 1.3, pitch * 1.3, 0.01)
    return scatter(seconds, round(seconds * per_second), grain)


def rush(seconds, low, high, roughness=0.4, speed=25):
    """Running water or air."""
    return noise(seconds, low, high) * (1 + roughness * wander(seconds, speed))


def whoosh(seconds, *colours):
    return swept_noise(seconds, curve(seconds, *colours)) * hold(seconds, seconds * 0.4, seconds * 0.6)


def rubbing(seconds, strokes, low, high, grain=0.5):
    """To and fro, darker on the way back. The number of strokes is even."""
    forth = np.roll(sway(seconds, strokes / 2), samples(seconds / strokes / 2))
    surface = forth * noise(seconds, low, high) + (1 - forth) * noise(seconds, low * 0.65, high * 0.65)
    return surface * (0.08 + sway(seconds, strokes)) * (1 + grain * wander(seconds, 120))


def motor(seconds, pitch, brightness=10):
    """The pitch is a number or a curve; brightness is the number of harmonics."""
    angle = phase(seconds, pitch * (1 + 0.012 * wander(seconds, 8)))
    return unit(sum(between(0.4, 1) / number ** 0.7 * np.sin(number * angle + between(0, 6))
                    for number in range(1, brightness + 1)))


def gulp(pitch):
    return mix(0.25 * tick(700, 2200, 0.025), (0.02, blip(0.12, pitch * 1.5, pitch * 0.8)),
               (0.09, 0.9 * blip(0.16, pitch, pitch * 2.6, pitch * 2.9)), (0.1, 0.12 * bubbles(0.08, 50, 700, 1500)))


def crunch(seconds, low, high):
    crumbs = unit(crackle(seconds, 260, low, high))
    return mix(crumbs * np.linspace(1, 0.1, len(crumbs)), 0.3 * noise(seconds, 180, 900) * strike(seconds, 0.01))
