"""Buttons, rewards and voices, heard in every level. Chimes keep to C major, the key of the music."""
from workshop.foley import *
from workshop.score import *
from workshop.synth import *
from workshop.voices import *


@voice("amazing.mp3", "Amazing!")
@voice("awesome.mp3", "Awesome!")
@voice("beautiful.mp3", "Beautiful!")
@voice("excellent.mp3", "Excellent!")
@voice("fantastic.mp3", "Fantastic!")
@voice("great.mp3", "Great!")
@voice("perfect.mp3", "Perfect!")
@voice("welldone.mp3", "Well done!")
@voice("wonderful.mp3", "Wonderful!")
@voice("you_are_very_telented.mp3", "You are very talented!")
@voice("you_have_got_skills.mp3", "You have got skills!")
def praise(words):
    return say(words)


@effect("button_touch.mp3", gain=-4)
def touch():
    return room(mix(blip(0.14, 520, 784, 784, 784), 0.25 * knock(1046, 0.05)), 0.2)


@effect("button_sound.mp3", gain=-2)
def button():
    return room(mix(blip(0.12, 440, 659, 659), (0.07, blip(0.18, 700, 1046, 1046, 1046))), 0.2)


@effect("bring2.mp3")
def lets_go():
    return room(play(Part("celesta", "G5 C6 E6+G6:4", legato=2), Part("marimba", "G4 C5 E5:4", 70), bpm=700, tail=0.4))


@effect("panel_come.mp3", gain=-1)
def slide_in():
    harp = play(Part("harp", "C4 E4 G4 C5 E5 G5", legato=4), bpm=900)
    return room(mix(0.25 * whoosh(0.5, 500, 1800), (0.06, harp)))


@effect("tool_particle.mp3", gain=-1)
def sparkle():
    return room(play(Part("celesta", "E6 G6 A6 C7 G6 E7", legato=4), bpm=950, tail=0.45))


@effect("ending particle.mp3")
def shower_of_stars():
    return room(play(Part("harp", "C4 E4 G4 C5 F4 A4 C5 F5 G4 B4 D5 G5 C4+G4+E5:8", legato=3),
                     Part("celesta", "E5:4 A5:4 B5:2 D6:2 C6+E6:8", 95),
                     Part("glockenspiel", "-:13 G6 E6 C7 A6 G6 E6 G6 C7", 55, legato=3), bpm=640, tail=0.8), 0.9)


@effect("Claping.mp3", gain=-2)
def applause():
    def clap():
        colour = between(800, 1900)
        return tick(colour * 0.7, colour * 1.8, 0.04)
    near = [(between(0, 0.2), scatter(3.2, round(between(12, 17)), clap)) for _ in range(5)]
    crowd = play(Part("applause", "C4:3.2", 100))
    return shaped(room(mix(crowd, 0.5 * unit(mix(*near))), 0.4), 0.05, 1.8)


@voice("cheer.mp3", gain=-1)
def children_cheering():
    def yay(seconds, pitch):
        return vocal(seconds, pitch * curve(seconds, 0.8, 1.1, 1.12, 1.05, 0.8), "ieeeei") * hold(seconds, 0.1, 0.5)
    hooray = say("Hooray!")
    return room(mix(hooray, (0.07, 0.6 * faster(hooray, 1.19)), (0.14, 0.45 * faster(hooray, 1.37)),
                    *((between(0.5, 0.8), 0.17 * yay(between(1, 1.5), between(340, 540)))
                      for _ in range(7))), 0.6, 0.25)


def giggle(pitch, vowels, seconds):
    """A puff of breath with a short falling note in it."""
    note = vocal(seconds, pitch * curve(seconds, 0.98, 1.08, 0.95, 0.8), vowels, breathy=0.3)
    return mix(0.2 * breath(0.09, vowels[0]) * hold(0.09, 0.04, 0.04),
               (0.04, note * hold(seconds, 0.015, seconds * 0.7)))


def gasp(pitch):
    return vocal(0.2, curve(0.2, pitch * 0.85, pitch, pitch * 1.1), "ei", breathy=1.2) * hold(0.2, 0.1, 0.06)


@voice("laughs-08.mp3", "ea", (520, 590, 560, 510, 470, 430), gain=-4)
@voice("laughs-49.mp3", "ie", (600, 700, 680, 640, 590, 560, 500), gain=-4)
@voice("laughs-50.mp3", "aae", (440, 500, 540, 480, 420), gain=-4)
def baby_laughing(vowels, pitches):
    """A run of giggles, a gasp for air and a happy squeal."""
    layers, time = [], 0
    for index, pitch in enumerate(pitches):
        layers.append((time, 0.9 ** index * giggle(pitch, vowels, between(0.09, 0.13))))
        time += between(0.16, 0.19)
    return room(mix(*layers, (time, 0.25 * gasp(pitches[0] * 1.5)),
                    (time + 0.26, 0.7 * giggle(pitches[1] * 1.1, vowels, 0.32))), 0.3, 0.1)


@voice("crying-10.mp3", 450, (0.16, 0.95, 1.1), gain=-4)
@voice("crying-18.mp3", 490, (0.14, 0.16, 0.2, 1.25), gain=-4)
def baby_crying(pitch, wails):
    """Short sobs and long wails that rise, tremble and sink. It is played every four seconds."""
    layers, time = [], 0
    for seconds in wails:
        long = seconds > 0.5
        tremble = curve(seconds, 0, 0, 0.5, 1) * sway(seconds, seconds * 8)
        melody = pitch * between(0.95, 1.05) * curve(seconds, 0.8, 1.06, 1.12, 1.08, 0.98, 0.74) * (1 + 0.06 * tremble)
        wail = vocal(seconds, melody, "uaaaaen" if long else "ee", breathy=0.15, rough=0.5) * (1 - 0.5 * tremble)
        layers.append((time, wail * hold(seconds, 0.08 if long else 0.025, seconds * 0.35) * (1 if long else 0.6)))
        if long:
            layers.append((time + seconds + 0.05, 0.16 * gasp(pitch * 1.9)))
        time += seconds + (0.32 if long else 0.09)
    return room(mix(*layers), 0.3, 0.1)
