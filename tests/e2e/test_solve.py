"""`figurometer solve` as a command: no terminal needed, statuses and messages, JSON that agrees
with the printed sheet, and a batch answered line by line. Needs no tmux."""

import json
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import termios
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")


def solve(*args, stdin=subprocess.DEVNULL, input_text=None, stdout=subprocess.PIPE):
    return subprocess.run([BINARY, "solve", *args], input=input_text, stdin=None if input_text
                          is not None else stdin, stdout=stdout, stderr=subprocess.PIPE,
                          timeout=20, check=False, text=True)


# Derived questions whose results overflow a double: refused, never shown as stars or null.
HUGE = "1" + "0" * 59
TINY = "0." + "0" * 47 + "1"
OVERFLOW = "figurometer: Overflow: a result is too large to compute\n"
OVERFLOWING = (
    (["cone", f"volume={HUGE}", f"radius={TINY}"], 1, OVERFLOW),
    (["cone", f"volume={HUGE}", f"diameter={TINY}"], 1, OVERFLOW),
    (["box", f"volume={HUGE}", f"length={TINY}", f"width={TINY}"], 1, OVERFLOW),
)


class Statuses(unittest.TestCase):

    def test_each_outcome_has_its_status_and_one_line(self):
        # Arguments, status, what stdout or stderr must hold.
        cases = (
            (["cone", "radius=3", "height=4"], 0, "Slant Height  =       5.0000"),
            (["circle", "radius=0"], 1, "figurometer: Radius cannot be zero!\n"),
            (["rectangle", "length=5", "diagonal=3"], 1, "figurometer: Error in Data\n"),
            (["triangle", "x=0", "y=4", "z=5"], 1, "side of 0"),
            (["cirle", "radius=1"], 2, "unknown figure 'cirle'"),
            (["circle", "radius=-1"], 2, "'radius=-1'"),
        ) + OVERFLOWING
        for args, status, expected in cases:
            with self.subTest(args=args):
                result = solve(*args)
                self.assertEqual(result.returncode, status, result.stderr)
                if status == 0:
                    self.assertEqual(result.stderr, "")
                    self.assertIn(expected, result.stdout)
                else:
                    # A bad command line is one line; refused data add why on a second.
                    self.assertEqual(result.stdout, "")
                    lines = result.stderr.splitlines()
                    self.assertEqual(len(lines), {1: 2, 2: 1}[status], result.stderr)
                    self.assertIn(expected, result.stderr)
                    if status == 1:
                        self.assertRegex(lines[1], r"^why: .*\d")

    def test_an_overflow_is_refused_in_json_and_in_a_batch(self):
        for args, _, _ in OVERFLOWING:
            with self.subTest(args=args):
                result = solve("--json", *args)
                self.assertEqual(result.returncode, 1)
                answer = json.loads(result.stdout)
                self.assertEqual(answer["error"], "Overflow: a result is too large to compute")
                self.assertRegex(answer["reason"], r"comes to infinity")
        batch = "\n".join(" ".join(args) for args, _, _ in OVERFLOWING) + "\ncube side=2\n"
        result = solve("--batch", input_text=batch)
        self.assertEqual(result.returncode, 1)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([a.get("error") for a in answers[:3]],
                         ["Overflow: a result is too large to compute"] * 3)
        self.assertIn("result", answers[3])

    def test_output_that_cannot_be_written_is_an_error(self):
        for args in (["cube", "side=2"], ["--json", "cube", "side=2"], ["--help"]):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                result = solve(*args, stdout=full)
                self.assertEqual(result.returncode, 1)
                self.assertIn("cannot write", result.stderr)


def ignoring_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


class ReaderGone(unittest.TestCase):
    """Output into a pipe nobody reads any more ends quietly: by SIGPIPE as filters do, or, with
    SIGPIPE ignored by whoever started it, by the write's EPIPE with status 1. Either way no
    message about the output."""

    # SIGPIPE as the caller leaves it, and the status then.
    DISPOSITIONS = (("default", None, -signal.SIGPIPE), ("ignored", ignoring_sigpipe, 1))

    def test_a_pipe_closed_before_the_first_answer(self):
        # Arguments, standard input, and what stderr holds besides nothing about the output.
        cases = (
            (["cube", "side=2"], None, ""),
            (["--json", "cube", "side=2"], None, ""),
            (["--help"], None, ""),
            (["--batch"], "circle radius=1\ncube side=2\n", ""),
            (["--json", "circle", "radius=0"], None,
             "figurometer: Radius cannot be zero!\nwhy: radius is 0: it must be more than 0\n"),
        )
        for args, input_text, message in cases:
            for disposition, preexec, status in self.DISPOSITIONS:
                with self.subTest(args=args, sigpipe=disposition):
                    read_end, write_end = os.pipe()
                    os.close(read_end)
                    try:
                        result = subprocess.run([BINARY, "solve", *args], input=input_text,
                                                stdin=None if input_text else subprocess.DEVNULL,
                                                stdout=write_end, stderr=subprocess.PIPE,
                                                preexec_fn=preexec, text=True, timeout=20)
                    finally:
                        os.close(write_end)
                    self.assertEqual((result.returncode, result.stderr), (status, message))

    def test_a_batch_whose_reader_leaves_after_one_answer(self):
        # As `... | figurometer solve --batch | head -1`: far more answers than a pipe holds.
        with tempfile.TemporaryFile() as questions:
            questions.write(b"circle radius=1\n" * 100_000)
            for disposition, preexec, status in self.DISPOSITIONS:
                with self.subTest(sigpipe=disposition):
                    questions.seek(0)
                    child = subprocess.Popen([BINARY, "solve", "--batch"], stdin=questions,
                                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                             preexec_fn=preexec)
                    try:
                        self.assertIn("result", json.loads(child.stdout.readline()))
                        child.stdout.close()
                        self.assertEqual(child.wait(timeout=20), status)
                        self.assertEqual(child.stderr.read(), b"")
                    finally:
                        child.kill()
                        child.wait()
                        child.stderr.close()


class NoTerminal(unittest.TestCase):

    def test_on_a_terminal_it_prints_plain_text_and_leaves_the_modes_alone(self):
        master, slave = pty.openpty()
        try:
            before = termios.tcgetattr(slave)
            result = subprocess.run([BINARY, "solve", "circle", "radius=2"], stdin=slave,
                                    stdout=slave, stderr=subprocess.PIPE, timeout=20,
                                    env={**os.environ, "TERM": "xterm-256color"})
            self.assertEqual(result.returncode, 0)
            self.assertEqual(termios.tcgetattr(slave), before)
            written = b""
            while select.select([master], [], [], 0.2)[0]:
                written += os.read(master, 65536)
            self.assertNotIn(b"\x1b", written)
            self.assertIn(b"Circumference   =       12.5664", written)
        finally:
            os.close(master)
            os.close(slave)


def printed_numbers(sheet):
    return re.findall(r"\d+\.\d{4}", sheet)


class Json(unittest.TestCase):

    def test_values_round_to_the_sheets_digits(self):
        for args in (["triangle", "x=10", "z=6", "A=30"], ["sector", "radius=2", "angle=30.26"],
                     ["polygon", "sides=7", "side=2"]):
            with self.subTest(args=args):
                sheet = solve(*args).stdout
                answer = json.loads(solve("--json", *args).stdout)
                self.assertEqual(answer["figure"], args[0])
                parts = answer.get("solutions") or [answer["result"]]
                # An angle's sheet row shows its triple only; the side count is whole; a
                # triangle's kinds are words.
                shown = [f"{v:.4f}" for part in parts for k, v in part.items()
                         if not k.endswith("_dms") and k + "_dms" not in part and k != "sides"
                         and isinstance(v, float)]
                seconds = [f"{v[2]:.4f}" for part in parts for k, v in part.items()
                           if k.endswith("_dms")]
                for value in shown + seconds:
                    self.assertIn(value, printed_numbers(sheet), value)


# A right triangle's full solution after its sheet: x = 3 and y = 4 meet at the right angle A,
# so each is the altitude onto the other, the hypotenuse's altitude is 3 * 4 / 5, its median
# half of it, the inradius (3 + 4 - 5) / 2 and the circumradius 5 / 2.
RIGHT_TRIANGLE_SOLUTION = """      perimeter         12.0000

      altitude x         4.0000
      altitude y         3.0000
      altitude z         2.4000

      median x           4.2720
      median y           3.6056
      median z           2.5000

      bisector A         2.4244
      bisector B         3.3541
      bisector C         4.2164

      inradius           1.0000
      circumradius       2.5000

      A in radians       1.5708
      B in radians       0.9273
      C in radians       0.6435

      kind          right
      sides         scalene

      corner A      (     1.8000,      2.4000)
      corner B      (     0.0000,      0.0000)
      corner C      (     5.0000,      0.0000)
      centroid      (     2.2667,      0.8000)
      incenter      (     2.0000,      1.0000)
      circumcenter  (     2.5000,      0.0000)
      orthocenter   (     1.8000,      2.4000)
"""

# Each line of the full solution, by the caption it starts with, and its JSON name.
SOLUTION_LINES = (
    [(f"altitude {s}", f"altitude_{s}") for s in "xyz"] +
    [(f"median {s}", f"median_{s}") for s in "xyz"] +
    [(f"bisector {a}", f"bisector_{a}") for a in "ABC"] +
    [("inradius", "inradius"), ("circumradius", "circumradius")] +
    [(f"{a} in radians", f"{a}_rad") for a in "ABC"] +
    [("kind", "kind"), ("sides", "sides_kind")])


class FullSolution(unittest.TestCase):

    def test_the_text_adds_the_full_solution_after_the_sheet(self):
        result = solve("triangle", "x=3", "y=4", "z=5")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.endswith("\n" + RIGHT_TRIANGLE_SOLUTION), result.stdout)
        # The sheet before it as the screen shows it, from the picture's top.
        self.assertTrue(result.stdout.startswith(" " * 62 + "A\n"), result.stdout)

    def test_each_line_shows_its_json_value_for_each_triangle(self):
        # One triangle; two, the second's value in brackets; a needle and a flat one.
        for question in (["x=2", "y=3", "z=4"], ["x=10", "z=6", "A=30"],
                         ["x=1", "y=1", "z=0.000000001"], ["x=10", "y=10", "A=179:59:30"]):
            with self.subTest(question=question):
                text = solve("triangle", *question).stdout
                solutions = json.loads(solve("--json", "triangle", *question).stdout)["solutions"]
                lines = {line[6:20].rstrip(): line[20:] for line in text.splitlines()}
                for caption, name in SOLUTION_LINES:
                    first, _, second = lines[caption].partition("[")
                    shown = [first.strip()] + ([second.rstrip("]").strip()] if second else [])
                    self.assertEqual(shown, [s[name] if isinstance(s[name], str)
                                             else f"{s[name]:.4f}" for s in solutions], caption)

    def test_the_kinds_of_a_triangle(self):
        # Question, then the kind by the largest angle and by the sides of each triangle.
        cases = (
            (["x=3", "y=4", "z=5"], [("right", "scalene")]),  # A = 89.99999999999999 in JSON
            (["x=0.3", "y=0.4", "z=0.5"], [("right", "scalene")]),  # A = 90.00000000000001
            (["x=5", "y=5", "z=5"], [("acute", "equilateral")]),
            (["x=2", "y=1", "A=60"], [("right", "scalene")]),
            (["x=1", "z=1", "A=45"], [("right", "isosceles")]),
            (["z=5", "A=60", "B=60"], [("acute", "equilateral")]),
            (["x=1", "y=1", "A=0:0:0.0000000001"], [("acute", "isosceles")]),
            (["x=10", "z=6", "A=30"], [("obtuse", "scalene"), ("obtuse", "scalene")]),
        )
        for question, kinds in cases:
            with self.subTest(question=question):
                answer = json.loads(solve("--json", "triangle", *question).stdout)
                self.assertEqual([(s["kind"], s["sides_kind"]) for s in answer["solutions"]],
                                 kinds)

    def test_a_degenerate_triangle_has_no_circumradius(self):
        # Its corners on one line: null in JSON, the overflow form in the text, and solved.
        answer = json.loads(solve("--json", "triangle", "x=1", "y=1", "z=2").stdout)
        solution = answer["solutions"][0]
        self.assertIsNone(solution["circumradius"])
        self.assertEqual((solution["inradius"], solution["median_z"]), (0.0, 0.0))
        self.assertEqual((solution["kind"], solution["sides_kind"]), ("obtuse", "isosceles"))
        result = solve("triangle", "x=1", "y=1", "z=2")
        self.assertEqual(result.returncode, 0)
        self.assertIn("\n      circumradius  %**********\n", result.stdout)


class Batch(unittest.TestCase):

    def test_mixed_lines_keep_their_order_and_an_error_fails_the_batch(self):
        lines = ["triangle x=3 y=4 z=5", "sphere radius=0", "triangle y=9 z=7 A=50",
                 "nonsense", "cube volume=1000"]
        result = solve("--batch", input_text="\n".join(lines) + "\n")
        self.assertEqual(result.returncode, 1)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(answers), len(lines))
        self.assertEqual([a.get("figure", "error" if "error" in a else None) for a in answers],
                         ["triangle", "error", "triangle", "error", "cube"])
        self.assertEqual(answers[1]["error"], "Radius cannot be zero!")
        self.assertEqual(len(answers[2]["solutions"]), 2)
        self.assertEqual(answers[4]["result"]["side"], 10.0)

    def test_each_answer_is_written_before_the_next_question_is_read(self):
        # Whichever line end ends the question: a lone CR is answered without waiting for an LF.
        for line_end in (b"\n", b"\r", b"\r\n"):
            with self.subTest(line_end=line_end):
                self.answers_each_line_at_once(line_end)

    def answers_each_line_at_once(self, line_end):
        child = subprocess.Popen([BINARY, "solve", "--batch"], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            for number, (question, key) in enumerate((("circle radius=1", "result"),
                                                      ("circle area=0", "error")), start=1):
                child.stdin.write(question.encode() + line_end)
                child.stdin.flush()
                ready = select.select([child.stdout], [], [], 10)[0]
                self.assertTrue(ready, f"no answer to {question!r} while the input stays open")
                answer = json.loads(child.stdout.readline())
                self.assertIn(key, answer)
                self.assertEqual(answer["line"], number)
            child.stdin.close()
            self.assertEqual(child.wait(timeout=10), 1)
        finally:
            child.kill()
            child.wait()
            child.stdout.close()
            child.stderr.close()

    def test_unreadable_input_fails_with_the_reason(self):
        # The shell's redirection of standard input, and the reason the read gives.
        for redirection, reason in (("< /", "Is a directory"), ("<&-", "Bad file descriptor")):
            with self.subTest(redirection):
                result = subprocess.run(["sh", "-c", f'"$0" solve --batch {redirection}', BINARY],
                                        capture_output=True, text=True, timeout=20, check=False)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr,
                                 f"figurometer: cannot read standard input: {reason}\n")

    def test_a_non_blocking_input_is_waited_on(self):
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        try:
            os.write(write_end, b"cube side=2\n")
            child = subprocess.Popen([BINARY, "solve", "--batch"], stdin=read_end,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            os.close(read_end)
            read_end = None
            self.assertIn("result", json.loads(child.stdout.readline()))
            os.write(write_end, b"cube side=3\n")
            os.close(write_end)
            write_end = None
            out, err = child.communicate(timeout=10)
            self.assertEqual((child.returncode, err), (0, ""))
            self.assertEqual(json.loads(out)["result"]["volume"], 27.0)
        finally:
            for fd in (read_end, write_end):
                if fd is not None:
                    os.close(fd)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
