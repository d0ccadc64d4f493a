"""Every way out leaves the terminal as it was found, with the conventional exit status."""

import os
import signal
import unittest

from tmux_driver import MENU_ROWS, PaneTest, require_tmux_and_binary, too_small_notice

# How the signal reaches the program: typed (the terminal sends it to the program) or sent.
ENDINGS = [
    ("ctrl-c", "key", "C-c", signal.SIGINT),
    ("ctrl-backslash", "key", "C-\\", signal.SIGQUIT),
    ("term", "kill", None, signal.SIGTERM),
    ("hangup", "kill", None, signal.SIGHUP),
    ("quit", "kill", None, signal.SIGQUIT),
    # Crashes: the restore comes from inside the handler.
    ("segv", "kill", None, signal.SIGSEGV),
    ("abort", "kill", None, signal.SIGABRT),
    ("user-signal", "kill", None, signal.SIGUSR1),
    # Every other signal whose default action ends a program.
    ("broken-pipe", "kill", None, signal.SIGPIPE),
    ("io-possible", "kill", None, signal.SIGIO),
    ("virtual-timer", "kill", None, signal.SIGVTALRM),
    ("profiling-timer", "kill", None, signal.SIGPROF),
    ("stack-fault", "kill", None, getattr(signal, "SIGSTKFLT", 16)),
    ("power-failure", "kill", None, signal.SIGPWR),
    ("cpu-limit", "kill", None, signal.SIGXCPU),
    ("file-size-limit", "kill", None, signal.SIGXFSZ),
    ("second-user-signal", "kill", None, signal.SIGUSR2),
    ("alarm", "kill", None, signal.SIGALRM),
    ("first-real-time", "kill", None, signal.SIGRTMIN),
    ("a-real-time", "kill", None, signal.SIGRTMIN + 5),
    ("last-real-time", "kill", None, signal.SIGRTMAX),
]


class Signals(PaneTest):

    def test_each_ending_restores_the_terminal(self):
        for name, how, keys, signo in ENDINGS:
            with self.subTest(name):
                pane = self.open()
                pane.wait_for_rows(1, MENU_ROWS)
                pane.wait_for_flag("mouse_button_flag", "1")
                if how == "key":
                    pane.send_keys(keys)
                else:
                    os.kill(pane.program_pid(), signo)
                self.assert_terminal_restored(pane, 128 + signo)
                pane.close()

    def test_ctrl_c_ends_while_the_too_small_notice_stands(self):
        # The notice names the way out, and it works there.
        pane = self.open(width=60, height=20)
        pane.wait_for_rows(1, too_small_notice(60, 20))
        pane.send_keys("C-c")
        self.assert_terminal_restored(pane, 128 + signal.SIGINT)

    def test_ctrl_z_suspends_and_fg_repaints(self):
        pane = self.open(job_control=True)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("C-z")
        # Stopped, with the terminal handed back to the shell.
        pane.wait_for_text("stopped=")
        pane.wait_for_text("stopped-modes=same")  # line mode, echo, flow control as found
        for flag, value in (("alternate_on", "0"), ("mouse_any_flag", "0"), ("cursor_flag", "1")):
            self.assertEqual(pane.flag(flag), value, flag)
        pane.send_keys("Enter")  # the wrapper's fg
        pane.wait_for_rows(1, MENU_ROWS)
        # The mouse modes are asked for again: a click still works.
        pane.wait_for_flag("mouse_button_flag", "1")
        pane.click(10, 22)
        self.assert_terminal_restored(pane, 0)

    def test_after_fg_the_first_arrow_key_acts(self):
        pane = self.open(job_control=True)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("F2")
        pane.wait_for_text("Enter Radius:")
        pane.send_keys("2")
        pane.send_keys("C-z")
        pane.wait_for_text("stopped=")
        pane.send_keys("Enter")  # the wrapper's fg
        pane.wait_for_text("Enter Radius: 2")
        # The key and mouse modes are back before any key is read.
        pane.wait_for_flag("keypad_cursor_flag", "1")
        pane.wait_for_flag("mouse_button_flag", "1")
        pane.send_keys("Right")  # accepts the entry
        pane.wait_for_text("12.5664")
        pane.close()

    def test_stop_from_outside_and_fg_takes_the_terminal_back(self):
        pane = self.open(job_control=True)
        pane.wait_for_rows(1, MENU_ROWS)
        os.kill(pane.program_pid(), signal.SIGSTOP)
        pane.wait_for_text("stopped=")
        pane.send_keys("Enter")  # the wrapper's fg continues the program
        pane.wait_for_rows(1, MENU_ROWS)
        # A single key acts at once: the terminal is out of line mode again.
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
