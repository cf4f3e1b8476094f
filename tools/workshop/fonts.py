"""Copies the two installed fonts to the names the game loads."""
import shutil
from pathlib import Path

from .job import Job, SourceError, fingerprint, run

FONTS = {"arial.ttf": "Liberation Sans:style=Regular", "Marker Felt.ttf": "Comic Neue:style=Bold"}


def jobs():
    for name, pattern in FONTS.items():
        installed = sorted(run("fc-list", "--format=%{file}\n", pattern).decode().splitlines())
        if not installed:
            raise SourceError(name, f"the font {pattern} is not installed")
        source = Path(installed[0])
        yield Job(source, (name,), fingerprint(source.read_bytes()),
                  lambda out, source=source, name=name: shutil.copyfile(source, out / name))
