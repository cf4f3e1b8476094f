"""The tune behind the whole game: a slow waltz in C major, in six strains of eight bars."""
from workshop.score import *
from workshop.synth import *

# Each strain is its melody and a chord for each bar.
QUESTION = ("E5 G5 E5 | C5:2 E5 | A5:1.5 G5:.5 F5 | G5:3 | F5 A5 F5 | E5:1.5 D5:.5 C5 | D5 E5 F5 | D5:2 -",
            "C Am F C Dm Am Dm G")
ANSWER = ("E5 G5 E5 | C5:2 E5 | A5:1.5 G5:.5 F5 | G5:3 | A5 C6 A5 | G5:1.5 E5:.5 C5 | D5:1.5 E5:.5 D5 | C5:2 -",
          "C Am F C F C G C")
MEADOW = ("A4 C5 F5 | G5:2 D5 | E5 D5:.5 E5:.5 G5 | A5:2 E5 | F5:1.5 E5:.5 D5 | E5 G5 C6 | A5:1.5 G5:.5 F5 | G5:2 -",
          "F G Em Am Dm C F G")
CRADLE = ("C5:2 B4:.5 C5:.5 | E5:2 G4 | A4:2 G4:.5 A4:.5 | G4:2 E4 | F4 A4 D5 | C5:1.5 B4:.5 A4 | B4 D5 G4 | C5:2 -",
          "Am Em F C Dm Am G C")
STRAINS = ((QUESTION, "celesta"), (ANSWER, "celesta"), (MEADOW, "flute"),
           (ANSWER, "celesta"), (CRADLE, "clarinet"), (MEADOW, "celesta flute"))
DESCANT = "G4:3 | A4:2 G4 | F4:2 A4 | C5:2 G4 | F4 A4 C5 | E5:1.5 C5:.5 G4 | B4:2 G4 | E4:2 -"

# The bass note, then the four notes that the harp spreads over it.
CHORDS = {"C": "C2 C3 G3 C4 E4", "Dm": "D2 D3 A3 D4 F4", "Em": "E2 E3 G3 B3 E4",
          "F": "F2 F3 A3 C4 F4", "G": "G2 D3 G3 B3 D4", "Am": "A2 E3 A3 C4 E4"}


def melody(instrument):
    return " ".join(notes if instrument in players else "-:24" for (notes, _), players in STRAINS)


def accompaniment(bar):
    return " ".join(bar.format(*CHORDS[chord].split()) for (_, chords), _ in STRAINS for chord in chords.split())


@music("background_new_baby.mp3", seconds=80)
def waltz():
    sides = play_stereo(Part("celesta", melody("celesta"), 94, legato=1.3, pan=0.1),
                        Part("flute", melody("flute"), 64, pan=-0.15),
                        Part("clarinet", melody("clarinet"), 70, pan=0.2),
                        Part("clarinet", "-:72 " + DESCANT, 46, pan=-0.3),
                        Part("harp", accompaniment("{1}:.5 {2}:.5 {3}:.5 {4}:.5 {3}"), 50, legato=3, pan=-0.35),
                        Part("strings", accompaniment("{2}+{3}+{4}:3"), 30, pan=0.35),
                        Part("bass", accompaniment("{0}:2.5 -:.5"), 50), bpm=108, tail=2)
    return [room(side, 1.6, 0.25) for side in sides]
