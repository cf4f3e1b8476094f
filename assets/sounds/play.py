"""The play room.

The game plays the notes of an instrument in order, evenly, several times over, and the last note of one round falls
on the first of the next. So each phrase ends on a note that goes with its first. All are in C major, like the music.
"""
from workshop.foley import *
from workshop.score import *
from workshop.synth import *
from workshop.voices import *


@effect("keyboard_white_1.mp3", "E4")
@effect("keyboard_white_2.mp3", "G4")
@effect("keyboard_white_3.mp3", "C5")
@effect("keyboard_white_4.mp3", "A4")
@effect("keyboard_white_5.mp3", "G4")
@effect("keyboard_white_6.mp3", "E4")
@effect("keyboard_white_7.mp3", "D4")
@effect("keyboard_white_8.mp3", "C4")
def piano(note):
    return room(play(Part("piano", f"{note}:0.6", 85)), 0.4)


@effect("harp_string_1.mp3", "C4")
@effect("harp_string_2.mp3", "E4")
@effect("harp_string_3.mp3", "G4")
@effect("harp_string_4.mp3", "C5")
@effect("harp_string_5.mp3", "D5")
@effect("harp_string_6.mp3", "E5")
@effect("harp_string_7.mp3", "G5")
@effect("harp_string_8.mp3", "C6")
def harp(note):
    return room(play(Part("harp", f"{note}:0.7", 95), tail=0.6), 0.5)


@effect("saxo_btn_1.mp3", "E4")
@effect("saxo_btn_2.mp3", "G4")
@effect("saxo_btn_3.mp3", "A4")
@effect("saxo_btn_4.mp3", "G4")
@effect("saxo_btn_5.mp3", "C5")
def saxophone(note):
    return room(play(Part("saxophone", f"{note}:0.44"), tail=0.15), 0.4)


@effect("violin_string_1.mp3", "E5")
@effect("violin_string_2.mp3", "G5")
@effect("violin_string_3.mp3", "D5")
@effect("violin_string_4.mp3", "C5")
def violin(note):
    return room(play(Part("violin", f"{note}:0.68"), tail=0.2), 0.5)


@effect("Durmpad1.mp3", "kick", 0.2)
@effect("Durmpad2.mp3", "snare", 0.2, gain=-1)
@effect("Durmpad3.mp3", "high-tom", 0.35)
@effect("Durmpad4.mp3", "mid-tom", 0.35)
@effect("Durmpad5.mp3", "low-tom", 0.35)
@effect("Durmpad6.mp3", "splash", 0.7, gain=-3)
def drum(name, seconds):
    return room(play(Part("drums", f"{name}:{seconds}", 95)), 0.3)


@effect("tabla_1_1.mp3")
def tabla_bass():
    """The heel of the hand pushes the pitch up after the stroke."""
    skin = tone(0.8, curve(0.8, 98, 135, 147, 147, 147), (1, 0.5, 0.25, 0.1)) * strike(0.8, 0.004)
    return room(mix(skin, 0.3 * tick(200, 1200, 0.03)), 0.3)


@effect("tabla_1_2.mp3", (1, 0.3, 0.15, 0.05))
@effect("tabla_1_3.mp3", (0.2, 1, 0.8, 0.45, 0.25))
def tabla_treble(harmonics):
    """Its overtones are in tune. Struck in the middle it hums; on the rim it rings."""
    skin = ring(0.7, 262, *enumerate(np.array(harmonics[1:]) / harmonics[0], 2)) * harmonics[0]
    return room(mix(skin, 0.6 * tick(900, 4500, 0.02)), 0.3)


@effect("KissSound.mp3")
def kiss():
    lips = swept_noise(0.16, curve(0.16, 1800, 3600), 0.2) * (0.4 + sway(0.16, 14)) * hold(0.16, 0.1, 0.015)
    hum = vocal(0.24, curve(0.24, 300, 370), "nn") * hold(0.24, 0.06, 0.08)
    ah = vocal(0.26, curve(0.26, 430, 400, 310), "uaaa", breathy=0.4) * hold(0.26, 0.03, 0.2)
    return room(mix(0.25 * hum, (0.14, 0.4 * lips), (0.29, blip(0.04, 1300, 2500)), (0.29, 0.6 * tick(1500, 5000)),
                    (0.32, 0.4 * ah)), 0.25)


@loop("ToyCarSound.mp3", seconds=4)
def toy_car():
    """There and back, with a toot on the way."""
    revs = 85 + 50 * sway(4, 2)
    engine = motor(4, revs, 12) * (0.7 + 0.3 * tone(4, revs / 6))

    def toot(seconds):
        return sum(tone(seconds, pitch, (1, 0.6, 0.4, 0.15)) for pitch in (523, 659)) * hold(seconds, 0.01, 0.03)
    return mix(engine, 0.06 * rush(4, 500, 2200), (0.7, 0.35 * toot(0.12)), (0.9, 0.35 * toot(0.22)))
