"""`cmake --install` into a fresh prefix, and the manual page it installs."""
import os
import re
import shutil
import tempfile
import unittest

from common import (BUILD_DIR, CHANGELOG, COPYRIGHT, JAPANESE_MANUAL_PAGE, MANUAL_PAGE, check_runs, read,
                    run)

MANUAL_PAGES = [("share/man/man1/veltrane.1", MANUAL_PAGE),
                ("share/man/ja/man1/veltrane.1", JAPANESE_MANUAL_PAGE)]


class install_tree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._prefix = tempfile.TemporaryDirectory(prefix="veltrane-install-")
        cls.prefix = cls._prefix.name
        cls.result = run([os.environ["CMAKE_COMMAND"], "--install", BUILD_DIR, "--prefix", cls.prefix])

    @classmethod
    def tearDownClass(cls):
        cls._prefix.cleanup()

    def test_install_succeeds(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)

    def test_files_are_in_the_gnu_places(self):
        for path, executable in [("bin/veltrane", True),
                                 ("share/man/man1/veltrane.1", False),
                                 ("share/man/ja/man1/veltrane.1", False),
                                 ("share/doc/veltrane/copyright", False),
                                 ("share/doc/veltrane/changelog", False),
                                 ("share/doc/veltrane/README.md", False),
                                 ("share/doc/veltrane/README.ja.md", False),
                                 ("share/doc/veltrane/NOTICE", False)]:
            with self.subTest(path=path):
                full = os.path.join(self.prefix, path)
                self.assertTrue(os.path.isfile(full), full)
                self.assertEqual(os.access(full, os.X_OK), executable)

    def test_installed_files_are_their_sources(self):
        for installed, source in MANUAL_PAGES + [("share/doc/veltrane/copyright", COPYRIGHT),
                                                 ("share/doc/veltrane/changelog", CHANGELOG)]:
            with self.subTest(path=installed):
                self.assertEqual(read(os.path.join(self.prefix, installed)), read(source))

    def test_installed_manual_pages_render(self):
        for installed, _ in MANUAL_PAGES:
            with self.subTest(path=installed):
                check_renders(self, os.path.join(self.prefix, installed))

    def test_installed_program_runs(self):
        check_runs(self, os.path.join(self.prefix, "bin", "veltrane"))


# Renderers of the manual page and their lint options; each one present must
# render the page without a word on standard error.
RENDERERS = [
    ("man", ["man", "--warnings", "-E", "UTF-8", "-l"]),
    ("groff", ["groff", "-k", "-man", "-Tutf8", "-ww"]),
    ("mandoc", ["mandoc", "-T", "lint", "-W", "warning"]),
]


def check_renders(test, page):
    available = [(name, command) for name, command in RENDERERS if shutil.which(name)]
    if not available:
        test.skipTest("neither man, groff nor mandoc is installed")
    for name, command in available:
        # Without warnings in any locale, not only a Japanese one; the text is
        # only read in UTF-8 (in "C" man writes the other characters escaped).
        for locale in ["C.UTF-8", "C"]:
            env = dict(os.environ, LC_ALL=locale, MANWIDTH="80", MANPAGER="cat", PAGER="cat")
            with test.subTest(renderer=name, locale=locale):
                result = run(command + [page], env=env)
                test.assertEqual(result.returncode, 0, result.stderr)
                test.assertEqual(result.stderr.decode(errors="replace"), "")
                if name != "mandoc" and locale == "C.UTF-8":
                    # Plain text: no overstrikes (c BS c, _ BS c) nor SGR sequences.
                    text = re.sub(r"\x1b\[[0-9;]*m|.\x08", "", result.stdout.decode())
                    test.assertIn("VELTRANE(1)", text)
                    test.assertIn("パスワード桁数を入力して下さい(100桁以下)", text)
                    for option in ["--help, -h", "--version, -V"]:
                        test.assertIn(option, text)


class manual_pages(unittest.TestCase):
    def test_render_without_warnings(self):
        for page in [MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            with self.subTest(page=os.path.relpath(page, os.path.dirname(os.path.dirname(page)))):
                check_renders(self, page)


if __name__ == "__main__":
    unittest.main()
