"""Checks that includes point down the layers only: console/ knows nothing above it, entry/
builds on the console and the worksheet, figures/ and triangle/ on entry/, and only the start-up
and main menu in core/ see everything."""

import pathlib
import re
import sys

WORKSHEET = {"core/worksheet.h"}

# Folder (or file) -> the project headers its sources may include, besides their own folder's.
ALLOWED = [
    ("core/worksheet", WORKSHEET),
    ("console/", {"console/"}),
    ("entry/", {"console/", "entry/"} | WORKSHEET),
    ("figures/", {"console/", "entry/", "figures/"} | WORKSHEET),
    ("triangle/", {"console/", "entry/", "triangle/"} | WORKSHEET),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def allowed_for(path):
    for prefix, allowed in ALLOWED:
        if path.startswith(prefix):
            return prefix, allowed
    return None, None


def main(root):
    root = pathlib.Path(root)
    wrong = []
    for source in sorted(root.glob("**/*")):
        if source.suffix not in (".h", ".cpp", ".inc") or "build" in source.parts[0]:
            continue
        path = source.relative_to(root).as_posix()
        prefix, allowed = allowed_for(path)
        if prefix is None:
            continue
        for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if "/" not in header:
                continue  # a file beside it
            ok = header in allowed or any(header.startswith(a) for a in allowed if a.endswith("/"))
            if not ok:
                wrong.append(f"{path}: includes {header}, above its layer")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
