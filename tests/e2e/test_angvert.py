"""The degree converter on its own on a real terminal: its menu, conversions by keys and by
clicks, and the way out with the terminal restored."""

import os
import shutil
import subprocess
import sys
import unittest

from tmux_driver import SKIP_STATUS, MenuLabel, PaneTest, golden_screen

ANGVERT = os.environ.get("ANGVERT_BINARY", "")

BRIGHT_YELLOW, BLUE = 11, 4

MENU_ROWS = golden_screen("converter_menu")


def sheet(title, degrees, triple, radians):
    return ["", "                  " + title, "",
            "                  Decimal Degrees  =  " + degrees, "",
            "                    Deg, Min, Sec  =  " + triple, "",
            "                          Radians  =  " + radians]


TRIPLE_SHEET = sheet("Deg, Min, Sec to Decimal Degrees and Radians", "    30.2600000000",
                     "    30 deg 15 min 36.0000 sec", "     0.5281366317")
DEGREES_SHEET = sheet("Decimal Degrees to Deg, Min, Sec and Radians", "    12.3456789000",
                      "    12 deg 20 min 44.4440 sec", "     0.2154727452")


class Converter(PaneTest):

    def start(self, term="tmux-256color"):
        pane = self.open(program=ANGVERT, term=term)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        return pane

    def test_menu_colours_then_a_conversion_by_keys(self):
        pane = self.start()
        for r, row in enumerate(pane.styled()[:25]):
            for c, (char, fg, bg, _) in enumerate(row):
                where = f"{char!r} at row {r + 1} column {c + 1}"
                self.assertEqual(bg, BLUE, where)
                if char != " ":
                    self.assertEqual(fg, BRIGHT_YELLOW, where)
        pane.send_keys("F2")
        pane.wait_for_text("Enter Angle: [degrees/minutes/seconds]")
        pane.send_keys("3", "0", "Enter", "6", "0", "Enter", "0", "Enter")
        pane.wait_for_text("Angle error! <hit any key to continue>")  # 60 minutes
        pane.send_keys("x")
        pane.wait_for_text("Deg: _")
        pane.send_text("30")
        pane.send_keys("Enter")
        pane.send_text("15")
        pane.send_keys("Right")
        pane.send_text("36")
        pane.send_keys("Enter")
        pane.wait_for_rows(1, TRIPLE_SHEET)
        pane.send_keys("F5")  # an extended key leaves the sheet too
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_each_digit_opens_what_its_function_key_opens(self):
        pane = self.start()
        self.assert_digits_choose_as_function_keys(pane, "Degree Converter Menu", [
            MenuLabel(1, "Enter Decimal Degrees:", "Radians  ="),
            MenuLabel(2, "Enter Angle: [degrees/minutes/seconds]", "Radians  =",
                      ("3", "Enter", "0", "Enter", "0", "Enter")),
            MenuLabel(3, "Enter Radians:", "Radians  ="),
        ])
        pane.send_keys("4", "Escape")  # no fourth label: the Esc quits
        self.assert_terminal_restored(pane, 0)

    def test_conversion_by_clicks(self):
        # Both kinds of mouse report: tmux-256color asks for the older ones, xterm for SGR.
        for term in ("tmux-256color", "xterm-256color"):
            with self.subTest(term=term):
                pane = self.start(term)
                pane.click(12, 7)  # "F1"
                pane.wait_for_text("Enter Decimal Degrees:")
                pane.send_text("12.3456789")
                pane.send_keys("Enter")
                pane.wait_for_rows(1, DEGREES_SHEET)
                pane.click(40, 20)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.click(13, 13)  # "F3" ...
                pane.wait_for_text("Enter Radians:")
                pane.click(1, 4)  # ... cancelled on the close box
                pane.wait_for_rows(1, MENU_ROWS)
                pane.click(14, 16)  # "Esc" quits
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def test_command_line_answers_what_the_screens_show(self):
        # Each form typed into its conversion, beside `angvert VALUE` for the same angle.
        pane = self.start()
        for key, typed, argument in (("F1", ["12.3456"], "12.3456"),
                                     ("F2", ["12", "20", "44.16"], "12:20:44.16"),
                                     ("F3", ["0.2155"], "0.2155rad"),
                                     ("F1", ["10.99999999"], "10.99999999")):
            with self.subTest(argument):
                pane.send_keys(key)
                pane.wait_for_text("Enter")
                for part in typed:
                    pane.send_text(part)
                    pane.send_keys("Enter")
                rows = pane.wait_for_settled_rows("Radians  =")
                shown = [rows[r].split("=", 1)[1].strip() for r in (3, 5, 7)]
                result = subprocess.run([ANGVERT, argument], capture_output=True, text=True,
                                        timeout=20, check=False)
                self.assertEqual(result.returncode, 0, result.stderr)
                printed = result.stdout.splitlines()
                self.assertEqual(printed, [shown[0] + " deg", shown[1], shown[2] + " rad"])
                pane.send_keys("x")
                pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)


if __name__ == "__main__":
    if shutil.which("tmux") is None:
        print("tmux is not installed: end-to-end tests skipped")
        sys.exit(SKIP_STATUS)
    if not ANGVERT or not os.access(ANGVERT, os.X_OK):
        print(f"ANGVERT_BINARY does not name the built converter: {ANGVERT!r}")
        sys.exit(1)
    unittest.main(verbosity=2)
