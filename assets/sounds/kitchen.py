"""Cooking for the mother, and the sounds of tools that come and go."""
from workshop.foley import *
from workshop.score import *
from workshop.synth import *


@effect("beep.mp3", gain=-2)
def appliance_beep():
    return beep(0.13, 1046)


@effect("brush_paint_bucket.mp3")
def sugar_jar_opening():
    return room(mix(0.25 * rubbing(0.16, 2, 1200, 3500), (0.15, blip(0.08, 300, 620)), (0.19, 0.6 * clink(1750))), 0.3)


@effect("Change_Sound.mp3")
def magic_change():
    return room(play(Part("vibraphone", "G4 C5 D5 G5 C6 D6 G6", legato=4), bpm=1100, tail=0.45))


@effect("coloring_selected.mp3", gain=-1)
def step_done():
    """Short and higher than speech, because the praise follows at once."""
    return room(play(Part("glockenspiel", "G5 C6:3", 70), Part("celesta", "G6 C7:3", 70), bpm=750, tail=0.4))


@loop("drink.mp3", seconds=1.5, gain=1)
def drinking():
    return mix((0.03, gulp(230)), (0.52, gulp(250)), (1.02, gulp(275)))


@effect("drink_soup.mp3")
def slurping():
    slurp = swept_noise(0.5, curve(0.5, 900, 1300, 2500), 0.3) * (0.3 + sway(0.5, 17)) * hold(0.5, 0.12, 0.1)
    return mix(0.4 * slurp, 0.2 * bubbles(0.45, 45, 700, 1900), (0.62, gulp(240)))


@loop("eating_short.mp3", seconds=0.8, gain=1)
def munching():
    return mix((0.02, crunch(0.16, 1000, 3800)), (0.27, 0.75 * crunch(0.13, 700, 2500)),
               (0.5, 0.6 * crunch(0.13, 600, 2000)))


@effect("maker_knife_cut.mp3", gain=-4)
def chopping():
    return room(mix(0.45 * crunch(0.09, 1800, 4500), (0.08, knock(310, 0.14))), 0.2)


@loop("mixer_new.mp3", seconds=1.6, gain=-1)
def electric_whisk():
    beaters = noise(1.6, 900, 3500) * sway(1.6, 38) ** 2
    return mix(motor(1.6, 190 + 8 * sway(1.6, 2), 12), 0.3 * beaters, 0.12 * bubbles(1.6, 25, 400, 1000))


@effect("ovenend.mp3")
def oven_bell():
    return mix(ring(1.4, 1568, (1.003, 0.5), (2.71, 0.25), (4.9, 0.05)), 0.2 * tick(1500, 5000))


@effect("ovenopen.mp3", gain=-3)
def oven_door():
    return room(mix(0.5 * knock(900, 0.04), (0.05, 0.15 * whoosh(0.18, 500, 800)), (0.17, knock(190, 0.18)),
                    (0.18, 0.15 * clink(830, 0.25))), 0.25)


@effect("popup_close.mp3", gain=-2)
def shrinking():
    return room(mix(tone(0.3, curve(0.3, 880, 330), (1, 0.1)) * hold(0.3, 0.02, 0.2),
                    (0.25, 0.8 * blip(0.08, 380, 260))), 0.25)


@loop("pour_seeds.mp3", seconds=2, gain=-1)
def pouring_grains():
    return mix(crackle(2, 320, 2000, 5500), 0.07 * rush(2, 1500, 5000), 0.2 * scatter(2, 50, lambda: ring(0.04, 2350)))


@loop("pour_water.mp3", seconds=2.4)
def pouring_water():
    return mix(bubbles(2.4, 70, 450, 1700), 0.35 * bubbles(2.4, 130, 1500, 3800), 0.9 * bubbles(2.4, 7, 240, 380),
               0.07 * rush(2.4, 600, 4000, 0.8))


@effect("return_tool.mp3", gain=-2)
def back_to_its_place():
    return room(mix(0.2 * whoosh(0.35, 1500, 600), play(Part("marimba", "G5 E5 C5:2", 70), bpm=560, tail=0.15)), 0.3)


@effect("spoon_pickup_cake.mp3", gain=-1)
def scooping_sugar():
    return mix(shaped(unit(crackle(0.28, 420, 1800, 4500)), 0.05, 0.15), (0.24, 0.5 * clink(2100, 0.28)))


@effect("tool_fly_back.mp3", gain=-3)
def flying_off():
    return mix(whoosh(0.45, 700, 2000, 600), 0.12 * tone(0.45, curve(0.45, 520, 1040, 520)) * hold(0.45, 0.2, 0.25))
