"""The Debian package: built with cpack from the test build, unpacked into a temporary root,
and run from there. Checks what it holds (the shell completions among it), that its Depends
names the packages of exactly the shared libraries its programs load, and that a static build's
programs load none."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = os.environ.get("FIGUROMETER_BUILD_DIR", "")
# ON when the build links its programs statically.
STATIC_PROGRAMS = os.environ.get("FIGUROMETER_STATIC_PROGRAMS", "") == "ON"
PROGRAMS = ("usr/bin/figurometer", "usr/bin/angvert")


def run(*args, **kwargs):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=300, check=False, **kwargs)


class Package(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="figurometer-package-"))
        built = run("cpack", "-G", "DEB", "-B", str(cls.work), "--config",
                    os.path.join(BUILD_DIR, "CPackConfig.cmake"))
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        packages = sorted(cls.work.glob("figurometer_*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"expected one package, found {packages}")
        cls.deb = packages[0]
        cls.root = cls.work / "root"
        unpacked = run("dpkg-deb", "-x", str(cls.deb), str(cls.root))
        if unpacked.returncode != 0:
            raise AssertionError("dpkg-deb -x failed: " + unpacked.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_it_holds_both_programs_their_pages_completions_and_the_licence(self):
        for path in ("usr/bin/figurometer", "usr/bin/angvert", "usr/share/man/man1/figurometer.1",
                     "usr/share/man/man1/angvert.1", "usr/share/doc/figurometer/copyright",
                     "usr/share/bash-completion/completions/figurometer",
                     "usr/share/zsh/vendor-completions/_figurometer",
                     "usr/share/fish/vendor_completions.d/figurometer.fish"):
            with self.subTest(path=path):
                self.assertTrue((self.root / path).is_file(), path)
        self.assertIn("MIT", (self.root / "usr/share/doc/figurometer/copyright").read_text())
        bash = (self.root / "usr/share/bash-completion/completions/figurometer").read_text()
        self.assertIn("complete -F _figurometer figurometer", bash)

    def needed(self, program):
        """The shared libraries an unpacked program names as needed (their sonames)."""
        dump = run("objdump", "-p", str(self.root / program))
        self.assertEqual(dump.returncode, 0, dump.stderr)
        return set(re.findall(r"^\s*NEEDED\s+(\S+)", dump.stdout, re.M))

    def package_of(self, path):
        """The package that installed the library at `path`, as the loader found it; dpkg may
        know it under /lib or /usr/lib."""
        candidates = [path, os.path.realpath(path)]
        candidates += [p[len("/usr"):] if p.startswith("/usr/") else "/usr" + p
                       for p in list(candidates)]
        for candidate in candidates:
            found = run("dpkg", "-S", candidate)
            if found.returncode == 0:
                packages = found.stdout.splitlines()[0].rsplit(": ", 1)[0]
                return {package.split(":")[0] for package in packages.split(", ")}
        self.fail(f"no package holds {path}")

    def test_its_depends_are_the_packages_of_the_libraries_its_programs_load(self):
        depends = run("dpkg-deb", "-f", str(self.deb), "Depends")
        self.assertEqual(depends.returncode, 0, depends.stderr)
        named = {entry.split()[0] for entry in depends.stdout.replace("|", ",").split(",")
                 if entry.strip()}
        owners = set()
        for program in PROGRAMS:
            needed = self.needed(program)
            if not needed:
                continue
            # Where the loader finds each library: "libncursesw.so.6 => /lib/…/libncursesw.so.6".
            found = run("ldd", str(self.root / program))
            self.assertEqual(found.returncode, 0, found.stderr)
            for soname, path in re.findall(r"^\s*(\S+) => (/\S+)", found.stdout, re.M):
                if soname in needed:
                    owners |= self.package_of(path)
        self.assertEqual(named, owners, depends.stdout)

    def test_a_static_build_s_programs_load_no_shared_library(self):
        if not STATIC_PROGRAMS:
            self.skipTest("the programs of this build are linked dynamically")
        for program in PROGRAMS:
            self.assertEqual(self.needed(program), set(), program)

    def test_the_unpacked_programs_run(self):
        binary = self.root / "usr/bin/figurometer"
        version = run(str(binary), "--version")
        self.assertEqual(version.returncode, 0, version.stderr)
        self.assertIn("figurometer", version.stdout)
        solved = run(str(binary), "solve", "circle", "radius=2")
        self.assertEqual(solved.returncode, 0, solved.stderr)
        self.assertIn("12.5664", solved.stdout)
        converter = run(str(self.root / "usr/bin/angvert"), "--version")
        self.assertEqual(converter.returncode, 0, converter.stderr)


class Uninstall(unittest.TestCase):

    def test_uninstall_removes_what_install_put_and_nothing_else(self):
        with tempfile.TemporaryDirectory(prefix="figurometer-prefix-") as prefix:
            keep = pathlib.Path(prefix) / "bin" / "someone-elses"
            keep.parent.mkdir(parents=True)
            keep.write_text("not ours")
            installed = run("cmake", "--install", BUILD_DIR, "--prefix", prefix)
            self.assertEqual(installed.returncode, 0, installed.stderr)
            self.assertTrue((pathlib.Path(prefix) / "bin" / "figurometer").is_file())
            removed = run("cmake", "--build", BUILD_DIR, "--target", "uninstall")
            self.assertEqual(removed.returncode, 0, removed.stdout + removed.stderr)
            left = sorted(p.relative_to(prefix).as_posix()
                          for p in pathlib.Path(prefix).rglob("*") if p.is_file())
            self.assertEqual(left, ["bin/someone-elses"])


if __name__ == "__main__":
    if any(shutil.which(tool) is None for tool in ("dpkg-deb", "cpack", "objdump")):
        print("dpkg-deb, cpack or objdump not found", file=sys.stderr)
        sys.exit(1)
    unittest.main()
