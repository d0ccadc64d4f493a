"""The menu on a real terminal: glyphs, colours, keys, mouse, sizes."""

import os
import re
import time
import unittest

from tmux_driver import (MENU_ROWS, PaneTest, PtyProgram, require_tmux_and_binary,
                         too_small_notice, wait_until)

YELLOW, BLUE, CYAN, BRIGHT_YELLOW = 3, 4, 6, 11

# Terminal types and how they show the program's bright yellow: 256-colour ones as colour 11,
# 8-colour ones as bold yellow.
TERMINALS = [
    ("tmux-256color", BRIGHT_YELLOW, False),
    ("xterm-256color", BRIGHT_YELLOW, False),
    ("xterm", YELLOW, True),
]


ANGVERT = os.environ.get("ANGVERT_BINARY", "")

# SGR codes that select a colour: foreground, background, their bright forms, and the extended
# forms (38 and 48, which carry their colour after them).
COLOUR_CODES = set(range(30, 39)) | set(range(40, 49)) | set(range(90, 98)) | set(range(100, 108))


def sgr_cells(lines):
    """The SGR codes capture-pane's escaped text uses, and its cells as (character, reverse)."""
    codes, grid = set(), []
    escape = re.compile(r"\x1b\[([0-9;]*)m|\x1b\([0B]|[\x0e\x0f]")
    reverse = False
    for line in lines:
        row, i = [], 0
        while i < len(line):
            m = escape.match(line, i)
            if m:
                if m.group(1) is not None:
                    params = [int(p) if p else 0 for p in m.group(1).split(";")]
                    codes.update(params)
                    for p in params:
                        reverse = True if p == 7 else False if p in (0, 27) else reverse
                i = m.end()
                continue
            row.append((line[i], reverse))
            i += 1
        grid.append(row)
    return codes, grid


class MenuScreen(PaneTest):

    def test_no_color_keeps_the_layout_in_the_terminals_own_colours(self):
        # Wider and taller than the screen, so the margin in the border colour shows.
        width, height = 90, 28
        for program, first_row in ((None, MENU_ROWS[0]), (ANGVERT, "      ╔═══")):
            with self.subTest(program=program or "figurometer", no_color="1"):
                pane = self.open(program=program, width=width, height=height,
                                 env={"NO_COLOR": "1"})
                pane.wait_for_text(first_row)
                text = pane.server.run("capture-pane", "-p", "-e", "-N", "-t", pane.target)
                codes, grid = sgr_cells(text.split("\n")[:height])
                self.assertEqual(codes & COLOUR_CODES, set(), "a colour was sent")
                for r in range(height):
                    self.assertEqual(len(grid[r]), width, f"row {r + 1}")
                    for c, (char, reverse) in enumerate(grid[r]):
                        inside = r < 25 and c < 80
                        self.assertEqual(reverse, not inside, f"{char!r} at {r + 1}, {c + 1}")
                if program is None:
                    self.assertEqual(pane.rows()[:23], MENU_ROWS)
                pane.close()
            with self.subTest(program=program or "figurometer", no_color=""):
                pane = self.open(program=program, width=width, height=height,
                                 env={"NO_COLOR": ""})
                pane.wait_for_text(first_row)
                grid = pane.styled()
                self.assertEqual((grid[0][0][2], grid[0][85][2], grid[27][0][2]),
                                 (BLUE, CYAN, CYAN))
                pane.close()

    def test_menu_rows_and_colours(self):
        for term, foreground, bold in TERMINALS:
            for height in (25, 24):
                with self.subTest(term=term, height=height):
                    pane = self.open(term=term, height=height)
                    pane.wait_for_rows(1, MENU_ROWS + [""] * (height - 23))
                    grid = pane.styled()
                    for r in range(height):
                        for c, (char, fg, bg, is_bold) in enumerate(grid[r]):
                            where = f"{char!r} at row {r + 1} column {c + 1}"
                            self.assertEqual(bg, BLUE, where)
                            if char != " ":
                                self.assertEqual((fg, is_bold), (foreground, bold), where)
                    pane.close()

    def test_key_that_chooses_nothing_then_esc_ends_cleanly(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("q")
        pane.send_keys("F1")
        self.assertEqual(pane.rows()[:23], MENU_ROWS)
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_esc_arriving_with_other_keys_is_an_esc(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("F2")
        pane.wait_for_text("Enter Radius:")
        # Typed ahead in one write: Esc cancels the prompt, Esc leaves the circle menu, "3"
        # opens the rectangle menu.
        pane.send_bytes(b"\x1b\x1b3")
        pane.wait_for_text("Rectangle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        # Alt+2 is the same pair of bytes: from the circle menu, back to the main menu and into
        # the circle menu again.
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("M-2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_cut_off_mouse_report_lets_later_keys_act(self):
        # xterm's terminal description asks for SGR reports, tmux-256color's for the older ones.
        for term, report in (("xterm-256color", b"\x1b[<0;3"), ("tmux-256color", b"\x1b[M ")):
            with self.subTest(term=term):
                pane = self.open(term=term)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.wait_for_flag("mouse_button_flag", "1")
                # Cut off by a pause: the key after it opens the circle menu.
                pane.send_bytes(report)
                time.sleep(0.3)
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                # Cut off by a byte that cannot belong to it: the Esc acts.
                pane.send_bytes(report + b"\x1b")
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def test_escdelay_in_range_is_used_otherwise_the_default(self):
        # How long a lone Esc waits for the rest of a sequence before it quits the menu. Values
        # out of range once fell back to curses' whole second.
        for value, least, most in (("-1", 0, 0.6), ("slow", 0, 0.6), ("99999999999", 0, 0.6),
                                   ("0", 0, 0.6), ("700", 0.7, 2.0)):
            with self.subTest(ESCDELAY=value):
                pane = self.open(env={"ESCDELAY": value})
                pane.wait_for_rows(1, MENU_ROWS)
                start = time.monotonic()
                pane.send_keys("Escape")
                self.assertEqual(pane.wait_for_exit(), 0)
                elapsed = time.monotonic() - start
                self.assertGreaterEqual(elapsed, least)
                self.assertLess(elapsed, most)
                pane.close()

    def test_ctrl_s_does_not_freeze_the_screen(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("C-s")
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)  # flow control is on again

    def test_sequence_unknown_to_terminfo_is_one_ignored_key(self):
        # screen's terminal description has no Ctrl+Right; its sequence must not read as Esc.
        pane = self.open(term="screen")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_text("\x1b[1;5C")
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_click_and_drag_on_quit_label(self):
        # tmux-256color's terminfo asks for the older mouse reports, xterm's for SGR ones.
        for term, sgr in (("tmux-256color", "0"), ("xterm-256color", "1")):
            with self.subTest(term=term, gesture="click"):
                pane = self.open(term=term)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.wait_for_flag("mouse_button_flag", "1")  # drags are reported
                self.assertEqual(pane.flag("mouse_sgr_flag"), sgr)
                pane.click(17, 22)  # just right of the label: nothing
                pane.click(3, 22)   # just left of it: nothing
                # Still running: the next key is answered.
                pane.prove_answering()
                pane.click(16, 22)
                self.assert_terminal_restored(pane, 0)
                pane.close()
            with self.subTest(term=term, gesture="drag"):
                pane = self.open(term=term)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.wait_for_flag("mouse_button_flag", "1")
                pane.mouse(0, 3, 22)   # press beside the label
                pane.mouse(32, 4, 22)  # move onto it with the button held
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def test_holding_the_left_button_costs_no_wake_ups(self):
        def wake_ups(pid):
            with open(f"/proc/{pid}/status") as f:
                return sum(int(line.split()[1]) for line in f if "ctxt_switches" in line)

        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        pid = pane.program_pid()
        pane.mouse(0, 30, 3)  # held on the title, where it chooses nothing
        time.sleep(0.3)
        before = wake_ups(pid)
        time.sleep(1.0)
        # Sampling the held state every 10 ms would take some 100 a second.
        self.assertLess(wake_ups(pid) - before, 5)
        pane.mouse(0, 30, 3, release=True)
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_right_button_chooses_nothing(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.wait_for_flag("mouse_button_flag", "1")
        pane.mouse(2, 5, 22)
        pane.mouse(2, 5, 22, release=True)
        # The right button on the quit label did not quit: the next key is answered.
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assertEqual(pane.wait_for_exit(), 0)

    def test_function_keys_digits_and_editing_keys_reach_a_figure(self):
        # Main menu "2", F2 for the radius, "3" Backspace "2", then Enter or the Right arrow.
        for term, finish in (("tmux-256color", "Enter"), ("xterm-256color", "Right"),
                             ("xterm", "Enter")):
            with self.subTest(term=term, finish=finish):
                pane = self.open(term=term)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                pane.send_keys("F2")
                pane.wait_for_text("Enter Radius:")
                pane.send_keys("3", "BSpace", "2", finish)
                pane.wait_for_text("12.5664")  # the area of a circle of radius 2
                self.assertTrue(any("Radius" in r and "2.0000" in r for r in pane.rows()))
                pane.send_keys("x")
                pane.wait_for_text("Circle Menu")
                pane.send_keys("Escape")
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()

    def test_numeric_keypad_types_digits_point_and_enter(self):
        # xterm's terminal description calls some keypad keys Home, PgUp and so on; tmux's does
        # not name them at all. Either way they type what is printed on them.
        for term in ("tmux-256color", "xterm-256color"):
            with self.subTest(term=term):
                pane = self.open(term=term)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("2")
                pane.wait_for_text("Circle Menu")
                pane.wait_for_flag("keypad_flag", "1")  # the keypad sends its own sequences
                pane.send_keys("F2")
                pane.wait_for_text("Enter Radius:")
                pane.send_keys("KP7", "BSpace", "KP5", "KP.", "KP2", "KPEnter")
                pane.wait_for_text("84.9487")  # the area of a circle of radius 5.2
                self.assertTrue(any("Radius" in r and "5.2000" in r for r in pane.rows()))
                pane.close()

    def test_refused_decimal_degrees_show_the_triple_refused(self):
        # 179.9999999 carries to 180 0 0: the row shows that, whole, over the refusal.
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("1")
        pane.wait_for_text("side x")
        pane.send_keys("a")
        pane.wait_for_text("Enter Angle A:")
        pane.send_text("179.9999999")
        pane.send_keys("Enter")
        pane.wait_for_rows(19, [
            "║ Deg: 180  Min: 0    Sec: 0                                   ║",
            "║ Angle error! <hit any key to continue>                       ║"])
        pane.send_keys("x")
        pane.wait_for_rows(19, ["║ Deg: _                                                       ║"])
        pane.send_keys("Escape")
        pane.wait_for_text("side x")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)

    def test_larger_terminal_keeps_the_screen_top_left_inside_the_border(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.resize(100, 30)
        pane.wait_for_rows(1, MENU_ROWS)

        def border_shown():
            grid = pane.styled()
            return (len(grid) == 30 and len(grid[0]) == 100 and
                    all(cell[2] == CYAN for cell in grid[0][80:]) and
                    all(cell[2] == CYAN for cell in grid[29]) and grid[0][79][2] == BLUE)

        wait_until(border_shown, lambda: "cyan border right of column 80 and below row 25")
        pane.resize(80, 24)
        pane.wait_for_rows(1, MENU_ROWS + [""])
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_too_small_terminal_shows_notice_until_it_grows(self):
        pane = self.open(width=60, height=20)
        pane.wait_for_rows(1, too_small_notice(60, 20) + [""])
        pane.resize(80, 24)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.resize(79, 24)
        pane.wait_for_rows(1, too_small_notice(79, 24) + [""])
        # Nothing acts unseen: the Esc that would quit is dropped, now and once the menu is back.
        pane.send_keys("Escape")
        time.sleep(0.5)
        self.assertEqual(pane.rows()[:5], too_small_notice(79, 24))
        self.assertFalse(any(r.startswith("exit=") for r in pane.rows()))
        pane.resize(80, 24)
        pane.wait_for_rows(1, MENU_ROWS)
        pane.prove_answering()
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_keys_typed_while_too_small_do_nothing(self):
        pane = self.open()
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("2")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("F2")
        pane.wait_for_text("Enter Radius:")
        pane.resize(60, 20)
        pane.wait_for_text("too small")
        # Digits, an edit and the Esc that would cancel the prompt: all dropped.
        pane.send_keys("3", "4", "BSpace", "5", "Escape")
        time.sleep(0.3)
        pane.resize(80, 25)
        prompt = pane.wait_for_settled_rows("Enter Radius:")
        # Nothing typed: the drawn cursor stands right after the prompt.
        self.assertTrue(any("Enter Radius: _ " in r for r in prompt), "\n".join(prompt))
        # The prompt is still the one reading keys.
        pane.send_keys("2")
        pane.wait_for_text("Enter Radius: 2")
        pane.send_keys("Escape")
        pane.wait_for_text("Circle Menu")
        pane.send_keys("Escape")
        pane.wait_for_rows(1, MENU_ROWS)
        pane.send_keys("Escape")
        self.assert_terminal_restored(pane, 0)

    def test_line_drawing_stand_ins_outside_utf8(self):
        single = str.maketrans("═║╔╗╚╝╠╣╤╧╡╞", "─│┌┐└┘├┤┬┴┤├")
        expected = [row.translate(single) for row in MENU_ROWS]
        pane = self.open(env={"LANG": "C", "LC_ALL": "C"})
        wait_until(lambda: pane.shown_rows()[:23] == expected,
                   lambda: "single-line menu:\n" + "\n".join(pane.shown_rows()))


class ReportedSize(unittest.TestCase):
    """Whatever size the terminal reports, memory stays bounded: the program never draws past
    80 x 25, and curses is given no more than a few times that."""

    # Beyond this a terminal size has cost curses memory in proportion to its cells.
    allowance_kb = 16 * 1024

    def start(self, rows, columns):
        program = PtyProgram(rows, columns)
        self.addCleanup(program.close)
        return program

    def baseline_kb(self):
        program = self.start(25, 80)
        program.wait_for("Figurometer Calculations")
        return program.peak_memory_kb()

    def test_huge_sizes_cost_no_more_than_80_by_25(self):
        baseline = self.baseline_kb()
        for rows, columns in ((2000, 4000), (65535, 65535)):
            with self.subTest(size=f"{columns}x{rows}"):
                program = self.start(rows, columns)
                program.wait_for("Figurometer Calculations")
                self.assertLess(program.peak_memory_kb(), baseline + self.allowance_kb)
                program.send(b"2")
                program.wait_for("Circle Menu")
                since = program.mark()
                program.send(b"\x1b")
                program.wait_for("Figurometer Calculations", since)
                program.send(b"\x1b")
                self.assertEqual(program.process.wait(timeout=10), 0)

    def test_growing_to_a_huge_size_and_back(self):
        baseline = self.baseline_kb()
        program = self.start(25, 80)
        program.wait_for("Figurometer Calculations")
        program.resize(65535, 65535)
        since = program.mark()
        program.send(b"2")
        program.wait_for("Circle Menu", since)
        self.assertLess(program.peak_memory_kb(), baseline + self.allowance_kb)
        # The notice still tells the size the terminal really has.
        program.resize(10, 65535)
        program.wait_for("this one is 65535 x 10.", since)
        program.resize(25, 80)
        since = program.mark()
        program.send(b"\x1b")
        program.wait_for("Figurometer Calculations", since)
        program.send(b"\x1b")
        self.assertEqual(program.process.wait(timeout=10), 0)


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
