"""Cuts every picture of every sheet in assets/pictures/ to a PNG."""
from .job import ASSETS, Job, fingerprint
from .sheets import read_sheet


def sheet_files():
    return sorted((ASSETS / "pictures").rglob("*.svg"))


def jobs():
    for sheet in sheet_files():
        for picture in read_sheet(sheet):
            yield Job(sheet, (picture.name,), fingerprint(picture.svg),
                      lambda out, picture=picture: (out / picture.name).write_bytes(picture.png()))
