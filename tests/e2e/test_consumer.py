"""The calculations as another program uses them: the build installed into a scratch prefix,
examples/consumer built against that prefix alone (CMake's find_package, and pkg-config), its
answers compared with `figurometer solve --batch`, and no curses in what it links."""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
BUILD_DIR = os.environ.get("FIGUROMETER_BUILD_DIR", "")
SANITIZE = os.environ.get("FIGUROMETER_SANITIZE", "OFF") == "ON"
SOURCE = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = SOURCE / "tests" / "data" / "every_figure_batch.txt"
SANITIZER_FLAGS = "-fsanitize=address,undefined"


def run(*args, **kwargs):
    return subprocess.run([str(a) for a in args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=300, check=False, **kwargs)


def expected_line(answer):
    """The consumer's line for one `solve --batch` object: every numeric member of each
    solution, in order, then its words, or the error. JSON's null is a number no double holds
    finitely: a degenerate triangle's circumradius, infinite for the consumer."""
    if "error" in answer:
        return "error: " + answer["error"]
    solutions = answer["solutions"] if "solutions" in answer else [answer["result"]]

    def pairs(solution):
        numbers = [f"{name}={'inf' if value is None else repr(value)}"
                   for name, value in solution.items()
                   if value is None or isinstance(value, (int, float))
                   and not isinstance(value, bool)]
        words = [f"{name}={value}" for name, value in solution.items() if isinstance(value, str)]
        return " ".join(numbers + words)

    return " | ".join(pairs(solution) for solution in solutions)


def normalised(line):
    """A consumer line with each number read back as a float, so 2 and 2.0 compare equal; a
    word stays as it is."""
    if line.startswith("error: "):
        return line
    solutions = []
    for solution in line.split(" | "):
        pairs = []
        for pair in solution.split(" "):
            name, value = pair.split("=", 1)
            try:
                pairs.append((name, float(value)))
            except ValueError:
                pairs.append((name, value))
        solutions.append(pairs)
    return solutions


class Consumer(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="figurometer-consumer-"))
        cls.prefix = cls.work / "prefix"
        installed = run("cmake", "--install", BUILD_DIR, "--prefix", cls.prefix)
        if installed.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + installed.stderr)
        flags = [f"-DCMAKE_CXX_FLAGS={SANITIZER_FLAGS}",
                 f"-DCMAKE_EXE_LINKER_FLAGS={SANITIZER_FLAGS}"] if SANITIZE else []
        build = cls.work / "build"
        configured = run("cmake", "-S", SOURCE / "examples" / "consumer", "-B", build, "-G", "Ninja",
                         f"-DCMAKE_PREFIX_PATH={cls.prefix}",
                         "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF",
                         "-DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF", *flags)
        if configured.returncode != 0:
            raise AssertionError("configuring the consumer failed:\n" + configured.stdout +
                                 configured.stderr)
        built = run("cmake", "--build", build)
        if built.returncode != 0:
            raise AssertionError("building the consumer failed:\n" + built.stdout + built.stderr)
        cls.consumer = build / "consumer"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def answers(self, program):
        with open(SAMPLE, encoding="utf-8") as sample:
            result = run(program, stdin=sample)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.splitlines()

    def test_it_answers_as_solve_batch_does(self):
        with open(SAMPLE, encoding="utf-8") as sample:
            batch = run(BINARY, "solve", "--batch", stdin=sample)
        expected = [expected_line(json.loads(line)) for line in batch.stdout.splitlines()]
        got = self.answers(self.consumer)
        self.assertEqual(len(got), len(expected))
        for number, (line, want) in enumerate(zip(got, expected), start=1):
            with self.subTest(answer=number):
                self.assertEqual(normalised(line), normalised(want))

    def test_it_links_no_curses(self):
        linked = run("ldd", self.consumer)
        self.assertEqual(linked.returncode, 0, linked.stderr)
        self.assertNotIn("curses", linked.stdout)
        self.assertNotIn("tinfo", linked.stdout)

    def test_pkg_config_builds_it_too(self):
        environment = dict(os.environ, PKG_CONFIG_PATH=str(self.prefix / "lib" / "pkgconfig"))
        flags = run("pkg-config", "--cflags", "--libs", "figurometer-geometry", env=environment)
        self.assertEqual(flags.returncode, 0, flags.stderr)
        program = self.work / "consumer-pkg-config"
        compiled = run("g++", SOURCE / "examples" / "consumer" / "main.cpp", "-o", program,
                       *flags.stdout.split(), *([SANITIZER_FLAGS] if SANITIZE else []))
        self.assertEqual(compiled.returncode, 0, compiled.stderr)
        self.assertEqual(self.answers(program), self.answers(self.consumer))


if __name__ == "__main__":
    for tool in ("cmake", "ninja", "pkg-config", "g++", "ldd"):
        if shutil.which(tool) is None:
            print(f"{tool} not found", file=sys.stderr)
            sys.exit(1)
    unittest.main()
