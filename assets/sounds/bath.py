"""Water, soap and toys."""
from workshop.foley import *
from workshop.synth import *


@loop("brush.mp3", seconds=2, gain=-1)
def wet_mop():
    return mix(0.35 * rubbing(2, 4, 700, 3200, 1),
               *((0.12 + 0.5 * stroke, 0.9 * bubbles(0.25, 45, 500, 1800)) for stroke in range(4)))


@effect("bubble_pop.mp3", gain=-4)
def bubble_popping():
    return room(mix(0.3 * tick(1500, 4500, 0.008), blip(0.09, 480, 1250, 1400)), 0.15)


@effect("duck.mp3")
def rubber_duck():
    def squeak(seconds, pitch):
        reed = tone(seconds, pitch * curve(seconds, 0.72, 1, 1.04, 0.85) * (1 + 0.02 * wander(seconds, 70)),
                    (1, 0.6, 0.35, 0.12))
        return (reed + 0.12 * noise(seconds, 1500, 4500)) * hold(seconds, 0.025, 0.05)
    return room(mix(squeak(0.2, 1150), (0.27, 0.8 * squeak(0.26, 1400))), 0.25)


@loop("powder.mp3", seconds=1.2, gain=-3)
def shaking_powder():
    def puff():
        return mix(noise(0.27, 1300, 4200) * strike(0.27, 0.03), 0.3 * blip(0.07, 220, 160))
    return mix(*((0.02 + 0.3 * count, puff() * (0.7 if count % 2 else 1)) for count in range(4)))


@loop("rubbing_soap.mp3", seconds=2, gain=-1)
def lathering():
    return mix(0.35 * rubbing(2, 6, 900, 2600, 0.9), 0.5 * crackle(2, 130, 2500, 5500), 0.4 * bubbles(2, 20, 700, 2200))


@loop("shower_new_1.mp3", seconds=2, gain=-1)
def shower_over_the_tub():
    return mix(0.22 * rush(2, 1300, 5500, 0.3), 0.7 * crackle(2, 110, 1200, 3800), 0.6 * bubbles(2, 110, 700, 3000))


@loop("tap_water_sound.mp3", seconds=2.5)
def filling_the_tub():
    return mix(0.22 * rush(2.5, 180, 900, 0.8, 14), 0.14 * rush(2.5, 900, 4500, 0.6), 0.9 * bubbles(2.5, 45, 230, 750),
               0.5 * bubbles(2.5, 100, 700, 2600))


@loop("towel.mp3", seconds=1.6, gain=-2)
def fluffy_towel():
    return rubbing(1.6, 4, 380, 1600, 0.35)


@effect("Vimmo_drop.mp3", gain=-4)
def drop():
    return room(mix(0.25 * tick(1500, 4000, 0.006), (0.015, blip(0.16, 700, 1500, 1750, 1800))), 0.3, 0.25)
