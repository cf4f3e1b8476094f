"""Renders every recipe in assets/sounds/ to an MP3.

A recipe is a function marked with the files it makes. The marks are read from the source without running it,
so a build with nothing to render never loads numpy.
"""
import ast
import functools
import runpy
import threading
from dataclasses import dataclass
from pathlib import Path

from .job import ASSETS, Job, SourceError, fingerprint

# The level of each kind of sound's loudest moment, in LUFS. The game plays the music 8 dB below its file.
LOUDNESS = {"voice": -17, "effect": -21, "loop": -23, "music": -18}
TOOLKIT = ("sounds.py", "synth.py", "foley.py", "score.py", "voices.py", "mastering.py")

_loading = threading.Lock()


@dataclass(frozen=True)
class Recipe:
    source: Path
    function: str
    kind: str
    name: str
    arguments: tuple
    gain: float = 0
    seconds: float | None = None

    @property
    def loops(self):
        return self.kind in ("loop", "music")

    @property
    def loudness(self):
        return LOUDNESS[self.kind] + self.gain


def read_mark(source, function, mark):
    try:
        if mark.func.id not in LOUDNESS:
            raise ValueError(f"{mark.func.id} is none of {', '.join(LOUDNESS)}")
        name, *arguments = map(ast.literal_eval, mark.args)
        options = {option.arg: ast.literal_eval(option.value) for option in mark.keywords}
        recipe = Recipe(source, function.name, mark.func.id, name, tuple(arguments), **options)
        if recipe.loops != (recipe.seconds is not None):
            raise ValueError("loops and music, and only they, give their seconds")
        return recipe
    except (AttributeError, TypeError, ValueError) as error:
        raise SourceError(source, f"line {mark.lineno}: bad mark: {error}") from error


def read_recipes(source):
    """Yields each recipe with the code it depends on: its own, and whatever in the file is not a recipe."""
    try:
        statements = ast.parse(source.read_bytes()).body
    except (SyntaxError, ValueError) as error:
        raise SourceError(source, error) from error
    functions = [statement for statement in statements if getattr(statement, "decorator_list", None)]
    shared = [ast.dump(statement) for statement in statements if statement not in functions]
    for index, function in enumerate(functions):
        if any(function.name == earlier.name for earlier in functions[:index]):
            raise SourceError(source, f"line {function.lineno}: a second recipe named {function.name}")
        code = [*shared, *map(ast.dump, (function.args, *function.body))]
        for mark in function.decorator_list:
            yield read_mark(source, function, mark), code


def recipes():
    for source in sorted((ASSETS / "sounds").glob("*.py")):
        yield from read_recipes(source)


@functools.cache
def functions_of(source):
    marks = dict.fromkeys(LOUDNESS, lambda *arguments, **options: lambda function: function)
    return runpy.run_path(str(source), marks)


def render(recipe, out):
    with _loading:
        from . import mastering, synth
        function = functions_of(recipe.source)[recipe.function]
    synth.seed(recipe.name)
    mastering.write(out / recipe.name, function(*recipe.arguments), recipe.loudness, recipe.seconds)


def jobs():
    toolkit = fingerprint(*(Path(__file__).with_name(name).read_bytes() for name in TOOLKIT))
    for recipe, code in recipes():
        ingredients = fingerprint(toolkit, code, recipe.arguments, recipe.loudness, recipe.seconds)
        yield Job(recipe.source, (recipe.name,), ingredients, functools.partial(render, recipe))
