"""Writes PNG files that are quick to load."""
import struct
import zlib
from pathlib import Path

import numpy as np

RECIPE = Path(__file__).read_bytes()  # for fingerprints


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def save(image, path):
    """Always RGBA, and with no row filters: about twice the usual size, but there is nothing to undo or convert."""
    rows = np.asarray(image.convert("RGBA")).reshape(image.height, -1)
    unfiltered = np.pad(rows, ((0, 0), (1, 0)))
    path.write_bytes(b"\x89PNG\r\n\x1a\n"
                     + _chunk(b"IHDR", struct.pack(">IIBBBBB", *image.size, 8, 6, 0, 0, 0))
                     + _chunk(b"IDAT", zlib.compress(unfiltered.tobytes()))
                     + _chunk(b"IEND", b""))
