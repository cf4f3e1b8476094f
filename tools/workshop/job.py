"""What the asset build is made of: jobs, and the error that names a broken source."""
import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


class SourceError(Exception):
    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


@dataclass(frozen=True)
class Job:
    """make(folder) writes the outputs into the folder. It runs again only when the fingerprint changes."""
    source: Path
    outputs: tuple[str, ...]
    fingerprint: str
    make: Callable[[Path], None]


def fingerprint(*ingredients):
    digest = hashlib.sha256()
    for ingredient in ingredients:
        digest.update(ingredient if isinstance(ingredient, bytes) else repr(ingredient).encode())
    return digest.hexdigest()


def run(*command, feed=None):
    """Runs a program and returns what it printed; a failure carries the program's own complaint."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
