"""The triangle screen on a real terminal: a solution typed by keys, the ambiguous case entered
with the mouse, each sheet read back, then the empty screen again."""

import unittest

from tmux_driver import MENU_ROWS, PaneTest, require_tmux_and_binary

EMPTY_SIDE_X = "     ║ x ║ side x        0.0000"

THREE_SIDES_SHEET = [
    "                                                              A",
    "                                                              *",
    "           side x        3.0000                              * *",
    "                                                            *   *",
    "           side y        4.0000                            *     *",
    "                                                          *       *",
    "           side z        5.0000                          *         *",
    "                                                      x *           * y",
    "           angle A   90 deg  0 min  0.0000 sec         *             *",
    "                                                      *               *",
    "           angle B   53 deg  7 min 48.3685 sec       *                 *",
    "                                                    *                   *",
    "           angle C   36 deg 52 min 11.6315 sec     *                     *",
    "                                                  *                       *",
    "           area          6.0000                  * * * * * * * * * * * * * *",
    "                                                B            z              C",
    "      perimeter         12.0000",
]

TWO_TRIANGLES_SHEET = [
    "           side x       10.0000                               A",
    "                                                              *",
    "           side y       11.9769                              * *",
    "                   [     5.3436]                            *   *",
    "                                                         x *     * y",
    "           side z        6.0000                           *       *",
    "                                                         *         *",
    "           angle A   30 deg  0 min  0.0000 sec          * * * * * * *",
    "                                                      B       z      C",
    "           angle B   93 deg 33 min 26.3151 sec",
    "                   [ 26 deg 26 min 33.6849 sec]",
    "",
    "           angle C   56 deg 26 min 33.6849 sec",
    "                   [123 deg 33 min 26.3151 sec]",
    "",
    "           area 1       29.9422",
    "           area 2  [    13.3591]",
    "",
    "      perimeter 1       27.9769",
    "      perimeter 2  [    21.3436]",
]


class Triangle(PaneTest):

    def start(self, term="tmux-256color"):
        pane = self.open(term=term)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        return pane

    def enter_side(self, pane, letter, value):
        pane.send_keys(letter)
        pane.wait_for_text(f"Enter Length {letter}:")
        pane.send_text(value)
        pane.send_keys("Enter")

    def test_three_sides_by_keys(self):
        pane = self.start()
        pane.send_keys("1")
        pane.wait_for_text(EMPTY_SIDE_X)
        self.enter_side(pane, "x", "3")
        pane.wait_for_text("     ║ x ║ side x        3.0000")
        self.enter_side(pane, "y", "4")
        self.enter_side(pane, "z", "5")
        pane.wait_for_rows(1, THREE_SIDES_SHEET)
        pane.send_keys("Space")
        pane.wait_for_text(EMPTY_SIDE_X)
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_ambiguous_case_by_mouse(self):
        for term in ("tmux-256color", "xterm-256color"):
            with self.subTest(term=term):
                pane = self.start(term)
                pane.click(7, 6)  # the "1" of the triangle's box
                pane.wait_for_text(EMPTY_SIDE_X)
                pane.click(8, 3)  # the "x" label
                pane.wait_for_text("Enter Length x:")
                pane.send_text("10")
                pane.send_keys("Enter")
                pane.click(8, 7)  # the "z" label
                pane.wait_for_text("Enter Length z:")
                pane.send_text("6")
                pane.send_keys("Enter")
                pane.click(8, 9)  # the "A" label
                pane.wait_for_text("Enter Angle A: [degrees/minutes/seconds]")
                for part in ("30", "0", "0"):
                    pane.send_text(part)
                    pane.send_keys("Enter")
                pane.wait_for_rows(1, TWO_TRIANGLES_SHEET)
                pane.click(40, 23)  # any left click acknowledges
                pane.wait_for_text(EMPTY_SIDE_X)
                pane.click(1, 1)  # the close box leaves
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
