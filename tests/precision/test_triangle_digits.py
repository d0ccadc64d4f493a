"""Every value a triangle sheet shows, and every value of the full solution `solve` gives after
it, against the true triangle of the doubles typed (mpmath at 300 bits): the questions where the
formulas used to cancel, and random thin, flat, tangent, near-right and ordinary triangles of
every kind the screen solves. Also whether a triangle is shown exactly when one exists, away
from the rounding boundary; and its kinds by angle and by sides: by the exact angles as the
sheet shows them, and by the typed decimals exactly where that shows 90 degrees, and that the
kind never contradicts the largest angle the sheet shows."""

import os
import random
import sys
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import mpmath  # noqa: E402

from oracle import (agrees, agrees_dms_carried, exact_number, exact_seconds,  # noqa: E402
                    parsed, shown, solve_batch, triangle_full_solution, triangle_kind,
                    true_digits, typed_kinds)

SIDES = ("x", "y", "z")
ANGLES = ("A", "B", "C")
# The side each angle faces, and the two sides that enclose it.
FACING = {"A": "z", "B": "y", "C": "x"}
ENCLOSING = {"A": ("x", "y"), "B": ("x", "z"), "C": ("y", "z")}
# Beyond this a sheet's 16 significant digits no longer reach the fourth decimal.
LARGEST_COMPARED = mpmath.mpf(10) ** 11
# The lengths of the full solution after the sheet, by their JSON names.
FULL_SOLUTION = ("altitude_x", "altitude_y", "altitude_z", "median_x", "median_y", "median_z",
                 "bisector_A", "bisector_B", "bisector_C", "inradius", "circumradius")


def typed_parts(text):
    """The texts of the degrees, minutes and seconds the program holds for a typed angle: D:M:S
    or DdMmSs as typed, decimal degrees as the triple they split into (the decimal fraction times
    60 for the minutes, the rest times 60 for the seconds, in decimal)."""
    if "." in text and not any(mark in text for mark in ":dms"):
        whole, fraction = divmod(Decimal(text), 1)
        minutes, seconds = divmod(fraction * 3600, 60)
        return [str(whole), str(minutes), str(seconds)]
    if ":" in text:
        return (text.split(":") + ["0", "0"])[:3]
    if any(unit in text for unit in "dms"):
        parts = ["0", "0", "0"]
        rest = text
        for index, unit in enumerate("dms"):
            if unit in rest:
                value, rest = rest.split(unit, 1)
                parts[index] = value
        return parts
    return [text, "0", "0"]


def degrees_typed(text):
    """The angle the program holds for a typed text, in degrees: the doubles of its parts."""
    degrees, minutes, seconds = (parsed(part) for part in typed_parts(text))
    return degrees + minutes / 60 + seconds / 3600


def radians(degrees):
    return degrees * mpmath.pi / 180


def angle_between(p, q, opposite):
    """The angle in degrees between sides p and q, facing `opposite`."""
    cosine = (p * p + q * q - opposite * opposite) / (2 * p * q)
    return mpmath.degrees(mpmath.acos(max(-1, min(1, cosine))))


class Truth:
    """The triangles the typed givens determine: `solutions` (each the three sides, the three
    angles in degrees, the area and the perimeter), and `near_boundary` when rounding the typed
    doubles could decide between none, one and two."""

    def __init__(self, givens):
        sides = {n: parsed(v) for n, v in givens.items() if n in SIDES}
        angles = {n: degrees_typed(v) for n, v in givens.items() if n in ANGLES}
        self.near_boundary = False
        self.solutions = []
        for full_sides in self._sides(sides, angles):
            self.solutions.append(self._complete(full_sides, angles))
        # The kinds, from the typed decimals exactly and the exact angles as a sheet shows them.
        typed_kind, typed_against, sides_kind = typed_kinds(
            {n: exact_number(v) for n, v in givens.items() if n in SIDES},
            {n: exact_seconds(typed_parts(v)) for n, v in givens.items() if n in ANGLES}, FACING)
        for solution in self.solutions:
            solution["kind"] = triangle_kind({n: solution[n] for n in ANGLES}, typed_kind,
                                             typed_against, len(self.solutions) == 1)
            solution["sides_kind"] = sides_kind

    def _sides(self, sides, angles):
        """Every set of three sides that fits the givens."""
        if len(sides) == 3:
            a, b, c = sorted(sides.values(), reverse=True)
            excess = b + c - a
            self.near_boundary = abs(excess) <= a * mpmath.mpf(10) ** -13
            return [sides] if excess >= 0 else []
        if len(angles) == 2:
            return self._one_side_two_angles(sides, angles)
        (angle, degrees), = angles.items()
        if set(ENCLOSING[angle]) == set(sides):
            p, q = (sides[n] for n in ENCLOSING[angle])
            third = mpmath.sqrt(p * p + q * q - 2 * p * q * mpmath.cos(radians(degrees)))
            return [dict(sides, **{FACING[angle]: third})]
        return self._two_sides_facing_angle(sides, angle, degrees)

    def _one_side_two_angles(self, sides, angles):
        (side, length), = sides.items()
        rest_name = next(n for n in ANGLES if n not in angles)
        rest = 180 - sum(angles.values())
        self.near_boundary = abs(rest) <= mpmath.mpf(10) ** -11
        if rest <= 0:
            return []
        angles[rest_name] = rest
        facing = {FACING[n]: angles[n] for n in ANGLES}
        scale = length / mpmath.sin(radians(facing[side]))
        return [{n: mpmath.sin(radians(facing[n])) * scale for n in SIDES}]

    def _two_sides_facing_angle(self, sides, angle, degrees):
        facing = FACING[angle]
        next_side = next(n for n in sides if n != facing)
        missing = next(n for n in SIDES if n not in sides)
        x, z = sides[next_side], sides[facing]
        cosine, sine = mpmath.cos(radians(degrees)), mpmath.sin(radians(degrees))
        quarter = z * z - (x * sine) ** 2
        self.near_boundary = (abs(quarter) <= z * z * mpmath.mpf(10) ** -24
                              or abs(x - z) <= x * mpmath.mpf(10) ** -13)
        if quarter < 0:
            return []
        roots = [x * cosine + mpmath.sqrt(quarter), x * cosine - mpmath.sqrt(quarter)]
        if quarter == 0:
            roots = roots[:1]
        # A root within the oracle's own rounding of 0 is the exact 0 of equal sides.
        return [dict(sides, **{missing: y}) for y in roots if y > (x + z) * mpmath.mpf(10) ** -60]

    @staticmethod
    def _complete(sides, typed):
        x, y, z = (sides[n] for n in SIDES)
        angles = {"A": angle_between(x, y, z), "B": angle_between(x, z, y),
                  "C": angle_between(y, z, x)}
        angles.update(typed)
        s = (x + y + z) / 2
        area = mpmath.sqrt(max(0, s * (s - x) * (s - y) * (s - z)))
        radians_of = {n + "_rad": radians(angles[n]) for n in ANGLES}
        return dict(sides, **angles, area=area, perimeter=x + y + z,
                    **triangle_full_solution(x, y, z), **radians_of)


def mismatches(givens, answer):
    """What the answer shows wrongly, as readable lines; empty when all is right."""
    question = " ".join(f"{n}={v}" for n, v in givens.items())
    truth = Truth(givens)
    shown = answer.get("solutions", [])
    if len(shown) != len(truth.solutions):
        if truth.near_boundary:
            return []
        return [f"{question}: {len(shown)} triangles shown, {len(truth.solutions)} exist "
                f"({answer.get('error', '')})"]
    wrong = []
    for number, (values, exact) in enumerate(zip(shown, truth.solutions), 1):
        for name in SIDES + ("area", "perimeter"):
            if values[name] is None or (abs(exact[name]) < LARGEST_COMPARED
                                        and not agrees(values[name], exact[name])):
                wrong.append(f"{question}: triangle {number} {name} {values[name]} "
                             f"(true {mpmath.nstr(exact[name], 20)})")
        for name in ANGLES:
            if not agrees_dms_carried(values[name + "_dms"], exact[name]):
                wrong.append(f"{question}: triangle {number} {name} {values[name + '_dms']} "
                             f"(true {mpmath.nstr(exact[name] * 3600, 20)} seconds)")
        for name in FULL_SOLUTION + tuple(n + "_rad" for n in ANGLES):
            value, true = values.get(name, "missing"), exact[name]
            # JSON has null for a value too large for a double: a flat triangle's circumradius.
            if value is None and name == "circumradius" and true >= LARGEST_COMPARED:
                continue
            if not isinstance(value, float) or (true < LARGEST_COMPARED and not agrees(value,
                                                                                       true)):
                wrong.append(f"{question}: triangle {number} {name} {value} "
                             f"(true {mpmath.nstr(true, 20)})")
        for name in ("kind", "sides_kind"):
            if exact[name] is not None and values.get(name) != exact[name]:
                wrong.append(f"{question}: triangle {number} {name} {values.get(name)} "
                             f"(true {exact[name]})")
    return wrong


def words(question):
    return dict(word.split("=", 1) for word in question.split())


def check(test, questions):
    answers = solve_batch(["triangle " + q for q in questions])
    wrong = []
    for question, answer in zip(questions, answers):
        wrong += mismatches(words(question), answer)
    test.assertFalse(wrong, f"{len(wrong)} wrong values:\n" + "\n".join(wrong[:12]))


# The questions where the formulas cancelled, each a thin, flat, tangent or near-right case.
CANCELLING_QUESTIONS = [
    "x=1 A=90 z=0.99999999",
    "x=100 A=90 z=99.9999999999",
    "y=256000 A=30 z=128000",
    "x=1 A=30 z=1.0000000000000007",
    "x=57 A=120:0:0 z=57.00000000000057",
    "x=520.743 A=60 z=520.7429999999995",
    "x=660074 y=660003 A=0:0:21",
    "x=14096.2 y=14100 A=0:0:0.0001",
    "x=1 y=1 A=0:0:0.001",
    "A=0d0m0.0000310483s x=0.00000000000030143549470958 y=0.00000000000030143549470891715",
    "x=60 y=3.8 z=63.8",
    "x=12345678 y=12345677.9 z=0.15",
    "x=5124.56841269 B=4s C=13s",
    "x=10 A=179:59:58 B=0:0:1",
    "x=3.0 C=0d0.3s B=0.00009",
    "z=800 A=0d24.7392s C=41.49",
    "C=23.56018948 x=39748.8 y=99443.4859",
    "x=273.675867061 A=45:41:22.9423470211 z=195.833486069439",
    "y=432000. A=148:41:8 B=27.501606",
]

# Values whose true digits lie next to where the shown ones change (within a unit or so in the
# last place of the double), with their true digits: the angle is the one the program holds, the
# exact sum of the doubles of its triple (23.56018948 splits into 23:33:36.682128), which its
# decimal degrees, one double, hold only to their rounding (the tangent case is steep: a unit in
# the last place of C moves area 1 by 2e-4).
BOUNDARY_DIGITS = [
    ("C=23.56018948 x=39748.8 y=99443.4859", "area", "1812479360.9090"),
    ("x=273.675867061 A=45:41:22.9423470211 z=195.833486069439", "B", "159517.3217"),
    ("y=432000. A=148:41:8 B=27.501606", "area", "6983855564.7242"),
]


class CancellingQuestions(unittest.TestCase):
    def test_every_shown_value_is_true(self):
        check(self, CANCELLING_QUESTIONS)

    def test_existence(self):
        expected = {"x=1 A=90 z=0.99999999": 0, "x=100 A=90 z=99.9999999999": 0,
                    "y=256000 A=30 z=128000": 1, "x=1 A=30 z=1.0000000000000007": 1,
                    "x=3.0 C=0d0.3s B=0.00009": 1, "x=1 y=1 A=0:0:0.001": 1}
        answers = solve_batch(["triangle " + q for q in expected])
        for (question, count), answer in zip(expected.items(), answers):
            self.assertEqual(len(answer.get("solutions", [])), count, question)
            self.assertEqual(count == 0, "error" in answer, question)


class BoundaryDigits(unittest.TestCase):
    def test_values_next_to_a_rounding_boundary_show_their_true_digits(self):
        answers = solve_batch(["triangle " + q for q, _, _ in BOUNDARY_DIGITS])
        for (question, name, digits), answer in zip(BOUNDARY_DIGITS, answers):
            truth = Truth(words(question)).solutions[0][name]
            solution = answer["solutions"][0]
            if name in ANGLES:
                degrees, minutes, seconds = solution[name + "_dms"]
                value = Decimal(int(degrees) * 3600 + int(minutes) * 60) + shown(seconds)
                truth *= 3600
            else:
                value = shown(solution[name])
            self.assertEqual(str(true_digits(truth)), digits, question)
            self.assertEqual(str(value), digits, question)


# Triangles of every kind, with each solution's kind by its largest angle and by its sides: every
# value of their full solutions is checked against the oracle as well.
FULL_SOLUTION_QUESTIONS = {
    "x=3 y=4 z=5": [("right", "scalene")],  # A computes to 89.99999999999999
    # Decimals of a right triangle whose doubles are a hair off one, either way.
    "x=0.3 y=0.4 z=0.5": [("right", "scalene")],
    "x=0.5 y=1.2 z=1.3": [("right", "scalene")],
    "x=0.9 y=4 z=4.1": [("right", "scalene")],
    "x=5 y=5 z=5": [("acute", "equilateral")],
    "x=2 y=3 z=4": [("obtuse", "scalene")],
    "x=1 y=1 z=2": [("obtuse", "isosceles")],  # degenerate: no circumcircle
    "x=3 y=4 A=90": [("right", "scalene")],
    "x=2 y=1 A=60": [("right", "scalene")],  # C computes to 90, not typed
    "z=1 A=30 B=60": [("right", "scalene")],
    "x=2 A=30 z=1": [("right", "scalene")],  # the facing side just reaches
    "x=1 z=1 A=45": [("right", "isosceles")],
    "x=1 A=60 z=1": [("acute", "equilateral")],
    "z=5 A=60 B=60": [("acute", "equilateral")],
    "x=10 A=30 z=6": [("obtuse", "scalene"), ("obtuse", "scalene")],
    "x=10 z=6.5 A=30": [("obtuse", "scalene"), ("obtuse", "scalene")],
    "x=1 A=0:0:1 z=0.99999": [("obtuse", "scalene"), ("obtuse", "scalene")],
    # The second triangle flat, its obtuse angle a hair from 180 degrees.
    "x=1 A=0:0:0.01 z=0.4": [("obtuse", "scalene"), ("obtuse", "scalene")],
    "x=100000 A=0:0:0.01 z=40000": [("obtuse", "scalene"), ("obtuse", "scalene")],
    "x=1 y=1 z=0.000000001": [("acute", "isosceles")],
    "x=100000 y=100000 z=0.0001": [("acute", "isosceles")],
    "x=1 y=1 A=0:0:0.0000000001": [("acute", "isosceles")],  # B and C compute to 89.99999999999999
    "x=10 y=10 A=179:59:59.9999": [("obtuse", "isosceles")],
    "x=10 A=179:59:58 B=0:0:1": [("obtuse", "isosceles")],  # C is the rest, 1 second as B
    "x=13185 A=71:22:45.5176 B=108:37:14.48": [("obtuse", "scalene")],  # two sides near 1e12
    "x=12345678 y=12345677.9 z=0.15": [("obtuse", "scalene")],
    "x=60 y=3.8 z=63.8": [("obtuse", "scalene")],  # A a hair from 180 degrees, computed
    # Two computed sides agree to 16 units in the last place; B shows 144°10′.
    "x=31.02463 y=1000000000000000000000000031 A=35:50": [("obtuse", "scalene")],
    "y=0.0000000000009 z=522.9 C=91:33": [("obtuse", "scalene")],  # x is z + 2.4e-14
    "x=520.743 A=60 z=520.7429999999995": [("acute", "scalene"), ("obtuse", "scalene")],
    # 42.34^2 = 42.3^2 + 1.84^2 in decimal; the doubles' triangle is a hair obtuse.
    "x=42.34 y=42.3 z=1.84": [("right", "scalene")],
    "x=3 y=4 z=5.00000000005": [("obtuse", "scalene")],  # C shows 90°0′0.0000″
    # C computes a hair from 90 degrees and shows 90°0′0.0000″: right, as the sheet shows.
    "x=2577.8383322999998 A=31:5:0 z=1330.8972759253172": [("right", "scalene"),
                                                            ("obtuse", "scalene")],
}


class FullSolution(unittest.TestCase):
    def test_every_value_of_every_kind_is_true(self):
        check(self, list(FULL_SOLUTION_QUESTIONS))

    def test_lengths_hold_their_digits_however_short(self):
        # Beyond the four decimals a sheet would show: JSON's values of a flat or needle
        # triangle's short lengths are as exact as its long ones.
        answers = solve_batch(["triangle " + q for q in FULL_SOLUTION_QUESTIONS])
        wrong = []
        for question, answer in zip(FULL_SOLUTION_QUESTIONS, answers):
            truth = Truth(words(question))
            for number, (values, exact) in enumerate(zip(answer["solutions"], truth.solutions), 1):
                for name in FULL_SOLUTION:
                    if exact[name] in (0, mpmath.inf):
                        continue
                    error = abs(values[name] - exact[name]) / exact[name]
                    if error > mpmath.mpf(10) ** -12:
                        wrong.append(f"{question}: triangle {number} {name} {values[name]} (true "
                                     f"{mpmath.nstr(exact[name], 17)}, {mpmath.nstr(error, 2)} off)")
        self.assertFalse(wrong, "\n".join(wrong))

    def test_kinds(self):
        answers = solve_batch(["triangle " + q for q in FULL_SOLUTION_QUESTIONS])
        for (question, kinds), answer in zip(FULL_SOLUTION_QUESTIONS.items(), answers):
            shown = [(s["kind"], s["sides_kind"]) for s in answer.get("solutions", [])]
            self.assertEqual(shown, kinds, question)


def plain(value, digits):
    """A positive number typed with `digits` significant digits, without an exponent."""
    return format(Decimal(f"{float(value):.{digits - 1}e}").normalize(), "f")


def dms(degrees, rng):
    """An angle below 180 degrees typed as D:M:S with a few decimals of seconds, or now and then
    as decimal degrees."""
    if rng.random() < 0.2:
        return plain(degrees, rng.randint(3, 10))
    total = Decimal(repr(float(degrees * 3600))).quantize(Decimal(10) ** -rng.randint(0, 5))
    total = max(total, Decimal("0.00001"))
    whole_degrees, rest = divmod(total, 3600)
    minutes, seconds = divmod(rest, 60)
    return f"{int(whole_degrees)}:{int(minutes)}:{seconds.normalize():f}"


def side(rng):
    return plain(mpmath.mpf(10) ** rng.uniform(-3, 5), rng.randint(3, 15))


def small_angle(rng):
    """A few seconds down to a hundred-thousandth of one."""
    return mpmath.mpf(10) ** rng.uniform(-5, 1) / 3600


def three_sides(rng):
    a, b = sorted([mpmath.mpf(side(rng)), mpmath.mpf(side(rng))], reverse=True)
    shape = rng.choice(["ordinary", "flat", "needle", "none"])
    if shape == "none":
        c = (a + b) * (1 + mpmath.mpf(10) ** rng.uniform(-12, 0))
    elif shape == "ordinary":
        c = (a - b) + (2 * b) * mpmath.mpf(rng.uniform(0.001, 0.999))
    elif shape == "flat":
        c = (a + b) * (1 - mpmath.mpf(10) ** rng.uniform(-15, -5) * rng.choice([1, -1]))
    else:
        c = (a - b) + b * mpmath.mpf(10) ** rng.uniform(-14, -4)
        b = a * (1 - mpmath.mpf(10) ** rng.uniform(-12, -3))
    lengths = [plain(v, rng.randint(6, 17)) for v in (a, b, c)]
    rng.shuffle(lengths)
    return dict(zip(SIDES, lengths))


def enclosed_angle(rng):
    shape = rng.choice(["ordinary", "thin", "flat", "right"])
    if shape == "thin":
        return small_angle(rng)
    if shape == "flat":
        return 180 - small_angle(rng)
    if shape == "right":
        return 90 + small_angle(rng) * rng.choice([1, -1])
    return mpmath.mpf(rng.uniform(0.5, 179.5))


def two_sides_and_enclosed_angle(rng):
    angle = rng.choice(ANGLES)
    p, q = (mpmath.mpf(side(rng)) for _ in range(2))
    if rng.random() < 0.4:
        q = p * (1 + mpmath.mpf(10) ** rng.uniform(-14, -3))
    first, second = ENCLOSING[angle]
    return {first: plain(p, 15), second: plain(q, 15), angle: dms(enclosed_angle(rng), rng)}


def one_side_two_angles(rng):
    side_name = rng.choice(SIDES)
    names = rng.sample(ANGLES, 2)
    shape = rng.choice(["ordinary", "needle", "flat", "none"])
    if shape == "ordinary":
        first = mpmath.mpf(rng.uniform(1, 120))
        second = mpmath.mpf(rng.uniform(1, 179 - float(first)))
    elif shape == "needle":
        first, second = small_angle(rng), small_angle(rng)
    elif shape == "flat":
        first = 180 - small_angle(rng) * 3
        second = small_angle(rng)
    else:
        first = mpmath.mpf(rng.uniform(1, 179))
        second = 180 - first + small_angle(rng) * rng.choice([0, 1])
    return {side_name: side(rng), names[0]: dms(first, rng), names[1]: dms(second, rng)}


def two_sides_facing_angle(rng):
    angle = rng.choice(ANGLES)
    facing = FACING[angle]
    next_side = rng.choice(ENCLOSING[angle])
    shape = rng.choice(["ordinary", "tangent", "equal", "right", "obtuse", "short"])
    degrees = mpmath.mpf(rng.uniform(1, 89)) if shape != "obtuse" else mpmath.mpf(
        rng.uniform(90, 179))
    if shape == "right":
        degrees = 90 - small_angle(rng) * rng.choice([0, 1, -1])
    typed_angle = dms(degrees, rng)
    x = mpmath.mpf(side(rng))
    sine = mpmath.sin(radians(degrees_typed(typed_angle)))
    if shape == "tangent":
        z = x * sine * (1 + mpmath.mpf(10) ** rng.uniform(-16, -6) * rng.choice([0, 1, -1]))
    elif shape == "short":
        z = x * sine * (1 - mpmath.mpf(10) ** rng.uniform(-12, -1))
    elif shape in ("equal", "right", "obtuse"):
        z = x * (1 + mpmath.mpf(10) ** rng.uniform(-15, -4) * rng.choice([1, -1]))
    else:
        z = x * mpmath.mpf(rng.uniform(0.2, 2))
    return {next_side: plain(x, 17), angle: typed_angle, facing: plain(z, rng.randint(8, 17))}


KINDS = [three_sides, two_sides_and_enclosed_angle, one_side_two_angles, two_sides_facing_angle]


def lopsided(rng):
    """Two sides far apart in length and the angle between them: the third side then computes
    to within a few units in the last place of the longer, though it is not equal to it."""
    angle = rng.choice(ANGLES)
    p = mpmath.mpf(side(rng))
    q = p * mpmath.mpf(10) ** rng.uniform(13, 25)
    first, second = rng.sample(ENCLOSING[angle], 2)
    return {first: plain(p, 7), second: plain(q, 28), angle: dms(rng.uniform(1, 179), rng)}


class RandomTriangles(unittest.TestCase):
    def test_every_kind_shows_the_true_values(self):
        rng = random.Random(20240523)
        for kind in KINDS:
            questions = []
            while len(questions) < 4000:
                givens = kind(rng)
                # The screen takes an angle below 180 degrees only.
                if all(degrees_typed(givens[n]) < 180 for n in givens if n in ANGLES):
                    questions.append(" ".join(f"{n}={v}" for n, v in givens.items()))
            with self.subTest(kind=kind.__name__):
                check(self, questions)

    def test_kind_never_contradicts_the_shown_largest_angle(self):
        # Whatever decides the kind, the largest angle as the sheet shows it (its seconds to
        # four decimals) above 90°0′0.0000″ is obtuse and below it acute.
        rng = random.Random(20250104)
        questions = []
        while len(questions) < 8000:
            givens = rng.choice(KINDS + [lopsided])(rng)
            if all(degrees_typed(givens[n]) < 180 for n in givens if n in ANGLES):
                questions.append(" ".join(f"{n}={v}" for n, v in givens.items()))
        wrong = []
        for question, answer in zip(questions, solve_batch(["triangle " + q for q in questions])):
            for number, solution in enumerate(answer.get("solutions", []), 1):
                largest = max(Decimal(int(d) * 3600 + int(m) * 60) + shown(sec)
                              for d, m, sec in (solution[n + "_dms"] for n in ANGLES))
                if largest == 324000:
                    continue  # shown as 90°0′0.0000″: any kind the typed decimals decide
                if solution["kind"] != ("obtuse" if largest > 324000 else "acute"):
                    wrong.append(f"{question}: triangle {number} {solution['kind']}, its "
                                 f"largest angle shown as {largest} seconds")
        self.assertFalse(wrong, "\n".join(wrong[:12]))


if __name__ == "__main__":
    unittest.main()
