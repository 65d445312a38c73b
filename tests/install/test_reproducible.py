"""Two release builds of the commit the source tree is at, each in a fresh
checkout of its own directory and started at a different time, give the same
Debian package byte for byte, stamped with the commit's date."""
import io
import os
import shutil
import subprocess
import tarfile
import time
import unittest

from checkouts import GIT, checkout_and_build, commit_date, source_commit, two_checkouts
from common import VERSION, read

TOOLS = [GIT, shutil.which("ninja"), shutil.which("dpkg-deb")]


def ar_members(data):
    """The (name, header, content) of each member of an ar archive."""
    assert data[:8] == b"!<arch>\n", data[:8]
    members, at = [], 8
    while at < len(data):
        header = data[at:at + 60]
        size = int(header[48:58])
        members.append((header[:16].strip().decode(), header, data[at + 60:at + 60 + size]))
        at += 60 + size + (size & 1)
    return members


def differences(first, second):
    """Which members of two packages differ, for the failure message."""
    found = []
    for (name, header_a, content_a), (_, header_b, content_b) in zip(ar_members(first), ar_members(second)):
        if header_a != header_b:
            found.append("%s: header %r != %r" % (name, header_a, header_b))
        if content_a != content_b:
            found.append("%s: contents differ" % name)
    return found


@unittest.skipUnless(all(TOOLS), "needs git, ninja and dpkg-deb")
@unittest.skipUnless(source_commit(), "the source tree is no git checkout")
class reproducible_package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = two_checkouts()
        cls.commit = source_commit()
        cls.commit_date = commit_date(cls.commit)

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def build(self, name, umask, timezone):
        """Checks the commit out into a directory `name` and makes its package."""
        checkout = checkout_and_build(self, os.path.join(self._dir.name, name), self.commit, "release", [],
                                      ["-G", "DEB"], umask, timezone)
        build_dir = os.path.join(checkout, "build", "release")
        return checkout, read(os.path.join(build_dir, "veltrane_%s_%s.deb" % (VERSION, self.architecture())))

    def architecture(self):
        return subprocess.run(["dpkg", "--print-architecture"], stdout=subprocess.PIPE,
                              check=True).stdout.decode().strip()

    def test_two_builds_give_one_package(self):
        first_dir, first = self.build("a", 0o022, "UTC")
        # A later second, a longer path, another umask and time zone.
        time.sleep(1.1)
        second_dir, second = self.build("second-build-elsewhere", 0o027, "Asia/Tokyo")
        self.assertTrue(first == second, differences(first, second))

        data = [content for name, _, content in ar_members(first) if name.startswith("data.tar")][0]
        with tarfile.open(fileobj=io.BytesIO(data)) as archive:
            members = archive.getmembers()
            binary = archive.extractfile("./usr/bin/veltrane").read()
        for member in members:
            with self.subTest(member=member.name):
                self.assertEqual(member.mtime, self.commit_date)
                self.assertEqual((member.uid, member.gid, member.uname, member.gname), (0, 0, "root", "root"))
        self.assertEqual([m.name for m in members], sorted(m.name for m in members))
        for build_path in [first_dir, second_dir, self._dir.name]:
            self.assertNotIn(build_path.encode(), binary)


if __name__ == "__main__":
    unittest.main()
