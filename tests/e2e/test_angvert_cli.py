"""The converter's command line, through the helper it shares with the calculator, an angle
given as its argument, and its refusal to start without a usable terminal. Needs no tmux."""

import math
import os
import pty
import subprocess
import sys
import unittest
from fractions import Fraction

ANGVERT = os.environ.get("ANGVERT_BINARY", "")
VERSION = os.environ.get("FIGUROMETER_VERSION", "")


def run(args=(), env=None, stdin=subprocess.DEVNULL):
    return subprocess.run([ANGVERT, *args], env={**os.environ, **(env or {})}, stdin=stdin,
                          capture_output=True, timeout=20, check=False)


class Arguments(unittest.TestCase):

    def test_help_and_version(self):
        self.assertTrue(VERSION, "FIGUROMETER_VERSION is not set")
        for arg, expected in (("--help", "Usage: angvert [-h | --help | --version]\n"),
                              ("-h", "Usage: angvert"), ("--version", f"angvert {VERSION}\n")):
            with self.subTest(arg):
                result = run([arg])
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout.decode().startswith(expected), result.stdout)

    def test_other_arguments_are_refused_in_its_name(self):
        for args, refused in ((["-x"], "-x"), (["45", "46"], "45"), (["--help", "x"], "x"),
                              (["--5"], "--5"), (["--"], "--"), (["--", "1", "2"], "--")):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("angvert: "), lines[0])
                self.assertIn(f"'{refused}'", lines[0])


def expected_lines(degrees, minutes, seconds, radians=None):
    """The three lines for an angle of exact whole `degrees`, `minutes` and decimal `seconds`
    (given as text), worked out here apart from the converter: decimal degrees and radians to
    ten decimals, the seconds to four. `radians`, when given, is the value that was typed."""
    decimal = Fraction(degrees) + Fraction(minutes) / 60 + Fraction(seconds) / 3600
    if radians is None:
        radians = float(decimal) * math.pi / 180
    return [f"{float(decimal):.10f} deg",
            f"{degrees} deg {int(minutes):2d} min {float(Fraction(seconds)):7.4f} sec",
            f"{radians:.10f} rad"]


class AngleArgument(unittest.TestCase):

    def test_each_form_prints_all_three(self):
        # Typed text, then the angle as whole degrees, minutes and seconds.
        for typed, triple in (("12.3456", ("12", "20", "44.16")),
                              ("12:20:44.16", ("12", "20", "44.16")),
                              ("12d20m44.16s", ("12", "20", "44.16")),
                              ("30:15", ("30", "15", "0")), ("45d", ("45", "0", "0")),
                              ("2m", ("0", "2", "0")), ("0.5", ("0", "30", "0")),
                              ("359:59:59.9999", ("359", "59", "59.9999")),
                              ("0", ("0", "0", "0")),
                              # As solve takes an angle: deg after it, an exponent.
                              ("26.5deg", ("26", "30", "0")), ("30deg", ("30", "0", "0")),
                              ("30:15deg", ("30", "15", "0")), ("1e1", ("10", "0", "0")),
                              ("2.25E+1deg", ("22", "30", "0")), ("1e-400", ("0", "0", "0"))):
            with self.subTest(typed):
                result = run([typed])
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode().splitlines(), expected_lines(*triple))

    def test_radians_are_shown_as_typed_and_converted(self):
        for typed, value in (("0.2155rad", 0.2155), ("1rad", 1.0), ("3.14159rad", 3.14159)):
            with self.subTest(typed):
                result = run([typed])
                self.assertEqual(result.returncode, 0)
                lines = result.stdout.decode().splitlines()
                degrees = value * 180 / math.pi
                self.assertEqual(lines[0], f"{degrees:.10f} deg")
                whole, rest = divmod(degrees * 3600, 3600)
                minutes, seconds = divmod(rest, 60)
                self.assertEqual(lines[1], f"{int(whole)} deg {int(minutes):2d} min "
                                           f"{seconds:7.4f} sec")
                self.assertEqual(lines[2], f"{value:.10f} rad")

    def test_a_negative_angle_is_its_size_after_a_minus_sign(self):
        # Arguments, then the triple of the size.
        for args, triple in ((["-10"], ("10", "0", "0")), (["-10.5"], ("10", "30", "0")),
                             (["--", "-12:20:44.16"], ("12", "20", "44.16")),
                             (["-.5deg"], ("0", "30", "0")), (["--", "30"], ("30", "0", "0"))):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                sign = "-" if args[-1].startswith("-") else ""
                self.assertEqual(result.stdout.decode().splitlines(),
                                 [sign + line for line in expected_lines(*triple)])
        result = run(["-1rad"])
        self.assertEqual(result.stdout.decode().splitlines(),
                         ["-57.2957795131 deg", "-57 deg 17 min 44.8062 sec", "-1.0000000000 rad"])

    def test_seconds_that_would_show_as_60_carry(self):
        result = run(["10.99999999"])  # 59.99996 seconds
        self.assertEqual(result.stdout.decode().splitlines()[1], "11 deg  0 min  0.0000 sec")

    def test_a_value_that_is_no_angle_is_refused(self):
        for typed, why in (("12.3.4", "not an angle"), ("", "not an angle"),
                           ("12d5", "not an angle"), ("12.5:30", "not an angle"),
                           ("1:2:3:4", "not an angle"), ("rad", "not an angle"),
                           ("12,5", "not an angle"), ("1:60:0", "below 60"),
                           ("1d2m60s", "below 60"), ("0:0:0", "cannot be zero"),
                           ("9" * 400, "too large"), ("1e5000", "too large"),
                           ("1e", "not an angle"), ("30degdeg", "not an angle"),
                           ("30raddeg", "not an angle"), ("1e1:2", "not an angle")):
            with self.subTest(typed[:20]):
                result = run([typed])
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("angvert: "), lines[0])
                self.assertIn(why, lines[0])
                self.assertIn(f"'{typed[:60]}", lines[0])

    def test_output_that_cannot_be_written(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([ANGVERT, "12.5"], stdout=full, capture_output=False,
                                    stderr=subprocess.PIPE, timeout=20, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"angvert: cannot write the output", result.stderr)


class NoUsableTerminal(unittest.TestCase):

    def test_redirected_input_or_unusable_terminal_type(self):
        with self.subTest("stdin from /dev/null"):
            self.assert_refused(run(env={"TERM": "xterm"}))
        with self.subTest("TERM=dumb"):
            master, slave = pty.openpty()
            try:
                self.assert_refused(subprocess.run(
                    [ANGVERT], env={**os.environ, "TERM": "dumb"}, stdin=slave, stdout=slave,
                    stderr=subprocess.PIPE, timeout=20, check=False))
            finally:
                os.close(master)
                os.close(slave)

    def assert_refused(self, result):
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("angvert: "), lines[0])


if __name__ == "__main__":
    if not ANGVERT or not os.access(ANGVERT, os.X_OK):
        print(f"ANGVERT_BINARY does not name the built converter: {ANGVERT!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
