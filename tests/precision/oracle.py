"""What the tests of digits share: `figurometer solve --json` run on a question, the digits a
sheet shows for a value, and whether they are the true value's digits (mpmath at 300 bits)."""

import json
import os
import subprocess
from decimal import ROUND_HALF_UP, Decimal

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
    digits = sixteen.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return -digits if value < 0 else digits


def true_digits(value, decimals=4):
    """The digits of an exact value rounded half away from zero at the last decimal."""
    text = mpmath.nstr(value, 120, strip_zeros=False, min_fixed=-mpmath.inf, max_fixed=mpmath.inf)
    exact = Decimal(text)
    return abs(exact).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP).copy_sign(exact)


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
