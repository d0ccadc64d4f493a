"""`figurometer solve` in units: values typed in units and answered in another, feet and inches
both ways, --unit ft-in, --volume-unit, a batch in units, and the refusals. Needs no tmux."""

import json
import os
import subprocess
import sys
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")


def solve(*args, input_text=None):
    return subprocess.run([BINARY, "solve", *args], input=input_text,
                          stdin=None if input_text is not None else subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20, check=False,
                          text=True)


def lines_of(text):
    """The lines of `text` with runs of blanks as one, so a row reads without its padding."""
    return [" ".join(line.split()) for line in text.splitlines()]


class Text(unittest.TestCase):

    def test_questions_in_units_answered_in_units(self):
        # Arguments, then lines the output must hold (blanks squeezed).
        cases = (
            # A tank 1.2 m across and 2.5 m high holds 2827.4 litres.
            (["cylinder", "diameter=1.2m", "height=2.5m", "--volume-unit", "l"],
             ["Radius = 0.6000", "Volume = 2.8274",
              "Units: lengths in m, areas in m2, volumes in m3", "Volume = 2827.4334 l"]),
            (["circle", "radius=1in", "--unit", "mm"],
             ["Radius = 25.4000", "Units: lengths in mm, areas in mm2"]),
            # Feet and inches in, millimetres and inches out.
            (["circle", "radius=5ft7in", "--unit", "mm"], ["Radius = 1701.8000"]),
            (["circle", "radius=5'7\"", "--unit", "in"], ["Radius = 67.0000"]),
            (["circle", "radius=5ft7.25in", "--unit", "in"], ["Radius = 67.2500"]),
            # Inches and millimetres in, feet and inches out; the sheet in decimal feet.
            (["--unit", "ft-in", "circle", "radius=161in"],
             ["Radius = 13.4167", "Units: lengths in ft, areas in ft2", "In feet and inches:",
              "radius 13 ft 5.0000 in", "diameter 26 ft 10.0000 in",
              "circumference 84 ft 3.5928 in"]),
            (["--unit", "ft-in", "box", "length=1000mm", "width=12in", "height=1yd"],
             ["length 3 ft 3.3701 in", "width 1 ft 0.0000 in", "height 3 ft 0.0000 in"]),
            # Mixed units: the first one typed answers, the others are converted into it.
            (["rectangle", "length=2m", "width=50cm"],
             ["Width = 0.5000", "Area = 1.0000", "Units: lengths in m, areas in m2"]),
            (["box", "length=5ft7in", "width=2'", "height=6\"", "--unit", "in"],
             ["Length = 67.0000", "Width = 24.0000", "Height = 6.0000", "Volume = 9648.0000"]),
            # An area or a volume typed first gives its side's unit; a litre its own line too.
            (["circle", "area=3m2"], ["Area = 3.0000", "Units: lengths in m, areas in m2"]),
            (["sphere", "volume=2l"],
             ["Volume = 2.0000", "Units: lengths in dm, areas in dm2, volumes in dm3",
              "Volume = 2.0000 l"]),
            (["cube", "volume=1gal", "--volume-unit", "l"],
             ["Volume = 231.0000", "Volume = 3.7854 l"]),
            # A number without a unit is in the answer's unit.
            (["--unit", "cm", "circle", "radius=2"],
             ["Radius = 2.0000", "Units: lengths in cm, areas in cm2"]),
            (["cylinder", "radius=1ft", "height=2"], ["Height = 2.0000", "Volume = 6.2832"]),
            # Angles in radians or degrees; the sheet shows degrees.
            (["sector", "radius=2m", "angle=1rad"], ["Central Angle = 57 deg 17 min 44.8062 sec"]),
            (["sector", "radius=2", "angle=30deg"], ["Central Angle = 30 deg 0 min 0.0000 sec"]),
            # Both triangles in feet and inches.
            (["--unit", "ft-in", "triangle", "x=10ft", "z=72in", "A=30"],
             ["In feet and inches, triangle 1:", "y 11 ft 11.7225 in",
              "In feet and inches, triangle 2:", "y 5 ft 4.1236 in"]),
        )
        for args, expected in cases:
            with self.subTest(args=args):
                result = solve(*args)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                shown = lines_of(result.stdout)
                for line in expected:
                    self.assertIn(line, shown)

    def test_without_units_nothing_is_added(self):
        for args in (["circle", "radius=2"], ["sector", "radius=2", "angle=0.5rad"]):
            with self.subTest(args=args):
                result = solve(*args)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotIn("Units", result.stdout)
                self.assertNotIn('"unit"', solve("--json", *args).stdout)
        # A value in degrees or radians answers alike.
        self.assertEqual(solve("sector", "radius=2", "angle=0.5rad").stdout,
                         solve("sector", "radius=2", "angle=28.64788975654116").stdout)


class Json(unittest.TestCase):

    def test_units_and_what_they_add(self):
        answer = json.loads(solve("--json", "cylinder", "diameter=1.2m", "height=2.5m",
                                  "--volume-unit", "l").stdout)
        self.assertEqual((answer["unit"], answer["volume_unit"]), ("m", "l"))
        self.assertEqual(answer["given"], {"diameter": 1.2, "height": 2.5})
        self.assertAlmostEqual(answer["result"]["volume_l"], 1000 * answer["result"]["volume"],
                               places=9)
        self.assertAlmostEqual(answer["result"]["volume_l"], 2827.4333882308138, places=9)

        answer = json.loads(solve("--json", "--unit", "ft-in", "circle", "radius=13ft5in").stdout)
        self.assertEqual(answer["unit"], "ft")
        self.assertEqual(answer["result"]["radius_ft_in"], [13, 5.0])
        self.assertEqual(answer["result"]["diameter_ft_in"], [26, 10.0])
        self.assertNotIn("area_ft_in", answer["result"])

    def test_givens_are_converted_into_the_answers_unit(self):
        answer = json.loads(solve("--json", "--unit", "in", "triangle", "x=5ft7in", "y=1yd",
                                  "z=1000mm").stdout)
        self.assertEqual(answer["given"]["x"], 67.0)
        self.assertEqual(answer["given"]["y"], 36.0)
        self.assertEqual(answer["given"]["z"], 10000 / 254)


class Batch(unittest.TestCase):

    def test_units_per_line_and_unit_for_all(self):
        lines = ["circle radius=1m", "circle radius=10mm", "circle radius=1",
                 "circle radius=1xx", "sphere volume=1l"]
        result = solve("--batch", "--unit", "cm", input_text="\n".join(lines) + "\n")
        self.assertEqual(result.returncode, 1)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([a.get("unit") for a in answers], ["cm", "cm", "cm", None, "cm"])
        self.assertEqual([a["result"]["radius"] for a in answers if "result" in a][:3],
                         [100.0, 1.0, 1.0])
        self.assertIn("'radius=1xx': unknown unit 'xx'", answers[3]["error"])
        self.assertEqual(answers[4]["result"]["volume"], 1000.0)
        self.assertNotIn("volume_unit", answers[4])  # a unit was chosen

        # Without --unit each line answers in its own first unit, or in plain numbers.
        result = solve("--batch",
                       input_text="circle radius=1m\ncircle radius=1\nsphere volume=1l\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([a.get("unit") for a in answers], ["m", None, "dm"])
        self.assertEqual(answers[2]["volume_unit"], "l")


class Refusals(unittest.TestCase):

    def test_each_is_status_two_and_names_the_word(self):
        # Arguments, what the one line on stderr must name.
        cases = (
            (["circle", "radius=2parsec"], "'radius=2parsec': unknown unit 'parsec'"),
            (["sector", "radius=2", "angle=30mm"], "'angle=30mm': 'mm' is a unit of length"),
            (["sector", "radius=2", "angle=30'"], "'angle=30'': ''' is a unit of length"),
            (["polygon", "sides=6mm", "side=1"], "'sides=6mm': 'mm' is a unit of length"),
            (["polygon", "sides=6deg", "side=1"], "'sides=6deg': 'deg' is a unit of angle"),
            (["circle", "radius=2rad"], "'radius=2rad': 'rad' is a unit of angle"),
            (["circle", "radius=2m2"], "'radius=2m2': 'm2' is a unit of area"),
            (["circle", "radius=2l"], "'radius=2l': 'l' is a unit of volume"),
            (["circle", "area=2m"], "'area=2m': 'm' is a unit of length"),
            (["cube", "volume=2m2"], "'volume=2m2': 'm2' is a unit of area"),
            (["circle", "radius=5ft7"], "'radius=5ft7': inches without their unit"),
            (["circle", "radius=1", "--unit", "m2"], "--unit takes mm, cm"),
            (["circle", "radius=1", "--unit=furlong"], "not 'furlong'"),
            (["cube", "side=1m", "--volume-unit", "m2"], "--volume-unit takes"),
            (["cube", "side=1", "--volume-unit", "l"], "--volume-unit l needs the lengths' unit"),
        )
        for args, named in cases:
            with self.subTest(args=args):
                result = solve(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(named, result.stderr)
                refused = solve("--json", *args)
                self.assertEqual(refused.returncode, 2)
                self.assertIn(named, json.loads(refused.stdout)["error"])


class Help(unittest.TestCase):

    def test_help_lists_the_units_and_options(self):
        text = solve("--help").stdout
        for line in ("[--unit U] [--volume-unit V]", "mm, cm, dm, m, km, in, ft, yd, mi",
                     "mm2, cm2, dm2, m2, km2, in2, ft2, yd2, mi2", "l, ml, gal", "deg", "rad",
                     "--unit ft-in"):
            with self.subTest(line=line):
                self.assertIn(line, text)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
