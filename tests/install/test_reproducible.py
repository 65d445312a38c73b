"""Two release builds of the commit the source tree is at, each in a fresh
checkout of its own directory and started at a different time, give the same
Debian package byte for byte, stamped with the commit's date. So do two
builds of the commit's source tarball (`git archive`), unpacked with no git
history and no SOURCE_DATE_EPOCH: their packages are stamped with the date of
the newest entry of packaging/debian/changelog."""
import io
import os
import shutil
import subprocess
import tarfile
import tempfile
import time
import unittest
from email.utils import parsedate_to_datetime

from checkouts import (GIT, build_and_pack, build_environment, checkout, commit_date, run_checked, source_commit,
                       two_checkouts)
from common import SOURCE_DIR, VERSION, read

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


def newest_changelog_date(commit):
    """The seconds since 1970 of the commit's newest changelog entry: its
    first trailer line, " -- Name <address>  date"."""
    changelog = subprocess.run([GIT, "-C", SOURCE_DIR, "show", commit + ":packaging/debian/changelog"],
                               stdout=subprocess.PIPE, check=True).stdout.decode()
    for line in changelog.splitlines():
        if line.startswith(" -- "):
            return int(parsedate_to_datetime(line.split(">  ", 1)[1].strip()).timestamp())
    raise AssertionError("the changelog has no dated entry")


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

    def checkout(self, directory, umask, timezone):
        """Checks the commit out into a new directory."""
        return checkout(self, directory, self.commit, umask, timezone)

    def unpack_tarball(self, source, umask, timezone):
        """Unpacks the commit's `git archive` into a new directory `source`."""
        os.makedirs(source)
        archive = run_checked(self, [GIT, "-C", SOURCE_DIR, "archive", "--format=tar", self.commit], SOURCE_DIR,
                              build_environment(timezone), umask)
        with tarfile.open(fileobj=io.BytesIO(archive)) as tarball:
            tarball.extractall(source)
        self.assertFalse(os.path.exists(os.path.join(source, ".git")))
        return source

    def build(self, source, umask, timezone):
        """Makes the release package of the sources in `source`."""
        build_dir = build_and_pack(self, source, "release", [], ["-G", "DEB"], umask, timezone)
        return read(os.path.join(build_dir, "veltrane_%s_%s.deb" % (VERSION, self.architecture())))

    def architecture(self):
        return subprocess.run(["dpkg", "--print-architecture"], stdout=subprocess.PIPE,
                              check=True).stdout.decode().strip()

    def check_two_builds(self, prepare, date):
        """Builds from two sources that `prepare` lays out in different
        directories, with different umasks and time zones, a second apart."""
        base = tempfile.mkdtemp(dir=self._dir.name)
        first_dir = prepare(os.path.join(base, "a"), 0o022, "UTC")
        first = self.build(first_dir, 0o022, "UTC")
        # A later second, a longer path, another umask and time zone.
        time.sleep(1.1)
        second_dir = prepare(os.path.join(base, "second-build-elsewhere"), 0o027, "Asia/Tokyo")
        second = self.build(second_dir, 0o027, "Asia/Tokyo")
        self.assertTrue(first == second, differences(first, second))

        data = [content for name, _, content in ar_members(first) if name.startswith("data.tar")][0]
        with tarfile.open(fileobj=io.BytesIO(data)) as archive:
            members = archive.getmembers()
            binary = archive.extractfile("./usr/bin/veltrane").read()
        for member in members:
            with self.subTest(member=member.name):
                self.assertEqual(member.mtime, date)
                self.assertEqual((member.uid, member.gid, member.uname, member.gname), (0, 0, "root", "root"))
        self.assertEqual([m.name for m in members], sorted(m.name for m in members))
        for build_path in [first_dir, second_dir, self._dir.name]:
            self.assertNotIn(build_path.encode(), binary)

    def test_two_builds_give_one_package(self):
        self.check_two_builds(self.checkout, self.commit_date)

    def test_two_tarball_builds_give_one_package_of_the_changelogs_date(self):
        self.check_two_builds(self.unpack_tarball, newest_changelog_date(self.commit))


if __name__ == "__main__":
    unittest.main()
