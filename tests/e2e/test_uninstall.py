"""`cmake --build BUILD --target uninstall` against installs from the test build into temporary
folders: it removes what the last install put in place (under that install's DESTDIR, relative
ones too), whatever characters the prefix holds, and refuses a record line it cannot take with
nothing removed."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = pathlib.Path(os.environ.get("FIGUROMETER_BUILD_DIR", ""))
RECORD = BUILD_DIR / "install_record.txt"


def run(*args, **kwargs):
    return subprocess.run([str(a) for a in args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=300, check=False, **kwargs)


def install(prefix, destdir=None, cwd=None):
    environment = dict(os.environ)
    environment.pop("DESTDIR", None)
    if destdir is not None:
        environment["DESTDIR"] = str(destdir)
    result = run("cmake", "--install", BUILD_DIR, "--prefix", prefix, env=environment, cwd=cwd)
    if result.returncode != 0:
        raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)


def uninstall():
    return run("cmake", "--build", BUILD_DIR, "--target", "uninstall")


def files_under(folder):
    """Every file and link below FOLDER, relative to it."""
    folder = pathlib.Path(folder)
    return sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*")
                  if p.is_file() or p.is_symlink())


class Uninstall(unittest.TestCase):

    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="figurometer-uninstall-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)

    def assert_uninstalled(self):
        removed = uninstall()
        self.assertEqual(removed.returncode, 0, removed.stdout + removed.stderr)
        return removed

    def test_it_removes_what_install_put_and_nothing_else(self):
        prefix = self.work / "prefix"
        keep = prefix / "bin" / "someone-elses"
        keep.parent.mkdir(parents=True)
        keep.write_text("not ours")
        install(prefix)
        self.assertTrue((prefix / "bin" / "figurometer").is_file())
        self.assertIn("share/man/man1/figurometer.1.gz", files_under(prefix))
        self.assert_uninstalled()
        self.assertEqual(files_under(prefix), ["bin/someone-elses"])
        # The record went with the files: a second uninstall says there is nothing to undo.
        again = uninstall()
        self.assertNotEqual(again.returncode, 0)
        self.assertIn("nothing to uninstall", again.stdout + again.stderr)

    def test_after_a_staged_install_it_removes_the_staged_files_and_keeps_the_real_ones(self):
        prefix = self.work / "prefix"
        install(prefix)
        real = files_under(prefix)
        self.assertIn("bin/figurometer", real)
        # DESTDIR as given, the folder it is taken from, and where the files land.
        cases = [(self.work / "stage", None, self.work / "stage"),
                 ("stage", self.work, self.work / "stage"),
                 ("./nested/stage/", self.work, self.work / "nested" / "stage")]
        for destdir, cwd, staged in cases:
            with self.subTest(destdir=str(destdir)):
                install(prefix, destdir=destdir, cwd=cwd)
                staged_prefix = staged / prefix.relative_to("/")
                self.assertEqual(files_under(staged_prefix), real)
                self.assert_uninstalled()
                self.assertEqual(files_under(staged), [])
                self.assertEqual(files_under(prefix), real)

    def test_prefixes_with_list_characters(self):
        programs = [BUILD_DIR / "bin" / "figurometer", BUILD_DIR / "bin" / "angvert"]
        for number, name in enumerate(("prefix;.", "a;/b", "with[bracket", "with]bracket",
                                       "a[b;c]d", "per%25cent")):
            with self.subTest(prefix=name):
                folder = self.work / str(number)
                prefix = folder / name
                # "a" names a file here, so ".../a" in "a;/b" is not taken for an installed one.
                keep = folder / "a"
                folder.mkdir()
                keep.write_text("not ours")
                install(prefix)
                self.assertIn("bin/figurometer", files_under(prefix))
                self.assert_uninstalled()
                self.assertEqual(files_under(prefix), [])
                self.assertTrue(keep.is_file())
                for program in programs:
                    self.assertTrue(program.is_file(), f"{program} was removed")

    def test_a_package_build_leaves_the_record_of_the_real_install(self):
        prefix = self.work / "prefix"
        install(prefix)
        built = run("cpack", "-G", "DEB", "-B", self.work / "package", "--config",
                    BUILD_DIR / "CPackConfig.cmake")
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        self.assert_uninstalled()
        self.assertEqual(files_under(prefix), [])

    def test_a_line_it_cannot_take_fails_loudly_and_removes_nothing(self):
        prefix = self.work / "prefix"
        folder = self.work / "a-folder"
        folder.mkdir()
        for line in ("bin/figurometer", "./bin/figurometer", "", "/tmp/bad%2escape",
                     str(folder)):
            with self.subTest(line=line):
                install(prefix)
                installed = files_under(prefix)
                with open(RECORD, "a", encoding="utf-8") as record:
                    record.write(line + "\n")
                removed = uninstall()
                self.assertNotEqual(removed.returncode, 0)
                self.assertIn("nothing was removed", removed.stdout + removed.stderr)
                self.assertEqual(files_under(prefix), installed)
                self.assertTrue(folder.is_dir())
        RECORD.unlink()


if __name__ == "__main__":
    for tool in ("cmake", "cpack", "dpkg-deb"):
        if shutil.which(tool) is None:
            print(f"{tool} not found", file=sys.stderr)
            sys.exit(1)
    unittest.main()
