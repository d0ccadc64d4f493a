"""Checks that includes point down the layers only. Each folder is one layer; a source may
include headers of its own folder and of the folders below it, never of one above or beside it.
The build enforces the same (each library sees only the include folders of what it links);
this is the second guard, and it names the layer that a wrong include reaches."""

import pathlib
import re
import sys

# Folder -> the folders below it that its sources may include.
BELOW = {
    "worksheet": set(),
    "text": set(),
    "format": set(),
    "geometry": {"worksheet"},
    # Units and their exact sizes: pure, below the figures.
    "units": set(),
    "catalogue": {"geometry", "units", "format", "text", "worksheet"},
    "console": {"text", "format"},
    "entry": {"console", "catalogue", "geometry", "units", "text", "format", "worksheet"},
    "screens": {"entry", "console", "catalogue", "geometry", "units", "text", "format",
                "worksheet"},
    # Drawings to scale: SVG text from the catalogue's answers, with no console.
    "drawing": {"catalogue", "geometry", "units", "format", "worksheet"},
    # Side by side with screens/: solve reads the catalogue, never a screen nor the console.
    "cli": {"drawing", "catalogue", "geometry", "units", "text", "format", "worksheet"},
    "app": {"screens", "cli", "drawing", "entry", "console", "catalogue", "geometry", "units",
            "text", "format", "worksheet"},
    "angvert": {"entry", "console", "catalogue", "geometry", "units", "text", "format",
                "worksheet"},
    # The build-time writer of the shell completions: the figure table and its questions.
    "completion": {"catalogue", "units"},
}

# Include folders named otherwise than their layer: the public API for other programs.
LAYER_OF_FOLDER = {"figurometer": "catalogue"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main(root):
    root = pathlib.Path(root)
    wrong = []
    for folder, below in BELOW.items():
        for source in sorted((root / folder).glob("**/*")):
            if source.suffix not in (".h", ".cpp", ".inc"):
                continue
            path = source.relative_to(root).as_posix()
            for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if "/" not in header:
                    continue  # a file beside it
                layer = header.split("/", 1)[0]
                layer = LAYER_OF_FOLDER.get(layer, layer)
                if layer != folder and layer not in below:
                    wrong.append(f"{path}: includes {header}, which is not below its layer")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
