"""Reads rig files: the bones, slots and animations that make skeletons of a sheet's parts (see docs/art.md)."""
import io
import math
import tomllib
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .job import SourceError, run
from .sheets import read_sheet

KEY_SIZES = {"move": 3, "turn": 2, "scale": 3}


@dataclass(frozen=True)
class Skeleton:
    name: str
    source: Path
    origin: list  # on the sheet, as are the pivots
    scale: float
    bones: dict  # name: (parent, pivot)
    slots: list  # (name, bone, picture names, the one shown)
    parts: dict  # picture name: the sheet's picture
    animations: dict  # as the game reads them
    speeds: dict  # animation name: the time scale it is written for

    def cut(self):
        """Returns the skeleton as the game reads it, and its images, trimmed to what is drawn."""
        images, centres = {}, {}
        for name, part in self.parts.items():
            image = Image.open(io.BytesIO(run("rsvg-convert", "--zoom", self.scale, feed=part.svg))).convert("RGBA")
            box = image.getchannel("A").getbbox()
            if not box:
                raise SourceError(part.sheet, f"{part.name} has nothing in its box")
            images[name] = image.crop(box)
            centres[name] = (part.x - part.width / 2 + (box[0] + box[2]) / 2 / self.scale,
                             part.y + part.height / 2 - (box[1] + box[3]) / 2 / self.scale)

        def offset(point, bone):
            pivot = self.origin if bone == "root" else self.bones[bone][1]
            return [round((value - start) * self.scale, 2) for value, start in zip(point, pivot, strict=True)]

        bones = [{"name": name, "parent": parent, "at": offset(pivot, parent)}
                 for name, (parent, pivot) in self.bones.items()]
        slots = [{"name": name, "bone": bone, "pictures": {key: offset(centres[key], bone) for key in pictures},
                  "shown": shown} for name, bone, pictures, shown in self.slots]
        return {"bones": [{"name": "root", "at": [0, 0]}, *bones], "slots": slots,
                "animations": self.animations}, images


def _require(condition, complaint):
    if not condition:
        raise ValueError(complaint)


def _only(table, *known):
    _require(table.keys() <= set(known), f"unknown {', '.join(sorted(table.keys() - set(known)))}")


def _bones(rig):
    bones = {}
    for name, bone in rig["bones"].items():
        _only(bone, "parent", "at")
        parent = bone.get("parent", "root")
        _require(parent == "root" or parent in bones, f"bone {name} comes before its parent {parent}")
        bones[name] = parent, bone["at"]
    return bones


def _slots(rig, bones, drawn):
    for slot in rig["slots"]:
        _only(slot, "name", "bone", "pictures", "empty")
        name, pictures = slot["name"], slot.get("pictures", [slot["name"]])
        _require(slot["bone"] == "root" or slot["bone"] in bones, f"slot {name}: no bone {slot['bone']}")
        for picture in pictures:
            _require(picture in drawn, f"slot {name}: the sheet has no {picture}")
        yield name, slot["bone"], pictures, None if slot.get("empty") else pictures[0]


def _timed(keys, every, duration, speed):
    """The keys in skeleton seconds, repeated to the animation's end if they have a period."""
    times = [key[0] for key in keys]
    _require(keys and times == sorted(set(times)) and 0 <= times[0] and times[-1] <= (every or duration),
             f"keys out of order or past the end: {keys}")
    starts = [turn * every for turn in range(math.ceil(round(duration / every, 6)))] if every else [0]
    timed = {round((start + time) * speed, 6): values for start in starts for time, *values in keys}
    return [[time, *values] for time, values in timed.items()]


def _bone_track(track, duration, speed, scale, side):
    _only(track, "every", "even", *KEY_SIZES)
    factors = {"move": (side * scale, scale), "turn": (side,), "scale": (1, 1)}
    result = {"even": track.get("even", False)}
    for kind, size in KEY_SIZES.items():
        if kind in track:
            _require(all(len(key) == size for key in track[kind]), f"a {kind} key has {size} numbers: {track[kind]}")
            result[kind] = [[time, *(round(value * factor, 3) for value, factor in zip(values, factors[kind]))]
                            for time, *values in _timed(track[kind], track.get("every"), duration, speed)]
    return result


def _animation(animation, rig, slots, speed, scale):
    _only(animation, "duration", "bones", "slots")
    duration = animation["duration"]
    _require(duration > 0, "an animation needs a duration above 0")
    result = {"duration": round(duration * speed, 6), "bones": {}, "slots": {}}
    for name, track in animation.get("bones", {}).items():
        for bone, side in zip(rig.get("pairs", {}).get(name, [name]), (1, -1)):
            _require(bone == "root" or bone in rig["bones"], f"no bone {bone} to animate")
            result["bones"][bone] = _bone_track(track, duration, speed, scale, side)
    for name, track in animation.get("slots", {}).items():
        track = track if isinstance(track, dict) else {"keys": track}
        _only(track, "every", "keys")
        held = {picture for slot, _, pictures, _ in slots if slot == name for picture in pictures}
        for _, picture in track["keys"]:
            _require(held and picture in held | {""}, f"no slot {name} with a picture {picture}")
        result["slots"][name] = [[time, picture or None]
                                 for time, picture in _timed(track["keys"], track.get("every"), duration, speed)]
    return result


def _skeleton(path, rig, sheet, name, own):
    _only(own, "variants", "origin", "scale", "speeds")
    scale = own.get("scale", 1)
    bones = _bones(rig)
    slots = list(_slots(rig, bones, {part.rpartition("/")[2] for part in sheet}))
    speeds = dict.fromkeys(rig["animations"], rig["speed"]) | own.get("speeds", {})
    animations = {key: _animation(rig["animations"][key], rig, slots, speed, scale) for key, speed in speeds.items()}

    prefixes = ["", *(f"{variant}/" for variant in own.get("variants", []))]
    parts = {picture: sheet[prefix + picture] for prefix in prefixes
             for _, _, pictures, _ in slots for picture in pictures if prefix + picture in sheet}
    slots = [(slot, bone, kept, shown if shown in parts else None) for slot, bone, pictures, shown in slots
             if (kept := [picture for picture in pictures if picture in parts])]
    for animation in animations.values():
        animation["slots"] = {slot: [[time, picture if picture in parts else None] for time, picture in keys]
                              for slot, keys in animation["slots"].items() if any(slot == kept[0] for kept in slots)}
    return Skeleton(name, path, own.get("origin", rig["origin"]), scale, bones, slots, parts, animations, speeds)


def read_rig(path):
    """The skeletons that a rig file makes of the sheet of the same name beside it."""
    path = Path(path).resolve()
    sheet = {picture.name: picture for picture in read_sheet(path.with_suffix(".svg"))}
    try:
        rig = tomllib.loads(path.read_text())
        _only(rig, "speed", "origin", "slots", "bones", "pairs", "animations", "skeletons")
        return [_skeleton(path, rig, sheet, name, own) for name, own in rig.get("skeletons", {path.stem: {}}).items()]
    except KeyError as error:
        raise SourceError(path, f"{error} is missing") from None
    except (ValueError, TypeError, AttributeError, IndexError, OSError) as error:
        raise SourceError(path, error) from None
