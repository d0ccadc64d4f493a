"""The Debian package: built with cpack from the test build, unpacked into a temporary root,
and run from there. Checks what it holds (the shell completions, the compressed man pages and
the library among it), that its Depends names the packages of exactly the shared libraries its
programs load (none for a static build), its Recommends, and its pkg-config file."""

import gzip
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = os.environ.get("FIGUROMETER_BUILD_DIR", "")
SOURCE = pathlib.Path(__file__).resolve().parents[2]
LIBRARIES = ("catalogue", "calculations", "units", "format", "text", "worksheet")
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
        for path in ("usr/bin/figurometer", "usr/bin/angvert", "usr/share/doc/figurometer/copyright",
                     "usr/share/bash-completion/completions/figurometer",
                     "usr/share/zsh/vendor-completions/_figurometer",
                     "usr/share/fish/vendor_completions.d/figurometer.fish"):
            with self.subTest(path=path):
                self.assertTrue((self.root / path).is_file(), path)
        self.assertIn("MIT", (self.root / "usr/share/doc/figurometer/copyright").read_text())
        bash = (self.root / "usr/share/bash-completion/completions/figurometer").read_text()
        self.assertIn("complete -F _figurometer figurometer", bash)

    def test_it_holds_the_library_header_archives_cmake_package_and_pkg_config_file(self):
        paths = ["usr/include/figurometer/geometry.h", "usr/lib/pkgconfig/figurometer-geometry.pc",
                 "usr/lib/cmake/Figurometer/FigurometerConfig.cmake",
                 "usr/lib/cmake/Figurometer/FigurometerConfigVersion.cmake",
                 "usr/lib/cmake/Figurometer/FigurometerTargets.cmake"]
        paths += [f"usr/lib/libfigurometer-{name}.a" for name in LIBRARIES]
        for path in paths:
            with self.subTest(path=path):
                self.assertTrue((self.root / path).is_file(), path)

    def test_its_man_pages_are_compressed_as_gzip_9n_does(self):
        pages = self.root / "usr/share/man/man1"
        self.assertEqual(sorted(p.name for p in pages.iterdir()),
                         ["angvert.1.gz", "figurometer.1.gz"])
        for name in ("figurometer.1", "angvert.1"):
            with self.subTest(page=name):
                data = (pages / (name + ".gz")).read_bytes()
                # The header: no file name (flag 0x08), no time stamp, best compression (XFL 2).
                self.assertEqual(data[:3], b"\x1f\x8b\x08")
                self.assertEqual(data[3] & 0x08, 0)
                self.assertEqual(data[4:8], b"\0\0\0\0")
                self.assertEqual(data[8], 2)
                self.assertEqual(gzip.decompress(data), (SOURCE / "doc" / name).read_bytes())

    def test_its_pkg_config_file_names_usr(self):
        # The package's own .pc first, then the system's, where the libraries it requires are.
        system = run("pkg-config", "--variable", "pc_path", "pkg-config").stdout.strip()
        environment = dict(os.environ,
                           PKG_CONFIG_LIBDIR=str(self.root / "usr/lib/pkgconfig") + ":" + system,
                           PKG_CONFIG_PATH="", PKG_CONFIG_ALLOW_SYSTEM_CFLAGS="1",
                           PKG_CONFIG_ALLOW_SYSTEM_LIBS="1")
        cflags = run("pkg-config", "--cflags", "figurometer-geometry", env=environment)
        self.assertEqual(cflags.returncode, 0, cflags.stderr)
        # Its own flags first; the libraries it requires add theirs (utf8proc's define).
        self.assertEqual(cflags.stdout.split()[:2], ["-I/usr/include", "-std=c++20"])
        self.assertEqual([flag for flag in cflags.stdout.split() if flag.startswith("-I")],
                         ["-I/usr/include"])
        libs = run("pkg-config", "--libs", "figurometer-geometry", env=environment)
        self.assertEqual(libs.returncode, 0, libs.stderr)
        own = ["-L/usr/lib"] + [f"-lfigurometer-{name}" for name in LIBRARIES]
        self.assertEqual(libs.stdout.split()[:len(own)], own)
        for library in ("-lutf8proc", "-lgmpxx", "-lgmp", "-lmpfr"):
            self.assertIn(library, libs.stdout.split()[len(own):])

    def test_it_recommends_bash_completion(self):
        recommends = run("dpkg-deb", "-f", str(self.deb), "Recommends")
        self.assertEqual(recommends.returncode, 0, recommends.stderr)
        self.assertIn("bash-completion", [name.strip() for name in recommends.stdout.split(",")])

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


if __name__ == "__main__":
    for tool in ("dpkg-deb", "cpack", "pkg-config", "objdump"):
        if shutil.which(tool) is None:
            print(f"{tool} not found", file=sys.stderr)
            sys.exit(1)
    unittest.main()
