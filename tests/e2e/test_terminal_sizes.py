"""Terminal sizes at the edges: entries that give none."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from tmux_driver import MENU_ROWS, PaneTest, require_tmux_and_binary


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
                pane.wait_for_rows(1, ["The terminal is too small:", "it needs 80 x 24,",
                                       "this one is 60 x 20."])
                pane.resize(80, 25)
                pane.wait_for_rows(1, MENU_ROWS)
                pane.send_keys("Escape")
                self.assert_terminal_restored(pane, 0)
                pane.close()


if __name__ == "__main__":
    require_tmux_and_binary()
    unittest.main(verbosity=2)
