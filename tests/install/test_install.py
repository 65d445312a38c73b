"""`cmake --install` into a fresh prefix, and the manual page it installs;
the build's tests and their time limits."""
import json
import os
import re
import shutil
import tempfile
import unittest

from common import (BUILD_DIR, CHANGELOG, COPYRIGHT, JAPANESE_MANUAL_PAGE, MANUAL_PAGE, check_runs,
                    completion_script, read, run)

COMPLETION_FRAMEWORK = "/usr/share/bash-completion/bash_completion"
# Where each shell's completion is installed: the folders each looks in under
# every prefix of XDG_DATA_DIRS (zsh's is the vendor folder of its fpath).
COMPLETIONS = [("share/bash-completion/completions/veltrane", "bash"),
               ("share/zsh/vendor-completions/_veltrane", "zsh"),
               ("share/fish/vendor_completions.d/veltrane.fish", "fish")]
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
        files = [("bin/veltrane", True),
                 ("share/man/man1/veltrane.1", False),
                 ("share/man/ja/man1/veltrane.1", False),
                 ("share/doc/veltrane/copyright", False),
                 ("share/doc/veltrane/changelog", False),
                 ("share/doc/veltrane/README.md", False),
                 ("share/doc/veltrane/README.ja.md", False),
                 ("share/doc/veltrane/NOTICE", False)]
        for path, executable in files + [(path, False) for path, _ in COMPLETIONS]:
            with self.subTest(path=path):
                full = os.path.join(self.prefix, path)
                self.assertTrue(os.path.isfile(full), full)
                self.assertEqual(os.access(full, os.X_OK), executable)

    def test_installed_files_are_their_sources(self):
        for installed, source in MANUAL_PAGES + [("share/doc/veltrane/copyright", COPYRIGHT),
                                                 ("share/doc/veltrane/changelog", CHANGELOG)]:
            with self.subTest(path=installed):
                self.assertEqual(read(os.path.join(self.prefix, installed)), read(source))

    def test_installed_completions_are_the_programs_scripts(self):
        program = os.path.join(self.prefix, "bin", "veltrane")
        for installed, shell in COMPLETIONS:
            with self.subTest(shell=shell):
                self.assertEqual(read(os.path.join(self.prefix, installed)), completion_script(program, shell))

    def test_installed_manual_pages_render(self):
        for installed, _ in MANUAL_PAGES:
            with self.subTest(path=installed):
                check_renders(self, os.path.join(self.prefix, installed))

    def test_installed_program_runs(self):
        check_runs(self, os.path.join(self.prefix, "bin", "veltrane"))

    @unittest.skipUnless(os.path.isfile(COMPLETION_FRAMEWORK), "bash-completion is not installed")
    def test_bash_completion_finds_the_installed_script(self):
        # bash-completion loads a command's completion on demand from
        # bash-completion/completions under each folder of XDG_DATA_DIRS.
        script = 'source "$1" && _completion_loader veltrane; complete -p veltrane'
        result = run(["bash", "--norc", "--noprofile", "-c", script, "bash", COMPLETION_FRAMEWORK],
                     env=dict(os.environ, XDG_DATA_DIRS=os.path.join(self.prefix, "share"),
                              BASH_COMPLETION_USER_DIR=os.path.join(self.prefix, "none")))
        self.assertEqual(result.stdout, b"complete -F _veltrane veltrane\n", result.stderr)

    @unittest.skipUnless(shutil.which("zsh"), "zsh is not installed")
    def test_zsh_compinit_finds_the_installed_function(self):
        script = 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D; print -r -- $_comps[veltrane]'
        result = run(["zsh", "-f", "-c", script, "zsh", os.path.join(self.prefix, "share", "zsh", "vendor-completions")])
        self.assertEqual(result.stdout, b"_veltrane\n", result.stderr)

    @unittest.skipUnless(shutil.which("fish"), "fish is not installed")
    def test_fish_loads_the_installed_completion(self):
        # fish loads a command's completion from vendor_completions.d under
        # each folder of XDG_DATA_DIRS when it completes the command.
        with tempfile.TemporaryDirectory(prefix="veltrane-fish-") as home:
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_DATA_DIRS=os.path.join(self.prefix, "share"),
                       PATH=os.path.join(self.prefix, "bin") + os.pathsep + os.environ["PATH"])
            result = run(["fish", "-c", 'complete -C "veltrane --ev"'], env=env, cwd=home)
        # The one candidate, then its description after a tab.
        self.assertRegex(result.stdout, rb"^--every-class\t[^\n]+\n$", result.stderr)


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
                    # The first question in the page's language, and Japanese
                    # characters (the romaji rules' kana) in both.
                    japanese = "/ja/" in page.replace(os.sep, "/")
                    test.assertIn("パスワード桁数を入力して下さい(100桁以下)" if japanese
                                  else "Enter the password length (at most 100)", text)
                    test.assertIn("はっぴょう", text)
                    for option in ["--help, -h", "--version, -V"]:
                        test.assertIn(option, text)


def rendered_at_80_columns(test, page, locale):
    """The page as man shows it in `locale` on an 80-column terminal, checked
    to come without a warning."""
    env = dict(os.environ, LC_ALL=locale, MANWIDTH="80", MANPAGER="cat", PAGER="cat")
    result = run(["man", "--warnings", "-E", "UTF-8", "-l", page], env=env)
    test.assertEqual(result.returncode, 0, result.stderr)
    test.assertEqual(result.stderr.decode(errors="replace"), "")
    return re.sub(r"\x1b\[[0-9;]*m|.\x08", "", result.stdout.decode())


def hyphen_broken_words(text, source):
    """The words that `text` breaks at a line's end with a hyphen: every break
    at U+2010, which only hyphenation writes, and one at "-" but in a plain
    hyphenated word that the source writes so ("command-line"); options, file
    names and commands are written with \\- there, after which no line breaks."""
    lines = text.split("\n")
    broken = []
    for line, after in zip(lines, lines[1:] + [""]):
        end = re.search(r"(\S*\w)([-\u2010])$", line)
        if not end:
            continue
        word = end.group(1) + end.group(2) + (after.split() or [""])[0]
        plain = re.sub(r"^\W+|\W+$", "", word)
        if end.group(2) == "-" and re.fullmatch(r"[A-Za-z]+(-[A-Za-z]+)+", plain) and plain in source:
            continue
        broken.append(word)
    return broken


# Japanese characters and the full-width punctuation.
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")


def spaces_added(text, source):
    """The spaces of a Japanese page's rendering that its source does not
    write: between Japanese characters, after 、 。 「 ( or before 」 ) 、 。,
    where groff puts one for a line's end. Each with a few characters around."""
    added = []
    for line in text.split("\n"):
        body = line.strip()
        for space in re.finditer(" +", body):
            before, after = body[space.start() - 1], body[space.end()]
            if not ((JAPANESE.match(before) and JAPANESE.match(after)) or before in "、。「(" or after in "」)、。"):
                continue
            if before + space.group() + after not in source:
                added.append(body[max(space.start() - 6, 0):space.end() + 6])
    return added


def justification_runs(text):
    """The runs of spaces a justified page puts between words: the lines but
    the head and the foot, without their indentation and a tag's padding."""
    lines = text.rstrip("\n").split("\n")[1:-1]
    return [line.strip() for line in lines if "  " in re.sub(r"^\S+ +", "", line.strip())]


def has_locale(name):
    result = run(["locale", "-a"])
    return name.lower().replace("-", "") in result.stdout.decode().lower().replace("-", "").split()


class manual_pages(unittest.TestCase):
    def test_render_without_warnings(self):
        for page in [MANUAL_PAGE, JAPANESE_MANUAL_PAGE]:
            with self.subTest(page=os.path.relpath(page, os.path.dirname(os.path.dirname(page)))):
                check_renders(self, page)

    def test_lines_at_80_columns_break_between_words(self):
        if not shutil.which("man"):
            self.skipTest("man is not installed")
        # The Japanese page as a Japanese user gets it, and in any UTF-8 locale.
        japanese_locales = ["C.UTF-8"] + (["ja_JP.UTF-8"] if has_locale("ja_JP.UTF-8") else [])
        for page, locales in [(MANUAL_PAGE, ["C.UTF-8"]), (JAPANESE_MANUAL_PAGE, japanese_locales)]:
            for locale in locales:
                with self.subTest(page=os.path.relpath(page, os.path.dirname(os.path.dirname(page))),
                                  locale=locale):
                    text = rendered_at_80_columns(self, page, locale)
                    self.assertIn("--every-class", text)
                    self.assertEqual(hyphen_broken_words(text, read(page).decode()), [])
                    if page == JAPANESE_MANUAL_PAGE:
                        self.assertEqual(justification_runs(text), [])
                        self.assertEqual(spaces_added(text, read(page).decode()), [])


class test_time_limits(unittest.TestCase):
    def test_ctest_ends_every_test_of_the_build_that_hangs(self):
        ctest = os.path.join(os.path.dirname(os.environ["CMAKE_COMMAND"]), "ctest")
        listing = run([ctest, "--test-dir", BUILD_DIR, "--show-only=json-v1"])
        self.assertEqual(listing.returncode, 0, listing.stderr)
        tests = json.loads(listing.stdout)["tests"]
        self.assertGreater(len(tests), 50)
        limits = {test["name"]: {p["name"]: p["value"] for p in test.get("properties", [])}.get("TIMEOUT", 0)
                  for test in tests}
        self.assertEqual([name for name, limit in limits.items() if not float(limit) > 0], [],
                         "tests without a TIMEOUT (veltrane_limit_tests)")


if __name__ == "__main__":
    unittest.main()
