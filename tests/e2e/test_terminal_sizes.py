"""Terminal sizes at the edges: entries that give none, input under the too-small notice, and a
resize that runs out of memory."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from tmux_driver import (MENU_ROWS, PaneTest, PtyProgram, require_tmux_and_binary,
                         too_small_notice)

ANGVERT = os.environ.get("ANGVERT_BINARY", "")
FAILING_RESIZE_LIBRARY = os.environ.get("FAILING_RESIZE_LIBRARY", "")
# The calculator linked against the shared libraries, so that a preloaded library reaches it
# (the calculator itself may be a static program).
PRELOADABLE_BINARY = os.environ.get("PRELOADABLE_BINARY", "")


def compile_sizeless_entry(directory):
    """Compiles into `directory` a copy of xterm-256color without its size (cols#, lines#),
    named "sizeless"; returns False when infocmp or tic is missing."""
    if shutil.which("infocmp") is None or shutil.which("tic") is None:
        return False
    source = subprocess.run(["infocmp", "-x", "xterm-256color"], capture_output=True, text=True,
                            check=True).stdout
    source = re.sub(r"\b(cols|lines)#\w+,\s*", "", source)
    source = re.sub(r"^xterm-256color\|", "sizeless|", source, count=1, flags=re.M)
    assert "cols#" not in source and "lines#" not in source
    path = os.path.join(directory, "sizeless.src")
    with open(path, "w") as f:
        f.write(source)
    subprocess.run(["tic", "-x", "-o", directory, path], capture_output=True, check=True)
    return True


class EntriesWithoutASize(PaneTest):
    """Terminal types whose entry gives no size start at the size the terminal reports."""

    def test_start_at_the_reported_size(self):
        terminfo = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, terminfo)
        terms = [("linux", {}), ("cygwin", {}), ("hurd", {})]
        if compile_sizeless_entry(terminfo):
            terms.append(("sizeless", {"TERMINFO": terminfo}))
        else:
            print("infocmp or tic missing: the compiled entry without a size is not tried")
        for term, env in terms:
            with self.subTest(term=term, size="80x25"):
                pane = self.open(term=term, env=env)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.prove_answering()
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()
            with self.subTest(term=term, size="60x20"):
                pane = self.open(term=term, env=env, width=60, height=20)
                pane.wait_for_rows(1, too_small_notice(60, 20))
                pane.resize(80, 25)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()


class KeysUnderTheNotice(unittest.TestCase):
    """Keys typed while the too-small notice stands cost no memory and do nothing, however many."""

    typed_bytes = 4 * 1024 * 1024
    # Kept, the keys cost tens of bytes each: 4 MB typed would take well over 100 MB.
    allowance_kb = 8 * 1024

    def test_keys_typed_are_dropped(self):
        # The program, its menu's title, a key that would act there and what it would show.
        programs = [("figurometer", None, "Figurometer Calculations", b"2", "Circle Menu")]
        if ANGVERT:
            programs.append(("angvert", ANGVERT, "Degree Converter Menu", b"1", "Enter Decimal Degrees"))
        for name, binary, menu, key, acted in programs:
            with self.subTest(name):
                # A sanitizer build would keep what is freed for a while, up to hundreds of MB.
                program = PtyProgram(10, 80, binary, {"ASAN_OPTIONS": "quarantine_size_mb=1"})
                self.addCleanup(program.close)
                program.wait_for("this one is 80 x 10.")
                before_kb = program.peak_memory_kb()
                program.send(key * self.typed_bytes)
                program.wait_until_idle()
                self.assertLess(program.peak_memory_kb(), before_kb + self.allowance_kb)
                self.assertLess(program.memory_kb("VmRSS"), before_kb + self.allowance_kb)
                since = program.mark()
                program.resize(25, 80)
                program.wait_for(menu, since)
                time.sleep(0.3)
                with program.lock:
                    shown = program.output[since:].decode(errors="replace")
                self.assertNotIn(acted, shown)
                # Still the menu, reading keys: one Esc ends the program.
                program.send(b"\x1b")
                self.assertEqual(program.process.wait(timeout=10), 0)


class ConsoleMouseLibrary(unittest.TestCase):
    """On the Linux console's terminal type curses may hand the mouse to the console's mouse
    library, which writes its complaints (a pty of 0 x 0: "zero screen dimension") to standard
    error, onto the screen; neither the start nor the return from the converter shows one."""

    def test_writes_nothing_onto_the_screen(self):
        program = PtyProgram(0, 0, term="linux")
        self.addCleanup(program.close)
        program.wait_for("Figurometer Calculations")
        if ANGVERT:
            since = program.mark()
            program.send(b"d")
            program.wait_for("Degree Converter Menu", since)
            since = program.mark()
            program.send(b"\x1b")
            program.wait_for("Figurometer Calculations", since)
        program.send(b"\x1b")
        self.assertEqual(program.process.wait(timeout=10), 0)
        with program.lock:
            shown = program.output.decode(errors="replace")
        self.assertNotIn("libgpm", shown)
        self.assertNotIn("screen dimension", shown)


class ResizeOutOfMemory(PaneTest):
    """A resize whose allocations fail partway ends the program cleanly: curses' screens are
    half resized, and drawing on them again would corrupt the heap."""

    def test_ends_with_a_message_and_the_terminal_restored(self):
        if not FAILING_RESIZE_LIBRARY or not os.access(FAILING_RESIZE_LIBRARY, os.R_OK):
            self.fail(f"FAILING_RESIZE_LIBRARY does not name the library: "
                      f"{FAILING_RESIZE_LIBRARY!r}")
        if not PRELOADABLE_BINARY or not os.access(PRELOADABLE_BINARY, os.X_OK):
            self.fail(f"PRELOADABLE_BINARY does not name the program: {PRELOADABLE_BINARY!r}")
        # Growing from 80 x 25 to 100 x 30 takes about 120 allocations, shrinking to 60 x 20
        # fewer: fail from the first one on, and from points partway.
        for size, allowed in (((100, 30), 0), ((100, 30), 1), ((100, 30), 10), ((100, 30), 60),
                              ((100, 30), 110), ((60, 20), 0), ((60, 20), 5)):
            with self.subTest(size=size, allowed=allowed):
                pane = self.open(program=PRELOADABLE_BINARY, env={
                    "LD_PRELOAD": FAILING_RESIZE_LIBRARY,
                    # The first call is the start's own, at the size curses already has.
                    "FAILING_RESIZE_CALL": "2",
                    "FAILING_RESIZE_AFTER": str(allowed),
                    # A sanitizer build's allocator is reached through the library, which the
                    # sanitizer would otherwise refuse to run behind.
                    "ASAN_OPTIONS": "verify_asan_link_order=0",
                })
                pane.wait_for_rows(1, MENU_ROWS)
                pane.resize(*size)
                self.assert_terminal_restored(pane, 1)
                self.assertIn("out of memory for the terminal's screen", pane.rows())
                pane.close()


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
