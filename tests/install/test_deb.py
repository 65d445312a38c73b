"""The Debian package `cpack` makes of the build: its files, its control
fields, and the program it unpacks (with `dpkg -x`, so no root is needed)."""
import glob
import gzip
import os
import shutil
import tempfile
import unittest

from common import BUILD_DIR, MANUAL_PAGE, VERSION, check_runs, read, run

DPKG_DEB = shutil.which("dpkg-deb")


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

    def test_lists_the_program_the_gzipped_manual_page_and_the_readmes(self):
        listing = run(["dpkg", "-c", self.package()])
        self.assertEqual(listing.returncode, 0, listing.stderr)
        entries = {}
        for line in listing.stdout.decode().splitlines():
            fields = line.split()
            entries[fields[-1]] = (fields[0], fields[1])
        for path, mode in [("./usr/bin/veltrane", "-rwxr-xr-x"),
                           ("./usr/share/man/man1/veltrane.1.gz", "-rw-r--r--"),
                           ("./usr/share/doc/veltrane/README.md", "-rw-r--r--"),
                           ("./usr/share/doc/veltrane/README.ja.md", "-rw-r--r--")]:
            with self.subTest(path=path):
                self.assertEqual(entries.get(path), (mode, "root/root"))
        self.assertEqual([p for p in entries if not p.startswith("./usr/")], [])
        self.assertNotIn("./usr/share/man/man1/veltrane.1", entries)

    def test_control_fields(self):
        fields = {}
        for name in ["Package", "Version", "Maintainer", "Section", "Priority", "Depends", "Description"]:
            fields[name] = run([DPKG_DEB, "-f", self.package(), name]).stdout.decode().strip()
        self.assertEqual(fields["Package"], "veltrane")
        self.assertEqual(fields["Version"], VERSION)
        self.assertEqual(fields["Maintainer"], "Veltrane maintainers")
        self.assertEqual(fields["Section"], "utils")
        self.assertEqual(fields["Priority"], "optional")
        depends = [d.split()[0] for d in fields["Depends"].split(",")]
        for library in ["libc6", "libstdc++6"]:
            self.assertIn(library, depends)
        self.assertTrue(fields["Description"].startswith("Random password generator"), fields["Description"])
        for line in fields["Description"].splitlines()[1:]:
            self.assertLessEqual(len(line), 80, line)

    def test_unpacked_program_runs_and_manual_page_is_the_source(self):
        root = os.path.join(self.dir, "root")
        unpacked = run(["dpkg", "-x", self.package(), root])
        self.assertEqual(unpacked.returncode, 0, unpacked.stderr)
        check_runs(self, os.path.join(root, "usr", "bin", "veltrane"))
        compressed = read(os.path.join(root, "usr", "share", "man", "man1", "veltrane.1.gz"))
        self.assertEqual(gzip.decompress(compressed), read(MANUAL_PAGE))
        # gzip -n: no file name (flag bit 3) and no time stamp in the header.
        self.assertEqual(compressed[3] & 0x08, 0)
        self.assertEqual(compressed[4:8], b"\0\0\0\0")


if __name__ == "__main__":
    unittest.main()
