#!/usr/bin/env python3
"""What `figurometer solve` costs.

    solve_bench.py PATH/TO/figurometer PATH/TO/solve_arithmetic [LINES]

- One `solve` call (the ambiguous triangle, as text and as JSON) beside the program's start-up
  alone (`--version`), medians of many runs.
- `solve --batch` on LINES generated triangle lines (a million by default) of every kind the
  screen solves, the ambiguous case and a few lines without a solution included: lines per
  second and peak memory, beside the same kinds solved by the bare arithmetic in a loop.
"""

import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 60


def median_seconds(args):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        subprocess.run(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def triangle_lines(count):
    rng = random.Random(1)
    kinds = (
        lambda: f"triangle x={rng.randint(3, 9)} y={rng.randint(3, 9)} z={rng.randint(3, 9)}",
        lambda: f"triangle x={rng.randint(2, 9)} y={rng.randint(2, 9)} A={rng.randint(10, 150)}",
        lambda: f"triangle z={rng.randint(2, 9)} B=50.25 C={rng.randint(10, 100)}:30",
        lambda: f"triangle x=5 A=30 C={rng.randint(10, 140)}d15m",
        lambda: f"triangle x=10 z={rng.randint(5, 9)}.5 A=30",  # the ambiguous case
        lambda: f"triangle y=9 z=7 A={rng.randint(20, 60)}:15:30.5",
    )
    for i in range(count):
        yield kinds[i % len(kinds)]() + "\n"


def run_batch(binary, path):
    with open(path, "rb") as questions:
        start = time.perf_counter()
        child = subprocess.Popen([binary, "solve", "--batch"], stdin=questions,
                                 stdout=subprocess.PIPE)
        lines = errors = 0
        for line in child.stdout:
            lines += 1
            errors += line.startswith(b'{"error"')
        _, _, usage = os.wait4(child.pid, 0)
        took = time.perf_counter() - start
    return lines, errors, took, usage.ru_maxrss


def main():
    binary, arithmetic = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1_000_000
    question = ["triangle", "x=10", "z=6", "A=30"]
    start_up = median_seconds([binary, "--version"])
    one = median_seconds([binary, "solve", *question])
    one_json = median_seconds([binary, "solve", "--json", *question])
    print(f"start-up alone (--version)      {start_up * 1e3:8.2f} ms")
    print(f"one solve, sheet                {one * 1e3:8.2f} ms")
    print(f"one solve, --json               {one_json * 1e3:8.2f} ms")

    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.writelines(triangle_lines(count))
        path = f.name
    try:
        lines, errors, took, peak_kib = run_batch(binary, path)
    finally:
        os.unlink(path)
    print(f"batch of {lines} triangle lines   {took:8.2f} s  {lines / took:10.0f} lines/s"
          f"  ({errors} without a solution)  peak memory {peak_kib / 1024:.1f} MiB")
    bare = subprocess.run([arithmetic, str(count)], capture_output=True, text=True, check=True)
    per_second = float(bare.stdout.split()[0])
    print(f"arithmetic alone, same kinds    {count / per_second:8.2f} s  {per_second:10.0f}"
          f" triangles/s")


if __name__ == "__main__":
    main()
