"""The Debian package `cpack` makes of the build: its files, its control
fields, the program and documents it unpacks (with `dpkg -x`, so no root is
needed), and lintian's verdict on it when lintian is installed."""
import glob
import gzip
import os
import re
import shutil
import tempfile
import unittest

from common import (BUILD_DIR, CHANGELOG, COPYRIGHT, JAPANESE_MANUAL_PAGE, MAINTAINER, MANUAL_PAGE, VERSION,
                    check_gzip_n, check_runs, read, run)

DPKG_DEB = shutil.which("dpkg-deb")
LINTIAN = shutil.which("lintian")
# Whether the build links the C++ runtime into the program.
STATIC_CXX_RUNTIME = os.environ.get("VELTRANE_STATIC_CXX_RUNTIME") == "1"

# Every file of the package, its mode, and its source (gzipped in the package
# when the name ends in .gz).
PACKAGED_FILES = [
    ("./usr/bin/veltrane", "-rwxr-xr-x", None),
    ("./usr/share/man/man1/veltrane.1.gz", "-rw-r--r--", MANUAL_PAGE),
    ("./usr/share/man/ja/man1/veltrane.1.gz", "-rw-r--r--", JAPANESE_MANUAL_PAGE),
    ("./usr/share/doc/veltrane/copyright", "-rw-r--r--", COPYRIGHT),
    ("./usr/share/doc/veltrane/changelog.gz", "-rw-r--r--", CHANGELOG),
    ("./usr/share/doc/veltrane/README.md", "-rw-r--r--", None),
    ("./usr/share/doc/veltrane/README.ja.md", "-rw-r--r--", None),
    ("./usr/share/doc/veltrane/NOTICE", "-rw-r--r--", None),
]


@unittest.skipUnless(DPKG_DEB, "dpkg-deb is not installed")
class debian_package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-deb-")
        cls.dir = cls._dir.name
        cls.cpack = run([os.environ["CPACK_COMMAND"], "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                         "-G", "DEB", "-B", cls.dir])
        cls.packages = glob.glob(os.path.join(cls.dir, "veltrane_*.deb"))

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def package(self):
        self.assertEqual(self.cpack.returncode, 0, self.cpack.stdout + self.cpack.stderr)
        self.assertEqual(len(self.packages), 1, self.packages)
        return self.packages[0]

    def test_file_name_follows_debian_convention(self):
        architecture = run(["dpkg", "--print-architecture"]).stdout.decode().strip()
        self.assertEqual(os.path.basename(self.package()), "veltrane_%s_%s.deb" % (VERSION, architecture))

    def test_lists_the_program_the_documents_and_directories_owned_by_root(self):
        listing = run(["dpkg", "-c", self.package()])
        self.assertEqual(listing.returncode, 0, listing.stderr)
        entries = {}
        for line in listing.stdout.decode().splitlines():
            fields = line.split()
            entries[fields[-1]] = (fields[0], fields[1])
        files = {path: mode for path, mode, _ in PACKAGED_FILES}
        self.assertEqual(sorted(p for p in entries if not p.endswith("/")), sorted(files))
        for path, mode in files.items():
            with self.subTest(path=path):
                self.assertEqual(entries.get(path), (mode, "root/root"))
        for path, (mode, owner) in entries.items():
            if path.endswith("/"):
                with self.subTest(directory=path):
                    self.assertEqual((mode, owner), ("drwxr-xr-x", "root/root"))
        self.assertEqual([p for p in entries if not p.startswith("./usr/")], [])

    def test_control_fields(self):
        fields = {}
        for name in ["Package", "Version", "Maintainer", "Section", "Priority", "Depends", "Description"]:
            fields[name] = run([DPKG_DEB, "-f", self.package(), name]).stdout.decode().strip()
        self.assertEqual(fields["Package"], "veltrane")
        self.assertEqual(fields["Version"], VERSION)
        self.assertEqual(fields["Maintainer"], MAINTAINER)
        self.assertEqual(fields["Section"], "utils")
        self.assertEqual(fields["Priority"], "optional")
        self.assertIn("libc6", self.depends())
        self.assertTrue(fields["Description"].startswith("Random password generator"), fields["Description"])
        for line in fields["Description"].splitlines()[1:]:
            self.assertLessEqual(len(line), 80, line)

    def test_unpacked_program_runs_and_documents_are_their_sources(self):
        root = os.path.join(self.dir, "root")
        unpacked = run(["dpkg", "-x", self.package(), root])
        self.assertEqual(unpacked.returncode, 0, unpacked.stderr)
        check_runs(self, os.path.join(root, "usr", "bin", "veltrane"))
        for path, _, source in PACKAGED_FILES:
            if source is None:
                continue
            with self.subTest(path=path):
                data = read(os.path.join(root, path))
                if path.endswith(".gz"):
                    check_gzip_n(self, data)
                    data = gzip.decompress(data)
                self.assertEqual(data, read(source))

    def depends(self):
        field = run([DPKG_DEB, "-f", self.package(), "Depends"]).stdout.decode().strip()
        return [d.split()[0] for d in field.split(",")]

    def readelf(self, option, folder):
        """What `readelf option` says of the program, unpacked into `folder`."""
        root = os.path.join(self.dir, folder)
        self.assertEqual(run(["dpkg", "-x", self.package(), root]).returncode, 0)
        result = run(["readelf", option, "-W", os.path.join(root, "usr", "bin", "veltrane")])
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    @unittest.skipUnless(shutil.which("readelf"), "readelf is not installed")
    def test_depends_on_the_cxx_runtime_only_where_the_program_loads_it(self):
        needed = set(re.findall(rb"\(NEEDED\)\s+Shared library: \[([^]]+)\]", self.readelf("-d", "needed")))
        self.assertIn(b"libc.so.6", needed)
        depends = self.depends()
        for library, package in [(b"libstdc++.so.6", "libstdc++6"), (b"libgcc_s.so.1", "libgcc-s1")]:
            with self.subTest(library=library):
                self.assertEqual(package in depends, library in needed, depends)
                # A build that links the runtime in loads neither library.
                if STATIC_CXX_RUNTIME:
                    self.assertNotIn(library, needed)

    @unittest.skipUnless(shutil.which("readelf"), "readelf is not installed")
    def test_binary_is_stripped(self):
        sections = self.readelf("-S", "stripped")
        self.assertNotIn(b".symtab", sections)
        self.assertNotIn(b".debug_", sections)

    @unittest.skipUnless(LINTIAN, "lintian is not installed")
    def test_lintian_finds_no_error_or_warning(self):
        result = run([LINTIAN, "--fail-on", "error,warning", "--no-cfg", self.package()])
        tags = [line for line in result.stdout.decode().splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
