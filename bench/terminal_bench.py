#!/usr/bin/env python3
"""Benchmarks of the calculator on a terminal, each figure beside its floor measured in the
same run, printed as one table.

    terminal_bench.py PATH/TO/figurometer [--minimal PATH/TO/minimal_curses]
                      [--busy-poll PATH/TO/busy-poll/figurometer]

- Idle CPU over 5 s at the main menu, in a prompt, on a result sheet and on the triangle
  screen (and while the left button is held), from /proc/<pid>/stat, beside a build whose
  waits all time out at once (FIGUROMETER_BENCH_BUSY_POLL; also taken from the environment
  variable FIGUROMETER_BUSY_POLL_BINARY, as `make bench` passes it).
  Every idle place, the held button included, is flagged OVER when it wakes more than once a
  second or uses more than 0.1 % of a core.
- Key-to-screen latency through tmux, median and p95 over 200 keys: a tmux control-mode
  client sends each key (send-keys) and waits for the pane's `%output` notification carrying
  the change, beside the same measurement of tmux's own echo of a key in a plain `cat` pane.
- Bytes written for one digit typed into a number editor and for a whole new screen, and start
  to the first complete frame, beside a minimal curses program that draws the same screens
  (bench/minimal_curses.cpp, given the calculator's screens as captured by tmux).
- Peak memory (VmHWM) once the calculator has shown every screen of a tour (the triangle, and
  every choice of every figure's menu through to its sheet), beside the minimal curses program
  once it has drawn the same screens.
"""

import argparse
import fcntl
import itertools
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
# After each timed key the pane is left to go quiet this long, so that no late part of one
# answer is taken for the next.
CONTROL_QUIET_SECONDS = 0.02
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

    def settle(self, quiet=QUIET_SECONDS):
        """Everything written until the program has been quiet for `quiet` seconds, and the
        time of the last byte."""
        data = b""
        last = time.monotonic()
        while True:
            ready, _, _ = select.select([self.master], [], [], quiet)
            if not ready:
                return data, last
            data += os.read(self.master, 65536)
            last = time.monotonic()

    def key(self, keys, needle=None, quiet=QUIET_SECONDS):
        """Sends `keys` and returns the bytes the program writes in answer (up to `needle`
        when given, then until it is quiet)."""
        os.write(self.master, keys)
        data = self.read_until(needle) if needle else b""
        return data + self.settle(quiet)[0]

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
        return peak_memory_kib(self.pid)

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


def peak_memory_kib(pid):
    """The most resident memory the process has held since it started (VmHWM)."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


# Idle CPU: the places, and the keys that lead from each to the next.
IDLE_PLACES = [
    ("main menu", None, None),
    ("a prompt (circle radius)", [b"2", F2], "Enter Radius".encode()),
    ("a result sheet (circle)", [b"1\r"], "Circumference".encode()),
    ("the triangle screen", [b" ", ESC, b"1"], "angle C".encode()),
]


# Waiting for input should cost nothing: an idle place that wakes more often than this, or uses
# more of a core, is flagged in the table.
IDLE_LIMIT_WAKEUPS = 1.0
IDLE_LIMIT_SHARE = 0.001
OVER = "OVER"


def over_idle_limit(figure):
    share, wakeups = figure
    return wakeups > IDLE_LIMIT_WAKEUPS or share > IDLE_LIMIT_SHARE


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
    """Median milliseconds to the first complete frame, and its bytes."""
    times, first = [], b""
    for _ in range(START_RUNS):
        program = PtyProgram(argv)
        try:
            seconds, first = program.first_frame(MENU_END)
            times.append(seconds * 1000)
        finally:
            program.close()
    return statistics.median(times), len(first)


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


class ControlClient:
    """A tmux control-mode client attached to a pane's session: commands go in on its standard
    input, and the pane's output comes back as `%output` notifications as soon as tmux reads
    it from the pane, with no terminal client drawing in between."""

    def __init__(self, server, pane):
        self.pane_id = server.run("display-message", "-p", "-t", pane.target,
                                  "#{pane_id}").strip()
        self.target = pane.target
        self.process = subprocess.Popen(
            ["tmux", "-u", "-L", server.socket, "-f", server._config.name, "-C",
             "attach-session", "-t", pane.name],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=server.env, bufsize=0)
        self.pending = b""
        self.output(QUIET_SECONDS)

    def output(self, quiet, needle=None, deadline=10.0):
        """What the pane writes, until `needle` is among it (when given), then until tmux has
        said nothing for `quiet` seconds; returns the bytes and when `needle` came."""
        written, came = b"", None
        end = time.monotonic() + deadline
        while True:
            while b"\n" in self.pending:
                line, self.pending = self.pending.split(b"\n", 1)
                prefix = b"%output " + self.pane_id.encode() + b" "
                if line.startswith(prefix):
                    written += unescape(line[len(prefix):])
            if needle is not None and came is None:
                if needle in written:
                    came = time.perf_counter()
                elif time.monotonic() > end:
                    raise RuntimeError(f"the pane never wrote {needle!r}: {written!r}")
            waiting = quiet if needle is None or came is not None else 0.1
            ready, _, _ = select.select([self.process.stdout], [], [], waiting)
            if ready:
                data = os.read(self.process.stdout.fileno(), 65536)
                if not data:
                    raise RuntimeError("the control client ended")
                self.pending += data
            elif needle is None or came is not None:
                return written, came

    def latency_ms(self, key, needle):
        """Milliseconds from sending `key` until the pane's output carries `needle`."""
        start = time.perf_counter()
        self.process.stdin.write(f"send-keys -t {self.target} {key}\n".encode())
        _, came = self.output(CONTROL_QUIET_SECONDS, needle)
        return (came - start) * 1000

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def unescape(text):
    """A `%output` value as bytes: tmux writes \\ooo (octal) for control characters and
    backslashes."""
    out, i = bytearray(), 0
    while i < len(text):
        code = text[i + 1:i + 4]
        if text[i] == ord("\\") and len(code) == 3 and code.isdigit():
            out.append(int(code, 8))
            i += 4
        else:
            out.append(text[i])
            i += 1
    return bytes(out)


def latencies(server, pane, changes, keys):
    """Milliseconds from each send until the pane writes its change, `keys` sends in all,
    taking the (key, bytes the change writes) pairs in turn. One round of the changes goes
    first, untimed, so that the pane is known to answer."""
    client = ControlClient(server, pane)
    try:
        for change in changes:
            client.latency_ms(*change)
        return [client.latency_ms(*changes[n % len(changes)]) for n in range(keys)]
    finally:
        client.close()


def median_p95(times):
    times = sorted(times)
    return statistics.median(times), times[math.ceil(len(times) * 0.95) - 1]


# The tour of screens for peak memory: the triangle by three sides and in the ambiguous case,
# then every choice of every figure's menu (the degree converter is a program of its own).
TOUR_TRIANGLE = [("x", "3"), ("y", "4"), ("z", "5"), (" ", None),
                 ("x", "10"), ("z", "6"), ("A", "30"), (" ", None)]
TOUR_FIGURE_KEYS = "234567890R"
TOUR_STEPS_A_FIGURE = 80


def settled_rows(pane, before, deadline=2.0):
    """The pane's rows once they differ from `before` (or `deadline` has passed) and have
    stopped changing."""
    end = time.monotonic() + deadline
    rows = pane.rows()
    while rows == before and time.monotonic() < end:
        time.sleep(0.01)
        rows = pane.rows()
    while True:
        time.sleep(0.03)
        again = pane.rows()
        if again == rows:
            return rows
        rows = again


class Tour:
    """Drives the calculator through its screens, keeping every screen it shows."""

    def __init__(self, pane):
        self.pane = pane
        self.screens = [pane.rows()]
        self.values = iter(())

    def press(self, *keys, text=None):
        if text is not None:
            self.pane.send_text(text)
        if keys:
            self.pane.send_keys(*keys)
        self.screens.append(settled_rows(self.pane, self.screens[-1]))
        return "\n".join(self.screens[-1])

    def answer(self, shown):
        """One step on from what is `shown`: a refusal acknowledged (and smaller values tried
        from then on), a prompt answered with the next value, or a sheet left."""
        if "<Hit any key" in shown:
            self.values = iter([2] + [1] * TOUR_STEPS_A_FIGURE)
            return self.press("x")
        if "Enter " in shown:
            return self.press("Enter", text=str(next(self.values)))
        return self.press("x")

    def triangle(self):
        self.press("1")
        for key, value in TOUR_TRIANGLE:
            shown = self.press(key)
            if value is not None:
                # An angle is asked as degrees, then minutes, then seconds.
                self.values = iter([value] + [0] * TOUR_STEPS_A_FIGURE)
                while "Enter " in shown:
                    shown = self.answer(shown)
        self.press("Escape")

    def figure(self, key):
        shown = self.press(key)
        self.values = itertools.count(3)
        chosen = set()
        for _ in range(TOUR_STEPS_A_FIGURE):
            if "Esc - to quit" in shown:
                return
            if "Menu" in shown and "║ F1 ║" in shown and "Enter " not in shown:
                title = next(row for row in shown.split("\n") if "Menu" in row).strip()
                left = [n for n in range(1, 7)
                        if f"║ F{n} ║" in shown and (title, n) not in chosen]
                if left:
                    chosen.add((title, left[0]))
                    self.values = itertools.count(3)
                    shown = self.press(str(left[0]))
                else:
                    shown = self.press("Escape")
            else:
                shown = self.answer(shown)
        raise RuntimeError(f"the tour did not get back to the main menu from {key}:\n{shown}")


def tour_screens(pane):
    """Every screen of the tour, from the main menu and back to it."""
    tour = Tour(pane)
    tour.triangle()
    for key in TOUR_FIGURE_KEYS:
        tour.figure(key)
    return tour.screens


def write_screens(screens, folder, name):
    paths = []
    for i, rows in enumerate(screens):
        path = os.path.join(folder, f"{name}{i}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(rows) + "\n")
        paths.append(path)
    return paths


def tmux_figures(binary, screen_folder):
    """Latencies of the calculator and of tmux's echo; the calculator's screens (main menu,
    circle menu, radius prompt, one digit typed) and every screen of the tour, written as files
    for the minimal curses program; and the calculator's peak memory after the tour."""
    server = tmux_driver.TmuxServer()
    try:
        # The terminal's line discipline echoes a typed x, and a backspace as "\b \b".
        cat = tmux_driver.Pane(server, program="/bin/cat")
        echo = latencies(server, cat, [("x", b"x"), ("BSpace", b"\b")], LATENCY_KEYS)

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
        # The editor writes the digit and its cursor mark, or the mark and a blank after it.
        digit = latencies(server, calculator, [("1", b"1_"), ("BSpace", b"_ ")], LATENCY_KEYS)
        calculator.send_keys("Escape")
        calculator.wait_for_text("Circle Menu")
        calculator.send_keys("Escape")
        calculator.wait_for_rows(1, tmux_driver.MENU_ROWS)
        tour = tour_screens(calculator)
        peak_kib = peak_memory_kib(calculator.program_pid())
    finally:
        server.close()
    return (median_p95(digit), median_p95(echo), write_screens(screens, screen_folder, "screen"),
            write_screens(tour, screen_folder, "tour"), peak_kib)


def minimal_peak_kib(minimal, screens):
    """The minimal curses program's peak memory once it has drawn every one of `screens`."""
    program = PtyProgram([minimal, *screens])
    try:
        program.first_frame(MENU_END)
        for _ in screens[1:]:
            program.key(b"x", quiet=0.02)
        return program.peak_memory_kib()
    finally:
        program.close()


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
    over = [place for place, figure in idle.items() if over_idle_limit(figure)]
    for place, figure in idle.items():
        rows.append((f"idle CPU over {IDLE_SECONDS:.0f} s, {place}",
                     percent(figure) + (f" {OVER}" if place in over else ""),
                     percent(busy[place]) if place in busy else missing,
                     "the busy-poll build"))

    with tempfile.TemporaryDirectory() as folder:
        if tmux_driver.shutil.which("tmux") is None:
            print("tmux is not installed: no latency figures, and no screens for the minimal "
                  "curses program")
            screens = tour = None
        else:
            digit, echo, screens, tour, peak_kib = tmux_figures(binary, folder)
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
        floor = startup_figures([minimal, *screens]) if minimal else (missing,) * 2
        rows.append((f"start to first complete frame, median of {START_RUNS}",
                     f"{start[0]:.1f} ms ({start[1]} bytes)",
                     f"{floor[0]:.1f} ms ({floor[1]} bytes)" if minimal else missing,
                     "minimal curses"))
        if tour:
            rows.append((f"peak memory (VmHWM) over a tour of {len(tour)} screens",
                         f"{peak_kib} KiB",
                         f"{minimal_peak_kib(minimal, tour)} KiB" if minimal else missing,
                         "minimal curses, same screens"))
    print_table(rows)
    print(f"{OVER}: more than {IDLE_LIMIT_WAKEUPS:.0f} wake-up/s or {IDLE_LIMIT_SHARE * 100:.1f} % of a "
          "core while waiting, the limit every idle place is held to; "
          + (f"{len(over)} idle place(s) over it." if over else "no idle place is over it."))
    return 0


if __name__ == "__main__":
    sys.exit(main())
