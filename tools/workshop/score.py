"""Written music, played by FluidSynth.

Notes are words: "C5" lasts a beat, "C5:1.5" a beat and a half, "C4+E4+G4:2" is a chord and "-" a rest.
Bar lines ("|") are only for the reader.
"""
import struct
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from .job import run
from .synth import RATE, hold, samples, unit

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9

# General MIDI programs.
INSTRUMENTS = {"piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12,
               "xylophone": 13, "bass": 32, "violin": 40, "pizzicato": 45, "harp": 46, "strings": 49, "trumpet": 56,
               "saxophone": 65, "clarinet": 71, "flute": 73, "telephone": 124, "applause": 126, "drums": 0}
DRUMS = {"kick": 36, "snare": 38, "low-tom": 45, "mid-tom": 47, "high-tom": 50, "splash": 55}


@dataclass(frozen=True)
class Part:
    """legato is how many times its written length a note sounds; pan runs from -1 (left) to 1."""
    instrument: str
    notes: str
    velocity: int = 80
    legato: float = 0.98
    pan: float = 0


def key_of(note):
    if note in DRUMS:
        return DRUMS[note]
    return "C D EF G A B".index(note[0]) + {"": 0, "#": 1, "b": -1}[note[1:-1]] + 12 * (int(note[-1]) + 1)


def events_of(part, channel):
    """Yields (beat, MIDI message)."""
    yield 0, bytes((0xC0 | channel, INSTRUMENTS[part.instrument]))
    yield 0, bytes((0xB0 | channel, 10, round(64 + 63 * part.pan)))
    notes, beat = [], 0
    for word in part.notes.replace("|", " ").split():
        chord, _, length = word.partition(":")
        length = float(length or 1)
        if chord != "-":
            notes += [(beat, beat + length * part.legato, key_of(note)) for note in chord.split("+")]
        beat += length
    for index, (start, end, key) in enumerate(notes):
        struck_again = next((later for later, _, same in notes[index + 1:] if same == key), end)
        yield start, bytes((0x90 | channel, key, part.velocity))
        yield min(end, struck_again), bytes((0x80 | channel, key, 0))


def midi_file(parts, bpm, tail):
    """Returns the file and how many seconds it lasts."""
    events = sorted((event for channel, part in enumerate(parts)
                     for event in events_of(part, DRUM_CHANNEL if part.instrument == "drums" else channel)),
                    key=lambda event: round(event[0] * TICKS_PER_BEAT))
    beats = events[-1][0] + tail * bpm / 60
    track, now = b"\0\xFF\x51\3" + round(60e6 / bpm).to_bytes(3, "big"), 0
    for beat, message in (*events, (beats, b"\xFF\x2F\0")):
        wait = round(beat * TICKS_PER_BEAT) - now
        now += wait
        track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F)) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track, beats * 60 / bpm


def play_stereo(*parts, bpm=60, tail=0.3):
    """Returns the left and the right side. What still rings after the last note fades out over the tail."""
    midi, seconds = midi_file(parts, bpm, tail)
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(midi)
        run("fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-o", "synth.lock-memory=0", "-T", "raw", "-O", "float", "-F", sound, Path(SOUND_FONT).resolve(strict=True),
            score)
        sides = np.fromfile(sound, np.float32).reshape(-1, 2)[:samples(seconds)].T
    return unit(sides * hold(seconds, 0.001, tail)[:sides.shape[1]])


def play(*parts, bpm=60, tail=0.3):
    return play_stereo(*parts, bpm=bpm, tail=tail).mean(axis=0)
