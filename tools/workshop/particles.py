"""Writes each table of assets/particles/*.toml as a plist."""
import plistlib
import tomllib

from .job import ASSETS, Job, SourceError, fingerprint

PAIRS = {"life", "area", "direction", "speed", "gravity", "size", "angle", "spin"}
SINGLES = {"duration", "burst", "rate", "drag", "sway", "growth", "aligned", "opacity", "fadeIn", "fadeOut"}
LISTS = {"pictures", "colours"}
REQUIRED = {"pictures", "life", "size", "duration"}


def effect_of(source, name, tables):
    """An effect with `like` starts from another one in the same file."""
    if not isinstance(tables.get(name), dict):
        raise SourceError(source, f"there is no effect {name}")
    own = dict(tables[name])
    others = {other: table for other, table in tables.items() if other != name}
    effect = (effect_of(source, own.pop("like"), others) if "like" in own else {}) | own
    for key in REQUIRED - effect.keys():
        raise SourceError(source, f"{name} needs {key}")
    for key, value in effect.items():
        if key in PAIRS and not isinstance(value, list):
            effect[key] = [value, value]
        elif key not in PAIRS | SINGLES | LISTS:
            raise SourceError(source, f"{name} has the unknown key {key}")
        elif isinstance(value, list) == (key in SINGLES) or (key in PAIRS and len(value) != 2):
            raise SourceError(source, f"{name}: {key} cannot be {value}")
    return effect


def jobs():
    for source in sorted((ASSETS / "particles").glob("*.toml")):
        try:
            tables = tomllib.loads(source.read_text())
        except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
            raise SourceError(source, error) from None
        for name in tables:
            output, plist = f"{name}.plist", plistlib.dumps(effect_of(source, name, tables))
            yield Job(source, (output,), fingerprint(plist),
                      lambda out, output=output, plist=plist: (out / output).write_bytes(plist))
