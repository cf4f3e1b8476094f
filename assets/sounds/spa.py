"""Brushes, towels, water and air. Most of these loop for as long as the child rubs."""
from workshop.foley import *
from workshop.synth import *


@loop("brush_comb_hair1.mp3", seconds=1.8, gain=-1)
def soft_brush():
    return rubbing(1.8, 4, 1600, 4500, 0.8)


@loop("dryer.mp3", seconds=1.5, gain=-1)
def hair_dryer():
    return mix(rush(1.5, 250, 2200, 0.08), 0.25 * noise(1.5, 2000, 5000), 0.5 * motor(1.5, 220, 6),
               0.05 * motor(1.5, 1320, 1))


@effect("Jy_TubeSfx.mp3")
def squeezing_a_tube():
    squelch = swept_noise(0.26, curve(0.26, 700, 1700), 0.35) * sway(0.26, 11) * hold(0.26, 0.04, 0.08)
    return mix(0.6 * squelch, 0.4 * bubbles(0.22, 55, 500, 1300), (0.24, blip(0.12, 480, 220)))


@effect("popup_open.mp3", gain=-1)
def growing():
    return room(mix(tone(0.24, curve(0.24, 330, 784), (1, 0.1)) * hold(0.24, 0.04, 0.1),
                    (0.21, blip(0.2, 900, 1046, 1046))), 0.3)


@loop("Qo_TowelSnd.mp3", seconds=1.6, gain=-2)
def drying_briskly():
    return rubbing(1.6, 6, 600, 2600)


@loop("shower_new.mp3", seconds=2, gain=-1)
def shower():
    return mix(0.4 * rush(2, 1100, 6000, 0.2), 0.12 * rush(2, 350, 1200), 1.2 * crackle(2, 150, 1500, 4500),
               0.5 * bubbles(2, 40, 900, 2600))


@loop("towel_use.mp3", seconds=2, gain=-2)
def wiping():
    return rubbing(2, 4, 500, 2000, 0.6)


@loop("Vimmo_spray.mp3", seconds=1.2, gain=-2)
def spraying():
    """A puff for each squeeze of the picture."""
    return mix(*((start, mix(0.6 * knock(1100, 0.025), noise(0.42, 2800, 6500) * hold(0.42, 0.02, 0.3)))
                 for start in (0.02, 0.62)))


@loop("ZebScrub.mp3", seconds=1.6, gain=-1)
def scrubbing():
    grit = unit(crackle(1.6, 380, 1400, 4200))
    return mix(0.3 * rubbing(1.6, 6, 900, 2800, 1), grit * (0.15 + np.resize(sway(1.6, 6), len(grit))))


@loop("ZebSteam.mp3", seconds=2.4, gain=-2)
def steam():
    return mix(rush(2.4, 2500, 6000, 0.15, 5) * (0.7 + 0.3 * sway(2.4, 2)), 0.2 * noise(2.4, 700, 1800),
               0.7 * bubbles(2.4, 14, 220, 520))
