"""The shell completions the build writes from the figure table. Bash's are asked through its
own completion variables and the function `complete -p` names; every figure and name offered
must be one `figurometer solve` takes. Zsh and fish are run where installed, their scripts'
text checked either way."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import sys
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
SCRIPTS = pathlib.Path(os.environ.get("FIGUROMETER_COMPLETION_DIR", ""))

# Sources the script, fills the completion variables as bash does for the line in $2 with the
# cursor at $3, and calls the function registered for figurometer with the command's name, the
# word under the cursor and the one before it; prints COMPREPLY, one a line.
BASH_DRIVER = r"""
source "$1" || exit 3
registered=$(complete -p figurometer) || exit 4
function=${registered#*-F }
function=${function%% *}
COMP_LINE=$2
COMP_POINT=$3
COMP_TYPE=9
# Split as readline does: at blanks, with each word-break character ("=", ":") a word of its own.
COMP_WORDS=()
rest=${COMP_LINE:0:COMP_POINT}
while [[ -n $rest ]]; do
  if [[ $rest =~ ^[[:blank:]]+(.*)$ ]]; then
    rest=${BASH_REMATCH[1]}
    [[ -n $rest ]] || COMP_WORDS+=("")
  elif [[ $rest =~ ^([=:])(.*)$ || $rest =~ ^([^[:blank:]=:]+)(.*)$ ]]; then
    COMP_WORDS+=("${BASH_REMATCH[1]}")
    rest=${BASH_REMATCH[2]}
  fi
done
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
"$function" figurometer "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
"""

# What `solve` offers after "--", before any option is on the line.
SOLVE_OPTIONS = {"--json", "--batch", "--first-line", "--svg", "--unit", "--volume-unit",
                 "--decimals", "--inch-fraction", "--steps", "--help"}

# The triangle's other measures and its corners, offered beside its sides and angles.
TRIANGLE_MORE = {"area=", "perimeter=", "altitude_x=", "altitude_y=", "altitude_z=", "median_x=",
                 "median_y=", "median_z=", "bisector_A=", "bisector_B=", "bisector_C=",
                 "inradius=", "circumradius=", "A_xy=", "B_xy=", "C_xy="}

# The line, what is offered at its end.
BASH_CASES = (
    ("figurometer ", {"solve", "--help", "--version"}),
    ("figurometer so", {"solve"}),
    ("figurometer --v", {"--version"}),
    ("figurometer solve cyl", {"cylinder"}),
    ("figurometer solve c", {"circle", "cube", "cylinder", "cone", "cap"}),
    ("figurometer solve cylinder vol", {"volume="}),
    ("figurometer solve triangle ", {"x=", "y=", "z=", "A=", "B=", "C="} | TRIANGLE_MORE),
    ("figurometer solve --js", {"--json"}),
    # Names already on the line are not offered again, options neither.
    ("figurometer solve cylinder radius=2 ", {"height=", "diameter=", "volume=", "surface="}),
    ("figurometer solve triangle x=3 A=30:15:36 ", {"y=", "z=", "B=", "C="} | TRIANGLE_MORE),
    ("figurometer solve --json --", SOLVE_OPTIONS - {"--json"}),
    # The units' options: their values as the next word or after "=", and the value is not
    # taken for the figure.
    ("figurometer solve --unit f", {"ft", "ft-in"}),
    ("figurometer solve --unit=k", {"km"}),
    ("figurometer solve --volume-unit g", {"gal"}),
    ("figurometer solve --batch --unit ", {"mm", "cm", "dm", "m", "km", "in", "ft", "yd", "mi",
                                           "ft-in"}),
    ("figurometer solve --unit cm cyl", {"cylinder"}),
    # The digits' options offer what they take, and their value is not the figure.
    ("figurometer solve --decimals 1", {"1", "10", "11", "12"}),
    ("figurometer solve --inch-fraction=", {"2", "4", "8", "16", "32", "64"}),
    ("figurometer solve --decimals 8 --inch-fraction 16 cyl", {"cylinder"}),
    # A batch's first line number is a value of its own, not a figure.
    ("figurometer solve --first-line 41 cyl", {"cylinder"}),
    ("figurometer solve --unit cm cylinder h", {"height="}),
    ("figurometer solve --unit=cm --", SOLVE_OPTIONS - {"--unit"}),
    # A drawing's file is not taken for the figure.
    ("figurometer solve --svg out.svg cyl", {"cylinder"}),
    ("figurometer solve --svg out.svg --", SOLVE_OPTIONS - {"--svg"}),
    # A quoted word is one word, whatever blanks it holds, and a drawing's file after "=" is
    # part of its option.
    ("figurometer solve --svg 'my drawing.svg' cyl", {"cylinder"}),
    ('figurometer solve --svg "my drawing.svg" --', SOLVE_OPTIONS - {"--svg"}),
    ("figurometer solve --svg my\\ drawing.svg cyl", {"cylinder"}),
    ("figurometer solve --svg=out.svg --", SOLVE_OPTIONS - {"--svg"}),
    ("figurometer solve --svg='my drawing.svg' cylinder h", {"height="}),
    ("figurometer solve 'cylinder' h", {"height="}),
    ("figurometer solve cylinder 'radius=2' ", {"height=", "diameter=", "volume=", "surface="}),
    ("figurometer solve --unit 'c", {"cm"}),
    # Options before the figure, a figure in capitals.
    ("figurometer solve --json CYLINDER h", {"height="}),
    # The triangle's names keep their case: "a" is no angle A, "b" no angle B.
    ("figurometer solve triangle a", {"area=", "altitude_x=", "altitude_y=", "altitude_z="}),
    ("figurometer solve triangle b", {"bisector_A=", "bisector_B=", "bisector_C="}),
    # Nothing to offer: a value, a batch's question, after --help, another program's words.
    ("figurometer solve cylinder radius=", set()),
    ("figurometer solve cylinder radius=2", set()),
    ("figurometer solve --batch ", set()),
    ("figurometer solve --help ", set()),
    ("figurometer --help ", set()),
    ("figurometer solve polygon pe", {"perimeter="}),
    # The figures no screen shows, and their givens.
    ("figurometer solve fru", {"frustum"}),
    ("figurometer solve frustum r", {"radius1=", "radius2="}),
    ("figurometer solve pyramid v", {"volume="}),
    ("figurometer solve pyr", {"pyramid"}),
    ("figurometer solve prism s", {"sides=", "side="}),
    ("figurometer solve cap b", {"base_radius="}),
    ("figurometer solve torus m", {"major_radius=", "minor_radius="}),
    # The figures only solve takes.
    ("figurometer solve rh", {"rhombus"}),
    ("figurometer solve rhombus di", {"diagonal1=", "diagonal2="}),
    ("figurometer solve parallelogram side1=3 ", {"side2=", "angle="}),
)


def bash_complete(line, point=None):
    done = subprocess.run(
        ["bash", "--norc", "--noprofile", "-c", BASH_DRIVER, "driver",
         str(SCRIPTS / "figurometer"), line, str(len(line) if point is None else point)],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=20, check=False)
    if done.returncode != 0 or done.stderr:
        raise AssertionError(f"bash failed ({done.returncode}) on {line!r}: {done.stderr}")
    return [word for word in done.stdout.splitlines() if word]


def solve(*args):
    return subprocess.run([BINARY, "solve", *args], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=20, check=False)


def solve_figures():
    """The figures `solve` names when refusing an unknown one."""
    refused = solve("no-such-figure")
    found = re.search(r"\(figures: ([^)]*)\)", refused.stderr)
    if found is None:
        raise AssertionError("no figure list in: " + refused.stderr)
    return found.group(1).split(", ")


class Bash(unittest.TestCase):

    def test_each_line_is_offered_its_words(self):
        for line, offered in BASH_CASES:
            with self.subTest(line=line):
                words = bash_complete(line)
                self.assertEqual(len(words), len(set(words)), words)
                self.assertEqual(set(words), offered)

    def test_a_drawings_file_is_completed_from_the_files_there(self):
        # Each reply is what readline puts in place of the word it completes: the text after
        # the quote left open, or else after the last "=" or ":".
        with tempfile.TemporaryDirectory() as folder:
            for name in ("drawing.svg", "draft.txt", "other.svg", "my drawing.svg", "a:b.svg"):
                pathlib.Path(folder, name).touch()
            drafts = {f"{folder}/drawing.svg", f"{folder}/draft.txt"}
            mine = {f"{folder}/my drawing.svg"}
            # What follows --svg on the line, what is offered.
            for after, offered in ((f" {folder}/dr", drafts), (f"={folder}/dr", drafts),
                                   (f" '{folder}/my d", mine), (f" {folder}/my\\ d", mine),
                                   (f'="{folder}/my d', mine), (f" {folder}/a:", {"b.svg"}),
                                   (f"={folder}/a:", {"b.svg"})):
                line = "figurometer solve --svg" + after
                with self.subTest(line=line):
                    self.assertEqual(set(bash_complete(line)), offered)

    def test_the_word_under_the_cursor_is_completed_not_the_line_after_it(self):
        line = "figurometer solve cyl radius=2"
        self.assertEqual(bash_complete(line, point=line.index(" radius")), ["cylinder"])

    def test_it_offers_every_figure_solve_takes_and_only_those(self):
        self.assertEqual(bash_complete("figurometer solve "), solve_figures())

    def test_every_unit_offered_is_one_solve_takes(self):
        for option, question in (("--unit", ["circle", "radius=1"]),
                                 ("--volume-unit", ["--unit", "m", "cube", "side=1"])):
            offered = bash_complete(f"figurometer solve {option} ")
            with self.subTest(option=option):
                self.assertGreater(len(offered), 1)
            for unit in offered:
                with self.subTest(option=option, unit=unit):
                    done = solve(option, unit, *question)
                    self.assertEqual(done.returncode, 0, done.stderr)

    def test_every_name_offered_is_one_solve_takes(self):
        for figure in bash_complete("figurometer solve "):
            names = bash_complete(f"figurometer solve {figure} ")
            with self.subTest(figure=figure):
                self.assertGreater(len(names), 0)
            for name in names:
                with self.subTest(figure=figure, name=name):
                    self.assertTrue(name.endswith("="), name)
                    refused = solve(figure, name + "1").stderr
                    self.assertNotIn("has no", refused)
                    self.assertNotIn("unknown", refused)


class OtherShells(unittest.TestCase):

    def test_each_script_names_every_figure_solve_takes(self):
        for script in ("_figurometer", "figurometer.fish"):
            text = (SCRIPTS / script).read_text()
            for figure in solve_figures():
                with self.subTest(script=script, figure=figure):
                    self.assertRegex(text, rf"\b{re.escape(figure)}\b")
        self.assertTrue((SCRIPTS / "_figurometer").read_text().startswith("#compdef figurometer\n"))

    def test_each_script_offers_the_units_options_and_their_values(self):
        lengths = bash_complete("figurometer solve --unit ")
        volumes = bash_complete("figurometer solve --volume-unit ")
        for script in ("_figurometer", "figurometer.fish"):
            text = (SCRIPTS / script).read_text()
            with self.subTest(script=script):
                self.assertIn(" ".join(lengths), text)
                self.assertIn(" ".join(volumes), text)
                for option in ("unit", "volume-unit"):
                    self.assertRegex(text, rf"(--|-l ){re.escape(option)}\b")

    @unittest.skipIf(shutil.which("zsh") is None, "zsh is not on PATH: its script is not run")
    def test_zsh_loads_the_script(self):
        checked = subprocess.run(["zsh", "-n", str(SCRIPTS / "_figurometer")],
                                 stderr=subprocess.PIPE, text=True, timeout=20, check=False)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    @unittest.skipIf(shutil.which("fish") is None, "fish is not on PATH: its script is not run")
    def test_fish_completes_a_figure_and_a_name(self):
        script = SCRIPTS / "figurometer.fish"
        checked = subprocess.run(["fish", "-n", str(script)], stderr=subprocess.PIPE, text=True,
                                 timeout=20, check=False)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        for line, expected in (("figurometer solve cyl", "cylinder"),
                               ("figurometer solve cylinder vol", "volume=")):
            with self.subTest(line=line):
                done = subprocess.run(
                    ["fish", "--no-config", "-c",
                     f"source {script}; complete -C '{line}'"],
                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=20,
                    check=False)
                self.assertEqual(done.returncode, 0, done.stderr)
                offered = [row.split("\t")[0] for row in done.stdout.splitlines()]
                self.assertIn(expected, offered)


if __name__ == "__main__":
    if shutil.which("bash") is None:
        print("bash not found", file=sys.stderr)
        sys.exit(77)
    unittest.main(verbosity=2)
