#!/usr/bin/env python3
"""What `figurometer solve` costs.

    solve_bench.py PATH/TO/figurometer PATH/TO/solve_arithmetic PATH/TO/batch_floor [LINES]

- One `solve` call (the ambiguous triangle, as text and as JSON) beside the program's start-up
  alone (`--version`), a process that does nothing (`true`) and awk (mawk where installed)
  doing the same sum (both triangles' third side and area): the commands taken in turn,
  round after round, so that a slow stretch of the machine falls on all of them alike; median
  and p95 of each.
- `solve --batch` on LINES generated triangle lines (a million by default) of every kind the
  screen solves, the ambiguous case and lines without a solution included, and on LINES mixed
  figure lines: lines per second (the fastest of five runs, the batch's and the floor's taken in
  turn) and the batch's own peak memory, each beside the floor run in the same way on the same
  lines (batch_floor: read a line, take its numbers, the arithmetic of the triangle or figure it
  names, one JSON object of its numbers), and the bare triangle arithmetic in a loop. Where
  valgrind is installed, also the instructions each executes on the first lines, as callgrind
  counts them: a ratio that no load on the machine moves.
"""

import os
import math
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WARM_UP_ROUNDS = 20
ROUNDS = 300


def spawn_seconds(argv):
    """Seconds from spawning `argv` (standard input and output on /dev/null) to its end, and
    the CPU seconds it used."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    took = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(argv)} failed")
    return took, usage.ru_utime + usage.ru_stime


def alternated_seconds(commands):
    """Each command's (wall, CPU) seconds a run, the commands run one after another round after round (each
    round starting one command further on), after a few rounds left uncounted."""
    times = [[] for _ in commands]
    for round_ in range(WARM_UP_ROUNDS + ROUNDS):
        for i in range(len(commands)):
            which = (round_ + i) % len(commands)
            took = spawn_seconds(commands[which])
            if round_ >= WARM_UP_ROUNDS:
                times[which].append(took)
    return times


def one_shot_ms(runs):
    """The median and p95 of the wall times, and the median CPU time, in milliseconds."""
    wall = sorted(took for took, _ in runs)
    cpu = statistics.median(used for _, used in runs)
    return (statistics.median(wall) * 1e3, wall[math.ceil(len(wall) * 0.95) - 1] * 1e3,
            cpu * 1e3)


# The ambiguous triangle's sum in awk: the side y opposite the unknown angle from the law of
# cosines (both roots), and each triangle's area.
AWK_SUM = ("BEGIN { x = 10; z = 6; a = atan2(0, -1) / 6; h = x * sin(a);"
           " for (i = -1; i <= 1; i += 2) { y = x * cos(a) + i * sqrt(z * z - h * h);"
           " printf \"y %.4f area %.4f\\n\", y, y * h / 2 } }")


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


def figure_lines(count):
    rng = random.Random(2)
    kinds = (
        lambda: f"circle radius={rng.randint(1, 99)}.{rng.randint(0, 99)}",
        lambda: f"rectangle area={rng.randint(10, 20)} diagonal={rng.randint(7, 9)}",
        lambda: f"cone diameter={rng.randint(1, 9)} height={rng.randint(1, 9)}",
        lambda: f"sector radius={rng.randint(1, 9)} angle={rng.randint(1, 179)}:15:36",
        lambda: f"polygon sides={rng.randint(3, 12)} side={rng.randint(1, 9)}",
        lambda: f"sphere volume={rng.randint(1, 999)}",
        lambda: f"box length={rng.randint(1, 9)} width={rng.randint(1, 9)} height=2.5",
        lambda: f"annulus radius1={rng.randint(1, 9)} radius2=5 angle={rng.randint(1, 360)}",
    )
    for i in range(count):
        yield kinds[i % len(kinds)]() + "\n"


def write_lines(lines):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.writelines(lines)
        return f.name


def run_batch(args, path):
    """Lines answered, error lines, seconds and the child's own peak memory in KiB (None when
    /usr/bin/time is missing). The answers go to a file, so the reader costs nothing."""
    timer = ["/usr/bin/time", "-f", "%M"] if os.path.exists("/usr/bin/time") else []
    with open(path, "rb") as questions, tempfile.TemporaryFile() as answers:
        start = time.perf_counter()
        child = subprocess.run(timer + args, stdin=questions, stdout=answers,
                               stderr=subprocess.PIPE)
        took = time.perf_counter() - start
        answers.seek(0)
        lines = errors = 0
        for line in answers:
            lines += 1
            errors += b'"error":' in line
    peak_kib = int(child.stderr.split()[-1]) if timer else None
    return lines, errors, took, peak_kib


BATCH_RUNS = 5


def fastest_batches(commands, path):
    """run_batch's figures for each command, the fastest of BATCH_RUNS runs, the commands run in
    turn (each round starting one command further on) so that a stretch of load on the machine
    falls on all of them alike; the peak memory is the largest of each command's runs."""
    runs = [[] for _ in commands]
    for round_ in range(BATCH_RUNS):
        for i in range(len(commands)):
            which = (round_ + i) % len(commands)
            runs[which].append(run_batch(commands[which], path))
    fastest = []
    for command_runs in runs:
        lines, errors, took, _ = min(command_runs, key=lambda run: run[2])
        peaks = [run[3] for run in command_runs if run[3] is not None]
        fastest.append((lines, errors, took, max(peaks) if peaks else None))
    return fastest


# Lines run under callgrind for the instruction counts: enough for a steady mix, few enough
# for callgrind's slowdown.
COUNTED_LINES = 20_000


def instructions(args, path):
    """The instructions `args` executes on the first COUNTED_LINES lines of `path`, as callgrind
    counts them (the same on every run, whatever the machine's load); None without valgrind."""
    valgrind = shutil.which("valgrind")
    if valgrind is None:
        return None
    with open(path, "rb") as lines:
        head = b"".join(line for _, line in zip(range(COUNTED_LINES), lines))
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        done = subprocess.run([valgrind, "--tool=callgrind", f"--callgrind-out-file={out}", *args],
                              input=head, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    counted = re.search(rb"Collected : (\d+)", done.stderr)
    return int(counted.group(1)) if counted else None


def memory(peak_kib):
    return "n/a (no /usr/bin/time)" if peak_kib is None else f"{peak_kib / 1024:.1f} MiB"


def main():
    binary, arithmetic, floor = sys.argv[1], sys.argv[2], sys.argv[3]
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1_000_000
    question = ["triangle", "x=10", "z=6", "A=30"]
    one_shots = [
        ("a process that does nothing (true)", [shutil.which("true") or "/bin/true"]),
        ("start-up alone (--version)", [binary, "--version"]),
        ("one solve, sheet", [binary, "solve", *question]),
        ("one solve, --json", [binary, "solve", "--json", *question]),
    ]
    awk = shutil.which("mawk") or shutil.which("awk")
    if awk:
        one_shots.append((f"{os.path.basename(awk)}, the same sum", [awk, AWK_SUM]))
    times = alternated_seconds([argv for _, argv in one_shots])
    print(f"one-shot commands, in turn over {ROUNDS} rounds  median      p95  CPU (median)")
    medians = {}
    for (what, _), runs in zip(one_shots, times):
        figures = one_shot_ms(runs)
        medians[what] = figures[0]
        print("  {:<34} {:6.2f} ms {:6.2f} ms  {:6.2f} ms".format(what, *figures))
    if awk:
        awk_ms = medians[one_shots[-1][0]]
        print(f"  one solve (sheet) takes {medians['one solve, sheet'] / awk_ms:4.2f} x awk's time")

    triangles = write_lines(triangle_lines(count))
    figures = write_lines(figure_lines(count))
    try:
        for what, path, floor_args in (("triangle", triangles, [floor]),
                                       ("figure", figures, [floor, "--figures"])):
            floor_run, batch_run = fastest_batches([floor_args, [binary, "solve", "--batch"]],
                                                   path)
            floor_lines, _, floor_took, floor_kib = floor_run
            floor_rate = floor_lines / floor_took
            print(f"{f'floor, {floor_lines} {what} lines':<34}{floor_took:8.2f} s  {floor_rate:10.0f}"
                  f" lines/s  peak memory {memory(floor_kib)}")
            lines, errors, took, peak_kib = batch_run
            rate = lines / took
            print(f"{f'batch of {lines} {what} lines':<34}{took:8.2f} s  {rate:10.0f} lines/s"
                  f"  {floor_rate / rate:4.2f} x the floor's time  ({errors} without a solution)"
                  f"  peak memory {memory(peak_kib)}")
            batch_count = instructions([binary, "solve", "--batch"], path)
            floor_count = instructions(floor_args, path)
            if batch_count and floor_count:
                print(f"{f'  instructions, {COUNTED_LINES} lines':<34}{batch_count / 1e6:8.0f} M"
                      f" beside the floor's {floor_count / 1e6:.0f} M: {batch_count / floor_count:4.2f} x"
                      " (callgrind)")
    finally:
        os.unlink(triangles)
        os.unlink(figures)
    bare = subprocess.run([arithmetic, str(count)], capture_output=True, text=True, check=True)
    per_second = float(bare.stdout.split()[0])
    print(f"{'arithmetic alone, same kinds':<34}{count / per_second:8.2f} s  {per_second:10.0f}"
          f" triangles/s")


if __name__ == "__main__":
    main()
