"""Looking after the baby."""
from workshop.foley import *
from workshop.synth import *
from workshop.voices import *


@effect("baby_suck_milk.mp3", gain=-1)
def sucking_the_bottle():
    """Three seconds: two sucks to each swallow, and a contented hum."""
    def suck():
        pull = swept_noise(0.16, curve(0.16, 1300, 2500), 0.25) * hold(0.16, 0.1, 0.03)
        return mix(0.25 * pull, (0.14, 0.7 * blip(0.05, between(800, 950), 1500)))
    hum = vocal(0.4, curve(0.4, 400, 470, 360), "nn") * hold(0.4, 0.06, 0.25)
    return mix(*((start, suck()) for start in (0, 0.36, 1.2, 1.56)), (0.72, gulp(360)), (1.92, gulp(380)),
               (2.45, 0.3 * hum))


@effect("diaper_on.mp3", gain=-2)
def diaper_into_the_bin():
    """It lands after a flight of one second."""
    return mix(0.8 * crunch(0.22, 1200, 3500), (0.2, 0.25 * tone(0.7, curve(0.7, 500, 950, 420)) * hold(0.7, 0.2, 0.3)),
               (0.93, knock(170, 0.22)), (0.94, 0.5 * crunch(0.15, 700, 2200)))


@effect("diaper_popup_close_side.mp3", gain=-2)
def diaper_tab():
    return mix(shaped(unit(crackle(0.18, 380, 1300, 4200)), 0.05, 0.03), (0.18, 0.6 * blip(0.09, 300, 190)))


@effect("drink_syrup.mp3", gain=-1)
def spoonful_of_syrup():
    yum = vocal(0.42, curve(0.42, 380, 500, 520, 400), "nn") * hold(0.42, 0.06, 0.2)
    return mix(0.3 * whoosh(0.22, 1400, 2600) * sway(0.22, 7), (0.24, gulp(350)), (0.56, 0.3 * yum))


@effect("nail_clipper.mp3", gain=-4)
def snip():
    return room(mix(0.4 * clink(1900, 0.04), (0.055, clink(2700, 0.13)), (0.055, 0.8 * tick(1800, 5500, 0.03))), 0.15)


@loop("towel_wipe.mp3", seconds=1.4, gain=-3)
def paper_tissue():
    return mix(rubbing(1.4, 4, 1500, 3800, 0.9), 0.9 * crackle(1.4, 50, 2000, 4500))
