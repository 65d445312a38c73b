"""Two Windows builds of the commit the source tree is at, each in a fresh
checkout of its own directory and started at a different time, give the same
ZIP and the same installer byte for byte."""
import os
import time
import unittest

from checkouts import GIT, checkout_and_build, source_commit, two_checkouts
from common import VERSION, read

PACKAGES = ["veltrane-%s-win64.zip" % VERSION, "veltrane-%s-win64.exe" % VERSION]


@unittest.skipUnless(GIT, "needs git")
@unittest.skipUnless(source_commit(), "the source tree is no git checkout")
class reproducible_windows_packages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = two_checkouts()

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def build(self, name, umask, timezone):
        """The commit checked out into a directory `name`, built, and its packages."""
        checkout = checkout_and_build(self, os.path.join(self._dir.name, name), source_commit(), "windows",
                                      ["-DVELTRANE_TESTS=OFF"], ["-G", "ZIP;NSIS"], umask, timezone)
        return {package: read(os.path.join(checkout, "build", "windows", package)) for package in PACKAGES}

    def test_two_builds_give_the_same_packages(self):
        first = self.build("a", 0o022, "UTC")
        # A later second, a longer path, another umask and time zone.
        time.sleep(1.1)
        second = self.build("second-build-elsewhere", 0o027, "Asia/Tokyo")
        for package in PACKAGES:
            with self.subTest(package=package):
                self.assertTrue(first[package] == second[package], "%s differs" % package)


if __name__ == "__main__":
    unittest.main()
