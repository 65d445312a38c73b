"""`cmake --install` into a fresh prefix, and the manual page it installs."""
import os
import re
import shutil
import tempfile
import unittest

from common import BUILD_DIR, MANUAL_PAGE, check_runs, read, run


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
                                 ("share/doc/veltrane/README.md", False),
                                 ("share/doc/veltrane/README.ja.md", False)]:
            with self.subTest(path=path):
                full = os.path.join(self.prefix, path)
                self.assertTrue(os.path.isfile(full), full)
                self.assertEqual(os.access(full, os.X_OK), executable)

    def test_manual_page_is_the_source_page(self):
        self.assertEqual(read(os.path.join(self.prefix, "share/man/man1/veltrane.1")), read(MANUAL_PAGE))

    def test_installed_program_runs(self):
        check_runs(self, os.path.join(self.prefix, "bin", "veltrane"))


# Renderers of the manual page and their lint options; each one present must
# render the page without a word on standard error.
RENDERERS = [
    ("man", ["man", "--warnings", "-E", "UTF-8", "-l"]),
    ("groff", ["groff", "-k", "-man", "-Tutf8", "-ww"]),
    ("mandoc", ["mandoc", "-T", "lint", "-W", "warning"]),
]


class manual_page(unittest.TestCase):
    def test_renders_without_warnings(self):
        available = [(name, command) for name, command in RENDERERS if shutil.which(name)]
        if not available:
            self.skipTest("neither man, groff nor mandoc is installed")
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANPAGER="cat", PAGER="cat")
        for name, command in available:
            with self.subTest(renderer=name):
                result = run(command + [MANUAL_PAGE], env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr.decode(errors="replace"), "")
                if name != "mandoc":
                    # Plain text: no overstrikes (c BS c, _ BS c) nor SGR sequences.
                    text = re.sub(r"\x1b\[[0-9;]*m|.\x08", "", result.stdout.decode())
                    self.assertIn("VELTRANE(1)", text)
                    self.assertIn("パスワード桁数を入力して下さい(100桁以下)", text)


if __name__ == "__main__":
    unittest.main()
