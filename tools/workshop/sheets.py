"""Reads SVG sheets: one group a picture, each with the box it is cut to."""
import copy
import functools
import io
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .job import ASSETS, SourceError, run

SVG = "http://www.w3.org/2000/svg"
WIDTH, HEIGHT = 768, 1024
KIT = "kit.svg"
xml.register_namespace("", SVG)


@dataclass(frozen=True)
class Picture:
    name: str
    sheet: Path
    x: float  # the centre, with y up from the bottom as the game places it
    y: float
    width: int
    height: int
    shown: bool  # whether the sheet's preview includes it, and at what scale
    shown_at: float
    svg: bytes  # a document of its own, holding only what this picture refers to

    def png(self):
        return run("rsvg-convert", feed=self.svg)

    def image(self):
        return Image.open(io.BytesIO(self.png())).convert("RGBA")


@functools.cache
def _parse(path):
    try:
        return xml.parse(path).getroot()
    except (xml.ParseError, OSError) as error:
        raise SourceError(path, error) from None


def _drawings(path, root):
    found = {}
    for element in root.iterfind(".//*[@id]"):
        if found.setdefault(element.get("id"), element) is not element:
            raise SourceError(path, f"two drawings are called #{element.get('id')}")
    return found


def _references(element):
    for node in element.iter():
        for key, value in node.attrib.items():
            if key.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from re.findall(r"url\(#([^)]+)\)", value)
        yield from re.findall(r"url\(#([^)]+)\)", node.text or "")


def _visible(element):
    element = copy.deepcopy(element)
    element.attrib.pop("display", None)
    element.tail = None
    return element


def _definitions(path, users, drawings):
    needed, pending = {}, [name for user in users for name in _references(user)]
    while pending:
        name = pending.pop()
        if name not in drawings:
            raise SourceError(path, f"nothing is called #{name}")
        if name not in needed:
            needed[name] = _visible(drawings[name])
            pending.extend(_references(needed[name]))
    defs = xml.Element(f"{{{SVG}}}defs")
    defs.extend(needed[name] for name in sorted(needed))
    return defs


def _picture(path, group, styles, drawings):
    name = group.get("data-picture")
    try:
        x, y, width, height = map(float, group.get("data-box", "").split())
        shown_at = float(group.get("data-shown-at", 1))
    except ValueError:
        raise SourceError(path, f'{name} needs data-box="x y width height"') from None
    if not (width.is_integer() and height.is_integer() and width > 0 and height > 0):
        raise SourceError(path, f"{name} needs a whole, positive width and height")
    left, top = (0, 0) if group.get("data-origin") == "centre" else (x, HEIGHT - y)
    page = xml.Element(f"{{{SVG}}}svg", viewBox=f"{left - width / 2} {top - height / 2} {width} {height}",
                       width=f"{width:.0f}", height=f"{height:.0f}")
    page.extend([*styles, _definitions(path, [group, *styles], drawings), _visible(group)])
    return Picture(name, path, x, y, int(width), int(height), group.get("display") != "none", shown_at,
                   xml.tostring(page))


def read_sheet(path):
    """A sheet can use the family kit, its folder's kit, the files its data-uses names, and its own drawings."""
    path = Path(path).resolve()
    sheet = _parse(path)
    kits = [kit for kit in (ASSETS / "pictures" / KIT, path.with_name(KIT)) if kit.exists()]
    borrowed = [ASSETS / name for name in sheet.get("data-uses", "").split()]
    styles, drawings = [], {}
    for source in dict.fromkeys([*kits, *borrowed, path]):
        styles += _parse(source).findall(f"{{{SVG}}}style")
        drawings |= _drawings(source, _parse(source))
    return [_picture(path, group, styles, drawings) for group in sheet.findall("*[@data-picture]")]
