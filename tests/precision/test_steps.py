"""The working `solve --steps` shows, checked on every line of tests/data/every_figure_batch.txt
(every figure, every choice, every kind of triangle) and a few more: each step's expression, evaluated in
mpmath by the small grammar below, comes to the step's value within 1e-9; each value is the
answer's own; every quantity the answer computes (every member that was not given) has its step;
and the text shows the same steps as the JSON.

The grammar: numbers (digits with at most one point, each standing for the double it reads back
as), + - * / ^, parentheses, pi, and the functions sqrt sin cos tan asin acos atan atan2 (in
radians), deg(x) = x*180/pi and rad(x) = x*pi/180."""

import json
import os
import re
import subprocess
import unittest

import mpmath

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
BATCH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                     "every_figure_batch.txt")

mpmath.mp.prec = 400

FUNCTIONS = {
    "sqrt": mpmath.sqrt, "sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan,
    "asin": mpmath.asin, "acos": mpmath.acos, "atan": mpmath.atan, "atan2": mpmath.atan2,
    "deg": lambda x: x * 180 / mpmath.pi, "rad": lambda x: x * mpmath.pi / 180,
}
TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d+)?)|([a-z][a-z0-9]*)|(\S))")


def tokens(text):
    at = 0
    found = []
    while at < len(text):
        match = TOKEN.match(text, at)
        if match is None:
            break
        at = match.end()
        if match.group(0).strip():
            found.append(match.group(1) or match.group(2) or match.group(3))
    return found


class Evaluator:
    """Recursive descent: sum := product (('+'|'-') product)*; product := power (('*'|'/')
    power)*; power := atom ('^' power)?; atom := number | pi | f(args) | (sum)."""

    def __init__(self, text):
        self.tokens = tokens(text)
        self.at = 0

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            raise ValueError(f"expected {expected!r} at {self.at} in {self.tokens}")
        self.at += 1
        return token

    def value(self):
        result = self.sum()
        if self.peek() is not None:
            raise ValueError(f"left over: {self.tokens[self.at:]}")
        return result

    def sum(self):
        result = self.product()
        while self.peek() in ("+", "-"):
            result = result + self.product() if self.take() == "+" else result - self.product()
        return result

    def product(self):
        result = self.power()
        while self.peek() in ("*", "/"):
            result = result * self.power() if self.take() == "*" else result / self.power()
        return result

    def power(self):
        base = self.atom()
        if self.peek() == "^":
            self.take()
            return base ** self.power()
        return base

    def atom(self):
        token = self.take()
        if token == "(":
            result = self.sum()
            self.take(")")
            return result
        if token == "pi":
            return +mpmath.pi
        if token in FUNCTIONS:
            self.take("(")
            arguments = [self.sum()]
            while self.peek() == ",":
                self.take()
                arguments.append(self.sum())
            self.take(")")
            return FUNCTIONS[token](*arguments)
        if re.fullmatch(r"\d+(\.\d+)?", token):
            # The shortest decimal that reads back as the double: the double it stands for.
            if repr(float(token)) not in (token, token + ".0") and float(token) != float(
                    repr(float(token))):
                raise ValueError(f"{token} is not a double's shortest decimal")
            return mpmath.mpf(float(token))
        raise ValueError(f"unexpected {token!r}")


def close(evaluated, value):
    if isinstance(evaluated, mpmath.mpc):
        return False
    if value is None:  # not finite in JSON
        return False
    if value == 0:
        return abs(evaluated) < mpmath.mpf(10) ** -40
    return abs(evaluated - value) <= mpmath.mpf("1e-9") * abs(value)


def answers(args, text):
    result = subprocess.run([BINARY, "solve", *args], input=text, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, timeout=120, check=False)
    return result


# Beside the batch: triangles from another measure or from their corners, and choices the batch
# shows only one way (an obtuse angle, a major segment, a tank more than half full).
MORE = [
    "triangle x=3 y=4 area=3",
    "triangle x=3 A=30 perimeter=10",
    "triangle y=5 C=40 altitude_x=2",
    "triangle x=4 z=5 median_y=3",
    "triangle A=50 B=60 bisector_C=2",
    "triangle x=6 y=7 inradius=1.5",
    "triangle x=6 B=70 circumradius=4",
    "triangle A_xy=1,2 B_xy=5,2 C_xy=3,7",
    "triangle A_xy=-1,-2 B_xy=4,0.5 C_xy=0,3",
    "parallelogram side1=3 side2=5 angle=120",
    "segment radius=1 height=1.5",
    "tank radius=1 length=2 fill_volume=5",
    "sector radius=3 angle=150",
    "rectangle perimeter=10 diagonal=4",
]


class EveryFigure(unittest.TestCase):
    def setUp(self):
        with open(BATCH, encoding="utf-8") as f:
            self.lines = [line.strip() for line in f
                          if line.strip() and not line.startswith("#")] + MORE
        result = answers(["--batch", "--steps"], "\n".join(self.lines) + "\n")
        self.answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(self.answers), len(self.lines))

    def solutions(self, answer):
        return answer["solutions"] if "solutions" in answer else [answer["result"]]

    def test_each_expression_comes_to_its_value_and_the_answers(self):
        checked = 0
        for line, answer in zip(self.lines, self.answers):
            if "error" in answer:
                continue
            for index, solution in enumerate(self.solutions(answer)):
                for step in solution["steps"]:
                    with self.subTest(line=line, solution=index, step=step):
                        name = step.get("quantity")
                        if "value" in step:
                            self.assertEqual(step["value"], solution[name])
                        if "note" in step:
                            self.assertNotIn("expression", step)
                            continue
                        evaluated = Evaluator(step["expression"]).value()
                        self.assertTrue(close(evaluated, step["value"]),
                                        f"{mpmath.nstr(evaluated, 20)} against {step['value']}")
                        checked += 1
        self.assertGreater(checked, 500)

    def test_every_computed_quantity_has_its_step(self):
        for line, answer in zip(self.lines, self.answers):
            if "error" in answer:
                continue
            for index, solution in enumerate(self.solutions(answer)):
                with self.subTest(line=line, solution=index):
                    stepped = [step["quantity"] for step in solution["steps"] if "quantity" in step]
                    self.assertEqual(len(stepped), len(set(stepped)), "one step a quantity")
                    computed = [name for name in solution
                                if name != "steps" and not name.endswith("_dms")
                                and name not in answer["given"]]
                    self.assertEqual(sorted(computed), sorted(stepped))

    def test_the_text_shows_the_same_steps(self):
        for line, answer in zip(self.lines, self.answers):
            if "error" in answer:
                continue
            with self.subTest(line=line):
                text = answers(["--steps", *line.split()], "").stdout
                working = text[text.index("\nWorking"):].splitlines()
                shown = [row for row in working if row.startswith("  ")]
                steps = [step for solution in self.solutions(answer) for step in solution["steps"]]
                self.assertEqual(len(shown), len(steps))
                for row, step in zip(shown, steps):
                    if "formula" in step:
                        self.assertTrue(row.startswith("  " + step["formula"] + " = "), row)
                    else:
                        self.assertIn(step["note"], row)


if __name__ == "__main__":
    unittest.main(verbosity=1)
