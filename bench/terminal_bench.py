#!/usr/bin/env python3
"""Benchmarks of the calculator on a terminal, each figure beside its floor measured in the
same run, printed as one table.

    terminal_bench.py PATH/TO/figurometer [--minimal PATH/TO/minimal_curses]
                      [--busy-poll PATH/TO/busy-poll/figurometer]

- Idle CPU over 5 s at the main menu, in a prompt, on a result sheet and on the triangle
  screen (and while the left button is held), from /proc/<pid>/stat, beside a build whose
  waits all time out at once (FIGUROMETER_BENCH_BUSY_POLL; also taken from the environment
  variable FIGUROMETER_BUSY_POLL_BINARY, as `make bench` passes it).
- Key-to-screen latency through tmux, median and p95 over 200 keys (send-keys until
  capture-pane shows the change), beside tmux's own echo of a key in a plain `cat` pane.
- Bytes written for one digit typed into a number editor and for a whole new screen, start to
  the first complete frame, and peak memory, beside a minimal curses program that draws the
  same screens (bench/minimal_curses.cpp, given the calculator's screens as captured by tmux).
"""

import argparse
import fcntl
import math
import os
import pty
import select
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "e2e"))
import tmux_driver  # noqa: E402

TERM = "xterm-256color"
F2 = b"\x1bOQ"
ESC = b"\x1b"
QUIET_SECONDS = 0.3
IDLE_SECONDS = 5.0
LATENCY_KEYS = 200
START_RUNS = 5
MENU_END = "Esc - to quit".encode()


class PtyProgram:
    """A program on a pseudo-terminal of 80x25 whose other end this process reads."""

    def __init__(self, argv):
        self.started = time.monotonic()
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            env = dict(os.environ, TERM=TERM, LANG="C.UTF-8", LC_ALL="C.UTF-8")
            env.pop("COMSPEC", None)
            env.pop("ESCDELAY", None)
            os.execve(argv[0], argv, env)

    def read_until(self, needle, deadline=10.0):
        """Reads until `needle` has been written; returns what was read."""
        data = b""
        end = time.monotonic() + deadline
        while needle not in data:
            if time.monotonic() > end:
                raise RuntimeError(f"{needle!r} never written")
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                data += os.read(self.master, 65536)
        return data

    def settle(self):
        """Everything written until the program has been quiet for a while, and the time of
        the last byte."""
        data = b""
        last = time.monotonic()
        while True:
            ready, _, _ = select.select([self.master], [], [], QUIET_SECONDS)
            if not ready:
                return data, last
            data += os.read(self.master, 65536)
            last = time.monotonic()

    def key(self, keys, needle=None):
        """Sends `keys` and returns the bytes the program writes in answer (up to `needle`
        when given, then until it is quiet)."""
        os.write(self.master, keys)
        data = self.read_until(needle) if needle else b""
        return data + self.settle()[0]

    def first_frame(self, needle):
        """Seconds from the start to the last byte of the first screen, and its bytes."""
        data = self.read_until(needle)
        rest, last = self.settle()
        return last - self.started, data + rest

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_memory_kib(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def context_switches(self):
        with open(f"/proc/{self.pid}/status") as f:
            return sum(int(line.split()[1]) for line in f if "ctxt_switches" in line)

    def cpu_share(self, seconds=IDLE_SECONDS):
        """The share of one core used, and the wake-ups per second, over `seconds`."""
        cpu, switches = self.cpu_seconds(), self.context_switches()
        time.sleep(seconds)
        return ((self.cpu_seconds() - cpu) / seconds,
                (self.context_switches() - switches) / seconds)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.master)


# Idle CPU: the places, and the keys that lead from each to the next.
IDLE_PLACES = [
    ("main menu", None, None),
    ("a prompt (circle radius)", [b"2", F2], "Enter Radius".encode()),
    ("a result sheet (circle)", [b"1\r"], "Circumference".encode()),
    ("the triangle screen", [b" ", ESC, b"1"], "angle C".encode()),
]


def idle_figures(binary):
    """{place: (CPU share, wake-ups/s)} at each idle place, and with the left button held."""
    program = PtyProgram([binary])
    figures = {}
    try:
        program.first_frame(MENU_END)
        for place, keys, needle in IDLE_PLACES:
            if keys:
                for k in keys[:-1]:
                    program.key(k)
                program.key(keys[-1], needle)
            figures[place] = program.cpu_share()
        program.key(ESC)
        program.key(b"\x1b[<0;30;20M")  # left button down on a cell that chooses nothing
        figures["the left button held (main menu)"] = program.cpu_share()
        program.key(b"\x1b[<0;30;20m")
    finally:
        program.close()
    return figures


def startup_figures(argv):
    """Median milliseconds to the first complete frame, its bytes, and the peak memory."""
    times, memory, first = [], [], b""
    for _ in range(START_RUNS):
        program = PtyProgram(argv)
        try:
            seconds, first = program.first_frame(MENU_END)
            times.append(seconds * 1000)
            memory.append(program.peak_memory_kib())
        finally:
            program.close()
    return statistics.median(times), len(first), max(memory)


def calculator_bytes(binary):
    """Bytes written for a whole new screen ('2': the circle menu) and one digit typed."""
    program = PtyProgram([binary])
    try:
        program.first_frame(MENU_END)
        new_screen = len(program.key(b"2", "Circle Menu".encode()))
        program.key(F2, "Enter Radius".encode())
        digit = len(program.key(b"1"))
    finally:
        program.close()
    return new_screen, digit


def minimal_bytes(minimal, screens):
    """The same for the minimal curses program, drawing the calculator's screens."""
    program = PtyProgram([minimal, *screens])
    try:
        program.first_frame(MENU_END)
        new_screen = len(program.key(b"2", "Circle Menu".encode()))
        program.key(b"x")
        digit = len(program.key(b"1"))
    finally:
        program.close()
    return new_screen, digit


def wait_for(pane, shown, deadline=10.0):
    """Looks at the pane (one capture-pane a look) without pause until `shown(rows)`."""
    end = time.monotonic() + deadline
    while not shown(pane.rows()):
        if time.monotonic() > end:
            raise RuntimeError("the pane never showed the change:\n" + "\n".join(pane.rows()))


def latencies(pane, changes, keys):
    """Milliseconds from each send until the screen shows its change, `keys` sends in all,
    taking the (keys, shown) changes in turn."""
    times = []
    for n in range(keys):
        send, shown = changes[n % len(changes)]
        start = time.monotonic()
        pane.send_keys(*send)
        wait_for(pane, shown)
        times.append((time.monotonic() - start) * 1000)
    return times


def median_p95(times):
    times = sorted(times)
    return statistics.median(times), times[math.ceil(len(times) * 0.95) - 1]


def tmux_figures(binary, screen_folder):
    """Latencies of the calculator and of tmux's echo, and the calculator's screens (main
    menu, circle menu, radius prompt, one digit typed) written as files for the minimal curses
    program."""
    server = tmux_driver.TmuxServer()
    try:
        cat = tmux_driver.Pane(server, program="/bin/cat")
        echo = latencies(cat, [(["x"], lambda rows: rows[0] == "x"),
                               (["BSpace"], lambda rows: rows[0] == "")], LATENCY_KEYS)

        calculator = tmux_driver.Pane(server, program=binary, term=TERM)
        calculator.wait_for_rows(1, tmux_driver.MENU_ROWS)
        screens = [calculator.rows()]
        for send, text in [("2", "Circle Menu"), ("F2", "Enter Radius: _"),
                           ("1", "Enter Radius: 1_")]:
            calculator.send_keys(send)
            calculator.wait_for_text(text)
            screens.append(calculator.rows())
        calculator.send_keys("BSpace")
        calculator.wait_for_text("Enter Radius: _")
        digit = latencies(calculator, [
            (["1"], lambda rows: any("Enter Radius: 1_" in r for r in rows)),
            (["BSpace"], lambda rows: any("Enter Radius: _" in r for r in rows))], LATENCY_KEYS)
    finally:
        server.close()
    paths = []
    for i, rows in enumerate(screens):
        path = os.path.join(screen_folder, f"screen{i}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(rows) + "\n")
        paths.append(path)
    return median_p95(digit), median_p95(echo), paths


def percent(figure):
    share, wakeups = figure
    return f"{share * 100:.2f} % ({wakeups:.0f} wake-ups/s)"


def print_table(rows):
    headers = ("measure", "figurometer", "floor", "the floor is")
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(4)]
    line = "  ".join("{:<%d}" % w for w in widths)
    print(line.format(*headers).rstrip())
    print(line.format(*("-" * w for w in widths)).rstrip())
    for r in rows:
        print(line.format(*r).rstrip())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("figurometer")
    parser.add_argument("--minimal", help="the minimal curses program")
    parser.add_argument("--busy-poll", default=os.environ.get("FIGUROMETER_BUSY_POLL_BINARY"),
                        help="a FIGUROMETER_BENCH_BUSY_POLL build of the calculator")
    args = parser.parse_args()
    binary = os.path.abspath(args.figurometer)
    missing = "(not measured)"
    rows = []

    idle = idle_figures(binary)
    busy = idle_figures(os.path.abspath(args.busy_poll)) if args.busy_poll else {}
    for place, figure in idle.items():
        rows.append((f"idle CPU over {IDLE_SECONDS:.0f} s, {place}", percent(figure),
                     percent(busy[place]) if place in busy else missing,
                     "the busy-poll build"))

    with tempfile.TemporaryDirectory() as folder:
        if tmux_driver.shutil.which("tmux") is None:
            print("tmux is not installed: no latency figures, and no screens for the minimal "
                  "curses program")
            screens = None
        else:
            digit, echo, screens = tmux_figures(binary, folder)
            rows.append((f"key to screen through tmux, median / p95 of {LATENCY_KEYS} keys",
                         "%.1f / %.1f ms" % digit, "%.1f / %.1f ms" % echo,
                         "tmux echoing in a cat pane"))
        minimal = os.path.abspath(args.minimal) if args.minimal and screens else None
        new_screen, digit_bytes = calculator_bytes(binary)
        floor_bytes = minimal_bytes(minimal, screens) if minimal else (missing, missing)
        rows.append(("bytes written, one digit typed", digit_bytes, floor_bytes[1],
                     "minimal curses"))
        rows.append(("bytes written, a whole new screen (circle menu)", new_screen,
                     floor_bytes[0], "minimal curses"))
        start = startup_figures([binary])
        floor = startup_figures([minimal, *screens]) if minimal else (missing,) * 3
        rows.append((f"start to first complete frame, median of {START_RUNS}",
                     f"{start[0]:.1f} ms ({start[1]} bytes)",
                     f"{floor[0]:.1f} ms ({floor[1]} bytes)" if minimal else missing,
                     "minimal curses"))
        rows.append(("peak memory (VmHWM)", f"{start[2]} KiB",
                     f"{floor[2]} KiB" if minimal else missing, "minimal curses"))
    print_table(rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
