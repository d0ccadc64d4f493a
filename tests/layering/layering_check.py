"""Checks that includes point down the layers only. Each folder is one layer; a source may
include headers of its own folder and of the layers its folder's libraries link, never of one
above or beside it. The build writes what each layer links (layers.txt, from the layer order in
cmake/Layers.cmake) and enforces the same (each library sees only the include folders of what it
links); this is the second guard, and it names the layer that a wrong include reaches."""

import pathlib
import re
import sys

# Include folders named otherwise than their layer: the public API for other programs.
LAYER_OF_FOLDER = {"figurometer": "catalogue"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_layers(path):
    """Folder -> the layers its libraries link, as the build wrote them."""
    layers = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        folder, _, linked = line.partition(":")
        layers[folder] = set(linked.split())
    return layers


def main(root, layers_path):
    root = pathlib.Path(root)
    wrong = []
    layers = read_layers(layers_path)
    if not layers:
        print(f"{layers_path} names no layer")
        return 1
    for folder, below in layers.items():
        for source in sorted((root / folder).glob("**/*")):
            if source.suffix not in (".h", ".cpp", ".inc"):
                continue
            path = source.relative_to(root).as_posix()
            for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if "/" not in header or (source.parent / header).exists():
                    continue  # a file beside it, or in a folder beside it
                layer = header.split("/", 1)[0]
                layer = LAYER_OF_FOLDER.get(layer, layer)
                if layer != folder and layer not in below:
                    wrong.append(f"{path}: includes {header}, which is not below its layer")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
