"""The line mode, `figurometer --line` and `figurometer` with TERM=dumb: through a pipe, and
through a pty (the line editor's side), with solve's digits, plain bytes only, and the ways out.
"""

import os
import re
import signal
import subprocess
import sys
import unittest

import tmux_driver
from tmux_driver import BINARY, LOCALE_ENV, Pane, PtyProgram, TmuxServer, wait_until

# A whole session: the circle, a refused value asked again, help, back, the triangle's two
# solutions, a polygon, and the end of the input.
SESSION = ("2\n2\n2\n"
           "2\n2\n0\n?\nback\nback\n"
           "1\nx=10 z=6 A=30\n"
           "R\n1\n6\n2\n")


def converse(text, args=("--line",), env=None):
    return subprocess.run([BINARY, *args], input=text.encode(), capture_output=True, timeout=20,
                          env={**os.environ, **LOCALE_ENV, **(env or {})}, check=False)


def solve(*words):
    return subprocess.run([BINARY, "solve", *words], capture_output=True, timeout=20,
                          check=True).stdout.decode()


def decimals(text):
    return re.findall(r"\d+\.\d+", text)


def answer_blocks(output):
    """Each answer: from the first empty line after a main menu up to the next main menu (the
    menus, prompts and help hold no empty line)."""
    chunks = output.split("Main menu, choose a figure:")[1:-1]
    return [chunk.split("\n\n", 1)[1] for chunk in chunks if "\n\n" in chunk]


class PlainBytes:
    def assert_plain(self, data):
        self.assertNotIn(b"\x1b", data)
        text = data.decode()
        self.assertFalse([c for c in text if 0x2500 <= ord(c) <= 0x259F], text)


class ThroughAPipe(unittest.TestCase, PlainBytes):

    def test_a_session_answers_with_solves_digits(self):
        result = converse(SESSION)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assert_plain(result.stdout)
        out = result.stdout.decode()
        circle, triangle, polygon = answer_blocks(out)
        self.assertEqual(decimals(circle), decimals(solve("circle", "radius=2")))
        self.assertIn("Radius: 2.0000\nDiameter: 4.0000\n", circle)
        self.assertEqual(decimals(polygon), decimals(solve("polygon", "sides=6", "side=2")))
        self.assertIn("Triangle 1\n", triangle)
        self.assertIn("\nTriangle 2\n", triangle)
        self.assertEqual(sorted(set(decimals(triangle))),
                         sorted(set(decimals(solve("triangle", "x=10", "z=6", "A=30")))))
        # The refusal on its own line, the value asked again; help; back one level at a time.
        self.assertIn("Radius: \nRadius cannot be zero!\nWhy: radius is 0: it must be more than 0\n"
                      "Radius: \nRadius: a number", out)
        self.assertIn("\nCircle menu, choose what you know:\n1 Diameter\n", out)
        # The end of the input ends the session with its last prompt's line ended.
        self.assertTrue(out.endswith("Figure: \n"), out[-200:])

    def test_quit_and_the_end_of_the_input_end_with_status_zero(self):
        for text in ("q\n", "2\n2\nquit\n", "", "2\n"):
            with self.subTest(text=text):
                result = converse(text)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.endswith(b"\n"))

    def test_term_dumb_starts_the_line_mode_with_a_note(self):
        result = converse("q\n", args=(), env={"TERM": "dumb"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith(
            b"TERM is dumb, so Figurometer runs in line mode (figurometer --line).\n"))

    def test_line_takes_no_other_argument(self):
        result = converse("", args=("--line", "circle"))
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"unexpected argument 'circle'", result.stderr)
        self.assertEqual(result.stdout, b"")

    def test_help_names_the_line_mode(self):
        result = converse("", args=("--help",))
        self.assertIn(b"--line", result.stdout)


class ThroughAPty(unittest.TestCase, PlainBytes):
    """On a terminal the line editor reads the lines; typed lines are echoed by it."""

    def run_session(self, term, args=("--line",)):
        program = PtyProgram(25, 80, term=term, args=args)
        try:
            program.wait_for("Figure: ")
            for line in SESSION.splitlines():
                since = program.mark()
                program.send(line.encode() + b"\r")
                # Each line is answered before the next is typed, as a person types.
                wait_until(lambda: program.mark() > since, lambda: f"an answer to {line!r}")
                program.wait_until_idle()
            program.send(b"\x04")  # Ctrl-D at an empty line: the end of the input
            self.assertEqual(program.process.wait(timeout=10), 0)
            with program.lock:
                return bytes(program.output)
        finally:
            if program.process.poll() is None:
                program.process.kill()

    def test_a_session_on_a_terminal(self):
        for term, args in (("xterm-256color", ("--line",)), ("dumb", ())):
            with self.subTest(term=term):
                data = self.run_session(term, args)
                self.assert_plain(data)
                out = data.decode().replace("\r\n", "\n")
                if not args:
                    self.assertTrue(out.startswith("TERM is dumb, so Figurometer runs in line"))
                circle, triangle, polygon = answer_blocks(out)
                self.assertEqual(decimals(circle), decimals(solve("circle", "radius=2")))
                self.assertIn("Triangle 2\n", triangle)
                self.assertIn("Radius cannot be zero!\n", out)


class CtrlC(unittest.TestCase):

    def test_ctrl_c_ends_with_the_signals_status_and_the_terminal_restored(self):
        server = TmuxServer()
        try:
            pane = Pane(server, term="xterm-256color", args=("--line",))
            pane.wait_for_text("Figure:")
            server.run("send-keys", "-t", pane.target, "2", "Enter", "2", "Enter", "12")
            pane.wait_for_text("Radius: 12")
            server.run("send-keys", "-t", pane.target, "C-c")
            self.assertEqual(pane.wait_for_exit(), 128 + signal.SIGINT)
            rows = pane.rows()
            # The prompt's line ended before the program did: nothing left half-printed.
            at = rows.index("Radius: 12")
            self.assertEqual(rows[at + 1], f"exit={128 + signal.SIGINT}")
            self.assertIn("modes=same", rows)
        finally:
            server.close()


if __name__ == "__main__":
    tmux_driver.require_tmux_and_binary()
    unittest.main(verbosity=2)
