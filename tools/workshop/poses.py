"""Draws a skeleton at a moment of an animation, as the game does, for the preview."""
import math

from PIL import Image

# A transform (a, b, c, d, e, f) takes (x, y) to (a x + b y + c, d x + e y + f).


def _inside(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, l = inner
    return a * g + b * j, a * h + b * k, a * i + b * l + c, d * g + e * j, d * h + e * k, d * i + e * l + f


def _inverse(transform):
    a, b, c, d, e, f = transform
    area = a * e - b * d
    if abs(area) < 1e-6:
        return None
    return e / area, -b / area, (b * f - c * e) / area, -d / area, a / area, (c * d - a * f) / area


def _value(track, kind, time, rest):
    keys = track.get(kind)
    if not keys:
        return rest
    for (start, *before), (end, *after) in zip(keys, keys[1:]):
        if time < end:
            part = max(0, (time - start) / (end - start))
            part = part if track["even"] else part * part * (3 - 2 * part)
            return [first + (second - first) * part for first, second in zip(before, after)]
    return keys[-1][1:]


def draw_pose(screen, data, images, x, y, scale=1, animation=None, time=0, hidden=()):
    """The origin goes to (x, y), with y up from the screen's bottom; the time is in skeleton seconds."""
    keyed = data["animations"][animation] if animation else {"bones": {}, "slots": {}}
    frames = {None: (scale, 0, x, 0, -scale, screen.height - y)}
    for bone in data["bones"]:
        track = keyed["bones"].get(bone["name"], {})
        across, up = _value(track, "move", time, (0, 0))
        wide, tall = _value(track, "scale", time, (1, 1))
        angle = math.radians(*_value(track, "turn", time, (0,)))
        cos, sin = math.cos(angle), math.sin(angle)
        local = cos * wide, sin * tall, bone["at"][0] + across, -sin * wide, cos * tall, bone["at"][1] + up
        frames[bone["name"]] = _inside(frames[bone.get("parent")], local)
    for slot in data["slots"]:
        shown = [slot["shown"], *(picture for start, picture in keyed["slots"].get(slot["name"], []) if start <= time)][-1]
        if slot["name"] in hidden or shown not in slot["pictures"]:
            continue
        image, (across, up) = images[shown], slot["pictures"][shown]
        corner = 1, 0, across - image.width / 2, 0, -1, up + image.height / 2
        if back := _inverse(_inside(frames[slot["bone"]], corner)):
            screen.alpha_composite(image.transform(screen.size, Image.AFFINE, back, Image.BILINEAR))
