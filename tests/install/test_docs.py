"""The README sessions and the manual page's quotations, against what the
built program really writes."""
import os
import re
import subprocess
import tempfile
import unittest

from common import BANNER, BASE, MANUAL_PAGE, SOURCE_DIR, read

PROGRAM = os.environ["VELTRANE"]


def program_output(args, stdin, cwd):
    """What the program shows in a UTF-8 locale, as the READMEs and the page quote it."""
    result = subprocess.run([PROGRAM] + args, input=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, cwd=cwd, timeout=60,
                            env=dict(os.environ, LC_ALL="C.UTF-8"))
    return result.returncode, result.stdout.decode("utf-8")


def readme_session(readme, command):
    """The lines of the example in `readme` that starts with `$ command`."""
    lines = read(os.path.join(SOURCE_DIR, readme)).decode().split("\n")
    start = lines.index("    $ " + command) + 1
    session = []
    for line in lines[start:]:
        if not line.startswith("    ") or line.startswith("    $ "):
            break
        session.append(line[4:])
    return session


def mask_passwords(lines, length, alphabet):
    pattern = re.compile("[%s]{%d}$" % (re.escape(alphabet), length))
    return ["<password>" if pattern.match(line) else line for line in lines]


class readme_examples(unittest.TestCase):
    def test_dialogue_session_is_what_the_program_shows(self):
        typed = ["12", "3", "1", "#$%", "0", "0"]
        with tempfile.TemporaryDirectory() as wd:
            status, out = program_output([], (" ".join(typed) + "\n").encode(), wd)
        self.assertEqual(status, 0)
        shown = mask_passwords(out.split("\n")[:-1], 12, BASE.decode() + "#$%")
        self.assertEqual(shown.count("<password>"), 3)
        for readme in ["README.md", "README.ja.md"]:
            with self.subTest(readme=readme):
                session = readme_session(readme, "./build/release/src/veltrane")
                # The terminal echoes the typed answers, in order, on lines of their own.
                answers = [line for line in session if line in typed]
                self.assertEqual(answers, typed)
                screen = [line for line in session if line not in typed]
                self.assertEqual(mask_passwords(screen, 12, BASE.decode() + "#$%"), shown)

    def test_command_line_sessions_have_the_program_shape(self):
        for readme, command, length, count, alphabet in [
            ("README.md", "veltrane 12 5 '#$'", 12, 5, "#$"),
            ("README.md", "veltrane 10 2 DNBY", 10, 2, "\"%&\\"),
            ("README.ja.md", "veltrane 12 5 '#$'", 12, 5, "#$"),
        ]:
            with self.subTest(readme=readme, command=command):
                session = readme_session(readme, command)
                self.assertEqual(session[0], BANNER.decode())
                self.assertEqual(mask_passwords(session[1:], length, BASE.decode() + alphabet),
                                 ["<password>"] * count)


def quoted_japanese(page):
    """The pieces of the manual page that quote the program's Japanese texts."""
    pieces = []
    for line in page.replace("\\-", "-").split("\n"):
        if line.isascii():
            continue
        line = re.sub(r"^\.[A-Z]+\s+", "", line)
        for piece in re.split(r'\\\(lq|\\\(rq|"', line):
            piece = piece.strip()
            if not piece.isascii():
                pieces.append(piece)
    return pieces


class manual_page_quotations(unittest.TestCase):
    def test_every_quoted_text_is_written_by_the_program(self):
        # One pass per destination outcome: a file that cannot be opened, one
        # that cannot be written, and the default file; with a refused answer.
        with tempfile.TemporaryDirectory() as wd:
            stdin = ("x 12 5 1 #$%% %s 1 12 5 2 #$%% /dev/full 1 12 5 0 1 0\n"
                     % os.path.join(wd, "no", "such")).encode()
            status, out = program_output([], stdin, wd)
        self.assertEqual(status, 0)
        pieces = quoted_japanese(read(MANUAL_PAGE).decode())
        self.assertGreaterEqual(len(pieces), 20)
        for piece in pieces:
            with self.subTest(piece=piece):
                self.assertIn(piece, out)


if __name__ == "__main__":
    unittest.main()
