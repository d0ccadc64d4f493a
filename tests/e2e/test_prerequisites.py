"""tools/check-prerequisites --build on a PATH that holds only the tools it is given: each
missing build tool is named with its Debian package. Runs without apt-get on that PATH, so it
only ever prints the command to install, also as root. Needs no tmux."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(SOURCE, "tools", "check-prerequisites")

# Each build tool the check looks for on PATH, with the package it names when it is missing.
BUILD_TOOLS = {"g++": "g++", "make": "make", "cmake": "cmake", "ninja": "ninja-build",
               "pkg-config": "pkg-config"}


# The libraries found through pkg-config, with their packages.
LIBRARIES = {"ncursesw": "libncurses-dev", "libutf8proc": "libutf8proc-dev", "libedit": "libedit-dev",
             "gmpxx": "libgmp-dev", "mpfr": "libmpfr-dev"}
INSTALL = "Install them with: sudo apt-get install "


def check_with(tools, env=None):
    """Runs the build check with a PATH of `tools` (and `id`, which it asks who runs it)."""
    with tempfile.TemporaryDirectory() as folder:
        for tool in [*tools, "id"]:
            os.symlink(shutil.which(tool), os.path.join(folder, tool))
        return subprocess.run(["/bin/sh", SCRIPT, "--build"], env={"PATH": folder, **(env or {})},
                              capture_output=True, text=True, timeout=60, check=False)


def named(result):
    """The packages the check's one install line names."""
    lines = [l for l in result.stderr.splitlines() if l.startswith(INSTALL)]
    assert len(lines) == 1, result.stderr
    return set(lines[0][len(INSTALL):].split())


class BuildCheck(unittest.TestCase):

    def test_each_missing_build_tool_is_named(self):
        for tool, package in BUILD_TOOLS.items():
            with self.subTest(missing=tool):
                result = check_with([t for t in BUILD_TOOLS if t != tool])
                self.assertEqual(result.returncode, 1, result.stderr)
                # Without pkg-config no library can be found either, so their packages are named.
                self.assertEqual(named(result) - set(LIBRARIES.values()), {package},
                                 result.stderr)

    def test_libraries_pkg_config_cannot_find_are_named(self):
        with tempfile.TemporaryDirectory() as empty:
            result = check_with(BUILD_TOOLS, env={"PKG_CONFIG_LIBDIR": empty})
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(named(result), set(LIBRARIES.values()))

    def test_all_present_passes(self):
        result = check_with(BUILD_TOOLS)
        self.assertEqual((result.returncode, result.stderr), (0, ""))


if __name__ == "__main__":
    missing = [tool for tool in [*BUILD_TOOLS, "id"] if shutil.which(tool) is None]
    if missing or subprocess.run(["pkg-config", "--exists", *LIBRARIES]).returncode != 0:
        print(f"the build tools are not all here ({missing}): skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
