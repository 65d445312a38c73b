"""One pass of the dialogue in a pseudo-terminal with a UTF-8 locale, as a
person sees it: the Japanese texts arrive as UTF-8 characters, the English
ones in an English locale as ASCII.

On Linux the screen must be exactly the dialogue. Under Wine the program
writes to a Windows console whose code page is not 932; Wine hands what the
console shows to the terminal as UTF-8, drawing spaces as cursor movements
and adding escape sequences, so the lines are compared without those.
"""
import os
import re
import select
import stat
import subprocess
import termios
import time
import unittest

from harness import (BANNER, BASE, LOCALE_VARIABLES, LOOK_ALIKES, ON_WINDOWS, PROGRAM, RUNNER, SYMBOLS, entropy,
                     kinds, run_hung, run_limit, time_limit, workdir)

# How long a quiet machine takes at most for a whole session, and to end
# once its last answer is typed.
SESSION_SECONDS = 30
END_SECONDS = 10

# What the user types after each prompt, and the screen lines up to the next one.
# Every typed answer is echoed by the terminal.
DIALOGUE = [
    (None, [BANNER.decode(), "パスワード桁数を入力して下さい(100桁以下)"]),
    ("8", ["生成パスワード数を入力して下さい(1000個以下)"]),
    ("2", ["パスワード桁数は 8 です.", "生成パスワード数は 2 です.",
           "-- 使用記号または除外記号の入力 --", "[0] 記号全部使用", "[1] 使用記号入力",
           "[2] 除外記号入力"]),
    ("1", ["使用する記号を入力."]),
    ("#$%", ["使用する記号は #$% です.", "-- パスワードファイル名の入力 --", "[0] 画面に出力する.",
             "[1] デフォルトファイル名 passwords.txt"]),
    ("1", ["passwordファイルを作成しました.", "-- 終了または再実行 --", "[0] 終了", "[1] 再実行"]),
    ("0", []),
]

DIALOGUE_EN = [
    (None, [BANNER.decode(), "Enter the password length (at most 100)"]),
    ("8", ["Enter the number of passwords (at most 1000)"]),
    ("2", ["The password length is 8.", "The number of passwords is 2.",
           "-- Symbols to use or to exclude --", "[0] Use all symbols", "[1] Type the symbols to use",
           "[2] Type the symbols to exclude"]),
    ("1", ["Type the symbols to use."]),
    ("#$%", ["Symbols used: #$%", "-- Name of the passwords file --", "[0] Show them on the screen.",
             "[1] Default file name passwords.txt", "Or type the name of a file."]),
    ("1", ['The file "passwords.txt" is written.', "-- End or run again --", "[0] End", "[1] Run again"]),
    ("0", []),
]

ESCAPES = re.compile(r"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(\x07|\x1b\\)|\x1b[()][0-9A-Za-z]|\x1b[=>78]")


class terminal_session:
    """The program (or another build of it) on a fresh pseudo-terminal;
    collects what the screen receives. The session has one limit,
    `seconds` of a quiet machine (time_limit), for all its steps: past it
    every wait gives up at once, and finish() kills the program and fails
    with run_hung."""

    def __init__(self, cwd, args=(), lang="C.UTF-8", program=None, seconds=SESSION_SECONDS):
        self.master, slave = os.openpty()
        if ON_WINDOWS:
            # Wine's console reads the terminal raw once it asks for input;
            # an Enter typed before then must still arrive as CR, not as LF.
            attributes = termios.tcgetattr(slave)
            attributes[0] &= ~termios.ICRNL
            termios.tcsetattr(slave, termios.TCSANOW, attributes)
        env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
        env.update(LANG=lang, TERM="xterm" if ON_WINDOWS else "dumb")
        self.limit = run_limit(seconds)
        self.deadline = time.monotonic() + self.limit
        self.process = subprocess.Popen(RUNNER + [program or PROGRAM] + list(args), stdin=slave, stdout=slave, stderr=slave,
                                        cwd=cwd, env=env, start_new_session=True)
        os.close(slave)
        self.screen = b""
        self.closed = False

    def _read(self, deadline):
        ready, _, _ = select.select([self.master], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            return
        try:
            data = os.read(self.master, 4096)
        except OSError:  # EIO: every process on the terminal has closed it
            data = b""
        self.screen += data
        self.closed = not data

    def text(self):
        return self.screen.decode("utf-8", "replace").replace("\r\n", "\n")

    def wait_until(self, shown):
        """Reads until shown(screen text) holds; False once the session's limit has passed or the screen closed."""
        while not shown(self.text()):
            if self.closed or time.monotonic() > self.deadline:
                return False
            self._read(self.deadline)
        return True

    def type(self, answer):
        os.write(self.master, answer.encode() + b"\r")

    def finish(self):
        """Waits a little for the program to end, within the session's limit;
        its exit status. A program that has not ended is killed and reaped,
        and the test fails with run_hung."""
        deadline = min(self.deadline, time.monotonic() + time_limit(END_SECONDS))
        while not self.closed and time.monotonic() < deadline:
            self._read(deadline)
        os.close(self.master)
        try:
            return self.process.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise run_hung(self.process.args, self.limit) from None


def without_drawing(screen):
    """The characters a console screen shows, without escapes, spaces and line breaks."""
    return re.sub(r"[\s]", "", ESCAPES.sub("", screen))


def shows_in_order(expected_lines):
    """A test that the screen shows these lines in this order (Wine's drawing aside)."""
    pieces = [without_drawing(line) for line in expected_lines]

    def shown(screen):
        at = 0
        seen = without_drawing(screen)
        for piece in pieces:
            at = seen.find(piece, at)
            if at < 0:
                return False
            at += len(piece)
        return True
    return shown


def ends_with(expected_lines):
    """A test that the screen ends with exactly these lines."""
    return lambda screen: screen.endswith("".join(line + "\n" for line in expected_lines))


def type_dialogue(session, shown, dialogue=DIALOGUE):
    """Types each answer of `dialogue` once the screen shows what comes before
    it, as `shown(lines so far)` tests; all the lines, and whether every
    step was shown."""
    expected = []
    for answer, screen_lines in dialogue:
        if answer is not None:
            session.type(answer)
            screen_lines = [answer] + screen_lines
        expected += screen_lines
        if not session.wait_until(shown(expected)):
            return expected, False
    return expected, True


class terminal(unittest.TestCase):
    def test_one_pass_reads_as_japanese_in_a_utf8_terminal(self):
        self.check_one_pass("C.UTF-8", DIALOGUE)

    def test_one_pass_reads_as_english_in_an_english_terminal(self):
        self.check_one_pass("en_US.UTF-8", DIALOGUE_EN)

    def check_one_pass(self, lang, dialogue):
        with workdir() as wd:
            session = terminal_session(wd, lang=lang)
            try:
                expected, done = type_dialogue(session, shows_in_order if ON_WINDOWS else ends_with, dialogue)
                self.assertTrue(done, "screen so far:\n" + session.text())
            finally:
                status = session.finish()
            if not ON_WINDOWS:
                self.assertEqual(session.text(), "".join(line + "\n" for line in expected))
            self.assertEqual(status, 0)

            path = os.path.join(wd, "passwords.txt")
            if not ON_WINDOWS:
                self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
            with open(path, "rb") as f:
                passwords = f.read().split(b"\r\n" if ON_WINDOWS else b"\n")
        self.assertEqual(passwords[-1], b"")
        self.assertEqual(len(passwords), 3)
        for password in passwords[:-1]:
            self.assertEqual(len(password), 8)
            self.assertTrue(set(password) <= set(BASE + b"#$%"), password)

    def assert_only_file(self, wd, name, line_lengths):
        """`name` is the one file in `wd`, its lines of these lengths."""
        self.assertEqual(os.listdir(wd), [name])
        with open(os.path.join(wd, name), "rb") as f:
            lines = f.read().split(b"\r\n" if ON_WINDOWS else b"\n")
        self.assertEqual([len(line) for line in lines], line_lengths)

    def assert_destination_names_file(self, typed, name):
        """A pass whose destination answer is `typed` writes the file `name`."""
        steps = [("パスワード桁数を入力して下さい(100桁以下)", "3"),
                 ("生成パスワード数を入力して下さい(1000個以下)", "2"),
                 ("[2] 除外記号入力", "0"),
                 ("[1] デフォルトファイル名 passwords.txt", typed),
                 ("[1] 再実行", "0")]
        with workdir() as wd:
            session = terminal_session(wd)
            try:
                for at, (prompt, answer) in enumerate(steps):
                    expected = [line for line, _ in steps[:at + 1]]
                    self.assertTrue(session.wait_until(shows_in_order(expected)),
                                    "screen so far:\n" + session.text())
                    session.type(answer)
                done = shows_in_order([typed, "passwordファイルを作成しました.", "[1] 再実行", "0"])
                self.assertTrue(session.wait_until(done), "screen so far:\n" + session.text())
            finally:
                status = session.finish()
            self.assertEqual(status, 0)
            self.assert_only_file(wd, name, [3, 3, 0])

    def test_a_japanese_file_name_typed_at_the_console_names_the_file(self):
        for name in ["テスト.txt", "pw-テスト.txt"]:
            with self.subTest(name=name):
                self.assert_destination_names_file(name, name)

    @unittest.skipUnless(ON_WINDOWS, "a file name in double quotes is a Windows answer")
    def test_a_quoted_name_with_spaces_typed_at_the_console_names_the_file(self):
        for typed, name in [('"My Passwords.txt"', "My Passwords.txt"), ('"パス ワード.txt"', "パス ワード.txt"),
                            ('"0"', "0")]:
            with self.subTest(typed=typed):
                self.assert_destination_names_file(typed, name)

    def test_a_japanese_output_argument_names_the_file_with_a_console_for_input(self):
        # Arguments and answers typed on this console both arrive as their
        # characters: the file is the one the argument names, in any locale.
        for lang, name in [("ja_JP.UTF-8", "テスト.txt"), ("en_US.UTF-8", "テスト.txt"), ("ja_JP.UTF-8", "한글.txt")]:
            with self.subTest(lang=lang, name=name), workdir() as wd:
                session = terminal_session(wd, ["--output=" + name, "3", "2", ""], lang=lang)
                try:
                    # The completion message is in the language of the locale.
                    done = shows_in_order([BANNER.decode()] + (["passwordファイルを作成しました."]
                                                               if lang.startswith("ja") else []))
                    self.assertTrue(session.wait_until(done), "screen so far:\n" + session.text())
                finally:
                    status = session.finish()
                self.assertEqual(status, 0)
                self.assert_only_file(wd, name, [3, 3, 0])

    def test_messages_on_standard_error_read_as_japanese(self):
        with workdir() as wd:
            session = terminal_session(wd, ["x", "5"])
            try:
                shown = session.wait_until(shows_in_order([
                    BANNER.decode(), "veltrane: 数値に変換できない引数です: 引数1 (パスワード桁数) \"x\"",
                    "使い方: veltrane"]))
                self.assertTrue(shown, "screen so far:\n" + session.text())
            finally:
                status = session.finish()
        self.assertEqual(status, 2)

    def test_a_pass_with_the_policies_reads_as_japanese(self):
        symbols = SYMBOLS.replace(b"|", b"").replace(b"~", b"")
        pool = bytes(b for b in BASE if b not in LOOK_ALIKES) + symbols
        bits = entropy(pool, 10, True)
        before = [BANNER.decode(), "パスワード桁数を入力して下さい(100桁以下)", "10",
                  "生成パスワード数を入力して下さい(1000個以下)", "2", "パスワード桁数は 10 です.",
                  "生成パスワード数は 2 です.", "-- 使用記号または除外記号の入力 --", "[0] 記号全部使用",
                  "[1] 使用記号入力", "[2] 除外記号入力", "2", "除外する記号を入力.", "~",
                  "使用する記号は %s です." % symbols.decode(), "パスワード 1 個の強さは %.1f ビットです." % bits,
                  "-- パスワードファイル名の入力 --", "[0] 画面に出力する.", "[1] デフォルトファイル名 passwords.txt",
                  "0"]
        after = ["-- 終了または再実行 --", "[0] 終了", "[1] 再実行", "0"]
        with workdir() as wd:
            session = terminal_session(wd, ["--no-look-alikes", "--every-class", "--strength"])
            try:
                for prompt, answer in [("パスワード桁数を入力して下さい(100桁以下)", "10"),
                                       ("生成パスワード数を入力して下さい(1000個以下)", "2"),
                                       ("[2] 除外記号入力", "2"), ("除外する記号を入力.", "~"),
                                       ("[1] デフォルトファイル名 passwords.txt", "0"), ("[1] 再実行", "0")]:
                    self.assertTrue(session.wait_until(shows_in_order(before[:before.index(prompt) + 1]
                                                                      if prompt in before else before + after[:3])),
                                    "screen so far:\n" + session.text())
                    session.type(answer)
            finally:
                status = session.finish()
        self.assertEqual(status, 0)
        shown = [line.strip() for line in ESCAPES.sub("", session.text()).split("\n") if line.strip()]
        at = shown.index("[1] デフォルトファイル名 passwords.txt") + 2
        passwords = shown[at:at + 2]
        if not ON_WINDOWS:
            self.assertEqual(shown, before + passwords + after)
        for password in passwords:
            self.assertEqual(len(password), 10, shown)
            self.assertEqual(kinds(password.encode()), {"digit", "upper", "lower", "other"}, password)
            self.assertTrue(set(password.encode()) <= set(pool), password)

    @unittest.skipUnless(ON_WINDOWS, "the Windows console's own drawing of password bytes")
    def test_password_bytes_on_a_console_are_one_character_each(self):
        # With a Japanese locale Wine's ANSI code page is 932, and the symbol
        # argument パ arrives as its two bytes 0x83 0x70. Each password byte
        # must show as one character: the lead byte alone as U+FFFD, never
        # merged with the next byte into a Japanese character.
        with workdir() as wd:
            session = terminal_session(wd, ["40", "50", "パ"], lang="ja_JP.UTF-8")
            try:
                session.wait_until(lambda screen: False)  # reads until the program closes it
            finally:
                status = session.finish()
        self.assertEqual(status, 0)
        shown = [line for line in ESCAPES.sub("", session.text()).split("\n") if line.strip()]
        self.assertEqual(shown[0].strip(), BANNER.decode())
        passwords = [line.strip() for line in shown[1:]]
        self.assertEqual(len(passwords), 50, shown)
        for password in passwords:
            self.assertEqual(len(password), 40, password)
            self.assertTrue(set(password) <= set(BASE.decode() + "p\ufffd"), password)
        self.assertIn("\ufffd", "".join(passwords))


if __name__ == "__main__":
    unittest.main()
