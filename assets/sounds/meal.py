"""Cooking for the children, and feeding them."""
from workshop.foley import *
from workshop.synth import *
from workshop.voices import *


@effect("eat.mp3", gain=-1)
def bite():
    yum = vocal(0.3, curve(0.3, 330, 400, 300), "nn") * hold(0.3, 0.05, 0.18)
    return mix(crunch(0.18, 1300, 4500), (0.26, 0.6 * crunch(0.12, 700, 2400)), (0.46, 0.45 * crunch(0.11, 600, 1900)),
               (0.6, 0.13 * yum))


@effect("fry.mp3", gain=-2)
def sizzling():
    fat = mix(0.16 * rush(2.6, 2800, 7000, 0.7, 70), crackle(2.6, 170, 2200, 6000), 1.6 * crackle(2.6, 14, 1000, 2800))
    return shaped(fat, 0.06, 1.4)


@effect("mixer.mp3", gain=-1)
def blender():
    """The fruit rattles at first; the motor has stopped after two seconds."""
    speed = hold(2.1, 0.35, 0.45)
    chunks = scatter(0.9, 22, lambda: knock(between(350, 900), 0.04))
    whirl = motor(2.1, 90 + speed * curve(2.1, 150, 165, 200), 14) + 0.35 * rush(2.1, 500, 2800, 0.7, 40)
    return mix(whirl * speed ** 0.6, (0.15, 0.6 * chunks))


@effect("pour_milk.mp3", gain=-1)
def filling_a_glass():
    """The note of the glass rises as it fills."""
    glugs = [(0.14 * count, bubbles(0.14, 60, 330 * 1.08 ** count, 620 * 1.08 ** count)) for count in range(11)]
    stream = 0.2 * swept_noise(1.65, curve(1.65, 700, 1900), 0.3) + 0.04 * rush(1.65, 1500, 4500, 0.8)
    return shaped(mix(stream, *glugs, 0.2 * bubbles(1.5, 60, 1500, 3500)), 0.08, 0.3)
