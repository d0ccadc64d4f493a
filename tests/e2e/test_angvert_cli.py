"""The converter's command line, through the helper it shares with the calculator, and its
refusal to start without a usable terminal. Needs no tmux."""

import os
import pty
import subprocess
import sys
import unittest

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
        for args, refused in ((["-x"], "-x"), (["45"], "45"), (["--help", "x"], "x")):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("angvert: "), lines[0])
                self.assertIn(f"'{refused}'", lines[0])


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
