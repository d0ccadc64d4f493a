#!/usr/bin/env python3
"""Benchmarks of the calculator on a terminal: what waiting costs, how fast a key shows, and
how many bytes a key makes the program write.

    terminal_bench.py PATH/TO/figurometer

- Idle CPU at the main menu, and while the left button is held (the menu then samples it
  every few milliseconds), from /proc/<pid>/stat.
- Start-up time until the menu's last row has been written, and the peak memory.
- Bytes written to the terminal for one key: a key that changes nothing, one that redraws
  the same menu, a whole new screen, and one digit typed into a number editor.
- Key-to-screen latency through tmux (send-keys until capture-pane shows the change),
  beside tmux's own echo of a key in a plain `cat` pane.
"""

import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import sys
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "e2e"))
import tmux_driver  # noqa: E402

TERM = "xterm-256color"
F2 = b"\x1bOQ"
QUIET_SECONDS = 0.3


class PtyProgram:
    """The program on a pseudo-terminal of 80x25 whose other end this process reads."""

    def __init__(self, binary):
        self.started = time.monotonic()
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            env = dict(os.environ, TERM=TERM, LANG="C.UTF-8", LC_ALL="C.UTF-8")
            env.pop("COMSPEC", None)
            os.execve(binary, [binary], env)

    def read_until(self, needle, deadline=10.0):
        """Reads until `needle` has been written; returns the seconds since start."""
        data = b""
        end = time.monotonic() + deadline
        while needle not in data:
            if time.monotonic() > end:
                raise RuntimeError(f"{needle!r} never written")
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                data += os.read(self.master, 65536)
        return time.monotonic() - self.started, data

    def settle(self):
        """Everything written until the program has been quiet for a while."""
        data = b""
        while True:
            ready, _, _ = select.select([self.master], [], [], QUIET_SECONDS)
            if not ready:
                return data
            data += os.read(self.master, 65536)

    def key(self, keys):
        """Sends `keys` and returns the bytes the program writes in answer."""
        os.write(self.master, keys)
        return self.settle()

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

    def cpu_share(self, seconds):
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


def pty_figures(binary):
    program = PtyProgram(binary)
    try:
        start_up, first = program.read_until("Esc - to quit".encode())
        first += program.settle()
        print(f"start-up until the menu is written: {start_up * 1000:.1f} ms "
              f"({len(first)} bytes for the first screen)")
        idle, idle_wakeups = program.cpu_share(3.0)
        print(f"idle at the main menu over 3 s: CPU {idle * 100:.2f} %, "
              f"{idle_wakeups:.1f} wake-ups/s")
        program.key(b"\x1b[<0;30;20M")  # left button down on a cell that chooses nothing
        held, held_wakeups = program.cpu_share(2.0)
        program.key(b"\x1b[<0;30;20m")
        print(f"left button held over 2 s: CPU {held * 100:.2f} %, "
              f"{held_wakeups:.1f} wake-ups/s")
        print(f"peak memory: {program.peak_memory_kib()} KiB")
        print("bytes written for one key:")
        print(f"  'q' (chooses nothing):                  {len(program.key(b'q'))}")
        print(f"  'd' (no companion: the menu is redrawn): {len(program.key(b'd'))}")
        print(f"  '2' (the circle menu):                  {len(program.key(b'2'))}")
        print(f"  F2 (the radius prompt):                 {len(program.key(F2))}")
        print(f"  '1' typed into the number editor:       {len(program.key(b'1'))}")
        backspace = program.key(bytes([0x7f]))
        print(f"  Backspace in the number editor:         {len(backspace)}")
    finally:
        program.close()


def latencies(pane, changes, repeats):
    """Milliseconds from each send until the screen shows its change."""
    times = []
    for _ in range(repeats):
        for keys, shown in changes:
            start = time.monotonic()
            pane.send_keys(*keys)
            tmux_driver.wait_until(lambda: shown(pane.rows()), lambda: f"{keys} to show")
            times.append((time.monotonic() - start) * 1000)
    return times


def describe(label, times):
    times = sorted(times)
    p90 = times[int(len(times) * 0.9) - 1]
    print(f"  {label:<44} median {statistics.median(times):6.1f} ms, p90 {p90:6.1f} ms")


def tmux_figures(binary, repeats=20):
    server = tmux_driver.TmuxServer()
    try:
        cat = tmux_driver.Pane(server, program="/bin/cat")
        calculator = tmux_driver.Pane(server, program=binary, term=TERM)
        calculator.wait_for_rows(1, tmux_driver.MENU_ROWS)
        print(f"key-to-screen latency through tmux ({repeats} rounds; each look is one "
              "capture-pane):")
        typed = []

        def echo_of(n):
            return lambda rows: rows[0] == "x" * n

        for n in range(1, repeats + 1):
            typed += latencies(cat, [(["x"], echo_of(n))], 1)
        describe("tmux echoing a key in a cat pane", typed)

        calculator.send_keys("2")
        calculator.wait_for_text("Circle Menu")
        calculator.send_keys("F2")
        calculator.wait_for_text("Enter Radius: _")
        describe("a digit in the number editor", latencies(
            calculator, [(["1"], lambda rows: any("Enter Radius: 1_" in r for r in rows)),
                         (["BSpace"], lambda rows: any("Enter Radius: _" in r for r in rows))],
            repeats))
        calculator.send_keys("Escape")
        calculator.wait_for_text("Circle Menu")
        menu_back = latencies(calculator, [
            (["Escape"], lambda rows: rows[:23] == tmux_driver.MENU_ROWS),
            (["2"], lambda rows: any("Circle Menu" in r for r in rows))], repeats)
        describe("a new screen ('2' and Esc, Esc waits 50 ms)", menu_back)
    finally:
        server.close()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    pty_figures(binary)
    if tmux_driver.shutil.which("tmux") is None:
        print("tmux is not installed: no latency figures")
    else:
        tmux_figures(binary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
