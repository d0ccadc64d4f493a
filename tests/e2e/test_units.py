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
              "Units: lengths in metres (m), areas in square metres (m2),",
              "volumes in cubic metres (m3)", "Volume = 2827.4334 l"]),
            (["circle", "radius=1in", "--unit", "mm"],
             ["Radius = 25.4000",
              "Units: lengths in millimetres (mm), areas in square millimetres (mm2)"]),
            # Feet and inches in, millimetres and inches out.
            (["circle", "radius=5ft7in", "--unit", "mm"], ["Radius = 1701.8000"]),
            (["circle", "radius=5'7\"", "--unit", "in"], ["Radius = 67.0000"]),
            (["circle", "radius=5ft7.25in", "--unit", "in"], ["Radius = 67.2500"]),
            # Inches and millimetres in, feet and inches out; the sheet in decimal feet.
            (["--unit", "ft-in", "circle", "radius=161in"],
             ["Radius = 13.4167", "Units: lengths in feet (ft), areas in square feet (ft2)",
              "In feet and inches:", "Radius 13 ft 5.0000 in", "Diameter 26 ft 10.0000 in",
              "Circumference 84 ft 3.5928 in"]),
            (["--unit", "ft-in", "box", "length=1000mm", "width=12in", "height=1yd"],
             ["Length 3 ft 3.3701 in", "Width 1 ft 0.0000 in", "Height 3 ft 0.0000 in"]),
            # Primes for feet and inches, a superscript for the square.
            (["circle", "radius=5\u20327\u2033", "--unit", "in"], ["Radius = 67.0000"]),
            (["circle", "area=3m\u00b2"], ["Area = 3.0000"]),
            (["cube", "volume=2ft\u00b3"], ["Volume = 2.0000"]),
            # Land: a hectare is 10000 m2, an acre 4840 yd2 = 43560 ft2, each shown in its own
            # unit too when typed first.
            (["circle", "area=1ha"],
             ["Area = 10000.0000", "Units: lengths in metres (m), areas in square metres (m2)",
              "Area = 1.0000 ha"]),
            (["sector", "area=1acre", "radius=200"],
             ["Area of Sector = 43560.0000", "Area of Sector = 1.0000 acre",
              "Area of Segment = 0.6229 acre"]),
            (["rectangle", "area=1acre", "length=22yd", "--unit", "yd"],
             ["Width = 220.0000", "Area = 4840.0000"]),
            (["circle", "area=1ha", "--unit", "ft"], ["Area = 107639.1042"]),
            # Mixed units: the first one typed answers, the others are converted into it.
            (["rectangle", "length=2m", "width=50cm"],
             ["Width = 0.5000", "Area = 1.0000",
              "Units: lengths in metres (m), areas in square metres (m2)"]),
            (["box", "length=5ft7in", "width=2'", "height=6\"", "--unit", "in"],
             ["Length = 67.0000", "Width = 24.0000", "Height = 6.0000", "Volume = 9648.0000"]),
            # An area or a volume typed first gives its side's unit; a litre its own line too.
            (["circle", "area=3m2"],
             ["Area = 3.0000", "Units: lengths in metres (m), areas in square metres (m2)"]),
            (["sphere", "volume=2l"],
             ["Volume = 2.0000", "Units: lengths in decimetres (dm), areas in square decimetres "
              "(dm2),", "volumes in cubic decimetres (dm3)", "Volume = 2.0000 l"]),
            (["cube", "volume=1gal", "--volume-unit", "l"],
             ["Volume = 231.0000", "Volume = 3.7854 l"]),
            # A number without a unit is in the answer's unit.
            (["--unit", "cm", "circle", "radius=2"],
             ["Radius = 2.0000",
              "Units: lengths in centimetres (cm), areas in square centimetres (cm2)"]),
            (["cylinder", "radius=1ft", "height=2"], ["Height = 2.0000", "Volume = 6.2832"]),
            # Angles in radians or degrees; the sheet shows degrees.
            (["sector", "radius=2m", "angle=1rad"], ["Central Angle = 57 deg 17 min 44.8062 sec"]),
            (["sector", "radius=2", "angle=30deg"], ["Central Angle = 30 deg 0 min 0.0000 sec"]),
            # Both triangles in feet and inches.
            (["--unit", "ft-in", "triangle", "x=10ft", "z=72in", "A=30"],
             ["In feet and inches, triangle 1:", "side y 11 ft 11.7225 in",
              "In feet and inches, triangle 2:", "side y 5 ft 4.1236 in"]),
            # The inches are rounded once, from the length itself: 5.01074981... inches, where
            # rounding its shortest decimal 1371154009.4175625 ft twice would give 5.0108.
            (["--unit", "ft-in", "cone", "volume=4.2mi3", "radius=20'9\""],
             ["Height 1371154009 ft 5.0107 in"]),
            # A figure without a volume has nothing to show in --volume-unit.
            (["triangle", "x=3m", "y=4m", "z=5m", "--volume-unit", "l"],
             ["Units: lengths in metres (m), areas in square metres (m2)"]),
        )
        for args, expected in cases:
            with self.subTest(args=args):
                result = solve(*args)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                shown = lines_of(result.stdout)
                for line in expected:
                    self.assertIn(line, shown)

    def test_feet_and_inches_stand_in_columns(self):
        result = solve("--unit", "ft-in", "triangle", "x=10ft", "z=72in", "A=30")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        block = lines[lines.index("In feet and inches, triangle 1:") + 1:]
        block = [line for line in block if not line.startswith("In feet")]
        self.assertIn("  side x        10 ft  0.0000 in", block)
        self.assertIn("  circumradius   6 ft  0.0000 in", block)
        self.assertEqual({line.index(" ft ") for line in block}, {line.index(" ft ")
                                                                   for line in block[:1]})
        self.assertEqual({len(line) for line in block}, {len(block[0])})

    def test_volume_unit_only_where_there_is_a_volume(self):
        for args in (["triangle", "x=3", "y=4", "z=5"], ["circle", "radius=1"]):
            with self.subTest(args=args):
                plain = solve(*args)
                result = solve(*args, "--volume-unit", "l")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(result.stdout, plain.stdout)
        answer = json.loads(solve("--json", "circle", "radius=1m", "--volume-unit", "l").stdout)
        self.assertNotIn("volume_unit", answer)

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

    def test_land_in_its_own_unit(self):
        answer = json.loads(solve("--json", "sector", "area=1acre", "radius=200").stdout)
        self.assertEqual((answer["unit"], answer["area_unit"]), ("ft", "acre"))
        self.assertEqual(answer["given"]["area"], 43560.0)
        self.assertEqual(answer["result"]["area_acre"], 1.0)
        self.assertAlmostEqual(answer["result"]["segment_area_acre"],
                               answer["result"]["segment_area"] / 43560, places=12)
        answer = json.loads(solve("--json", "circle", "area=2.5ha").stdout)
        self.assertEqual((answer["unit"], answer["result"]["area_ha"]), ("m", 2.5))
        self.assertEqual(answer["given"]["area"], 25000.0)
        # With a unit chosen the answer is in it alone.
        answer = json.loads(solve("--json", "--unit", "m", "circle", "area=1acre").stdout)
        self.assertEqual(answer["given"]["area"], 4046.8564224)
        self.assertNotIn("area_unit", answer)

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

    def test_volume_unit_refuses_only_a_line_with_a_volume_and_no_unit(self):
        result = solve("--batch", "--volume-unit", "l",
                       input_text="triangle x=3 y=4 z=5\ncube side=2\ncube side=2dm\n")
        self.assertEqual(result.returncode, 1)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertNotIn("unit", answers[0])
        self.assertEqual(answers[0]["solutions"][0]["area"], 6.0)
        self.assertIn("--volume-unit l needs the lengths' unit", answers[1]["error"])
        self.assertEqual(answers[2]["result"]["volume_l"], 8.0)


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
            (["circle", "radius=2ha"], "'radius=2ha': 'ha' is a unit of area"),
            (["circle", "radius=1m\u00b2"], "'radius=1m\u00b2': 'm\u00b2' is a unit of area"),
            (["circle", "area=1m\u00b3"], "'m\u00b3' is a unit of volume"),
            (["circle", "radius=1", "--unit", "ft-in", "--unit", "mm"], "--unit is given twice"),
            (["circle", "radius=1m", "--volume-unit=l", "--volume-unit", "gal"],
             "--volume-unit is given twice"),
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
                     "mm2, cm2, dm2, m2, km2, in2, ft2, yd2, mi2, ha, acre", "l, ml, gal", "deg",
                     "rad",
                     "--unit ft-in"):
            with self.subTest(line=line):
                self.assertIn(line, text)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
