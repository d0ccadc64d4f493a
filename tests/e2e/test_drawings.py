"""`figurometer solve --svg` drawings as a real browser shows them: headless Chromium takes a
screenshot, decoded here with zlib, and the pixels are checked against the SVG's own geometry:
the triangles filled where their polygons are and the page untouched far from them, every
figure of the batch of every figure drawn visibly, extreme shapes still shapes, and the colours
readable on a light and a dark page alike. Exits with 77 (skipped) without Chromium."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
EVERY_FIGURE = os.path.join(SOURCE, "tests", "data", "every_figure_batch.txt")
CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
SVG = "{http://www.w3.org/2000/svg}"

# Headless, and kept off the network: no background requests, no component updates, and every
# host name resolves to nothing. --no-sandbox: Chromium's sandbox refuses to start as root.
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--no-first-run",
    "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
    "--disable-default-apps", "--disable-extensions", "--disable-sync",
    "--disable-domain-reliability", "--no-pings", "--metrics-recording-only", "--mute-audio",
    "--host-resolver-rules=MAP * ~NOTFOUND",
]

WHITE = (255, 255, 255)
DARK_PAGE = (13, 17, 23)


def solve(*args, input_text=None):
    return subprocess.run([BINARY, "solve", *args], input=input_text, capture_output=True,
                          text=True, timeout=30, check=False)


class Image:
    """A decoded 8-bit RGB or RGBA PNG, as Chromium writes its screenshots."""

    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        at, idat = 8, b""
        while at < len(data):
            (size,) = struct.unpack(">I", data[at:at + 4])
            kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
            at += 12 + size
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
                    ">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"a PNG this reader does not take: {depth} {colour}")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
        self.rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        n, stride = self.channels, self.width * self.channels
        # Bytewise sums without carries between bytes, on whole rows at once: most rows of a
        # screenshot are filtered "up", and a Python loop per byte would be slow.
        high = int.from_bytes(b"\x80" * stride, "little")
        low = int.from_bytes(b"\x7f" * stride, "little")

        def add(a, b):
            x, y = int.from_bytes(a, "little"), int.from_bytes(b, "little")
            return (((x & low) + (y & low)) ^ ((x ^ y) & high)).to_bytes(stride, "little")

        rows, previous, at = [], bytes(stride), 0
        for _ in range(self.height):
            kind, line = raw[at], raw[at + 1:at + 1 + stride]
            at += 1 + stride
            if kind == 0:
                row = bytes(line)
            elif kind == 2:
                row = add(line, previous)
            else:
                row = bytearray(line)
                for i in range(stride):
                    left = row[i - n] if i >= n else 0
                    up = previous[i]
                    corner = previous[i - n] if i >= n else 0
                    if kind == 1:
                        guess = left
                    elif kind == 3:
                        guess = (left + up) // 2
                    else:
                        p = left + up - corner
                        pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                        guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                    row[i] = (row[i] + guess) & 255
                row = bytes(row)
            rows.append(row)
            previous = row
        return rows

    def pixel(self, x, y):
        x, y = int(round(x)), int(round(y))
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])

    def pixels(self, left, top, right, bottom):
        for y in range(max(int(top), 0), min(int(bottom), self.height)):
            row = self.rows[y]
            for x in range(max(int(left), 0), min(int(right), self.width)):
                yield tuple(row[x * self.channels:x * self.channels + 3])

    def around(self, x, y, reach=2):
        return list(self.pixels(x - reach, y - reach, x + reach + 1, y + reach + 1))


def screenshot(url, width, height, *flags):
    with tempfile.TemporaryDirectory() as profile:
        out = os.path.join(profile, "shot.png")
        subprocess.run([CHROMIUM, *CHROMIUM_FLAGS, f"--user-data-dir={profile}", *flags,
                        f"--window-size={width},{height}", f"--screenshot={out}", url],
                       capture_output=True, timeout=60, check=False)
        with open(out, "rb") as f:
            return Image(f.read())


def page_of(images, folder, background):
    """An HTML page in `folder` showing `images` (path, left, top, scale) on `background`."""
    tags = "".join(
        f'<img src="file://{path}" style="position:absolute;left:{left}px;top:{top}px;'
        f'width:{width * scale}px;height:{height * scale}px">'
        for path, left, top, scale, width, height in images)
    page = os.path.join(folder, "page.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write(f'<html><body style="margin:0;background:{background}">{tags}</body></html>')
    return "file://" + page


def size_of(root):
    return float(root.get("width")), float(root.get("height"))


def points_of(polygon):
    return [tuple(map(float, p.split(","))) for p in polygon.get("points").split()]


def area_of(points):
    return abs(sum(a[0] * b[1] - b[0] * a[1]
                   for a, b in zip(points, points[1:] + points[:1]))) / 2


def luma(colour):
    r, g, b = colour
    return 0.299 * r + 0.587 * g + 0.114 * b


def filled(colour, background=WHITE):
    """The figures' translucent blue over the page: bluer than the page, not the page."""
    r, g, b = colour
    return colour != background and b - r >= 12 and b > r and abs(luma(colour) - luma(background)) >= 6


def near(colour, other, within=60):
    return sum((a - b) ** 2 for a, b in zip(colour, other)) ** 0.5 <= within


STROKE_LIGHT, STROKE_DARK = (29, 78, 216), (147, 197, 253)


class Triangles(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.folder)

    def draw(self, *question):
        path = os.path.join(self.folder, "_".join(question).replace("=", "") + ".svg")
        result = solve("--svg", path, *question)
        self.assertEqual(result.returncode, 0, result.stderr)
        return path, ElementTree.parse(path).getroot()

    def test_each_solution_is_filled_where_its_polygon_is_and_nothing_far_from_it(self):
        path, root = self.draw("triangle", "x=10", "z=6", "A=30")
        width, height = size_of(root)
        shot = screenshot("file://" + path, int(width), int(height))
        triangles = [p for p in root.iter(SVG + "polygon") if p.get("class") == "triangle"]
        self.assertEqual(len(triangles), 2)
        for panel, polygon in enumerate(triangles):
            a, b, c = points_of(polygon)
            centroid = ((a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3)
            self.assertTrue(filled(shot.pixel(*centroid)), (panel, centroid, shot.pixel(*centroid)))
            # Each vertex, A, B and C in that order, lies on the drawn outline.
            for name, vertex in zip("ABC", (a, b, c)):
                self.assertTrue(any(near(p, STROKE_LIGHT) for p in shot.around(*vertex)),
                                (panel, name, vertex, shot.around(*vertex)))
            # The point of the panel's frame farthest from the triangle shows the page.
            xs, ys = [p[0] for p in (a, b, c)], [p[1] for p in (a, b, c)]
            left = 640 * panel
            corners = [(left + 40, 90), (left + 600, 90), (left + 40, 440), (left + 600, 440)]
            far = max(corners, key=lambda q: max(min(abs(q[0] - x) for x in xs),
                                                 min(abs(q[1] - y) for y in ys)))
            self.assertEqual(set(shot.around(*far, reach=3)), {WHITE}, far)

    def test_a_needle_and_a_long_thin_rectangle_still_show_a_shape(self):
        for question in (("triangle", "x=1", "y=1", "z=1.9999999"),
                         ("triangle", "x=1", "y=1", "z=0.0000001"),
                         ("rectangle", "length=0.000001", "width=1000000")):
            with self.subTest(question=question):
                path, root = self.draw(*question)
                width, height = size_of(root)
                shot = screenshot("file://" + path, int(width), int(height))
                polygon = next(root.iter(SVG + "polygon"))
                points = points_of(polygon)
                if polygon.get("class") == "triangle":
                    centroid = (sum(p[0] for p in points) / 3, sum(p[1] for p in points) / 3)
                    self.assertTrue(filled(shot.pixel(*centroid)), centroid)
                xs, ys = [p[0] for p in points], [p[1] for p in points]
                inside = sum(map(filled, shot.pixels(min(xs), min(ys), max(xs), max(ys))))
                self.assertGreater(inside, 1500)

    def test_the_colours_follow_a_light_or_a_dark_page(self):
        path, root = self.draw("triangle", "x=3", "y=4", "z=5")
        width, height = size_of(root)
        a, b, c = points_of(next(p for p in root.iter(SVG + "polygon")
                                 if p.get("class") == "triangle"))
        title = next(t for t in root.iter(SVG + "text") if t.get("class") == "title")
        tx, ty = float(title.get("x")), float(title.get("y"))
        for background, page, flags, stroke in (
                ("#ffffff", WHITE, (), STROKE_LIGHT),
                ("#0d1117", DARK_PAGE, ("--force-dark-mode",), STROKE_DARK)):
            with self.subTest(page=background):
                url = page_of([(path, 0, 0, 1, width, height)], self.folder, background)
                shot = screenshot(url, int(width), int(height), *flags)
                # Transparent: the page shows through away from the drawing.
                self.assertEqual(shot.pixel(width - 10, height - 10), page)
                self.assertTrue(any(near(p, stroke) for p in shot.around(*b)), shot.around(*b))
                self.assertTrue(filled(shot.pixel((a[0] + b[0] + c[0]) / 3,
                                                  (a[1] + b[1] + c[1]) / 3), page))
                # The title's letters stand out from the page: dark on light, light on dark.
                letters = list(shot.pixels(tx, ty - 16, tx + 90, ty + 2))
                contrast = max(abs(luma(p) - luma(page)) for p in letters)
                self.assertGreater(contrast, 150)


# Run in the page over every inline drawing: each text's box as the browser sets it in its own
# face, every drawn shape walked a unit at a time, and what falls where it should not.
MEASURE_SCRIPT = """
const found = [];
document.querySelectorAll('svg').forEach((svg) => {
  const name = svg.parentNode.id;
  const boxes = [...svg.querySelectorAll('text')].map((t) => {
    const b = t.getBBox();
    return {text: t.textContent, left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height};
  });
  const points = [];
  svg.querySelectorAll('polygon,polyline,ellipse,circle,line,path,rect').forEach((shape) => {
    const length = shape.getTotalLength();
    for (let d = 0; d <= length; d += 1) {
      const p = shape.getPointAtLength(d);
      points.push([p.x, p.y]);
    }
  });
  boxes.forEach((b, i) => {
    // Half the widest stroke round the letters.
    const hit = points.find(([x, y]) => x > b.left - 1 && x < b.right + 1 &&
                                        y > b.top - 1 && y < b.bottom + 1);
    if (hit) found.push(`${name}: "${b.text}" crossed at ${hit}`);
    boxes.slice(i + 1).forEach((o) => {
      if (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom) {
        found.push(`${name}: "${b.text}" over "${o.text}"`);
      }
    });
    if (b.left < 0 || b.right > svg.width.baseVal.value || b.bottom > svg.height.baseVal.value) {
      found.push(`${name}: "${b.text}" leaves the drawing`);
    }
  });
});
document.body.textContent = JSON.stringify({drawings: document.querySelectorAll('svg').length,
                                            found: found});
"""


def measured(folder, paths):
    """What MEASURE_SCRIPT finds in the drawings at `paths`, set inline in one page."""
    parts = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            svg = f.read()
        parts.append(f'<div id="{os.path.basename(path)}">{svg[svg.index("<svg"):]}</div>')
    page = os.path.join(folder, "measure.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write("<html><body>" + "".join(parts) + f"<script>{MEASURE_SCRIPT}</script></body></html>")
    with tempfile.TemporaryDirectory() as profile:
        result = subprocess.run([CHROMIUM, *CHROMIUM_FLAGS, f"--user-data-dir={profile}",
                                 "--dump-dom", "file://" + page],
                                capture_output=True, text=True, timeout=60, check=False)
    body = result.stdout[result.stdout.index("<body>") + 6:result.stdout.rindex("</body>")]
    return json.loads(body)


class Labels(unittest.TestCase):
    """The labels as the browser sets them in its own face: no line through one, none over
    another, for the batch of every figure and for thin, huge and unit-labelled figures."""

    QUESTIONS = [
        "rectangle length=4 width=3", "rectangle length=1000000 width=0.000001",
        "triangle z=12 y=6 C=90", "triangle x=1 y=1 z=1.9999999", "triangle x=10 z=6 A=30",
        "sector radius=2 angle=30:15:36", "sector radius=2 angle=0:0:1",
        "polygon sides=1000 side=1", "polygon sides=3 side=1", "ellipse area=300 short=5000",
        "annulus radius1=1 radius2=1000000 angle=1", "box length=1e6 width=1e-6 height=1e6",
        "cone radius=1e-6 height=1e6", "--unit ft-in polygon sides=1000 side=1",
        "--unit ft-in sector radius=161in angle=30:15:36", "--unit mm triangle x=10 z=6 A=30",
        "cylinder diameter=1.2m height=2.5m --volume-unit gal",
        "parallelogram side1=1 side2=1000 angle=0:0:1", "rhombus side=1 angle=179:59:59",
        "parallelogram side1=5 side2=3 angle=120",
    ]

    def test_no_line_crosses_a_label_nor_a_label_another(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(EVERY_FIGURE, encoding="utf-8") as f:
                solve("--batch", "--svg", folder, input_text=f.read())
            paths = sorted(os.path.join(folder, n) for n in os.listdir(folder))
            for number, question in enumerate(self.QUESTIONS):
                path = os.path.join(folder, f"extra-{number:02d}.svg")
                result = solve("--svg", path, *question.split())
                self.assertEqual(result.returncode, 0, (question, result.stderr))
                paths.append(path)
            self.assertGreater(len(paths), 60 + len(self.QUESTIONS))
            report = measured(folder, paths)
            self.assertEqual(report["drawings"], len(paths))
            self.assertEqual(report["found"], [])


class EveryFigure(unittest.TestCase):

    def test_each_line_solved_is_drawn_visibly_and_no_other(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(EVERY_FIGURE, encoding="utf-8") as f:
                questions = f.read()
            result = solve("--batch", "--svg", folder, input_text=questions)
            answers = [json.loads(line) for line in result.stdout.splitlines()]
            solved = {a["line"] for a in answers if "error" not in a}
            names = {f"line-{n:06d}.svg" for n in solved}
            self.assertEqual(set(os.listdir(folder)), names)
            self.assertGreater(len(names), 60)
            # Every drawing at a quarter of its size on one page, eight panels a row.
            images, shapes, x, y = [], [], 0, 0
            for name in sorted(names):
                path = os.path.join(folder, name)
                root = ElementTree.parse(path).getroot()
                width, height = size_of(root)
                if x + width / 4 > 1280:
                    x, y = 0, y + 160
                images.append((path, x, y, 0.25, width, height))
                shapes.append(self.largest_fill(root))
                x += width / 4
            url = page_of(images, folder, "#ffffff")
            shot = screenshot(url, 1280, int(y + 160))
            for (path, left, top, scale, width, height), area in zip(images, shapes):
                with self.subTest(drawing=os.path.basename(path)):
                    cell = list(shot.pixels(left, top, left + width * scale, top + height * scale))
                    ink = sum(1 for p in cell if luma(p) < 200)
                    fill = sum(1 for p in cell if filled(p))
                    self.assertGreater(ink, 200)  # outlines, labels, the title
                    # The figure's largest filled shape is there at about its size.
                    self.assertGreater(fill, 0.6 * area * scale * scale)

    @staticmethod
    def largest_fill(root):
        areas = [0.0]
        for shape in root.iter():
            if shape.get("class") not in ("figure", "triangle", "face"):
                continue
            if shape.tag == SVG + "polygon":
                areas.append(area_of(points_of(shape)))
            elif shape.tag == SVG + "ellipse":
                areas.append(3.14159 * float(shape.get("rx")) * float(shape.get("ry")))
        return max(areas)


if __name__ == "__main__":
    if not BINARY:
        print("FIGUROMETER_BINARY is not set: skipped")
        sys.exit(77)
    if CHROMIUM is None:
        print("chromium is not installed (apt-get install chromium): skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
