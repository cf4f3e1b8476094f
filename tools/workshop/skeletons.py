"""Writes each skeleton of each rig in assets/skeletons/ as NAME.json, NAME.atlas and NAME.atlas.png."""
import functools
import json
import math
from pathlib import Path

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view
from PIL import Image

from . import png
from .job import ASSETS, Job, fingerprint
from .rigs import read_rig

PADDING = 2


def all_skeletons():
    return [skeleton for rig in sorted((ASSETS / "skeletons").rglob("*.toml")) for skeleton in read_rig(rig)]


def pack(images):
    """Puts each image, tallest first, as high as it fits on a roughly square page. Returns the page and the places."""
    area = sum((image.width + PADDING) * (image.height + PADDING) for image in images.values())
    width = max(math.isqrt(area), *(image.width for image in images.values())) + 2 * PADDING
    places, filled = {}, np.full(width - PADDING, PADDING)
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        tops = sliding_window_view(filled, image.width + PADDING).max(axis=1)
        left, top = int(tops.argmin()), int(tops.min())
        places[name] = [left + PADDING, top, image.width, image.height]
        filled[left:left + image.width + PADDING] = top + image.height + PADDING
    page = Image.new("RGBA", (width, int(filled.max())))
    for name, place in places.items():
        page.paste(images[name], tuple(place[:2]))
    return page, places


def file_names(skeleton):
    return tuple(skeleton.name + suffix for suffix in (".json", ".atlas", ".atlas.png"))


def write(skeleton, out):
    description, atlas, image = file_names(skeleton)
    data, images = skeleton.cut()
    page, places = pack(images)
    png.save(page, out / image)
    (out / atlas).write_text(json.dumps({"image": image, "pictures": places}))
    (out / description).write_text(json.dumps(data))


def jobs():
    return [Job(skeleton.source, file_names(skeleton),
                fingerprint(skeleton, png.RECIPE, Path(__file__).read_bytes()), functools.partial(write, skeleton))
            for skeleton in all_skeletons()]
