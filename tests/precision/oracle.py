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
