"""cmake/source_dates.cmake, which dates a package when SOURCE_DATE_EPOCH is
not set: the seconds of a changelog trailer's date, checked against Python's
own reading of the same dates, and the last commit's date only for a tree
that is the top of its git work tree."""
import os
import shutil
import subprocess
import tempfile
import unittest
from email.utils import parsedate_to_datetime

from common import SOURCE_DIR, time_limit

CMAKE = os.environ["CMAKE_COMMAND"]
SCRIPTS = os.path.join(SOURCE_DIR, "cmake", "source_dates.cmake")
GIT = shutil.which("git")


def cmake_answers(calls):
    """Runs `calls` (lines of CMake that set `answer`) after including the
    script, and returns each call's answer."""
    with tempfile.TemporaryDirectory(prefix="veltrane-dates-") as folder:
        script = os.path.join(folder, "dates.cmake")
        with open(script, "w", encoding="utf-8") as f:
            f.write('include("%s")\n' % SCRIPTS.replace("\\", "/"))
            for call in calls:
                f.write('%s\nmessage("answer=[${answer}]")\n' % call)
        result = subprocess.run([CMAKE, "-P", script], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(60))
    lines = result.stderr.decode().splitlines()
    assert result.returncode == 0, lines
    return [line[len("answer=["):-1] for line in lines if line.startswith("answer=[")]


class changelog_seconds(unittest.TestCase):
    def test_reads_a_trailers_date_as_python_does(self):
        dates = ["Sun, 20 Dec 2026 07:00:00 +0000",
                 "Thu, 01 Jan 1970 00:00:00 +0000",
                 "Thu, 1 Jan 1970 09:00:00 +0900",
                 "Tue, 29 Feb 2000 23:59:59 -0130",
                 "Wed, 01 Mar 2000 00:00:00 +0000",
                 "Mon, 01 Mar 2100 08:09:07 +0000",
                 "Sun, 28 Feb 2100 08:09:07 +0000",
                 "Fri, 31 Dec 1999 12:00:00 +1400",
                 "Mon, 19 Jan 2038 03:14:08 +0000",
                 "29 Feb 2024 10:30:00 +0530"]
        answers = cmake_answers(['veltrane_changelog_seconds("%s" answer)' % date for date in dates])
        for date, answer in zip(dates, answers):
            with self.subTest(date=date):
                self.assertEqual(answer, str(int(parsedate_to_datetime(date).timestamp())))
        self.assertEqual(len(answers), len(dates))

    def test_gives_nothing_for_what_is_no_such_date(self):
        texts = ["", "Sun, 20 Dez 2026 07:00:00 +0000", "Sun, 20 Dec 2026 07:00:00", "Sun, 20 Dec 2026 7:00:00 +0000",
                 "Sun, 20 Dec 26 07:00:00 +0000", "Sun, 20 Dec 2026 07:00:00 UTC", "yesterday"]
        self.assertEqual(cmake_answers(['veltrane_changelog_seconds("%s" answer)' % text for text in texts]),
                         [""] * len(texts))

    def test_takes_the_first_trailer_of_a_changelog(self):
        with tempfile.TemporaryDirectory(prefix="veltrane-changelog-") as folder:
            changelog = os.path.join(folder, "changelog")
            with open(changelog, "w", encoding="utf-8") as f:
                f.write("veltrane (1.1.0) unstable; urgency=medium\n\n  * Later.\n\n"
                        " -- Someone <someone@example.org>  Tue, 02 Feb 2027 10:00:00 +0100\n\n"
                        "veltrane (1.0.0) unstable; urgency=medium\n\n  * First.\n\n"
                        " -- Someone <someone@example.org>  Sun, 20 Dec 2026 07:00:00 +0000\n")
            answers = cmake_answers(['veltrane_changelog_date("%s" answer)' % changelog.replace("\\", "/"),
                                     'veltrane_changelog_date("%s/none" answer)' % folder.replace("\\", "/")])
        self.assertEqual(answers, [str(int(parsedate_to_datetime("Tue, 02 Feb 2027 10:00:00 +0100").timestamp())), ""])


@unittest.skipUnless(GIT, "git is not installed")
class commit_seconds(unittest.TestCase):
    def test_only_the_top_of_a_work_tree_has_a_commit_date(self):
        with tempfile.TemporaryDirectory(prefix="veltrane-commit-") as folder:
            env = dict(os.environ, GIT_AUTHOR_DATE="@1800000000 +0000", GIT_COMMITTER_DATE="@1800000000 +0000",
                       GIT_AUTHOR_NAME="a", GIT_AUTHOR_EMAIL="a@example.org",
                       GIT_COMMITTER_NAME="a", GIT_COMMITTER_EMAIL="a@example.org")
            unpacked = os.path.join(folder, "unpacked-tarball")
            os.makedirs(unpacked)
            for command in [[GIT, "init", "-q"], [GIT, "commit", "-q", "--allow-empty", "-m", "outer"]]:
                subprocess.run(command, cwd=folder, env=env, check=True, timeout=time_limit(60))
            answers = cmake_answers(['veltrane_commit_seconds("%s" answer)' % path.replace("\\", "/")
                                     for path in [folder, unpacked]])
        self.assertEqual(answers, ["1800000000", ""])


if __name__ == "__main__":
    unittest.main()
