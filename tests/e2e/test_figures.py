"""Figures on a real terminal: from the main menu to a result sheet and back, by mouse and keys."""

import time
import unittest

from tmux_driver import (MENU_ROWS, MenuLabel, PaneTest, require_tmux_and_binary,
                         wait_until)

CIRCLE_SHEET = [
    "",
    "                             Circle",
    "",
    "                    Radius   =        5.0000",
    "",
    "                  Diameter   =       10.0000",
    "",
    "                      Area   =       78.5398",
    "",
    "             Circumference   =       31.4159",
]

TRAPEZOID_SHEET = [
    "",
    "                                   Trapezoid",
    "",
    "                  Parallel Side One  =      6.0000",
    "",
    "                  Parallel Side Two  =      4.0000",
    "",
    "                             Height  =      2.5000",
    "",
    "                               Area  =     12.5000",
]


class Figures(PaneTest):

    def start(self, term):
        pane = self.open(term=term)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        return pane

    def test_figure_menu_driven_by_clicks(self):
        # Both kinds of mouse report: tmux-256color asks for the older ones, xterm for SGR.
        for term in ("tmux-256color", "xterm-256color"):
            with self.subTest(term=term):
                pane = self.start(term)
                pane.click(7, 8)  # the "2" of the circle's box
                pane.wait_for_text("Circle Menu")
                pane.click(14, 7)  # beside the "F1" label: nothing
                pane.click(12, 7)  # on it: the diameter
                pane.wait_for_text("Enter Diameter:")
                pane.send_text("10")
                pane.send_keys("Enter")
                pane.wait_for_rows(1, CIRCLE_SHEET)
                pane.click(40, 12)  # any left click acknowledges
                pane.wait_for_text("Circle Menu")
                pane.click(41, 7)  # "F2": the radius prompt ...
                pane.wait_for_text("Enter Radius:")
                pane.click(1, 4)  # ... cancelled on its close box, back to the circle menu
                pane.wait_for_text("Circle Menu")
                pane.click(13, 16)  # the "Esc" label
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def test_figure_without_menu_by_keys(self):
        pane = self.start("tmux-256color")
        pane.send_keys("4")
        pane.wait_for_text("Enter Parallel Side 1:")
        pane.send_keys("0", "Enter")  # zero is refused ...
        pane.wait_for_text("Side cannot be zero! <Hit any key to continue>")
        pane.send_keys("x")  # ... acknowledged, and asked again
        pane.wait_for_text("Enter Parallel Side 1:")
        pane.send_text("6")
        pane.send_keys("Enter")
        pane.wait_for_text("Enter Parallel Side 2:")
        pane.send_text("4")
        pane.send_keys("Right")
        pane.wait_for_text("Enter Height:")
        pane.send_text("2.5")
        pane.send_keys("Enter")
        pane.wait_for_rows(1, TRAPEZOID_SHEET)
        pane.send_keys("F5")  # an extended key acknowledges too
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_comma_point_and_decimal_degrees_as_typed(self):
        # A comma is the point in a length; degrees with a fraction are the whole angle, its
        # minutes and seconds filled in at once.
        pane = self.start("tmux-256color")
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("F5")
        pane.wait_for_text("Enter Radius:")
        pane.send_text("2,5")
        pane.wait_for_text("Enter Radius: 2.5_")
        pane.send_keys("Enter")
        pane.wait_for_text("Enter Central Angle:")
        pane.send_text("22.5")
        pane.send_keys("Enter")
        rows = pane.wait_for_settled_rows("Length of Arc")
        self.assertIn("Radius  =        2.5000", rows[3])
        self.assertIn("Central Angle  =    22 deg 30 min  0.0000 sec", rows[5])
        self.assertIn("Area of Sector  =        1.2272", rows[7])
        pane.send_keys("x")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)


# Each figure menu, by its main-menu key and title, and what its labels open: the first prompt
# and what follows once "3" is accepted there. Within a menu no two labels lead to the same pair
# of screens.
SHEET = "Circumference   ="
SOLID_SHEET = "Surface Area  ="
FIGURE_MENU_LABELS = [
    ("2", "Circle Menu", [
        MenuLabel(1, "Enter Diameter:", SHEET), MenuLabel(2, "Enter Radius:", SHEET),
        MenuLabel(3, "Enter Area:", SHEET), MenuLabel(4, "Enter Circumference:", SHEET),
        MenuLabel(5, "Enter Radius:", "Enter Central Angle:"),
        MenuLabel(6, "Enter 1st Radius:", "Enter 2nd Radius:")]),
    ("3", "Rectangle Menu", [
        MenuLabel(1, "Enter Length:", "Enter Width:"),
        MenuLabel(2, "Enter Length:", "Enter Diagonal:"),
        MenuLabel(3, "Enter Length:", "Enter Area:"),
        MenuLabel(4, "Enter Width:", "Enter Diagonal:"),
        MenuLabel(5, "Enter Width:", "Enter Area:"),
        MenuLabel(6, "Enter Diagonal:", "Enter Area:")]),
    ("9", "Cone Menu", [
        MenuLabel(1, "Enter Radius:", "Enter Height:"),
        MenuLabel(2, "Enter Diameter:", "Enter Height:")]),
    ("8", "Cylinder Menu", [
        MenuLabel(1, "Enter Radius:", "Enter Height:"),
        MenuLabel(2, "Enter Diameter:", "Enter Height:")]),
    ("0", "Sphere Menu", [
        MenuLabel(1, "Enter Radius:", SOLID_SHEET), MenuLabel(2, "Enter Diameter:", SOLID_SHEET),
        MenuLabel(3, "Enter Volume:", SOLID_SHEET)]),
    ("6", "Cube Menu", [
        MenuLabel(1, "Enter Side:", SOLID_SHEET), MenuLabel(2, "Enter Volume:", SOLID_SHEET),
        MenuLabel(3, "Enter Diagonal:", SOLID_SHEET)]),
]


class DigitKeys(PaneTest):
    """The digits 1 to 6 reach the labels F1 to F6 of every figure menu, for terminals that keep
    a function key for themselves."""

    def test_each_digit_opens_what_its_function_key_opens(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        for menu_key, title, labels in FIGURE_MENU_LABELS:
            pane.send_keys(menu_key)
            pane.wait_for_text(title)
            self.assert_digits_choose_as_function_keys(pane, title, labels)
            pane.send_keys("Escape")
            pane.wait_for_rows(1, MENU_ROWS)

    def test_digit_beyond_the_labels_chooses_nothing(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("9")
        pane.wait_for_text("Cone Menu")
        # Had "3" opened a prompt, the Esc would only have cancelled it.
        pane.send_keys("3", "Escape")
        pane.wait_for_rows(1, MENU_ROWS)


# How long a real mouse keeps the button down for one click: not at all (press and release in
# one write), briefly, and slowly.
HOLDS_SECONDS = (0, 0.05, 0.2)


class PressActsOnce(PaneTest):
    """A click held down acts once: what its press did, the release does not repeat."""

    def start(self):
        pane = self.open(term="xterm-256color")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_sgr_flag", "1")
        return pane

    @staticmethod
    def held_click(pane, column, row, seconds):
        if seconds == 0:
            pane.click(column, row)
            return
        pane.mouse(0, column, row)
        time.sleep(seconds)
        pane.mouse(0, column, row, release=True)

    @staticmethod
    def wait_for_row_start(pane, row, start):
        pane.wait_for_text(start)  # first anywhere, for a readable failure
        wait_until(lambda: pane.rows()[row - 1].startswith(start),
                   lambda: f"row {row} to start with {start!r}:\n" + "\n".join(pane.rows()))

    def test_close_box_in_the_minutes_restarts_only_the_angle(self):
        for hold in HOLDS_SECONDS:
            with self.subTest(hold=hold):
                pane = self.start()
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                pane.send_keys("F5")
                pane.wait_for_text("Enter Radius:")
                pane.send_text("10")
                pane.send_keys("Enter")
                pane.wait_for_text("Enter Central Angle:")
                pane.send_text("12")
                pane.send_keys("Enter")
                self.wait_for_row_start(pane, 6, "║ Deg: 12   Min: _")
                self.held_click(pane, 1, 4, hold)
                self.wait_for_row_start(pane, 6, "║ Deg: _")
                # Still in the angle dialog: the degrees were not cancelled as well.
                pane.send_text("20")
                pane.send_keys("Enter")
                pane.send_text("30")
                pane.send_keys("Enter", "Enter")
                pane.wait_for_text("20 deg 30 min")
                pane.close()

    def test_click_acknowledging_a_sheet_opens_nothing_beneath(self):
        for hold in HOLDS_SECONDS:
            with self.subTest(hold=hold):
                pane = self.start()
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                pane.send_keys("F1")
                pane.wait_for_text("Enter Diameter:")
                pane.send_text("10")
                pane.send_keys("Enter")
                pane.wait_for_rows(1, CIRCLE_SHEET)
                self.held_click(pane, 12, 7, hold)  # the "F1" label of the menu beneath
                pane.wait_for_text("Circle Menu")
                # Had the diameter prompt opened, Esc would only bring back the circle menu.
                pane.send_keys("Escape")
                pane.wait_for_rows(1, MENU_ROWS)
                pane.close()

    def test_button_held_on_a_label_after_a_cancel_does_not_choose_again(self):
        for hold in HOLDS_SECONDS[1:]:
            with self.subTest(hold=hold):
                pane = self.start()
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                pane.mouse(0, 12, 7)  # "F1", held
                pane.wait_for_text("Enter Diameter:")
                pane.send_keys("Escape")
                pane.wait_for_text("Circle Menu")
                time.sleep(hold)
                pane.mouse(0, 12, 7, release=True)
                pane.send_keys("Escape")
                pane.wait_for_rows(1, MENU_ROWS)
                pane.close()


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
