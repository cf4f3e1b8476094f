"""Earning money and spending it."""
from workshop.foley import *
from workshop.score import *
from workshop.synth import *
from workshop.voices import *


@effect("button_press.mp3", gain=-4)
def turning_the_page():
    return room(mix(knock(587, 0.09), (0.07, knock(784, 0.12))), 0.2)


@effect("category_selection_2.mp3")
def shop_door_bell():
    return room(play(Part("vibraphone", "E5 C5:2", legato=2), bpm=240, tail=0.4))


@effect("magic_jump_pum.mp3", gain=-1)
def small_note_caught():
    spring = curve(0.3, 262, 600, 784) * (1 + 0.08 * sway(0.3, 6))
    return room(mix(tone(0.3, spring, (1, 0.3, 0.1)) * hold(0.3, 0.01, 0.25), (0.17, 0.4 * clink(2093))), 0.25)


@effect("magical_stars.mp3", gain=-1)
def bought():
    return room(play(Part("music box", "C6 G6 E6 C7 A6 E7 C7", legato=4), bpm=900, tail=0.4))


@effect("money_collect.mp3", gain=-1)
def till():
    coins = scatter(0.16, 6, lambda: clink(between(2300, 3300), 0.1))
    return room(mix(0.6 * knock(520, 0.05), 0.5 * coins, (0.1, ring(0.6, 2093, (1.26, 0.6), (2.4, 0.15)))), 0.25)


@effect("money_fly.mp3", gain=-6)
def fluttering_note():
    """Quiet, because it comes with every note."""
    return whoosh(0.38, 1200, 2800, 2000) * (0.25 + sway(0.38, 8))


@voice("oh_no.mp3")
def oh_no():
    return say("Oh no!")


@effect("pop_up_open.mp3", gain=-2)
def message():
    return room(play(Part("marimba", "C5 G5 C5+E5+C6:2", 85), bpm=520, tail=0.25))


@effect("whoosh.mp3", gain=-3)
def into_the_bag():
    return mix(whoosh(0.36, 2600, 1300, 500), (0.27, 0.7 * crunch(0.12, 900, 2600)))


@effect("win.mp3", gain=1)
def fanfare():
    return room(play(Part("trumpet", "G4 C5 E5 G5:2 E5 G5:6", 70, legato=0.85),
                     Part("trumpet", "-:3 E5:2 C5 C5+E5:6", 55, legato=0.85),
                     Part("harp", "C3+G3:3 C4+G4:3 C3+G3+E4:6"),
                     Part("glockenspiel", "-:6 C6 E6 G6 C7:3", 55, legato=2), bpm=440, tail=0.5), 0.7)
