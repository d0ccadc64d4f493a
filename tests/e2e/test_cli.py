"""Arguments, and refusing to start where there is no usable terminal. Needs no tmux."""

import json
import os
import pty
import re
import subprocess
import sys
import unittest

from tmux_driver import MENU_ROWS

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
VERSION = os.environ.get("FIGUROMETER_VERSION", "")
MAN_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc",
                        "figurometer.1")


# Reverses the rest of the line it is written on, as a terminal shows it.
RIGHT_TO_LEFT_OVERRIDE = "\u202e".encode()


def run(args=(), env=None, stdin=None, stdout=subprocess.PIPE):
    return subprocess.run([BINARY, *args], env={**os.environ, **(env or {})}, stdin=stdin,
                          stdout=stdout, stderr=subprocess.PIPE, timeout=20, check=False)


def drain(fd):
    """Everything written to a pty's other end so far."""
    os.set_blocking(fd, False)
    data = b""
    try:
        while chunk := os.read(fd, 4096):
            data += chunk
    except (BlockingIOError, OSError):
        pass
    return data


class Arguments(unittest.TestCase):

    def test_help_and_version(self):
        for arg, expected in (("--help", "Usage: figurometer"), ("-h", "Usage: figurometer"),
                              ("--version", f"figurometer {VERSION}\n")):
            with self.subTest(arg):
                result = run([arg], stdin=subprocess.DEVNULL)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                self.assertTrue(result.stdout.decode().startswith(expected), result.stdout)

    def test_every_help_fits_an_80_column_terminal(self):
        angvert = os.path.join(os.path.dirname(BINARY), "angvert")
        for command in ([BINARY, "--help"], [BINARY, "solve", "--help"],
                        [BINARY, "solve", "triangle", "--help"], [angvert, "--help"]):
            with self.subTest(" ".join(command[1:])):
                result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                                        check=True, timeout=20)
                for line in result.stdout.decode().splitlines():
                    self.assertLessEqual(len(line), 80, line)

    def test_version_is_written_one_way(self):
        # --version, the man page's title line and the main menu's notice.
        printed = run(["--version"], stdin=subprocess.DEVNULL).stdout.decode()
        self.assertEqual(printed, f"figurometer {VERSION}\n")
        with open(MAN_PAGE, encoding="utf-8") as page:
            title = page.readline()
        self.assertRegex(title, rf'^\.TH FIGUROMETER 1 "[^"]*" "Figurometer {re.escape(VERSION)}"')
        self.assertIn(f" Version {VERSION} ", MENU_ROWS[2])

    def test_other_arguments_are_a_usage_error(self):
        # The arguments, and the one the message must name.
        for args, refused in ((["-x"], "-x"), (["radius"], "radius"),
                              (["--help", "--version"], "--version"), (["--version", "x"], "x"),
                              (["x", "--help"], "x"), (["a\x1b[2Jb"], "a?[2Jb"),
                              (["a\u009b2Jb"], "a?2Jb"), ([b"a\x9b2Jb"], "a?2Jb")):
            with self.subTest(args=args):
                result = run(args, stdin=subprocess.DEVNULL)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(f"'{refused}'", lines[0])

    def test_format_controls_in_solve_are_shown_as_question_marks(self):
        # The bidirectional controls and a zero-width space; a joined emoji keeps its joiner.
        word = "c\u202ei\u2067r\u200fc\u200ble\U0001F468\u200d\U0001F469"
        shown = "c?i?r?c?le\U0001F468\u200d\U0001F469"
        with self.subTest("a message"):
            result = run(["solve", word, "radius=1"], stdin=subprocess.DEVNULL)
            self.assertEqual(result.returncode, 2)
            self.assertIn(f"unknown figure '{shown}'", result.stderr.decode())
        with self.subTest("a batch's JSON error"):
            result = subprocess.run([BINARY, "solve", "--batch"],
                                    input=f"{word} radius=1\n".encode(), capture_output=True,
                                    timeout=20, check=False)
            self.assertEqual(result.returncode, 1)
            self.assertIn(f"unknown figure '{shown}'", json.loads(result.stdout)["error"])
        with self.subTest("a given"):
            result = run(["solve", "circle", "radius=1\u2066m"], stdin=subprocess.DEVNULL)
            self.assertEqual(result.returncode, 2)
            self.assertIn("'radius=1?m'", result.stderr.decode())

    def test_output_that_cannot_be_written_is_an_error(self):
        for arg in ("--help", "--version"):
            with self.subTest(arg), open("/dev/full", "wb") as full:
                result = run([arg], stdin=subprocess.DEVNULL, stdout=full)
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("cannot write", lines[0])


class NoUsableTerminal(unittest.TestCase):
    """One line on stderr, status 1, and not a byte to the terminal."""

    def assert_refused(self, result, terminal_fd=None):
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("figurometer: "), lines[0])
        self.assertNotIn(b"\x1b", result.stderr)
        if result.stdout is not None:
            self.assertEqual(result.stdout, b"")
        if terminal_fd is not None:
            self.assertEqual(drain(terminal_fd), b"")

    def test_redirected_input_or_output(self):
        with self.subTest("stdin from /dev/null"):
            self.assert_refused(run(stdin=subprocess.DEVNULL, env={"TERM": "xterm"}))
        with self.subTest("stdout to a pipe"):
            master, slave = pty.openpty()
            try:
                result = run(stdin=slave, env={"TERM": "xterm"})
                self.assert_refused(result, master)
                self.assertIn("output", result.stderr.decode())
            finally:
                os.close(master)
                os.close(slave)

    def test_unusable_terminal_type(self):
        # "x\x1b[2J" would clear the screen if its name were echoed as it is; a runaway name is
        # quoted in part, as an argument is. (TERM=dumb starts the line mode: test_line.py.)
        for term in ("no-such-terminal-type", "", "x\x1b[2J", "x" * 5000, "x\u202ey"):
            with self.subTest(term=term[:20]):
                master, slave = pty.openpty()
                try:
                    result = run(env={"TERM": term}, stdin=slave, stdout=slave)
                    self.assert_refused(result, master)
                    self.assertLess(len(result.stderr), 160, result.stderr[:200])
                    self.assertNotIn(RIGHT_TO_LEFT_OVERRIDE, result.stderr)
                finally:
                    os.close(master)
                    os.close(slave)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
