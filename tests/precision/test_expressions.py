"""Values written as expressions against exact arithmetic: random sums, products, quotients and
whole powers of decimals and fractions (with units or not) must come to the double nearest their
exact value (Python's fractions, which convert to the nearest double); with pi, square roots,
powers that are not whole, radians, slopes and pitches, to within one unit in the last place of
the true value (mpmath at 300 bits). All answered by one `solve --batch` (a fixed seed)."""

import json
import math
import os
import random
import subprocess
import sys
import unittest
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from oracle import BINARY  # noqa: E402

import mpmath  # noqa: E402

mpmath.mp.prec = 300
ROOM = 58  # what the circle's radius takes


def batch(questions, *options):
    """Each question's JSON answer, in order, from one `solve --batch`."""
    result = subprocess.run([BINARY, "solve", "--batch", *options],
                            input="\n".join(questions) + "\n", stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, timeout=120, check=False)
    answers = [json.loads(line) for line in result.stdout.splitlines()]
    assert len(answers) == len(questions), result.stderr
    return answers


def decimal(rng):
    """A decimal as typed, and its exact value."""
    whole = rng.randint(0, 999)
    places = rng.randint(0, 4)
    digits = rng.randint(0, 10 ** places - 1) if places else 0
    text = f"{whole}.{digits:0{places}d}" if places else str(whole)
    return text, Fraction(text)


def exact_factor(rng, depth):
    """A factor of an exact expression: a decimal, a fraction, a whole power or a bracket."""
    kind = rng.random()
    if depth > 0 and kind < 0.25:
        text, value = exact_sum(rng, depth - 1)
        return f"({text})", value
    if kind < 0.45:
        numerator, denominator = rng.randint(1, 99), rng.randint(1, 99)
        return f"({numerator}/{denominator})", Fraction(numerator, denominator)
    if kind < 0.55:
        base, power = rng.randint(1, 12), rng.randint(-3, 3)
        return f"{base}^{power}", Fraction(base) ** power
    return decimal(rng)


def exact_product(rng, depth):
    text, value = exact_factor(rng, depth)
    for _ in range(rng.randint(0, 2)):
        factor_text, factor = exact_factor(rng, depth)
        if rng.random() < 0.5 or factor == 0:
            text, value = f"{text}*{factor_text}", value * factor
        else:
            text, value = f"{text}/{factor_text}", value / factor
    return text, value


def exact_sum(rng, depth=2):
    text, value = exact_product(rng, depth)
    for _ in range(rng.randint(0, 2)):
        term_text, term = exact_product(rng, depth)
        if rng.random() < 0.7:
            text, value = f"{text}+{term_text}", value + term
        else:
            text, value = f"{text}-{term_text}", value - term
    return text, value


def approximate_factor(rng):
    """A factor that makes an expression approximate, and its value to 300 bits."""
    kind = rng.randrange(4)
    if kind == 0:
        return "pi", mpmath.pi
    if kind == 1:
        n = rng.randint(2, 999)
        return f"sqrt({n})", mpmath.sqrt(n)
    if kind == 2:
        base, numerator, denominator = rng.randint(2, 50), rng.randint(1, 9), rng.randint(2, 9)
        return (f"{base}^({numerator}/{denominator})",
                mpmath.mpf(base) ** (mpmath.mpf(numerator) / denominator))
    text, value = decimal(rng)
    return f"sqrt({text}+1)", mpmath.sqrt(mpmath.mpf(value.numerator) / value.denominator + 1)


def within_one_ulp(got, true):
    return abs(mpmath.mpf(got) - true) <= mpmath.mpf(math.ulp(got))


def exact_cases(rng, count):
    cases = []
    while len(cases) < count:
        text, value = exact_sum(rng)
        if 1e-100 < value < 1e100 and len(text) <= ROOM - 4:
            cases.append((text, value))
    return cases


class ExactValues(unittest.TestCase):

    def test_come_to_the_nearest_double(self):
        rng = random.Random(20260805)
        cases = exact_cases(rng, 400)
        answers = batch([f"circle radius={text}" for text, _ in cases])
        for (text, value), answer in zip(cases, answers):
            with self.subTest(text=text):
                self.assertEqual(answer["given"]["radius"], float(value), answer)

    def test_with_units_come_to_the_nearest_double_in_the_answers_unit(self):
        rng = random.Random(7)
        cases = exact_cases(rng, 200)
        # An inch is 25.4 mm, a foot 304.8: the exact size in millimetres, rounded once.
        for unit, size in (("in", Fraction(254, 10)), ("ft", Fraction(3048, 10))):
            answers = batch([f"circle radius=({text}){unit}" for text, _ in cases], "--unit", "mm")
            for (text, value), answer in zip(cases, answers):
                with self.subTest(text=text, unit=unit):
                    self.assertEqual(answer["given"]["radius"], float(value * size), answer)


class ApproximateValues(unittest.TestCase):

    def test_are_within_one_unit_in_the_last_place(self):
        rng = random.Random(31)
        cases = []
        while len(cases) < 300:
            factor_text, factor = approximate_factor(rng)
            text, value = exact_product(rng, 1)
            exact = mpmath.mpf(value.numerator) / value.denominator
            joined = rng.choice(["*", "/", "+"])
            if joined == "+":
                true = exact + factor
            elif joined == "*":
                true = exact * factor
            else:
                true = exact / factor
            expression = f"{text}{joined}{factor_text}"
            if mpmath.mpf(1e-100) < true < mpmath.mpf(1e100) and len(expression) <= ROOM:
                cases.append((expression, true))
        answers = batch([f"circle radius={text}" for text, _ in cases])
        for (text, true), answer in zip(cases, answers):
            with self.subTest(text=text):
                self.assertTrue(within_one_ulp(answer["given"]["radius"], true),
                                f"{answer} for {mpmath.nstr(true, 25)}")

    def test_angles_are_within_one_unit_in_the_last_place(self):
        rng = random.Random(5)
        cases = [("50%", mpmath.atan(mpmath.mpf(1) / 2)), ("6/12pitch", mpmath.atan(0.5))]
        for _ in range(100):
            rise, run = rng.randint(1, 40), rng.randint(1, 40)
            cases.append((f"{rise}/{run}pitch", mpmath.atan(mpmath.mpf(rise) / run)))
            per_cent = rng.randint(1, 999)
            cases.append((f"{per_cent}%", mpmath.atan(mpmath.mpf(per_cent) / 100)))
            tenths = rng.randint(1, 15)
            cases.append((f"{tenths}/10rad", mpmath.mpf(tenths) / 10))
        answers = batch([f"triangle x=3 y=4 A={text}" for text, _ in cases])
        for (text, radians), answer in zip(cases, answers):
            with self.subTest(text=text):
                self.assertTrue(within_one_ulp(answer["given"]["A"], radians * 180 / mpmath.pi),
                                answer)
        # A slope of 1/2: the double nearest the true 26.5650511770779893...
        self.assertEqual(answers[0]["given"]["A"], 26.56505117707799)


if __name__ == "__main__":
    if not BINARY:
        print("FIGUROMETER_BINARY is not set: skipped")
        sys.exit(77)
    unittest.main(verbosity=1)
