"""One pass of the dialogue in a pseudo-terminal, as a UTF-8 terminal shows it.

Texts built as code page 932 are read through `luit -encoding SJIS`, the
Shift_JIS layer Debian ships; texts built as UTF-8 go to the terminal as they are.
"""
import os
import select
import shutil
import stat
import subprocess
import time
import unittest

from harness import BANNER, BASE, CODEC, ON_WINDOWS, PROGRAM, RUNNER, workdir

TIMEOUT = 30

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


def terminal_command():
    """The command that shows the program's texts as UTF-8, or None without luit."""
    if CODEC == "utf-8":
        return RUNNER + [PROGRAM]
    luit = shutil.which("luit")
    return [luit, "-encoding", "SJIS", "--"] + RUNNER + [PROGRAM] if luit else None


class terminal_session:
    """A command on a fresh pseudo-terminal; collects what the screen receives."""

    def __init__(self, command, cwd):
        self.master, slave = os.openpty()
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="dumb")
        self.process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave, cwd=cwd,
                                        env=env, start_new_session=True)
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

    def wait_for(self, expected):
        """Reads until the screen ends with `expected`; False on timeout or close."""
        deadline = time.monotonic() + TIMEOUT
        while not self.text().endswith(expected):
            if self.closed or time.monotonic() > deadline:
                return False
            self._read(deadline)
        return True

    def type(self, answer):
        os.write(self.master, answer.encode() + b"\r")

    def finish(self):
        """Waits a little for the command to end, else kills it; its exit status or None."""
        deadline = time.monotonic() + 5
        while not self.closed and time.monotonic() < deadline:
            self._read(deadline)
        os.close(self.master)
        try:
            return self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


class terminal(unittest.TestCase):
    @unittest.skipIf(ON_WINDOWS, "the Windows console is no pseudo-terminal")
    def test_one_pass_reads_as_utf8_japanese(self):
        command = terminal_command()
        if command is None:
            self.skipTest("luit is not installed (apt-get install luit)")
        with workdir() as wd:
            session = terminal_session(command, wd)
            shown = ""
            try:
                for answer, screen_lines in DIALOGUE:
                    if answer is not None:
                        session.type(answer)
                        screen_lines = [answer] + screen_lines
                    shown += "".join(line + "\n" for line in screen_lines)
                    self.assertTrue(session.wait_for(shown), "screen so far:\n" + session.text())
            finally:
                status = session.finish()
            self.assertEqual(session.text(), shown)
            self.assertEqual(status, 0)

            path = os.path.join(wd, "passwords.txt")
            self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
            with open(path, "rb") as f:
                passwords = f.read().split(b"\n")
        self.assertEqual(passwords[-1], b"")
        self.assertEqual(len(passwords), 3)
        for password in passwords[:-1]:
            self.assertEqual(len(password), 8)
            self.assertTrue(set(password) <= set(BASE + b"#$%"), password)


if __name__ == "__main__":
    unittest.main()
