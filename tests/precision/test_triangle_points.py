"""The triangles `solve` finds by its search of the free angle, each side and angle shown with
its true digits (the true root found by mpmath from the program's own). And a triangle's
corners and centres as `solve` gives them, against the true points (mpmath at 300
bits): for triangles from other measures in the standard frame (B at the origin, C at (z, 0), A
above), from the sides each solution lists; for triangles given by their corners in the frame
typed, from the corners typed. Random thin, flat, obtuse and ordinary triangles, each point to
within a few units in the last place of the triangle's size or of its own distance, whichever
is larger (a circumcentre far off a flat triangle holds its own digits). And the corners'
question against the question of its own sides: the same sheet and full solution."""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import mpmath  # noqa: E402

from oracle import agrees, agrees_dms_carried, solve_batch, triangle_full_solution  # noqa: E402

POINTS = ("A_xy", "B_xy", "C_xy", "centroid", "incenter", "circumcenter", "orthocenter")
# A point within this many units of the last place of its scale.
WITHIN = mpmath.mpf(2) ** -52 * 64


def true_points(corner_a, corner_b, corner_c):
    """The corners and the four centres of the triangle of three corners: the centroid their
    mean, the incenter the corners weighted by the sides facing them, the circumcenter where the
    perpendicular bisectors meet, the orthocenter the sum of the corners less twice it."""
    a = mpmath.hypot(corner_b[0] - corner_c[0], corner_b[1] - corner_c[1])
    b = mpmath.hypot(corner_a[0] - corner_c[0], corner_a[1] - corner_c[1])
    c = mpmath.hypot(corner_a[0] - corner_b[0], corner_a[1] - corner_b[1])
    corners = (corner_a, corner_b, corner_c)
    centroid = tuple(sum(p[i] for p in corners) / 3 for i in range(2))
    incenter = tuple((a * corner_a[i] + b * corner_b[i] + c * corner_c[i]) / (a + b + c)
                     for i in range(2))
    (ax, ay), (bx, by), (cx, cy) = corners
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay)
          + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx)
          + (cx * cx + cy * cy) * (bx - ax)) / d
    orthocenter = (ax + bx + cx - 2 * ux, ay + by + cy - 2 * uy)
    return dict(zip(POINTS, (corner_a, corner_b, corner_c, centroid, incenter, (ux, uy),
                             orthocenter)))


def standard_corners(x, y, z):
    """The corners of sides x (AB), y (AC), z (BC) with B at the origin and C at (z, 0)."""
    x, y, z = mpmath.mpf(x), mpmath.mpf(y), mpmath.mpf(z)
    ax = (x * x + z * z - y * y) / (2 * z)
    return (ax, mpmath.sqrt(x * x - ax * ax)), (mpmath.mpf(0), mpmath.mpf(0)), (z, mpmath.mpf(0))


def sides_of_angles(b, c, z):
    """The sides x, y, z of the triangle of angles B and C (degrees) and side z."""
    b, c = mpmath.mpf(b), mpmath.mpf(c)
    sine = lambda d: mpmath.sin(mpmath.radians(d))  # noqa: E731
    a = 180 - b - c
    return z * sine(c) / sine(a), z * sine(b) / sine(a), mpmath.mpf(z)


def corners_of_angles(b, x, z):
    """The corners with B at the origin, C at (z, 0) and A at x from B at angle B."""
    angle = mpmath.radians(mpmath.mpf(b))
    return ((x * mpmath.cos(angle), x * mpmath.sin(angle)), (mpmath.mpf(0), mpmath.mpf(0)),
            (z, mpmath.mpf(0)))


def area_of(x, y, z):
    s = (x + y + z) / 2
    return mpmath.sqrt(s * (s - x) * (s - y) * (s - z))


# The measures the questions give with two angles, from the sides.
MEASURES = {
    "area": area_of,
    "perimeter": lambda x, y, z: x + y + z,
    "inradius": lambda x, y, z: 2 * area_of(x, y, z) / (x + y + z),
    "circumradius": lambda x, y, z: x * y * z / (4 * area_of(x, y, z)),
    "altitude_x": lambda x, y, z: 2 * area_of(x, y, z) / x,
    "median_z": lambda x, y, z: mpmath.sqrt(2 * x * x + 2 * y * y - z * z) / 2,
    "bisector_A": lambda x, y, z: mpmath.sqrt(x * y * ((x + y) ** 2 - z * z)) / (x + y),
}


def full_measure(name, x, y, z):
    """Any measure of the triangle of sides x, y, z, by its JSON name."""
    if name in ("area", "perimeter"):
        return area_of(x, y, z) if name == "area" else x + y + z
    if name == "inradius":
        return 2 * area_of(x, y, z) / (x + y + z)
    return triangle_full_solution(x, y, z)[name]


def number(value):
    return repr(float(value))


class TrianglePoints(unittest.TestCase):

    def check_points(self, question, solution, truth, origin):
        size = max(mpmath.mpf(solution[s]) for s in ("x", "y", "z"))
        for name in POINTS:
            got = solution[name]
            want = truth[name]
            # The scale: the triangle's size, or the point's distance from the corner B the
            # frame turns about, whichever is larger.
            scale = max(size, mpmath.hypot(want[0] - origin[0], want[1] - origin[1]),
                        abs(want[0]), abs(want[1]))
            for axis in range(2):
                error = abs(mpmath.mpf(got[axis]) - want[axis])
                self.assertLessEqual(error, WITHIN * scale,
                                     f"{question}: {name}[{axis}] {got[axis]} against "
                                     f"{mpmath.nstr(want[axis], 20)}")

    def test_points_of_triangles_from_other_measures(self):
        rng = random.Random(1937)
        questions, truths = [], []
        for _ in range(300):
            shape = rng.choice(("ordinary", "thin", "flat", "obtuse"))
            b = rng.uniform(5, 80) if shape != "thin" else rng.uniform(1e-6, 1e-3)
            c = rng.uniform(5, 80) if shape != "flat" else rng.uniform(1e-6, 1e-3)
            if shape == "obtuse":
                b, c = rng.uniform(1, 30), rng.uniform(1, 30)
            measure = rng.choice(tuple(MEASURES))
            value = float(MEASURES[measure](*sides_of_angles(b, c, 10 ** rng.uniform(-2, 3))))
            # Two angles and a length that grows with them fix one triangle: the true one of
            # the doubles typed, its size where its measure is the value typed.
            x, y, z = sides_of_angles(b, c, 1)
            scale = mpmath.mpf(value) / MEASURES[measure](x, y, z)
            if measure == "area":
                scale = mpmath.sqrt(scale)
            truths.append(true_points(*corners_of_angles(b, x * scale, z * scale)))
            questions.append(f"triangle B={number(b)} C={number(c)} {measure}={number(value)}")
        for question, truth, answer in zip(questions, truths, solve_batch(questions)):
            with self.subTest(question=question):
                self.assertIn("solutions", answer, answer)
                (solution,) = answer["solutions"]
                self.check_points(question, solution, truth, (0, 0))

    def test_searched_triangles_show_the_true_digits(self):
        rng = random.Random(3737)
        sine = lambda d: mpmath.sin(mpmath.radians(d))  # noqa: E731
        # The free angle's families: the typed two, the free angle's name, and the sides for a
        # value of it. x joins A and B, so A is at its end; C faces it.
        families = (
            (("x", "y"), "A", lambda g, t: (g["x"], g["y"], mpmath.sqrt(
                g["x"] ** 2 + g["y"] ** 2 - 2 * g["x"] * g["y"] * mpmath.cos(mpmath.radians(t))))),
            (("x", "A"), "B", lambda g, t: (g["x"], g["x"] * sine(t) / sine(180 - g["A"] - t),
                                            g["x"] * sine(g["A"]) / sine(180 - g["A"] - t))),
            (("x", "C"), "A", lambda g, t: (g["x"], g["x"] * sine(180 - g["C"] - t) / sine(g["C"]),
                                            g["x"] * sine(t) / sine(g["C"]))),
        )
        searched = {("x", "y"): ("inradius", "circumradius", "altitude_z", "bisector_B"),
                    ("x", "A"): ("inradius", "circumradius", "perimeter", "median_x"),
                    ("x", "C"): ("inradius", "median_x", "bisector_A", "altitude_y")}
        questions, asked = [], []
        for _ in range(200):
            typed_names, free, sides_of = rng.choice(families)
            measure = rng.choice(searched[typed_names])
            typed = {n: mpmath.mpf(float(rng.uniform(20, 70) if n <= "C" else
                                         10 ** rng.uniform(-1, 2))) for n in typed_names}
            value = float(full_measure(measure, *sides_of(typed, rng.uniform(10, 90))))
            questions.append(f"triangle {measure}={value!r} " + " ".join(
                f"{n}={float(v)!r}" for n, v in typed.items()))
            asked.append((typed, free, sides_of, measure, mpmath.mpf(value)))
        for question, (typed, free, sides_of, measure, value), answer in zip(
                questions, asked, solve_batch(questions)):
            with self.subTest(question=question):
                self.assertIn("solutions", answer, answer)
                for solution in answer["solutions"]:
                    root = mpmath.findroot(
                        lambda t: full_measure(measure, *sides_of(typed, t)) - value,
                        mpmath.mpf(solution[free]))
                    x, y, z = sides_of(typed, root)
                    for name, true in (("x", x), ("y", y), ("z", z)):
                        self.assertTrue(agrees(solution[name], true),
                                        f"{name} {solution[name]} against {mpmath.nstr(true, 20)}")
                    self.assertTrue(agrees_dms_carried(solution[free + "_dms"], root),
                                    f"{free} {solution[free + '_dms']} against {root}")

    def test_points_of_typed_corners_in_their_frame(self):
        rng = random.Random(37)
        questions, corners = [], []
        for _ in range(300):
            shape = rng.choice(("ordinary", "needle", "far"))
            spread = 10 ** rng.uniform(-2, 3)
            points = [(rng.uniform(-spread, spread), rng.uniform(-spread, spread))
                      for _ in range(3)]
            if shape == "needle":
                # A corner a hair off the line of the other two.
                (px, py), (qx, qy) = points[1], points[2]
                t, off = rng.uniform(-0.5, 1.5), rng.uniform(1e-7, 1e-4)
                points[0] = (px + t * (qx - px) - off * (qy - py), py + t * (qy - py)
                             + off * (qx - px))
            if shape == "far":
                shift = 10 ** rng.uniform(2, 5)
                points = [(p[0] + shift, p[1] - shift) for p in points]
            rng.shuffle(points)
            corners.append(points)
            questions.append("triangle " + " ".join(
                f"{name}={number(p[0])},{number(p[1])}"
                for name, p in zip(("A_xy", "B_xy", "C_xy"), points)))
        for question, points, answer in zip(questions, corners, solve_batch(questions)):
            with self.subTest(question=question):
                self.assertIn("solutions", answer, answer)
                (solution,) = answer["solutions"]
                typed = [tuple(mpmath.mpf(v) for v in p) for p in points]
                self.assertEqual([solution[n] for n in POINTS[:3]], [list(p) for p in points])
                self.check_points(question, solution, true_points(*typed), typed[1])

    def test_corners_answer_as_their_own_sides(self):
        """The corners' sides are their distances, and the answer is that of the sides typed."""
        rng = random.Random(7)
        questions, corners = [], []
        for _ in range(100):
            p = [(rng.uniform(-9, 9), rng.uniform(-9, 9)) for _ in range(3)]
            corners.append(p)
            questions.append("triangle " + " ".join(
                f"{n}={number(c[0])},{number(c[1])}" for n, c in zip(("A_xy", "B_xy", "C_xy"), p)))
        answers = solve_batch(questions)
        side_questions = []
        for question, p, answer in zip(questions, corners, answers):
            (one,) = answer["solutions"]
            for name, (i, j) in (("x", (0, 1)), ("y", (0, 2)), ("z", (1, 2))):
                distance = mpmath.hypot(mpmath.mpf(p[i][0]) - p[j][0],
                                        mpmath.mpf(p[i][1]) - p[j][1])
                self.assertLessEqual(abs(one[name] - distance), distance * 2 ** -52, question)
            side_questions.append(f"triangle x={one['x']!r} y={one['y']!r} z={one['z']!r}")
        for question, corner, sides in zip(questions, answers, solve_batch(side_questions)):
            with self.subTest(question=question):
                (one,) = corner["solutions"]
                (other,) = sides["solutions"]
                self.assertEqual({k: v for k, v in one.items() if k not in POINTS}, other)

if __name__ == "__main__":
    unittest.main()
