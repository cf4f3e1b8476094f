"""The washing machine, and the taps and slides of the household scenes."""
from workshop.foley import *
from workshop.synth import *


@effect("Door_Open_1.mp3", gain=-3)
def machine_door():
    return room(mix(0.7 * knock(1250, 0.04), (0.06, knock(240, 0.2)),
                    (0.07, 0.25 * ring(0.35, 410, (1.7, 0.6), (2.9, 0.3)))), 0.3)


@effect("tap button.mp3", gain=-4)
def tap():
    return room(mix(ring(0.18, 659, (2, 0.15), (4, 0.2)), 0.5 * blip(0.05, 330, 520)), 0.2)


@effect("Tool Entry & Exit 1.mp3", gain=-3)
def swish():
    return mix(whoosh(0.34, 600, 1500, 2400), (0.2, 0.55 * blip(0.18, 440, 784, 784)))


@effect("washing-machine-3.mp3", gain=-1)
def washing():
    """Runs up, turns twice a second like the picture, and has run down when the game stops it."""
    speed = hold(6.1, 0.9, 1)
    drum = motor(6.1, 60 + 55 * speed, 12) * (0.65 + 0.35 * sway(6.1, 12))
    sloshes = [(0.4 + 0.5 * turn,
                mix(0.6 * whoosh(0.48, 450, between(900, 1400), 500), 0.5 * bubbles(0.4, 35, 280, 1100)))
               for turn in range(10)]
    return mix(0.6 * drum * speed ** 0.5, *sloshes)


@effect("washing_powder.mp3", gain=-3)
def pouring_powder():
    grains = mix(crackle(2.4, 260, 1600, 4500), 0.2 * noise(2.4, 1800, 5000) * (0.35 + sway(2.4, 6)))
    return shaped(grains, 0.15, 0.45)
