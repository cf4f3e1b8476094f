"""A broken source must fail the asset build with its file's name."""
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
SHEET = '<svg xmlns="http://www.w3.org/2000/svg">{}</svg>'
PICTURE = '<g data-picture="a.png" data-box="0 0 8 8">{}</g>'
BROKEN = [
    ("pictures/cut_short.svg", "<svg><g"),
    ("pictures/no_box.svg", SHEET.format('<g data-picture="a.png"/>')),
    ("pictures/unknown_drawing.svg", SHEET.format(PICTURE.format('<use href="#nothing"/>'))),
    ("pictures/made_twice.svg", SHEET.format(PICTURE.format("") * 2)),
    ("particles/no_life.toml", "[effect]\nrate = 1"),
    ("skeletons/cut_short.toml", "slots = ["),
    ("sounds/cut_short.py", "def tune(:"),
]


class BrokenSources(unittest.TestCase):
    def test_each_fails_the_build_with_its_name(self):
        for name, text in BROKEN:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                shutil.copytree(TOOLS, root / "tools")
                source = root / "assets" / name
                source.parent.mkdir(parents=True)
                source.with_suffix(".svg").write_text(SHEET.format(""))  # a rig needs a sheet beside it
                source.write_text(text)
                result = subprocess.run([root / "tools/build_assets", root / "out"], capture_output=True, text=True)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
