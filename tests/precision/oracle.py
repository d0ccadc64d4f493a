"""What the tests of digits share: `figurometer solve --json` run on a question, the digits a
sheet shows for a value, and whether they are the true value's digits (mpmath at 300 bits)."""

import json
import os
import subprocess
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


# A relative difference below this is the exact triangle's equality (or its right angle), up to
# the 300 bits of the oracle; one between it and the next bound is too close to call.
EXACTLY = mpmath.mpf(10) ** -60
TOO_CLOSE_SIDES = mpmath.mpf(10) ** -13
TOO_CLOSE_RIGHT = mpmath.mpf(10) ** -12


def triangle_kinds(x, y, z):
    """The kind by the largest angle and by the sides, from the sign of b^2 + c^2 - a^2 and the
    differences of the sides; None for either when the triangle is too close to the boundary
    for the doubles typed to decide it."""
    a, b, c = sorted((x, y, z), reverse=True)
    cosine_part = (b * b + c * c - a * a) / (a * a)
    if abs(cosine_part) <= EXACTLY:
        kind = "right"
    elif abs(cosine_part) <= TOO_CLOSE_RIGHT:
        kind = None
    else:
        kind = "acute" if cosine_part > 0 else "obtuse"
    equal_pairs = 0
    for p, q in ((x, y), (x, z), (y, z)):
        difference = abs(p - q) / max(p, q)
        if TOO_CLOSE_SIDES >= difference > EXACTLY:
            return kind, None
        equal_pairs += difference <= EXACTLY
    sides_kind = ("scalene", "isosceles", "isosceles", "equilateral")[equal_pairs]
    return kind, sides_kind
