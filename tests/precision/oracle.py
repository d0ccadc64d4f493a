"""What the tests of digits share: `figurometer solve --json` run on a question, the digits a
sheet shows for a value, and whether they are the true value's digits (mpmath at 300 bits)."""

import json
import os
import subprocess
from fractions import Fraction
from decimal import ROUND_HALF_UP, Decimal, localcontext

import mpmath

mpmath.mp.prec = 300

BINARY = os.environ.get("FIGUROMETER_BINARY", "")


def solve_json(*words):
    """The JSON answer to one question, with its exit status."""
    result = subprocess.run([BINARY, "solve", "--json", *words], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, timeout=20, check=False)
    return result.returncode, json.loads(result.stdout)


def parsed(text):
    """The double the program reads for a typed number, exactly, as an mpmath value."""
    return mpmath.mpf(float(text))


def shown(value, decimals=4):
    """The digits a sheet shows for a double: its 16-significant-digit decimal rounded half away
    from zero at the last decimal, as the printer rounds it."""
    sixteen = Decimal(format(abs(value), ".15e"))
    with localcontext() as context:
        context.prec = 400  # room for the fixed digits of any double
        digits = sixteen.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return -digits if value < 0 else digits


def true_digits(value, decimals=4):
    """The digits of an exact value rounded half away from zero at the last decimal."""
    text = mpmath.nstr(value, 120, strip_zeros=False, min_fixed=-mpmath.inf, max_fixed=mpmath.inf)
    with localcontext() as context:
        context.prec = 200  # the default 28 digits would round the exact value first
        digits = abs(Decimal(text)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return -digits if value < 0 else digits


def near_midpoint(value, decimals=4):
    """True when an exact value lies so close to a rounding midpoint that a correctly rounded
    double may show either neighbour."""
    scaled = abs(value) * mpmath.mpf(10) ** decimals
    distance = abs(scaled - mpmath.floor(scaled) - mpmath.mpf("0.5"))
    return distance <= scaled * mpmath.mpf(2) ** -50 + mpmath.mpf(10) ** -12


def agrees(value, exact, decimals=4):
    """Whether a double shows the exact value's digits (either neighbour at a midpoint)."""
    return shown(value, decimals) == true_digits(exact, decimals) or near_midpoint(exact, decimals)


def agrees_dms(triple, exact_degrees, decimals=4):
    """Whether [degrees, minutes, seconds] shows the exact angle to the seconds' last decimal,
    compared as a whole number of seconds so that 59.99996 seconds shown as 60.0000 agrees with
    the next minute."""
    degrees, minutes, seconds = triple
    total = Decimal(int(degrees) * 3600 + int(minutes) * 60) + shown(seconds, decimals)
    exact = exact_degrees * 3600
    return total == true_digits(exact, decimals) or near_midpoint(exact, decimals)


def solve_batch(lines):
    """The JSON answers to many questions through one `solve --batch` run, one a line, in the
    order asked (a question that fails gives its {"error": ...} object)."""
    result = subprocess.run([BINARY, "solve", "--batch"], input="".join(l + "\n" for l in lines),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            timeout=120, check=False)
    answers = {}
    for text in result.stdout.splitlines():
        answer = json.loads(text)
        answers[answer["line"]] = answer
    return [answers.get(number + 1, {"error": "no answer"}) for number in range(len(lines))]


def carried_seconds(exact_degrees):
    """Whether a sheet carries the exact angle's seconds into the next minute: the split rounds
    seconds above 59.995 up to the minute (as the calculator has always done), so such an angle
    is shown as its next whole minute."""
    seconds = (exact_degrees * 60 - mpmath.floor(exact_degrees * 60)) * 60
    return seconds > mpmath.mpf("59.994998931884766")


def agrees_dms_carried(triple, exact_degrees, decimals=4):
    """agrees_dms, or the next whole minute where the split carries the seconds."""
    if agrees_dms(triple, exact_degrees, decimals):
        return True
    if not carried_seconds(exact_degrees):
        return False
    degrees, minutes, seconds = triple
    next_minute = (mpmath.floor(exact_degrees * 60) + 1) * 60
    return shown(seconds, decimals) == 0 and int(degrees) * 3600 + int(minutes) * 60 == next_minute


def triangle_full_solution(x, y, z):
    """A triangle's altitudes, medians, angle bisectors and the radii of its circles, from the
    coordinates of its corners (x joins A and B, y joins A and C, z joins B and C): B at the
    origin, C at (z, 0), A above the base. Each length is a distance between points, the feet
    of the bisectors where they divide the opposite side in the ratio of the sides beside them,
    the incentre the corners weighted by the sides facing them, the circumcentre on the base's
    perpendicular bisector. A degenerate triangle's circumradius is infinite."""
    ax = (x * x + z * z - y * y) / (2 * z)
    corner_a = (ax, mpmath.sqrt(max(0, x * x - ax * ax)))
    corner_b = (mpmath.mpf(0), mpmath.mpf(0))
    corner_c = (z, mpmath.mpf(0))

    def distance(p, q):
        return mpmath.hypot(p[0] - q[0], p[1] - q[1])

    def weighted(p, p_weight, q, q_weight):
        total = p_weight + q_weight
        return ((p[0] * p_weight + q[0] * q_weight) / total,
                (p[1] * p_weight + q[1] * q_weight) / total)

    def from_line(point, p, q):
        """How far `point` is from the line through p and q."""
        cross = (q[0] - p[0]) * (point[1] - p[1]) - (q[1] - p[1]) * (point[0] - p[0])
        return abs(cross) / distance(p, q)

    half = mpmath.mpf("0.5")
    perimeter = x + y + z
    incentre = ((corner_a[0] * z + corner_c[0] * x) / perimeter, corner_a[1] * z / perimeter)
    if corner_a[1] == 0:
        circumradius = mpmath.inf
    else:
        centre_y = ((ax - z / 2) ** 2 + corner_a[1] ** 2 - (z / 2) ** 2) / (2 * corner_a[1])
        circumradius = mpmath.hypot(z / 2, centre_y)
    return {
        "altitude_x": from_line(corner_c, corner_a, corner_b),
        "altitude_y": from_line(corner_b, corner_a, corner_c),
        "altitude_z": from_line(corner_a, corner_b, corner_c),
        "median_x": distance(corner_c, weighted(corner_a, half, corner_b, half)),
        "median_y": distance(corner_b, weighted(corner_a, half, corner_c, half)),
        "median_z": distance(corner_a, weighted(corner_b, half, corner_c, half)),
        # A bisector's foot divides the side facing it in the ratio of the sides beside it.
        "bisector_A": distance(corner_a, weighted(corner_b, y, corner_c, x)),
        "bisector_B": distance(corner_b, weighted(corner_a, z, corner_c, x)),
        "bisector_C": distance(corner_c, weighted(corner_a, z, corner_b, y)),
        "inradius": incentre[1],
        "circumradius": circumradius,
    }


def shown_against_right(exact_degrees):
    """How a sheet shows an exact angle against 90 degrees, -1, 0 or 1, or None when the angle
    lies too close to where the shown digits change for a computed double to tell: 90°0′0.0000″
    from 89°59′59.995″, where the split carries the seconds into the next minute, to
    90°0′0.00005″, where they round up."""
    seconds = exact_degrees * 3600
    carried_from = 89 * 3600 + 59 * 60 + mpmath.mpf("59.994998931884766")
    rounded_from = 90 * 3600 + mpmath.mpf("0.00005")
    margin = seconds * mpmath.mpf(2) ** -40
    if min(abs(seconds - carried_from), abs(seconds - rounded_from)) <= margin:
        return None
    return -1 if seconds <= carried_from else 1 if seconds >= rounded_from else 0


def exact_number(text):
    """A typed decimal exactly."""
    return Fraction(Decimal(text))


def exact_seconds(parts):
    """An angle typed as its degrees, minutes and seconds (decimal texts), in seconds exactly."""
    degrees, minutes, seconds = (exact_number(part) for part in parts)
    return degrees * 3600 + minutes * 60 + seconds


RIGHT, STRAIGHT = 90 * 3600, 180 * 3600


def sign(value):
    return (value > 0) - (value < 0)


def typed_kinds(sides, angles, facing):
    """What the typed decimals decide of a single triangle's kind (None where they do not), of
    each typed angle against 90 degrees, and of its sides: `sides` by name in exact numbers,
    `angles` by name in exact seconds, `facing` the side each angle faces. A rational number of
    degrees has a rational cosine only at 60, 90 and 120 degrees and a rational sine only at 30,
    90 and 150: so a side worked out from two sides and an angle equals another only in an
    equilateral triangle, and such a triangle is right, where no typed angle is, only at 60
    degrees with one side twice the other (or, facing, at 30 degrees)."""
    names = {"acute": -1, "right": 0, "obtuse": 1}
    word = {v: k for k, v in names.items()}
    against = {n: sign(a - RIGHT) for n, a in angles.items()}
    kind = None
    if len(sides) == 3:
        a, b, c = sorted(sides.values(), reverse=True)
        kind = word[sign(a * a - b * b - c * c)]
        pairs = (a == b) + (b == c) + (a == c)
    elif len(angles) == 2:
        rest_name = next(n for n in facing if n not in angles)
        full = dict(angles, **{rest_name: STRAIGHT - sum(angles.values())})
        kind = word[max(sign(v - RIGHT) for v in full.values())]
        values = list(full.values())
        pairs = sum(values[i] == values[j] for i, j in ((0, 1), (1, 2), (0, 2)))
    else:
        (name, angle), = angles.items()
        if facing[name] in sides:
            next_side = next(sides[n] for n in sides if n != facing[name])
            facing_side = sides[facing[name]]
            equal = next_side == facing_side
            if against[name] >= 0:
                kind = word[against[name]]
            elif equal:
                kind = word[sign(45 * 3600 - angle)]
            elif angle == 30 * 3600 and next_side == 2 * facing_side:
                kind = "right"
        else:
            p, q = sides.values()
            equal = p == q
            if against[name] >= 0:
                kind = word[against[name]]
            elif equal:
                kind = "acute"
            elif angle == 60 * 3600 and (p == 2 * q or q == 2 * p):
                kind = "right"
        pairs = 3 if equal and angle == 60 * 3600 else int(equal)
    sides_kind = ("scalene", "isosceles", "isosceles", "equilateral")[pairs]
    return kind, against, sides_kind


def triangle_kind(true_angles, typed_kind, typed_against, single):
    """The kind a sheet's triangle must be given, by the largest of its exact angles as the sheet
    shows it: where that shows 90 degrees, what the typed decimals decide (of a single triangle,
    else of each angle shown so, when each is typed), or else right. None when too close to
    call."""
    shown = {n: shown_against_right(a) for n, a in true_angles.items()}
    if None in shown.values():
        return None
    largest = max(shown.values())
    if largest != 0:
        return "obtuse" if largest > 0 else "acute"
    if typed_kind is not None and single:
        return typed_kind
    at_right = [n for n, v in shown.items() if v == 0]
    if all(n in typed_against for n in at_right):
        return ("acute", "right", "obtuse")[max(typed_against[n] for n in at_right) + 1]
    return "right"
