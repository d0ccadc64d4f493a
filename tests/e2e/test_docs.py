"""The examples of the README and the man pages, run against the build tree: each must end with
status 0 and show what the text says it shows. Needs no tmux.

README.md: in a ```sh block, a line that starts with one of RUN_PREFIXES is run by sh in a
scratch folder that is also HOME and where build/ is the build tree, in the README's order and
all in one folder (so an install comes before the installed program). Every `text` in backticks in
the line's comment must be in the output, blanks aside. Every other command of a sh block must
start with one of NOT_RUN, which says why it is not run.

Man pages: in an .EX/.EE block, a line "$ command" is run by sh with the build tree's bin/ first
on PATH. The lines after it, up to the next command or .EE, are what it shows: split at lines
"...", each run of them must appear in the output as consecutive lines, in order.

In both, a command with --json or --batch must print JSON objects only, one a line.

The drawings under doc/ must be what tools/make-drawings draws now, and the README must show each.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
README = os.path.join(SOURCE, "README.md")
MAN_PAGES = [os.path.join(SOURCE, "doc", name) for name in ("figurometer.1", "angvert.1")]

RUN_PREFIXES = ("build/bin/", "printf ", "~/.local/bin/", "cmake --install build --prefix ",
                "parallel ", "cmp ")

NOT_RUN = (
    ("make run", "starts the calculator on this terminal"),
    ("make test", "runs this suite"),
    ("make package", "builds a Release tree of its own; tests/e2e/test_package.py checks the package"),
    ("sudo ", "needs root"),
    ("cmake -S ", "configures a build tree; the examples run from the one under test"),
    ("cmake --build ", "builds; the examples run from a finished build"),
)


def split_comment(line):
    """The command and its comment: the text after the first '#' that is outside quotes and
    begins a word."""
    quote = None
    for i, char in enumerate(line):
        if quote:
            if char == quote:
                quote = None
        elif char in "'\"":
            quote = char
        elif char == "#" and (i == 0 or line[i - 1].isspace()):
            return line[:i].strip(), line[i + 1:].strip()
    return line.strip(), ""


def readme_blocks(text):
    """The commands of each ```sh block: (command, comment) pairs."""
    blocks = []
    block = None
    for line in text.splitlines():
        if block is None:
            if line.strip() == "```sh":
                block = []
        elif line.strip() == "```":
            blocks.append(block)
            block = None
        else:
            command, comment = split_comment(line)
            if command:
                block.append((command, comment))
    return blocks


ROFF_ESCAPES = {r"\-": "-", r"\e": "\\", r"\&": "", r"\(aq": "'", r"\(dq": '"', r"\(pc": "·",
                r"\(*p": "π", r"\(S2": "²"}


def unescape_roff(line):
    def replace(match):
        if match.group(0) not in ROFF_ESCAPES:
            raise ValueError(f"an escape the examples do not expect: {line!r}")
        return ROFF_ESCAPES[match.group(0)]

    return re.sub(r"\\\(..|\\.", replace, line)


def man_examples(text):
    """The commands of the .EX blocks, each with the lines it shows."""
    examples = []
    inside = False
    for line in text.splitlines():
        if line.startswith(".EX"):
            inside = True
        elif line.startswith(".EE"):
            inside = False
        elif inside:
            line = unescape_roff(line)
            if line.startswith("$ "):
                examples.append((line[2:], []))
            elif examples:
                examples[-1][1].append(line.rstrip())
    return examples


def shown_runs(lines):
    """The runs of shown lines between "..." lines."""
    runs = [[]]
    for line in lines:
        if line == "...":
            runs.append([])
        else:
            runs[-1].append(line)
    return [run for run in runs if run]


def without_blanks(text):
    return "".join(text.split())


class DocumentExamples(unittest.TestCase):

    def setUp(self):
        self.bin_dir = os.path.dirname(os.path.abspath(BINARY))
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.scratch = scratch.name
        os.symlink(os.path.dirname(self.bin_dir), os.path.join(self.scratch, "build"))

    def run_example(self, command, path_first=None):
        env = dict(os.environ, HOME=self.scratch)
        if path_first:
            env["PATH"] = path_first + os.pathsep + env.get("PATH", "")
        result = subprocess.run(["sh", "-c", command], cwd=self.scratch, env=env, text=True,
                                capture_output=True, timeout=60, check=False)
        self.assertEqual(result.returncode, 0, f"{command}\n{result.stdout}{result.stderr}")
        if re.search(r"(^|\s)--(json|batch)(\s|$)", command):
            lines = result.stdout.splitlines()
            self.assertTrue(lines, command)
            for line in lines:
                self.assertIsInstance(json.loads(line), dict, line)
        return result.stdout

    def test_readme_examples(self):
        with open(README, encoding="utf-8") as readme:
            blocks = readme_blocks(readme.read())
        run_any = False
        for block in blocks:
            for command, comment in block:
                with self.subTest(command=command):
                    if command.startswith(RUN_PREFIXES):
                        run_any = True
                        output = without_blanks(self.run_example(command))
                        for shown in re.findall(r"`([^`]+)`", comment):
                            self.assertIn(without_blanks(shown), output,
                                          f"{command} does not show `{shown}`")
                    else:
                        self.assertTrue(command.startswith(tuple(p for p, _ in NOT_RUN)),
                                        f"neither run nor listed as not run: {command}")
        self.assertTrue(run_any, "no example found in README.md")

    def test_man_page_examples(self):
        run_any = False
        for page in MAN_PAGES:
            with open(page, encoding="utf-8") as source:
                examples = man_examples(source.read())
            for command, shown in examples:
                run_any = True
                with self.subTest(page=os.path.basename(page), command=command):
                    output = [line.rstrip() for line in
                              self.run_example(command, path_first=self.bin_dir).splitlines()]
                    at = 0
                    for run in shown_runs(shown):
                        found = next((i for i in range(at, len(output) - len(run) + 1)
                                      if output[i:i + len(run)] == run), None)
                        self.assertIsNotNone(found, f"{command} does not show, after line {at}:\n"
                                             + "\n".join(run) + "\nit shows:\n"
                                             + "\n".join(output))
                        at = found + len(run)
        self.assertTrue(run_any, "no example found in the man pages")

    def test_docs_list_what_solve_takes(self):
        """README's text block and the man page's .nf block of figures are what solve --help
        lists, line for line: both come from the one table the checks use."""
        usage = subprocess.run([BINARY, "solve", "--help"], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        start = usage.index("Figures and their names:") + 1
        listed = usage[start:usage.index("", start)]
        self.assertTrue(any("or volume and height" in line for line in listed), listed)
        with open(README, encoding="utf-8") as f:
            readme = f.read().splitlines()
        with open(MAN_PAGES[0], encoding="utf-8") as f:
            page = f.read().splitlines()
        for name, lines, opening, closing in (("README", readme, "```text", "```"),
                                              ("man page", page, ".nf", ".fi")):
            with self.subTest(document=name):
                blocks = []
                for i, line in enumerate(lines):
                    if line == opening:
                        blocks.append(lines[i + 1:lines.index(closing, i + 1)])
                self.assertIn(listed, blocks, f"the {name} does not list what solve takes")


class CheckedInDrawings(unittest.TestCase):
    """The drawings under doc/ are what tools/make-drawings (`make drawings`) draws with this
    build, byte for byte, and the README shows each."""

    def test_each_is_drawn_the_same_today_and_shown(self):
        with open(README, encoding="utf-8") as f:
            readme = f.read()
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["/bin/sh", os.path.join(SOURCE, "tools", "make-drawings"), BINARY,
                            folder], check=True, timeout=60)
            names = sorted(os.listdir(folder))
            self.assertIn("triangle.svg", names)
            for name in names:
                with self.subTest(drawing=name):
                    with open(os.path.join(folder, name), "rb") as drawn, \
                            open(os.path.join(SOURCE, "doc", name), "rb") as checked_in:
                        self.assertTrue(drawn.read() == checked_in.read(),
                                        f"doc/{name} is not what the program draws: make drawings")
                    self.assertIn(f"](doc/{name})", readme)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
