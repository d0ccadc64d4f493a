"""Drives the real figurometer binary inside a private tmux server.

Each Pane runs the program under a small shell wrapper that, once the program has ended,
prints its exit status, whether the terminal modes are the ones it started with, and
`stty -a`, then sleeps so the pane (and tmux's view of its modes) can still be read.
"""

import fcntl
import os
import pty
import re
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time
import typing
import unittest

# A test file exits with this status when tmux is missing; ctest reports it as skipped.
SKIP_STATUS = 77

BINARY = os.environ.get("FIGUROMETER_BINARY", "")

# Generous: a screen that has not appeared by then is not going to.
DEADLINE_SECONDS = 10.0

LOCALE_ENV = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


def require_tmux_and_binary():
    """Exits with the skip status when tmux is missing; fails when the binary is unknown."""
    if shutil.which("tmux") is None:
        print("tmux is not installed: end-to-end tests skipped")
        sys.exit(SKIP_STATUS)
    if not BINARY or not os.access(BINARY, os.X_OK):
        print(f"FIGUROMETER_BINARY does not name the built program: {BINARY!r}")
        sys.exit(1)


def wait_until(condition, describe, deadline=DEADLINE_SECONDS):
    """Polls `condition` until it returns a true value, which is returned."""
    end = time.monotonic() + deadline
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"gave up waiting for {describe()}")
        time.sleep(0.02)


class TmuxServer:
    """A tmux server on a private socket, killed when closed."""

    _count = 0

    def __init__(self):
        TmuxServer._count += 1
        self.socket = f"figurometer-e2e-{os.getpid()}-{TmuxServer._count}"
        self._config = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
        # A lone Esc would otherwise wait 500 ms inside tmux. The server stays up between one
        # test's session and the next: a new session could otherwise reach a server that is
        # just exiting after the last one closed.
        self._config.write("set -sg escape-time 10\nset -s exit-empty off\nset -g status off\n")
        self._config.close()
        self.env = dict(os.environ, **LOCALE_ENV)
        self.env.pop("TMUX", None)

    def run(self, *args, check=True):
        result = subprocess.run(
            ["tmux", "-u", "-L", self.socket, "-f", self._config.name, *args],
            env=self.env, capture_output=True, text=True, check=False)
        if check and result.returncode != 0:
            raise RuntimeError(f"tmux {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def close(self):
        self.run("kill-server", check=False)
        os.unlink(self._config.name)


def wrapper_command(program_args, term, env=None, cwd=None, job_control=False):
    """The shell line a pane runs: the program, then its exit status and the terminal's state.

    The wrapper traps the keyboard signals so that it survives them itself, while the program
    starts with their default dispositions. With job control the program runs as a job of its
    own: when it stops, the wrapper says so and brings it back to the foreground after a line
    is typed, as a user would with `fg`.
    """
    # A NO_COLOR of the environment the tests run in would take the colours away; empty, it
    # keeps them. A test that wants it passes its own.
    settings = {"TERM": term, "NO_COLOR": "", **LOCALE_ENV, **(env or {})}
    assignments = " ".join(f"{k}={shlex.quote(v)}" for k, v in settings.items())
    program = " ".join(shlex.quote(a) for a in program_args)
    script = (
        "trap : INT QUIT TERM HUP TSTP; ulimit -c 0; "
        + ("set -m; " if job_control else "")
        + (f"cd {shlex.quote(cwd)}; " if cwd else "")
        + "before=$(stty -g); "
        + f"env {assignments} {program}; status=$?; "
        # Like an interactive shell, the wrapper puts the terminal back in line mode while
        # the program is stopped.
        + ('echo "stopped=$status"; '
           + 'if [ "$(stty -g)" = "$before" ]; then echo stopped-modes=same; '
           + 'else echo stopped-modes=changed; fi; '
           + 'stty sane; read line; fg >/dev/null; status=$?; '
           if job_control else "")
        + "after=$(stty -g); "
        + 'echo "exit=$status"; '
        + 'if [ "$before" = "$after" ]; then echo modes=same; else echo modes=changed; fi; '
        + "stty -a; exec sleep 600"
    )
    return "sh -c " + shlex.quote(script)


class Pane:
    """One session of the server running the program at a given size."""

    _count = 0

    def __init__(self, server, width=80, height=25, term="tmux-256color", env=None,
                 program=None, args=(), cwd=None, job_control=False):
        Pane._count += 1
        self.server = server
        self.name = f"p{Pane._count}"
        self.program = program or BINARY
        command = wrapper_command([self.program, *args], term, env, cwd, job_control)
        server.run("new-session", "-d", "-s", self.name, "-x", str(width), "-y", str(height),
                   command)
        self.target = f"{self.name}:0.0"

    def close(self):
        self.server.run("kill-session", "-t", self.name, check=False)

    # Reading the screen.

    def rows(self):
        """The pane's rows as text, trailing blanks dropped."""
        text = self.server.run("capture-pane", "-p", "-t", self.target)
        return [line.rstrip() for line in text.split("\n")[:self.height()]]

    def shown_rows(self):
        """The rows as a terminal shows them, line-drawing characters included."""
        return ["".join(cell[0] for cell in row).rstrip() for row in self.styled()]

    def styled(self):
        """The pane as a grid of (character, foreground, background, bold) cells."""
        text = self.server.run("capture-pane", "-p", "-e", "-N", "-t", self.target)
        return parse_styled(text.split("\n")[:self.height()])

    def flag(self, name):
        return self.server.run("display-message", "-p", "-t", self.target, f"#{{{name}}}").strip()

    def height(self):
        return int(self.server.run("display-message", "-p", "-t", self.target,
                                   "#{pane_height}").strip())

    def wait_for_rows(self, first_row, expected, deadline=DEADLINE_SECONDS):
        """Waits until rows `first_row`... (1-based) read `expected` (trailing blanks ignored)."""
        want = [line.rstrip() for line in expected]

        def matches():
            rows = self.rows()
            return rows[first_row - 1:first_row - 1 + len(want)] == want

        wait_until(matches, lambda: "rows:\n" + "\n".join(want) + "\nscreen:\n" +
                   "\n".join(self.rows()), deadline)

    def wait_for_text(self, needle, deadline=DEADLINE_SECONDS):
        wait_until(lambda: any(needle in row for row in self.rows()),
                   lambda: f"{needle!r} on screen:\n" + "\n".join(self.rows()), deadline)

    def wait_for_settled_rows(self, needle):
        """Waits for `needle`, then for two captures in a row to agree; returns those rows."""
        self.wait_for_text(needle)
        previous = None

        def settled():
            nonlocal previous
            rows, previous = previous, self.rows()
            return rows == previous

        wait_until(settled, lambda: "the screen to settle:\n" + "\n".join(previous))
        return previous

    def wait_for_flag(self, name, value):
        wait_until(lambda: self.flag(name) == value,
                   lambda: f"#{{{name}}} to be {value} (it is {self.flag(name)})")

    def wait_for_exit(self):
        """Waits for the program to end; returns its exit status."""
        def status():
            for row in self.rows():
                m = re.fullmatch(r"exit=(\d+)", row)
                if m:
                    return m.group(1)
            return None
        return int(wait_until(status, lambda: "the program to end:\n" + "\n".join(self.rows())))

    def after_exit(self):
        """What the wrapper printed after the program: terminal modes and stty's settings."""
        self.wait_for_text("modes=")
        wait_until(lambda: any("icanon" in r for r in self.rows()), lambda: "stty -a output")
        rows = self.rows()
        modes = next(r for r in rows if r.startswith("modes="))
        settings = set(re.split(r"[\s;]+", " ".join(rows)))
        return modes, settings

    # Input.

    def send_keys(self, *keys):
        self.server.run("send-keys", "-t", self.target, *keys)

    def send_text(self, text):
        self.server.run("send-keys", "-t", self.target, "-l", text)

    def send_bytes(self, data):
        self.server.run("send-keys", "-t", self.target, "-H", *(f"{b:02x}" for b in data))

    def mouse(self, button_code, column, row, release=False):
        """Sends one mouse report for a 1-based cell, encoded the way the program asked for."""
        if self.flag("mouse_sgr_flag") == "1":
            self.send_text(f"\x1b[<{button_code};{column};{row}{'m' if release else 'M'}")
        else:
            code = 3 if release else button_code
            self.send_bytes(b"\x1b[M" + bytes([code + 32, column + 32, row + 32]))

    def click(self, column, row):
        """A left press and release arriving together, as one write."""
        if self.flag("mouse_sgr_flag") == "1":
            self.send_text(f"\x1b[<0;{column};{row}M\x1b[<0;{column};{row}m")
        else:
            self.send_bytes(b"\x1b[M" + bytes([32, column + 32, row + 32]) +
                            b"\x1b[M" + bytes([35, column + 32, row + 32]))

    def prove_answering(self):
        """From the main menu, "2" opens the circle menu and Esc brings the menu back: the
        program is still running and reading keys one at a time."""
        self.send_keys("2")
        self.wait_for_text("Circle Menu")
        self.send_keys("Escape")
        self.wait_for_rows(1, MENU_ROWS)

    def resize(self, width, height):
        self.server.run("resize-window", "-t", self.target, "-x", str(width), "-y", str(height))

    # The process.

    def program_pid(self):
        """The pid of the program: the wrapper shell's child."""
        shell = int(self.flag("pane_pid"))
        command_name = os.path.basename(self.program)[:15]

        def child():
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open(f"/proc/{entry}/stat") as f:
                        stat = f.read()
                except OSError:
                    continue
                name = stat[stat.index("(") + 1:stat.rindex(")")]
                parent = int(stat[stat.rindex(")") + 2:].split()[1])
                if parent == shell and name == command_name:
                    return int(entry)
            return None

        return wait_until(child, lambda: "the program's process")


class PtyProgram:
    """The program on a pty whose size the test sets itself, beyond what tmux allows."""

    def __init__(self, rows, columns, program=None, env=None, term="xterm-256color", args=()):
        self.master, slave = pty.openpty()
        self.slave_name = os.ttyname(slave)
        self.set_size(rows, columns)
        self.output = bytearray()
        self.lock = threading.Lock()
        env = dict(os.environ, TERM=term, NO_COLOR="", **LOCALE_ENV, **(env or {}))
        self.process = subprocess.Popen([program or BINARY, *args], stdin=slave, stdout=slave,
                                        stderr=slave, env=env, start_new_session=True)
        os.close(slave)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.output += chunk

    def set_size(self, rows, columns):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

    def resize(self, rows, columns):
        self.set_size(rows, columns)
        self.process.send_signal(signal.SIGWINCH)  # no controlling terminal to send it

    def mark(self):
        with self.lock:
            return len(self.output)

    def wait_for(self, text, since=0):
        needle = text.encode()

        def shown():
            with self.lock:
                return needle in self.output[since:]
        wait_until(shown, lambda: f"{text!r} in the output")

    def memory_kb(self, field="VmHWM"):
        """The process's peak memory (VmHWM) or the memory it holds now (VmRSS)."""
        with open(f"/proc/{self.process.pid}/status") as f:
            line = next(l for l in f if l.startswith(field + ":"))
        return int(line.split()[1])

    def peak_memory_kb(self):
        return self.memory_kb("VmHWM")

    def send(self, data):
        view = memoryview(data)
        while view:
            view = view[os.write(self.master, view):]

    def unread_input(self):
        """How many bytes typed the program has not read yet."""
        fd = os.open(self.slave_name, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            count = fcntl.ioctl(fd, termios.FIONREAD, struct.pack("i", 0))
        finally:
            os.close(fd)
        return struct.unpack("i", count)[0]

    def wait_until_idle(self):
        """Until the program has read everything typed and sleeps waiting for more: a program
        still working through what it read may act on it after the next change."""
        def sleeping():
            with open(f"/proc/{self.process.pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            return state == "S"

        def idle():
            if self.unread_input() > 0 or not sleeping():
                return False
            time.sleep(0.05)
            return self.unread_input() == 0 and sleeping()
        # A sanitizer build takes a while over megabytes typed.
        wait_until(idle, lambda: "the program idle with nothing left to read", deadline=120)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        os.close(self.master)


# What a terminal shows for the letters of the VT100 line-drawing set.
LINE_DRAWING = dict(zip("qxlkmjtuwvna0fg~yz{", "─│┌┐└┘├┤┬┴┼▒█°±·≤≥π"))


def parse_styled(lines):
    """Cells of capture-pane's escaped text: (character, foreground, background, bold).

    Colours are 0-15 (8-15 the bright ones) or None for the default; characters drawn from
    the line-drawing set are given as the glyphs a terminal shows for them.
    """
    grid = []
    fg, bg, bold, line_drawing = None, None, False, False
    escape = re.compile(r"\x1b\[([0-9;]*)m|\x1b\(([0B])|\x1b\[[0-9;?]*[A-Za-z]")
    for line in lines:
        row = []
        i = 0
        while i < len(line):
            m = escape.match(line, i)
            if m:
                if m.group(1) is not None:
                    fg, bg, bold = apply_sgr(m.group(1), fg, bg, bold)
                elif m.group(2) is not None:
                    line_drawing = m.group(2) == "0"
                i = m.end()
                continue
            char = line[i]
            i += 1
            if char in "\x0e\x0f":  # shift out to, and back in from, the line-drawing set
                line_drawing = char == "\x0e"
                continue
            if line_drawing:
                char = LINE_DRAWING.get(char, char)
            row.append((char, fg, bg, bold))
        grid.append(row)
    return grid


def apply_sgr(params, fg, bg, bold):
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            fg, bg, bold = None, None, False
        elif c == 1:
            bold = True
        elif c == 22:
            bold = False
        elif 30 <= c <= 37:
            fg = c - 30
        elif 90 <= c <= 97:
            fg = c - 90 + 8
        elif c == 39:
            fg = None
        elif 40 <= c <= 47:
            bg = c - 40
        elif 100 <= c <= 107:
            bg = c - 100 + 8
        elif c == 49:
            bg = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            if c == 38:
                fg = codes[i + 2]
            else:
                bg = codes[i + 2]
            i += 2
        i += 1
    return fg, bg, bold


class MenuLabel(typing.NamedTuple):
    """A function-key menu's label: its number (F1 is 1), the text its first screen shows,
    and the text shown once `answer` is typed there."""
    number: int
    prompt: str
    after: str
    answer: tuple = ("3", "Enter")


class PaneTest(unittest.TestCase):
    """Gives each test a fresh server; panes opened through `open` are closed after it."""

    def setUp(self):
        self.server = TmuxServer()
        self.addCleanup(self.server.close)

    def open(self, **kwargs):
        pane = Pane(self.server, **kwargs)
        self.addCleanup(pane.close)
        return pane

    def assert_digits_choose_as_function_keys(self, pane, menu_text, labels):
        """In a function-key menu showing `menu_text`, each digit opens what its function key
        opens: for each of `labels` (MenuLabel), the screen the digit shows and the one after
        the answer must be those of F<number>. Esc then leads back to the menu."""
        def screen_after(keys, needle, expected):
            pane.send_keys(*keys)
            if expected is None:
                return pane.wait_for_settled_rows(needle)
            pane.wait_for_rows(1, expected)
            return expected

        def walk(key, label, expected=(None, None)):
            """Chooses `key` and answers; returns both screens (waiting for `expected` ones)."""
            opened = screen_after([key], label.prompt, expected[0])
            answered = screen_after(label.answer, label.after, expected[1])
            pane.send_keys("Escape")
            pane.wait_for_text(menu_text)
            return opened, answered

        for label in labels:
            with self.subTest(menu=menu_text, key=label.number):
                walk(str(label.number), label, walk(f"F{label.number}", label))

    def assert_terminal_restored(self, pane, status):
        self.assertEqual(pane.wait_for_exit(), status)
        modes, settings = pane.after_exit()
        self.assertEqual(modes, "modes=same")
        for setting in ("icanon", "echo", "isig", "icrnl", "ixon"):
            self.assertIn(setting, settings)
            self.assertNotIn("-" + setting, settings)
        for flag, value in (("cursor_flag", "1"), ("alternate_on", "0"),
                            ("mouse_any_flag", "0"), ("mouse_button_flag", "0"),
                            ("mouse_standard_flag", "0"), ("mouse_sgr_flag", "0"),
                            ("keypad_cursor_flag", "0")):
            self.assertEqual(pane.flag(flag), value, flag)


def golden_screen(name):
    """The rows of a screen as it must appear, from row 1: tests/data/screens/NAME.txt, which the
    C++ screen tests read too."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "screens",
                        name + ".txt")
    with open(path, encoding="utf-8") as rows:
        return rows.read().splitlines()


def too_small_notice(columns, rows):
    """The notice a terminal of `columns` x `rows` shows instead of the screen (rows 1 to 5)."""
    return ["The terminal is too small:", "it needs 80 x 24,", f"this one is {columns} x {rows}.",
            "Keys are dropped until it", "grows; Ctrl-C quits."]


# The main menu as it must appear (rows 1 to 23).
MENU_ROWS = golden_screen("main_menu")
