"""Two package builds of the commit the source tree is at, one in a fresh
checkout and one from the commit's source tarball (`git archive`, unpacked
with no git history), in directories of different lengths, with different
umasks and time zones and a second apart, give the same Debian packages byte
for byte, stamped with the date of the newest entry of debian/changelog (the
SOURCE_DATE_EPOCH that dpkg-buildpackage sets)."""
import io
import os
import shutil
import subprocess
import tarfile
import tempfile
import time
import unittest
from email.utils import parsedate_to_datetime

from checkouts import GIT, build_debian_packages, build_environment, checkout, run_checked, source_commit, two_checkouts
from common import SOURCE_DIR, VERSION, read, time_limit

TOOLS = [GIT, shutil.which("ninja"), shutil.which("dpkg-buildpackage"), shutil.which("dh")]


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
    changelog = subprocess.run([GIT, "-C", SOURCE_DIR, "show", commit + ":debian/changelog"],
                               stdout=subprocess.PIPE, check=True, timeout=time_limit(60)).stdout.decode()
    for line in changelog.splitlines():
        if line.startswith(" -- "):
            return int(parsedate_to_datetime(line.split(">  ", 1)[1].strip()).timestamp())
    raise AssertionError("the changelog has no dated entry")


@unittest.skipUnless(all(TOOLS), "needs git, ninja, dpkg-buildpackage and debhelper")
@unittest.skipUnless(source_commit(), "the source tree is no git checkout")
class reproducible_package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = two_checkouts()
        cls.commit = source_commit()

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
        """The packages dpkg-buildpackage makes of the sources in `source`."""
        files, log = build_debian_packages(source, build_environment(timezone), umask)
        self.assertIsNotNone(files, log)
        names = ["veltrane%s_%s_%s.deb" % (kind, VERSION, self.architecture()) for kind in ["", "-dbgsym"]]
        self.assertEqual(sorted(name for name in files if name.endswith(".deb")), sorted(names))
        return [read(files[name]) for name in names]

    def architecture(self):
        return subprocess.run(["dpkg", "--print-architecture"], stdout=subprocess.PIPE, check=True,
                              timeout=time_limit(60)).stdout.decode().strip()

    def test_a_checkout_and_a_tarball_give_the_same_packages_of_the_changelogs_date(self):
        base = tempfile.mkdtemp(dir=self._dir.name)
        first_dir = self.checkout(os.path.join(base, "a", "veltrane"), 0o022, "UTC")
        first = self.build(first_dir, 0o022, "UTC")
        # A later second, a longer path, another umask and time zone, no git.
        time.sleep(1.1)
        second_dir = self.unpack_tarball(os.path.join(base, "second-build-elsewhere", "veltrane"), 0o027,
                                         "Asia/Tokyo")
        second = self.build(second_dir, 0o027, "Asia/Tokyo")
        for name, a, b in zip(["package", "dbgsym package"], first, second):
            with self.subTest(package=name):
                self.assertTrue(a == b, differences(a, b))

        date = newest_changelog_date(self.commit)
        for package in first:
            data = [content for name, _, content in ar_members(package) if name.startswith("data.tar")][0]
            with tarfile.open(fileobj=io.BytesIO(data)) as archive:
                members = archive.getmembers()
                contents = [archive.extractfile(m).read() for m in members if m.isfile()]
            for member in members:
                with self.subTest(member=member.name):
                    self.assertEqual(member.mtime, date)
                    self.assertEqual((member.uid, member.gid, member.uname, member.gname), (0, 0, "root", "root"))
            self.assertEqual([m.name for m in members], sorted(m.name for m in members))
            for content in contents:
                for build_path in [first_dir, second_dir, self._dir.name]:
                    self.assertNotIn(build_path.encode(), content)


if __name__ == "__main__":
    unittest.main()
