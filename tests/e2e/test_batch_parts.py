"""A batch answered in parts, each part numbering its lines from --first-line, joins up to the
very bytes one process writes: cut with split at line ends, or with GNU parallel's --pipepart as
the README shows. Needs no tmux."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BINARY = os.environ.get("FIGUROMETER_BINARY", "")
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                    "every_figure_batch.txt")


def questions(copies):
    """Every figure's lines `copies` times over, with what a part may start or end on: a blank
    line, a comment, a CRLF line end, a refused line and an overlong one."""
    with open(DATA, encoding="utf-8") as f:
        lines = f.read().splitlines()
    extra = ["", "# a comment", "circle radius=2\r", "circle radius=-1",
             "circle radius=" + "9" * 5000]
    return "".join(line + "\n" for _ in range(copies) for line in lines + extra)


def solve(args, stdin):
    return subprocess.run([BINARY, "solve", *args], stdin=stdin, capture_output=True,
                          timeout=60, check=False)


class Parts(unittest.TestCase):

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.questions = os.path.join(self.folder, "questions.txt")
        with open(self.questions, "w", encoding="utf-8", newline="") as f:
            f.write(questions(copies=20))

    def one_process(self, *args):
        with open(self.questions, "rb") as f:
            whole = solve(["--batch", *args], f)
        self.assertEqual(whole.returncode, 1)  # the refused lines
        self.assertGreater(whole.stdout.count(b"\n"), 1000)
        return whole.stdout

    def test_split_at_line_ends_with_each_part_first_line(self):
        whole = self.one_process()
        # Parts of unequal lengths, one of them a single line.
        subprocess.run(["split", "-n", "l/5", "-d", self.questions,
                        os.path.join(self.folder, "part.")], check=True)
        parts = sorted(name for name in os.listdir(self.folder) if name.startswith("part."))
        self.assertEqual(len(parts), 5)
        joined = b""
        first = 1
        for name in parts:
            with open(os.path.join(self.folder, name), "rb") as f:
                text = f.read()
                f.seek(0)
                answered = solve(["--batch", "--first-line", str(first)], f)
            self.assertIn(answered.returncode, (0, 1), answered.stderr)
            joined += answered.stdout
            first += text.count(b"\n")
        self.assertTrue(joined == whole, "the parts do not join up to one process's answer")

    def test_drawings_are_named_by_the_whole_files_line_numbers(self):
        with open(self.questions, "rb") as f:
            lines = f.readlines()[:30]
        whole, parts = (os.path.join(self.folder, name) for name in ("whole", "parts"))
        for folder, pieces in ((whole, [(1, lines)]), (parts, [(1, lines[:12]), (13, lines[12:])])):
            os.mkdir(folder)
            for first, piece in pieces:
                answered = subprocess.run(
                    [BINARY, "solve", "--batch", "--first-line", str(first), "--svg", folder],
                    input=b"".join(piece), capture_output=True, timeout=60, check=False)
                self.assertIn(answered.returncode, (0, 1), answered.stderr)
        names = sorted(os.listdir(whole))
        self.assertIn("line-000013.svg", names)
        self.assertEqual(sorted(os.listdir(parts)), names)
        for name in names:
            with open(os.path.join(whole, name), "rb") as a, \
                    open(os.path.join(parts, name), "rb") as b:
                self.assertTrue(a.read() == b.read(), name)

    def test_parallel_pipepart_as_the_readme_shows(self):
        if shutil.which("parallel") is None:
            self.skipTest("GNU parallel is not installed (tools/check-prerequisites installs it)")
        whole = self.one_process()
        env = dict(os.environ, HOME=self.folder, FIGUROMETER=BINARY)
        # Each part's line count, with the same cut as the answers' (--block -3: three parts for
        # each job slot), then each part answered from its first line.
        script = (
            "parallel --pipepart -a questions.txt --block -3 -j 4 -k wc -l "
            "| awk '{print s + 1; s += $1}' > firsts && "
            "parallel --pipepart -a questions.txt --block -3 -j 4 -k "
            "'\"$FIGUROMETER\" solve --batch --first-line $(sed -n {#}p firsts)'")
        result = subprocess.run(["sh", "-c", script], cwd=self.folder, env=env,
                                capture_output=True, timeout=120, check=False)
        with open(os.path.join(self.folder, "firsts"), encoding="utf-8") as f:
            self.assertGreater(len(f.read().split()), 4)  # about 12: cut near line ends
        self.assertTrue(result.stdout == whole, result.stderr.decode())
        # The status counts the parts that hold a refused line.
        self.assertGreater(result.returncode, 0)


if __name__ == "__main__":
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
