"""The figures' shown digits against mpmath where their formulas could cancel: large sectors with
tiny and near-180° angles (every choice, the derived ones too), rectangles near a square, thin
ellipses and the derived givens that subtract. A table of the cases once found wrong, then random
questions of each kind (a fixed seed), all answered by one `solve --batch`."""

import json
import math
import os
import random
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from oracle import BINARY, agrees, agrees_dms, parsed, shown, solve_json  # noqa: E402

import mpmath  # noqa: E402

PI = mpmath.pi


def batch(questions):
    """Each question's JSON answer, in order, from one `solve --batch`."""
    result = subprocess.run([BINARY, "solve", "--batch"], input="\n".join(questions) + "\n",
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            timeout=120, check=False)
    answers = [json.loads(line) for line in result.stdout.splitlines()]
    assert len(answers) == len(questions), result.stderr
    return answers


def givens(question):
    """NAME=VALUE words as a dict of their texts."""
    return dict(word.split("=", 1) for word in question.split()[1:])


def typed_degrees(answer, name="angle"):
    """An angle as the program took it: the triple it split the text into (decimal degrees are
    split exactly in decimal), each part the double it read."""
    d, m, s = answer["given"][name + "_dms"]
    return parsed(repr(d)) + parsed(repr(m)) / 60 + parsed(repr(s)) / 3600


def digits(value, exact):
    """Whether a value shows the exact one's digits: four decimals, or fifteen significant digits
    where the value is too large for those to mean anything."""
    if exact == 0:
        return abs(value) < 5e-5
    exponent = int(mpmath.floor(mpmath.log10(abs(exact))))
    return agrees(value, exact, min(4, 14 - exponent))


def nearest_double_digits(value, exact):
    """Whether a value shows what the double nearest the exact value shows (either of two where
    the exact value lies all but halfway between them), at four decimals or the sixteen
    significant digits the sheet prints where those are fewer: what a calculation rounded once
    shows. Stricter than `digits`, whose margin at a rounding midpoint is a few units in the last
    place."""
    decimals = 4 if exact == 0 else min(4, 15 - int(mpmath.floor(mpmath.log10(abs(exact)))))
    nearest = float(exact)
    half_ulp = mpmath.mpf(math.ulp(nearest)) * mpmath.mpf("0.5001")
    candidates = [d for d in (math.nextafter(nearest, -math.inf), nearest,
                              math.nextafter(nearest, math.inf)) if abs(d - exact) <= half_ulp]
    return shown(value, decimals) in {shown(d, decimals) for d in candidates}


# What each figure's sheet shows, exactly, from what the program read.

def sector_truth(question, answer):
    g = givens(question)
    if "radius" in g and "angle" in g:
        r, theta = parsed(g["radius"]), typed_degrees(answer) * PI / 180
    elif "arc" in g and "radius" in g:
        r = parsed(g["radius"])
        theta = parsed(g["arc"]) / r
    elif "area" in g and "radius" in g:
        r = parsed(g["radius"])
        theta = 2 * parsed(g["area"]) / r ** 2
    elif "arc" in g:
        theta = typed_degrees(answer) * PI / 180
        r = parsed(g["arc"]) / theta
    else:
        theta = typed_degrees(answer) * PI / 180
        r = mpmath.sqrt(2 * parsed(g["area"]) / theta)
    values = {
        "radius": r, "area": r ** 2 * theta / 2, "segment_area": r ** 2 / 2 * (theta - mpmath.sin(theta)),
        "chord_length": 2 * r * mpmath.sin(theta / 2), "chord_distance": r * mpmath.cos(theta / 2),
        "middle_ordinate": 2 * r * mpmath.sin(theta / 4) ** 2, "arc": r * theta,
    }
    return values, theta * 180 / PI


def rectangle_truth(question, _answer):
    g = givens(question)
    area, diagonal = parsed(g["area"]), parsed(g["diagonal"])
    q = mpmath.sqrt(diagonal ** 4 - 4 * area ** 2)
    length, width = mpmath.sqrt((diagonal ** 2 + q) / 2), mpmath.sqrt((diagonal ** 2 - q) / 2)
    return {"length": length, "width": width, "area": area, "diagonal": diagonal,
            "perimeter": 2 * (length + width)}, None


def ellipse_truth(question, _answer):
    g = givens(question)
    long = parsed(g["long"])
    short = parsed(g["short"]) if "short" in g else 4 * parsed(g["area"]) / (PI * long)
    a, b = max(long, short) / 2, min(long, short) / 2
    return {"short": short, "area": PI * a * b,
            "perimeter_exact": 4 * a * mpmath.ellipe(1 - (b / a) ** 2)}, None


def cylinder_truth(question, _answer):
    g = givens(question)
    r = parsed(g["radius"])
    surface = parsed(g["surface"])
    h = surface / (2 * PI * r) - r
    return {"height": h, "volume": PI * r ** 2 * h, "surface": surface}, None


def trapezoid_truth(question, _answer):
    g = givens(question)
    area, height = parsed(g["area"]), parsed(g["height"])
    known, sought = ("side2", "side1") if "side2" in g else ("side1", "side2")
    side = 2 * area / height - parsed(g[known])
    return {sought: side, "area": area}, None


def sides_and_angle(a, b, degrees):
    """A parallelogram's sheet from its sides and the angle between them, in degrees."""
    theta = degrees * PI / 180
    return {
        "angle": degrees, "angle2": 180 - degrees,
        "diagonal1": mpmath.sqrt(a ** 2 + b ** 2 - 2 * a * b * mpmath.cos(theta)),
        "diagonal2": mpmath.sqrt(a ** 2 + b ** 2 + 2 * a * b * mpmath.cos(theta)),
        "height1": b * mpmath.sin(theta), "height2": a * mpmath.sin(theta),
        "area": a * b * mpmath.sin(theta), "perimeter": 2 * (a + b),
    }


def parallelogram_truth(question, answer):
    g = givens(question)
    degrees = typed_degrees(answer)
    values = sides_and_angle(parsed(g["side1"]), parsed(g["side2"]), degrees)
    return values, {"angle": degrees, "angle2": 180 - degrees}


def rhombus_truth(question, answer):
    g = givens(question)
    if "side" in g:
        side, degrees = parsed(g["side"]), typed_degrees(answer)
    else:
        p, q = parsed(g["diagonal1"]), parsed(g["diagonal2"])
        side, degrees = mpmath.sqrt(p ** 2 + q ** 2) / 2, 2 * mpmath.atan(p / q) * 180 / PI
    values = sides_and_angle(side, side, degrees)
    values = {name: values[name] for name in ("angle", "angle2", "diagonal1", "diagonal2", "area",
                                               "perimeter")}
    values["side"] = side
    values["inradius"] = values["area"] / (2 * side)
    return values, {"angle": degrees, "angle2": 180 - degrees}


def frustum_truth(question, _answer):
    g = givens(question)
    a, b = parsed(g["radius1"]), parsed(g["radius2"])
    if "height" in g:
        h = parsed(g["height"])
    elif "volume" in g:
        h = 3 * parsed(g["volume"]) / (PI * (a * a + a * b + b * b))
    else:
        h = mpmath.sqrt(parsed(g["slant"]) ** 2 - (a - b) ** 2)
    slant = mpmath.sqrt(h * h + (a - b) ** 2)
    lateral = PI * (a + b) * slant
    return {"radius1": a, "radius2": b, "height": h, "slant": slant,
            "volume": PI * h * (a * a + a * b + b * b) / 3, "lateral_surface": lateral,
            "total_surface": lateral + PI * (a * a + b * b)}, None


def pyramid_truth(question, _answer):
    g = givens(question)
    length, width = parsed(g["length"]), parsed(g["width"])
    h = parsed(g["height"]) if "height" in g else 3 * parsed(g["volume"]) / (length * width)
    slant_length = mpmath.sqrt(h * h + width * width / 4)
    slant_width = mpmath.sqrt(h * h + length * length / 4)
    lateral = length * slant_length + width * slant_width
    return {"height": h, "volume": length * width * h / 3,
            "edge": mpmath.sqrt(h * h + (length * length + width * width) / 4),
            "slant_length": slant_length, "slant_width": slant_width, "lateral_surface": lateral,
            "total_surface": lateral + length * width}, None


def prism_truth(question, _answer):
    g = givens(question)
    n, side = parsed(g["sides"]), parsed(g["side"])
    base = n * side * side / (4 * mpmath.tan(PI / n))
    h = parsed(g["height"]) if "height" in g else parsed(g["volume"]) / base
    lateral = n * side * h
    return {"height": h, "base_area": base, "volume": base * h, "lateral_surface": lateral,
            "total_surface": lateral + 2 * base}, None


def cap_truth(question, _answer):
    g = givens(question)
    h = parsed(g["height"])
    if "radius" in g:
        r = parsed(g["radius"])
        base = mpmath.sqrt(h * (2 * r - h))
    else:
        base = parsed(g["base_radius"])
        r = (base * base + h * h) / (2 * h)
    return {"radius": r, "base_radius": base, "volume": PI * h * h * (3 * r - h) / 3,
            "surface": 2 * PI * r * h, "total_surface": PI * h * (4 * r - h)}, None


def torus_truth(question, _answer):
    g = givens(question)
    major, minor = parsed(g["major_radius"]), parsed(g["minor_radius"])
    return {"inner_radius": major - minor, "outer_radius": major + minor,
            "volume": 2 * PI ** 2 * major * minor ** 2, "surface": 4 * PI ** 2 * major * minor}, None


def segment_truth(question, _answer):
    g = givens(question)
    if "chord" in g and "height" in g:
        half, h = parsed(g["chord"]) / 2, parsed(g["height"])
        r = (half ** 2 + h ** 2) / (2 * h)
    elif "chord" in g:
        r, half = parsed(g["radius"]), parsed(g["chord"]) / 2
        h = r - mpmath.sqrt(r ** 2 - half ** 2)
    else:
        r, h = parsed(g["radius"]), parsed(g["height"])
        half = mpmath.sqrt(h * (2 * r - h))
    theta = 4 * mpmath.atan2(h, half)
    return {"radius": r, "chord": 2 * half, "height": h, "arc": r * theta,
            "area": r ** 2 / 2 * (theta - mpmath.sin(theta))}, theta * 180 / PI


def segment_height(r, area):
    """The height of the smaller segment of a circle of radius r with this area, exactly: the
    angle θ of θ − sin θ = 2·area/r² found by bisection, then 2r·sin²(θ/4)."""
    target = 2 * area / r ** 2
    if target == 0:
        return mpmath.mpf(0)
    low, high = mpmath.mpf(0), PI
    for _ in range(mpmath.mp.prec + 10):
        middle = (low + high) / 2
        if middle - mpmath.sin(middle) < target:
            low = middle
        else:
            high = middle
    return 2 * r * mpmath.sin((low + high) / 8) ** 2


def tank_truth(question, _answer):
    g = givens(question)
    r = parsed(g["radius"]) if "radius" in g else parsed(g["diameter"]) / 2
    length = parsed(g["length"])
    whole = PI * r ** 2 * length
    if "depth" in g:
        depth = parsed(g["depth"])
        theta = 2 * mpmath.acos((r - depth) / r)
        fill = r ** 2 / 2 * (theta - mpmath.sin(theta)) * length
    else:
        fill = parsed(g["fill_volume"])
        # The smaller of the filled and the empty part, found alone: near full the depth is the
        # diameter less the empty part's.
        if 2 * fill <= whole:
            depth = segment_height(r, fill / length)
        else:
            depth = 2 * r - segment_height(r, (whole - fill) / length)
    return {"radius": r, "diameter": 2 * r, "length": length, "depth": depth, "volume": whole,
            "fill_volume": fill, "fill_percent": 100 * fill / whole}, None


TRUTHS = {"sector": sector_truth, "rectangle": rectangle_truth, "ellipse": ellipse_truth,
          "cylinder": cylinder_truth, "trapezoid": trapezoid_truth, "frustum": frustum_truth,
          "pyramid": pyramid_truth, "prism": prism_truth,
          "cap": cap_truth, "torus": torus_truth, "segment": segment_truth, "tank": tank_truth,
          "parallelogram": parallelogram_truth, "rhombus": rhombus_truth}


def wrong_digits(question, answer, compare=digits):
    """The shown values of an answer that do not show the exact digits (as `compare` tells
    them), as text."""
    if "result" not in answer:
        return [f"refused: {answer.get('error')}"]
    values, degrees = TRUTHS[question.split()[0]](question, answer)
    result = answer["result"]
    wrong = [f"{name} {result[name]!r}, true {mpmath.nstr(exact, 20)}"
             for name, exact in values.items() if not compare(result[name], exact)]
    # The angle (a typed triple shown as typed), or each angle by its name.
    angles = degrees if isinstance(degrees, dict) else {} if degrees is None else {"angle": degrees}
    for name, exact in angles.items():
        triple = result[name + "_dms"]
        if not agrees_dms(triple, exact):
            wrong.append(f"{name} {triple}, true {mpmath.nstr(exact, 20)}")
        if triple[2] >= 60 or (name != "angle" and shown(triple[2]) >= 60):
            wrong.append(f"{name} {triple} shows 60 seconds")
    return wrong


def check_all(test, questions, compare=digits):
    for question, answer in zip(questions, batch(questions)):
        with test.subTest(question=question):
            test.assertEqual(wrong_digits(question, answer, compare), [])


class FoundWrong(unittest.TestCase):
    """The cases once shown wrong, each shown value against mpmath."""

    def test_cases_that_cancelled(self):
        check_all(self, [
            "sector arc=64000 radius=97378210227",
            "sector area=33240200000000 radius=48981098000",
            "sector radius=557784960000000 angle=179.9999999999",
            "sector radius=1 angle=179.9999999999",
            "rectangle area=948706499691 diagonal=1377466.15181",
            "trapezoid side2=50269700000 height=57476.898121401915 area=1444680000000000.",
            "ellipse area=0.4205 long=3798790000",
        ])

    def test_derived_sectors_show_the_nearest_doubles_digits(self):
        # The angle once went through degrees and back, and θ − sin θ tripled what that lost:
        # the segment showed .2355 (8 units in the last place off), the chord's distance .9948.
        check_all(self, [
            "sector radius=2237593.2498517 area=1724444971027.02",
            "sector arc=64000 radius=97378210227",
            "sector area=33240200000000 radius=48981098000",
            "sector radius=175.324473877679 area=69.042",
            "sector radius=427706510000000.0 arc=40836513.0",
        ], nearest_double_digits)

    def test_the_values_the_report_gave(self):
        # The digits found true when these were reported, at the sheet's four decimals.
        expected = [
            ("sector arc=64000 radius=97378210227", "segment_area", "224.3349"),
            ("sector arc=64000 radius=97378210227", "middle_ordinate", "0.0053"),
            ("sector area=33240200000000 radius=48981098000", "segment_area", "0.0043"),
            ("sector radius=557784960000000 angle=179.9999999999", "chord_distance", "486.7592"),
            # From the double the diagonal is read as: the decimal 1377466.15181 itself would give
            # .4068 and .9068, digits its double does not carry (the data are that sensitive).
            ("rectangle area=948706499691 diagonal=1377466.15181", "width", "974015.4069"),
            ("rectangle area=948706499691 diagonal=1377466.15181", "length", "974015.9067"),
            ("trapezoid side2=50269700000 height=57476.898121401915 area=1444680000000000.",
             "side1", "236173.2628"),
            ("ellipse area=0.4205 long=3798790000", "perimeter_exact", "7597580000.0000"),
        ]
        for question, name, shown in expected:
            with self.subTest(question=question, value=name):
                status, answer = solve_json(*question.split())
                self.assertEqual(status, 0)
                self.assertEqual(f"{answer['result'][name]:.4f}", shown)

    def test_decimal_degrees_never_show_sixty_seconds(self):
        status, answer = solve_json("sector", "radius=1", "angle=179.9999999999")
        self.assertEqual(status, 0)
        self.assertEqual(answer["result"]["angle_dms"], [180.0, 0.0, 0.0])
        # As typed, a triple is shown as typed.
        status, answer = solve_json("sector", "radius=1", "angle=179:59:59.99999964")
        self.assertEqual(answer["result"]["angle_dms"], [179.0, 59.0, 59.99999964])


class ThinAndExtremeSolids(unittest.TestCase):
    """The solids where a plain formula would cancel: a frustum almost a cylinder, or almost flat
    from its slant, with radii close or far apart."""

    def test_every_shown_value_is_true(self):
        check_all(self, [
            "frustum radius1=123456789.123 radius2=123456789.124 height=0.001",
            "frustum slant=1000000.000001 radius1=2000000 radius2=1000000",
            # The radii's difference is not a double: its rounding would show in the height.
            "frustum slant=100000000.0001 radius1=100000000 radius2=0.000000001",
            "frustum slant=100000000.0001 radius1=0.000000001 radius2=100000000",
            "frustum volume=0.001 radius1=1000000 radius2=1000000.000001",
            "frustum radius1=1e15 radius2=1 height=1e15",
            "frustum radius1=0.0001 radius2=0.0001 height=1e12",
            "pyramid length=0.00000001 width=100000000 height=0.001",
            "pyramid volume=1e-9 length=123456789 width=987654321",
            "prism sides=3 side=1e-8 height=1e8",
            "prism sides=1000000 side=0.000001 height=1000000",
            "prism volume=1e15 sides=7 side=0.001",
            "cap radius=100000000 height=0.00000001",
            "cap radius=1 height=1.9999999999",
            "cap radius=123456789.123 height=246913578.246",
            # A base narrow beside the height: 2R - h would cancel.
            "cap base_radius=0.00001 height=1000000",
            "cap base_radius=100000000 height=0.000001",
            "torus major_radius=123456789.123456 minor_radius=123456789.123455",
            "torus major_radius=1e12 minor_radius=1e-6",
        ])


def decimal_text(value, significant):
    """A positive value as the editors take it: digits with a point, `significant` digits."""
    text = mpmath.nstr(mpmath.mpf(value), significant, min_fixed=-mpmath.inf, max_fixed=mpmath.inf)
    return text if "." in text else text + "."


def random_questions(rng):
    questions = []
    for _ in range(400):
        r = decimal_text(10 ** rng.uniform(2, 15), rng.randint(6, 15))
        tiny = decimal_text(10 ** rng.uniform(-8, -1), rng.randint(3, 9))
        near_half = "179.9" + "9" * rng.randint(0, 9) + str(rng.randint(1, 9))
        seconds = f"179:59:59.{'9' * rng.randint(1, 6)}{rng.randint(1, 9)}"
        angle = rng.choice([tiny, near_half, seconds, decimal_text(rng.uniform(1, 179), 8)])
        questions.append(f"sector radius={r} angle={angle}")
        radius = parsed(r)
        theta = rng.choice([mpmath.mpf(10) ** rng.uniform(-12, -2),
                            PI * (1 - mpmath.mpf(10) ** rng.uniform(-12, -3)),
                            mpmath.mpf(rng.uniform(0.1, 3))])
        questions.append(f"sector radius={r} arc={decimal_text(radius * theta, 15)}")
        questions.append(f"sector radius={r} area={decimal_text(radius ** 2 * theta / 2, 15)}")
        questions.append(f"sector angle={angle} arc={decimal_text(10 ** rng.uniform(0, 12), 12)}")
        questions.append(f"sector angle={angle} area={decimal_text(10 ** rng.uniform(0, 15), 12)}")
        # Near a square: the diagonal a little over √(2A).
        side = mpmath.mpf(10) ** rng.uniform(1, 7)
        other = side * (1 + mpmath.mpf(10) ** rng.uniform(-9, -1))
        area = decimal_text(side * other, 12)
        diagonal = decimal_text(mpmath.sqrt(side ** 2 + other ** 2) * (1 + mpmath.mpf(10) ** -13), 15)
        questions.append(f"rectangle area={area} diagonal={diagonal}")
        long = decimal_text(10 ** rng.uniform(0, 10), 9)
        short = decimal_text(parsed(long) * 10 ** rng.uniform(-15, 0), 6)
        questions.append(f"ellipse long={long} short={short}")
        questions.append(f"ellipse area={decimal_text(parsed(long) ** 2 * 10 ** rng.uniform(-20, -1), 6)}"
                         f" long={long}")
        # A height small beside the radius; a parallel side short beside the other.
        r = mpmath.mpf(10) ** rng.uniform(0, 9)
        h = r * mpmath.mpf(10) ** rng.uniform(-12, 0)
        r_text = decimal_text(r, 10)
        surface = 2 * PI * parsed(r_text) * (parsed(r_text) + h)
        questions.append(f"cylinder surface={decimal_text(surface, 15)} radius={r_text}")
        long_side = mpmath.mpf(10) ** rng.uniform(3, 12)
        height = decimal_text(10 ** rng.uniform(0, 6), 15)
        area = (long_side + long_side * mpmath.mpf(10) ** rng.uniform(-9, 0)) * parsed(height) / 2
        name = rng.choice(["side1", "side2"])
        questions.append(f"trapezoid {name}={decimal_text(long_side, 9)} height={height}"
                         f" area={decimal_text(area, 16)}")
    return questions


def random_solid_questions(rng):
    """The solids' questions, from a generator of their own so that the others' stay the same."""
    questions = []
    for _ in range(300):
        # A frustum almost a cylinder, almost a cone, or almost flat.
        r1 = mpmath.mpf(10) ** rng.uniform(-3, 9)
        r2 = rng.choice([r1 * (1 + mpmath.mpf(10) ** rng.uniform(-12, 0)),
                         r1 * mpmath.mpf(10) ** rng.uniform(-12, 0)])
        r1_text, r2_text = decimal_text(r1, rng.randint(6, 15)), decimal_text(r2, rng.randint(6, 15))
        a, b = parsed(r1_text), parsed(r2_text)
        h = abs(a - b) * mpmath.mpf(10) ** rng.uniform(-6, 3) + r1 * mpmath.mpf(10) ** -15
        questions.append(f"frustum radius1={r1_text} radius2={r2_text} height={decimal_text(h, 12)}")
        volume = PI * h * (a * a + a * b + b * b) / 3
        questions.append(f"frustum volume={decimal_text(volume, 15)} radius1={r1_text}"
                         f" radius2={r2_text}")
        slant = mpmath.sqrt(h * h + (a - b) ** 2)
        questions.append(f"frustum slant={decimal_text(slant, 17)} radius1={r1_text}"
                         f" radius2={r2_text}")
        # A pyramid flat, needle-like or thin.
        sides = [decimal_text(10 ** rng.uniform(-4, 9), rng.randint(6, 15)) for _ in range(3)]
        questions.append(f"pyramid length={sides[0]} width={sides[1]} height={sides[2]}")
        volume = parsed(sides[0]) * parsed(sides[1]) * parsed(sides[2]) / 3
        questions.append(f"pyramid volume={decimal_text(volume, 15)} length={sides[0]}"
                         f" width={sides[1]}")
        # A prism of few sides or many, flat or tall.
        n = str(rng.choice([3, 4, 5, 6, rng.randint(7, 100), rng.randint(100, 10 ** 7)]))
        side, height = (decimal_text(10 ** rng.uniform(-4, 9), rng.randint(6, 15)) for _ in range(2))
        questions.append(f"prism sides={n} side={side} height={height}")
        base = parsed(n) * parsed(side) ** 2 / (4 * mpmath.tan(PI / parsed(n)))
        questions.append(f"prism volume={decimal_text(base * parsed(height), 15)} sides={n}"
                         f" side={side}")
        # A cap shallow, near a hemisphere or near the whole sphere.
        r = mpmath.mpf(10) ** rng.uniform(-3, 9)
        h = 2 * r * rng.choice([mpmath.mpf(10) ** rng.uniform(-12, 0), mpmath.mpf(rng.uniform(0, 1)),
                                1 - mpmath.mpf(10) ** rng.uniform(-12, -1)])
        r_text, h_text = decimal_text(r, rng.randint(6, 15)), decimal_text(h, rng.randint(6, 15))
        questions.append(f"cap radius={r_text} height={h_text}")
        base = mpmath.sqrt(abs(parsed(h_text) * (2 * parsed(r_text) - parsed(h_text))))
        questions.append(f"cap base_radius={decimal_text(base, 15)} height={h_text}")
        # A torus thin, fat or almost without a hole.
        major = mpmath.mpf(10) ** rng.uniform(-3, 9)
        minor = major * rng.choice([mpmath.mpf(10) ** rng.uniform(-12, 0),
                                    1 - mpmath.mpf(10) ** rng.uniform(-12, -1)])
        questions.append(f"torus major_radius={decimal_text(major, rng.randint(6, 15))}"
                         f" minor_radius={decimal_text(minor, rng.randint(6, 15))}")
    return questions


class SegmentAndTankEnds(unittest.TestCase):
    """The circular segment almost flat and almost the whole circle, the tank almost empty and
    almost full, from each of their choices."""

    def test_thin_and_full_ends(self):
        check_all(self, [
            "segment chord=2 height=1e-9",
            "segment chord=123456789.123 height=0.0001",
            "segment chord=0.001 height=1000",
            "segment chord=1e-6 height=2.5",
            "segment radius=1 chord=1e-7",
            "segment radius=1 chord=1.9999999999999",
            "segment radius=1 chord=2",
            "segment radius=97378210227 chord=64000",
            "segment radius=1 height=1e-12",
            "segment radius=1 height=1.99999999999",
            "segment radius=12345.678 height=12345.678",
            "tank radius=1 length=1 depth=1e-10",
            "tank radius=1 length=1 depth=1.9999999999",
            "tank diameter=2 length=3 depth=0.0000001",
            "tank diameter=1.2 length=2.5 depth=0.3",
            "tank radius=1 length=1 fill_volume=1e-20",
            "tank radius=1 length=1 fill_volume=3.1415926535",
            "tank radius=1 length=1 fill_volume=3.14159265358979",
            "tank radius=1 length=1 fill_volume=1.5707963267948966",
            "tank diameter=3.5 length=12.25 fill_volume=0.000001",
            "tank diameter=3.5 length=12.25 fill_volume=117.8",
            "tank radius=1234567.5 length=98765.25 fill_volume=4.729e17",
        ])

    def test_empty_and_full_are_answers(self):
        for question, depth, percent in [
            ("tank radius=1 length=2 depth=0", 0.0, 0.0),
            ("tank radius=1 length=2 fill_volume=0", 0.0, 0.0),
            ("tank radius=1 length=2 depth=2", 2.0, 100.0),
            ("tank radius=1 length=1 fill_volume=3.141592653589793", 2.0, 100.0),
        ]:
            with self.subTest(question=question):
                status, answer = solve_json(*question.split())
                self.assertEqual(status, 0, answer)
                self.assertEqual(round(answer["result"]["depth"], 4), depth)
                self.assertEqual(round(answer["result"]["fill_percent"], 4), percent)

    def test_what_fixes_no_figure(self):
        for question in ["segment radius=1 chord=2.0000000000000004", "segment radius=1 height=2",
                         "segment radius=1 height=3", "tank radius=1 length=1 depth=2.0000001",
                         "tank radius=1 length=1 fill_volume=3.1415926535897936"]:
            with self.subTest(question=question):
                status, answer = solve_json(*question.split())
                self.assertEqual((status, answer), (1, {"error": "Error in Data"}))


def segment_and_tank_questions(rng):
    """Random questions of every segment and tank choice across magnitudes, from thin to full."""
    questions = []
    for _ in range(300):
        r = mpmath.mpf(10) ** rng.uniform(-3, 12)
        share = mpmath.mpf(10) ** rng.uniform(-14, 0)
        end = rng.choice([share, 1 - share, 1 + share, 2 - 2 * share, mpmath.mpf(rng.uniform(0, 2))])
        r_text = decimal_text(r, rng.randint(4, 15))
        radius = parsed(r_text)
        height = decimal_text(radius * end, rng.randint(4, 15))
        questions.append(f"segment radius={r_text} height={height}")
        questions.append(f"segment radius={r_text} chord={decimal_text(radius * min(end, 2), 15)}")
        half = radius * mpmath.sqrt(end * (2 - end)) if end < 2 else radius * share
        questions.append(f"segment chord={decimal_text(2 * half, 12)} height={height}")
        length = decimal_text(10 ** rng.uniform(-2, 6), rng.randint(3, 12))
        name, size = rng.choice([("radius", r_text), ("diameter", decimal_text(2 * radius, 15))])
        questions.append(f"tank {name}={size} length={length} depth={height}")
        whole = PI * (parsed(size) / (2 if name == "diameter" else 1)) ** 2 * parsed(length)
        fill = rng.choice([whole * share, whole * (1 - share), whole * mpmath.mpf(rng.uniform(0, 1))])
        questions.append(f"tank {name}={size} length={length} fill_volume={decimal_text(fill, 16)}")
    return questions


def random_derived_sector_questions(rng):
    """Sectors from the radius and the arc or the area, tiny, middling and near 180°, from a
    generator of their own so that the others' questions stay the same."""
    questions = []
    for _ in range(300):
        r = decimal_text(10 ** rng.uniform(-2, 15), rng.randint(6, 15))
        theta = rng.choice([mpmath.mpf(10) ** rng.uniform(-12, -2),
                            PI * (1 - mpmath.mpf(10) ** rng.uniform(-12, -1)),
                            mpmath.mpf(rng.uniform(0.01, 3.14))])
        radius = parsed(r)
        questions.append(f"sector radius={r} arc={decimal_text(radius * theta, rng.randint(6, 16))}")
        questions.append(f"sector radius={r}"
                         f" area={decimal_text(radius ** 2 * theta / 2, rng.randint(6, 16))}")
    return questions


class Quadrilaterals(unittest.TestCase):
    """Parallelograms and rhombi flat, nearly straight, near a rectangle or a square, and with
    sides far apart: every shown value against mpmath; a right angle gives a rectangle exactly."""

    def test_flat_and_near_square_cases(self):
        check_all(self, [
            "parallelogram side1=3 side2=5 angle=60",
            "parallelogram side1=1 side2=1 angle=0:0:0.0001",
            "parallelogram side1=12345.678 side2=12345.679 angle=0:0:1",
            "parallelogram side1=1000000 side2=1000000.001 angle=179.9999999999",
            "parallelogram side1=98765.4321 side2=98765.4322 angle=179:59:59.9999",
            "parallelogram side1=1 side2=1000000000 angle=0.0000001",
            "parallelogram side1=7 side2=0.000003 angle=90.0000000001",
            "parallelogram side1=2 side2=3 angle=89:59:59.99999",
            "parallelogram side1=3 side2=5 angle=0:0:0.00001",
            "parallelogram side1=3 side2=5 angle=179:59:59.99999",
            "rhombus side=1 angle=0.0000001",
            "rhombus side=123456789 angle=179.99999999",
            "rhombus side=3 angle=60",
            "rhombus diagonal1=1 diagonal2=1.000000000001",
            "rhombus diagonal1=0.000000001 diagonal2=1000000000",
            "rhombus diagonal1=1000000000 diagonal2=0.000000001",
            "rhombus diagonal1=5 diagonal2=5",
        ])

    def test_a_right_angle_is_a_rectangle_or_a_square(self):
        for question, diagonal, area in (("parallelogram side1=4 side2=3 angle=90", 5.0, 12.0),
                                         ("rhombus side=2 angle=90", 8 ** 0.5, 4.0),
                                         ("rhombus diagonal1=2 diagonal2=2", 2.0, 2.0)):
            with self.subTest(question=question):
                status, answer = solve_json(*question.split())
                self.assertEqual(status, 0)
                result = answer["result"]
                self.assertEqual((result["diagonal1"], result["diagonal2"]), (diagonal, diagonal))
                self.assertEqual(result["area"], area)
                self.assertEqual(result["angle2"], 90.0)
                self.assertEqual(result["angle2_dms"], [90, 0, 0.0])
                self.assertEqual(result["angle_dms"], [90, 0, 0.0])
        status, answer = solve_json("parallelogram", "side1=4", "side2=3", "angle=90")
        self.assertEqual((answer["result"]["height1"], answer["result"]["height2"]), (3.0, 4.0))

    def test_the_adjacent_angle_adds_up_to_180_degrees_as_shown(self):
        # The angle's seconds show 0.0000, the adjacent angle's would show 60.0000 uncarried.
        for question, angle, angle2 in (
                ("parallelogram side1=3 side2=5 angle=0:0:0.00001", [0, 0, 1e-05], [180, 0, 0.0]),
                ("parallelogram side1=3 side2=5 angle=30.26", [30, 15, 36.0], [149, 44, 24.0]),
                ("rhombus side=1 angle=100:0:0", [100, 0, 0.0], [80, 0, 0.0]),
                ("rhombus side=1 angle=45:30:0.5", [45, 30, 0.5], [134, 29, 59.5])):
            with self.subTest(question=question):
                status, answer = solve_json(*question.split())
                self.assertEqual(status, 0)
                self.assertEqual(answer["result"]["angle_dms"], angle)
                self.assertEqual(answer["result"]["angle2_dms"], angle2)

    def test_random_shapes(self):
        rng = random.Random(33)
        questions = []
        for _ in range(300):
            a = 10 ** rng.uniform(-3, 9)
            b = rng.choice([a * (1 + 10 ** rng.uniform(-12, -1)), 10 ** rng.uniform(-3, 9)])
            angle = rng.choice([
                decimal_text(10 ** rng.uniform(-9, -1), rng.randint(3, 9)),
                "179.9" + "9" * rng.randint(0, 9) + str(rng.randint(1, 9)),
                f"179:59:59.{'9' * rng.randint(1, 6)}{rng.randint(1, 9)}",
                f"0:0:0.{'0' * rng.randint(0, 6)}{rng.randint(1, 9)}",
                "89.9" + "9" * rng.randint(0, 9) + str(rng.randint(1, 9)),
                "90", "60", "120", decimal_text(rng.uniform(1, 179), 8)])
            questions.append(f"parallelogram side1={decimal_text(a, rng.randint(6, 15))}"
                             f" side2={decimal_text(b, rng.randint(6, 15))} angle={angle}")
            questions.append(f"rhombus side={decimal_text(a, 12)} angle={angle}")
            ratio = rng.choice([10 ** rng.uniform(-12, 12), 1 + 10 ** rng.uniform(-13, -1)])
            questions.append(f"rhombus diagonal1={decimal_text(a, 12)}"
                             f" diagonal2={decimal_text(a * ratio, 12)}")
        answers = batch(questions)
        failures = [f"{q}: {wrong}" for q, answer in zip(questions, answers)
                    for wrong in [wrong_digits(q, answer)] if wrong]
        self.assertEqual(failures, [], "\n".join(failures[:20]))


class RandomFigures(unittest.TestCase):
    """Random questions of the kinds that cancel, every shown value against mpmath."""

    def test_every_value_shows_its_true_digits(self):
        self.check_random([q for q in random_questions(random.Random(23)) if len(q) < 400])

    def test_every_solid_value_shows_its_true_digits(self):
        self.check_random(random_solid_questions(random.Random(29)))

    def test_every_segment_and_tank_value_shows_its_true_digits(self):
        self.check_random(segment_and_tank_questions(random.Random(33)))

    def test_every_derived_sector_value_shows_the_nearest_doubles_digits(self):
        self.check_random(random_derived_sector_questions(random.Random(31)),
                          nearest_double_digits)

    def check_random(self, questions, compare=digits):
        answers = batch(questions)
        failures = []
        for question, answer in zip(questions, answers):
            # Data that fix no figure (a derived side below zero, an angle of 180° or more) are
            # refused, which is right; the rest must show true digits.
            if "error" in answer:
                continue
            wrong = wrong_digits(question, answer, compare)
            if wrong:
                failures.append(f"{question}: {wrong}")
        solved = sum("result" in a for a in answers)
        self.assertGreater(solved, len(questions) * 0.8)
        self.assertEqual(failures, [], "\n".join(failures[:20]))


if __name__ == "__main__":
    unittest.main()
