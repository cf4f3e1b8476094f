"""The telephone call, the ambulance and the hospital."""
from workshop.foley import *
from workshop.score import *
from workshop.synth import *
from workshop.voices import *


@effect("1.mp3", 852, 1336, gain=-2)
@effect("9.mp3", 697, 1209, gain=-2)
def telephone_key(row, column):
    """The tones of keys 8 and 1, which are the keys that play these files."""
    return (tone(0.2, row) + 0.8 * tone(0.2, column)) * hold(0.2, 0.008, 0.04)


@loop("phonering.mp3", seconds=1.2)
def telephone_ringing():
    """The game cuts it off after one second."""
    return mix((0.02, play(Part("telephone", "C4:0.75"), tail=0.2)))


@loop("Ambulance_sound.mp3", seconds=2)
def siren():
    pitch = 660 + 73 * np.tanh(25 * tone(2, 1))
    return mix(tone(2, pitch, (1, 0.25, 0.22, 0.05, 0.04)), 0.25 * motor(2, 70, 9), 0.05 * rush(2, 120, 700))


@effect("blood_pressure_pumping.mp3", gain=-2)
def pumping_the_cuff():
    """Eight squeezes, in step with the picture."""
    def squeeze(colour):
        return mix(whoosh(0.26, colour, colour * 1.7), 0.35 * blip(0.08, 190, 150),
                   (0.3, 0.35 * knock(1300, 0.02)), (0.31, 0.22 * whoosh(0.2, 2800, 2200)))
    return mix(*((0.6 * count, squeeze(750 + 45 * count)) for count in range(8)))


@effect("Breathing.mp3", gain=-3)
def calm_breathing():
    def in_and_out():
        return mix(0.6 * breath(0.85, "e") * hold(0.85, 0.55, 0.25),
                   (0.92, (breath(1.15, "u") + 0.6 * breath(1.15, "a")) * hold(1.15, 0.18, 0.9)))
    return mix(in_and_out(), (2.15, in_and_out()))


@loop("cream.mp3", seconds=1.6, gain=-1)
def spreading_cream():
    return mix(0.4 * rubbing(1.6, 8, 600, 1700, 1), 0.5 * bubbles(1.6, 22, 350, 1100),
               0.5 * crackle(1.6, 45, 1500, 3200))


@loop("curtain_effect_sound.mp3", seconds=2, gain=-1)
def curtain_on_its_rail():
    rings = scatter(2, 46, lambda: clink(between(1700, 2700), 0.06))
    return mix(rings, 0.12 * rush(2, 600, 2600, 0.5, 6), 0.05 * rush(2, 2800, 4200, 1, 60))


@loop("injection_levels.mp3", seconds=2, gain=-1)
def syringe_filling():
    """Little bubbles that climb the scale and are over when the game stops them."""
    pitches = (392, 440, 523, 587, 659, 784, 880, 1046)
    return mix(*((0.02 + 0.22 * step, blip(0.22, pitch * 0.75, pitch, pitch, pitch))
                 for step, pitch in enumerate(pitches)),
               0.12 * bubbles(1.7, 25, 900, 2200))


@effect("Ruq-clock-tick.mp3", gain=-6)
def clock_ticking():
    """As long as the hand takes to go round."""
    return room(mix(*((0.5 * count, knock(880 if count % 2 else 1175, 0.09)) for count in range(8))), 0.25)


@loop("steotscope_heart_beat.mp3", seconds=0.8, gain=1)
def heartbeat():
    """The overtones carry it on a speaker too small for the thump itself."""
    def thump(seconds, pitch):
        body = tone(seconds, curve(seconds, pitch * 1.4, pitch, pitch * 0.8), (1, 0.8, 0.55, 0.35, 0.2))
        return (body + 0.5 * noise(seconds, 120, 500)) * strike(seconds, 0.012)
    return mix((0.02, thump(0.24, 75)), (0.29, 0.8 * thump(0.19, 95)))


@loop("targetDetected.mp3", seconds=0.95, gain=-2)
def measuring():
    return room(mix((0.02, beep(0.09, 880)), (0.16, 0.7 * beep(0.12, 1175))), 0.4, 0.25)
