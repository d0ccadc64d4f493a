"""Starting the companion converter: which program runs, and the screen afterwards."""

import os
import shutil
import signal
import stat
import tempfile
import time
import unittest

from tmux_driver import BINARY, MENU_ROWS, PaneTest, require_tmux_and_binary, wait_until


ANGVERT = os.environ.get("ANGVERT_BINARY", "")


def write_script(path, body):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class Companion(PaneTest):

    def setUp(self):
        super().setUp()
        self.root = tempfile.mkdtemp(prefix="figurometer-e2e-")
        self.addCleanup(shutil.rmtree, self.root)
        self.log = os.path.join(self.root, "log")
        open(self.log, "w").close()
        # The calculator's own directory, a working directory and a PATH entry, the last two
        # holding decoys of the same names.
        self.bin, self.work, self.path = (os.path.join(self.root, d) for d in ("bin", "work", "path"))
        for d in (self.bin, self.work, self.path):
            os.mkdir(d)
        self.program = os.path.join(self.bin, "figurometer")
        shutil.copy2(BINARY, self.program)
        for d in (self.work, self.path):
            for name in ("angvert", "angvert.exe"):
                write_script(os.path.join(d, name), f'echo "decoy {d}" >> {self.log}\n')
        self.env = {"PATH": self.path + ":" + os.environ.get("PATH", "/usr/bin:/bin")}

    def logged(self):
        with open(self.log) as f:
            return f.read().splitlines()

    def open_calculator(self, **env):
        pane = self.open(program=self.program, cwd=self.work, env={**self.env, **env})
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        return pane

    def wait_for_log_lines(self, count):
        wait_until(lambda: len(self.logged()) >= count, lambda: f"{count} runs, log: {self.logged()}")

    def test_real_converter_started_by_d_and_back(self):
        # The converter built beside the calculator, started by "D" and by "d", a decoy of the
        # same name in the working directory and on PATH.
        shutil.copy2(ANGVERT, os.path.join(self.bin, "angvert"))
        pane = self.open_calculator()
        for key in ("D", "d"):
            with self.subTest(key=key):
                pane.send_keys(key)
                pane.wait_for_text("Degree Converter Menu")
                pane.send_keys("F1")
                pane.wait_for_text("Enter Decimal Degrees:")
                pane.send_text("12.3456789")
                pane.send_keys("Enter")
                pane.wait_for_text("12 deg 20 min 44.4440 sec")
                pane.send_keys("x")
                pane.wait_for_text("Degree Converter Menu")
                pane.send_keys("Escape")
                pane.wait_for_rows(1, MENU_ROWS)  # the calculator's menu, drawn afresh
        # The calculator still answers, an arrow key included.
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("F2")
        pane.wait_for_text("Enter Radius:")
        pane.send_text("5")
        pane.send_keys("Right")
        pane.wait_for_text("Circumference")
        pane.send_keys("x")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)
        self.assertEqual(self.logged(), [])  # no decoy ran

    def test_companion_beside_the_executable_gets_the_terminal(self):
        # The converter logs its arguments and the terminal's line mode, echo and flow control.
        modes = "$(stty -a | tr -s ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|ixon)' | sort | xargs)"
        write_script(os.path.join(self.bin, "angvert"),
                     f'echo "beside args=<$*> {modes}" >> {self.log}\n'
                     f'read line; echo "read <$line>" >> {self.log}\n')
        pane = self.open_calculator()
        pane.send_keys("d")
        self.wait_for_log_lines(1)
        pane.send_text("hello")
        pane.send_keys("Enter")
        self.wait_for_log_lines(2)
        pane.wait_for_rows(1, MENU_ROWS)  # redrawn after it ended
        # The key and mouse modes are back before any key is read.
        pane.wait_for_flag("keypad_cursor_flag", "1")
        pane.wait_for_flag("mouse_button_flag", "1")
        # A press on the converter's box whose release happens while the converter has the
        # terminal: when the menu is back the button counts as up, so it runs once.
        pane.mouse(0, 44, 14)
        self.wait_for_log_lines(3)
        pane.send_keys("Enter")
        self.wait_for_log_lines(4)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)
        found = "echo icanon ixon"
        self.assertEqual(self.logged(), [f"beside args=<> {found}", "read <hello>",
                                         f"beside args=<> {found}", "read <>"])

    def test_command_interpreter_gets_slash_c_and_the_command(self):
        # An absolute COMSPEC runs as given; a bare name is looked up on PATH, where an empty
        # entry does not mean the working directory and its decoy "angvert" never runs.
        shelf = os.path.join(self.root, "shelf")
        os.mkdir(shelf)
        write_script(os.path.join(shelf, "angvert"), f'echo "interpreter args=<$*>" >> {self.log}\n')
        system_path = os.environ.get("PATH", "/usr/bin:/bin")
        for comspec, path in ((os.path.join(shelf, "angvert"), self.env["PATH"]),
                              ("angvert", f":{shelf}:{system_path}")):
            with self.subTest(comspec=comspec):
                open(self.log, "w").close()
                pane = self.open_calculator(COMSPEC=comspec, PATH=path)
                pane.send_keys("D")
                self.wait_for_log_lines(1)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                self.assertEqual(self.logged(), ["interpreter args=</C angvert.exe>"])
                pane.close()

    def test_nothing_to_start_says_so_until_a_key(self):
        output = os.path.join(self.root, "output")
        none = os.path.join(self.root, "none")
        for name, env, notice in (
                ("no companion", {}, "angvert was not found beside figurometer"),
                ("missing interpreter", {"COMSPEC": none}, f"{none} cannot be run"),
                ("interpreter not on PATH", {"COMSPEC": "no-such-interpreter"},
                 "no-such-interpreter was not found on PATH")):
            with self.subTest(name):
                pane = self.open_calculator(**env)
                # What the program writes from here on, until the menu has answered a key.
                open(output, "wb").close()
                self.server.run("pipe-pane", "-t", pane.target, f"cat >> {output}")
                pane.send_keys("d")
                pane.wait_for_text(notice)
                pane.wait_for_text("<hit any key to continue>")
                # The key that acknowledges is used up: "2" does not open the circle menu.
                pane.send_keys("2")
                pane.wait_for_rows(1, MENU_ROWS)
                pane.prove_answering()
                self.server.run("pipe-pane", "-t", pane.target)
                # Nothing was started: the screen was never handed back to the shell.
                with open(output, "rb") as f:
                    self.assertFalse(b"\x1b[?1049l" in f.read(), "the alternate screen was left")
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                self.assertEqual(self.logged(), [])
                pane.close()

    def test_companion_that_fails_says_how_until_a_key(self):
        # What the companion printed is wiped by the redraw; the notice stays until a key.
        for name, body, env, notice in (
                ("status", "echo oops; exit 3\n", {}, "angvert ended with status 3"),
                ("signal", "kill -KILL $$\n", {}, "angvert ended by signal 9"),
                ("interpreter refusing /C", "", {"COMSPEC": "/bin/sh"},
                 "/bin/sh /C angvert.exe ended with status ")):
            with self.subTest(name):
                write_script(os.path.join(self.bin, "angvert"), body)
                pane = self.open_calculator(**env)
                pane.send_keys("d")
                pane.wait_for_text(notice)
                pane.wait_for_flag("mouse_button_flag", "1")
                pane.click(40, 12)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.prove_answering()
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def write_companion_waiting_for_a_line(self):
        write_script(os.path.join(self.bin, "angvert"),
                     f'echo started >> {self.log}\n'
                     f'read line; echo "read <$line>" >> {self.log}\n')

    def test_keyboard_signals_while_it_runs_are_its_own(self):
        self.write_companion_waiting_for_a_line()
        for key in ("C-c", "C-\\"):
            with self.subTest(key=key):
                open(self.log, "w").close()
                pane = self.open_calculator()
                pane.send_keys("d")
                self.wait_for_log_lines(1)
                pane.send_keys(key)  # ends the companion, not the calculator
                pane.wait_for_rows(1, MENU_ROWS)
                pane.prove_answering()
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                self.assertEqual(self.logged(), ["started"])
                pane.close()

    def open_real_converter(self):
        beside = os.path.join(self.bin, "angvert")
        if not os.path.exists(beside):
            shutil.copy2(ANGVERT, beside)
        pane = self.open_calculator()
        pane.send_keys("D")
        pane.wait_for_text("Degree Converter Menu")
        calculator = pane.program_pid()
        converter = wait_until(lambda: children_of(calculator), lambda: "the converter's process")
        return pane, calculator, converter

    def test_signal_that_ends_the_calculator_ends_the_converter_first(self):
        # Sent by pid, as a script or a service manager does: none waits for a person to leave
        # the converter, and none leaves it running on the terminal.
        for signo in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT,
                      signal.SIGUSR1, signal.SIGALRM, signal.SIGSEGV, signal.SIGABRT,
                      signal.SIGBUS, signal.SIGFPE, signal.SIGILL, signal.SIGTRAP, signal.SIGSYS):
            with self.subTest(signal=signo.name):
                pane, calculator, converter = self.open_real_converter()
                os.kill(calculator, signo)
                self.assert_terminal_restored(pane, 128 + signo)
                self.assertEqual(converter_left(converter), [])
                pane.close()

    def test_converter_ends_with_a_calculator_killed_outright(self):
        # SIGKILL leaves the calculator no chance to pass anything on: the kernel ends the
        # converter with it, so nothing is left running on the terminal.
        pane, calculator, converter = self.open_real_converter()
        os.kill(calculator, signal.SIGKILL)
        wait_until(lambda: not still_running(converter),
                   lambda: f"the converter {converter} to end: {still_running(converter)}",
                   deadline=1.0)
        pane.close()

    def test_companion_ignoring_the_signal_is_killed(self):
        write_script(os.path.join(self.bin, "angvert"),
                     f"trap '' TERM; echo started >> {self.log}; exec sleep 60\n")
        pane = self.open_calculator()
        pane.send_keys("d")
        self.wait_for_log_lines(1)
        calculator = pane.program_pid()
        companion = wait_until(lambda: children_of(calculator), lambda: "the companion's process")
        os.kill(calculator, signal.SIGTERM)
        self.assert_terminal_restored(pane, 128 + signal.SIGTERM)
        self.assertEqual(converter_left(companion), [])

    def test_ctrl_c_in_the_real_converter_is_its_own(self):
        pane, calculator, converter = self.open_real_converter()
        pane.send_keys("C-c")
        pane.wait_for_rows(1, MENU_ROWS)  # no notice: a person left it as one does
        self.assertEqual(converter_left(converter), [])
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)


def children_of(pid):
    """The pids of the processes whose parent is `pid`."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        if int(stat[stat.rindex(")") + 2:].split()[1]) == pid:
            found.append(int(entry))
    return found


def converter_left(pids):
    """Those of `pids` that still exist (zombies included)."""
    left = []
    for pid in pids:
        try:
            os.kill(pid, 0)
            left.append(pid)
        except ProcessLookupError:
            pass
    return left


def still_running(pids):
    """Those of `pids` that have not ended. An orphan's zombie counts as ended: reaping it is
    the business of whoever adopted it, not this test's."""
    running = []
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        if stat[stat.rindex(")") + 2] != "Z":
            running.append(pid)
    return running


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
