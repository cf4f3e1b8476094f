"""Cuts every picture of every sheet in assets/pictures/ to a PNG."""
from . import png
from .job import ASSETS, Job, fingerprint
from .sheets import read_sheet


def sheet_files():
    return sorted((ASSETS / "pictures").rglob("*.svg"))


def jobs():
    for sheet in sheet_files():
        for picture in read_sheet(sheet):
            yield Job(sheet, (picture.name,), fingerprint(picture.svg, png.RECIPE),
                      lambda out, picture=picture: png.save(picture.image(), out / picture.name))
