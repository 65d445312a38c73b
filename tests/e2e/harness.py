"""Runs the built program as a user would, and knows what it must print.

Environment:
  VELTRANE                     the program to run
  VELTRANE_RUNNER              optional command line that runs it (for instance "wine")
  VELTRANE_SCRIPTED_GETRANDOM  preload library that scripts the OS random source
  VELTRANE_TEXT_ENCODING       encoding of the program's texts (CP932 or UTF-8)
  VELTRANE_SANITIZED           set when the program is built with a sanitizer (its runtime's
                               memory then counts in the program's own)
"""
import os
import shlex
import struct
import subprocess
import tempfile

PROGRAM = os.environ["VELTRANE"]
RUNNER = shlex.split(os.environ.get("VELTRANE_RUNNER", ""))
ON_WINDOWS = PROGRAM.lower().endswith(".exe")
CODEC = "cp932" if os.environ.get("VELTRANE_TEXT_ENCODING", "CP932").upper() == "CP932" else "utf-8"
NEWLINE = b"\r\n" if ON_WINDOWS else b"\n"
SANITIZED = bool(os.environ.get("VELTRANE_SANITIZED"))

BASE = b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
SYMBOLS = b"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
BANNER = b"-*- Veltrane ver.1.0.0 -*-"


def text(s):
    """A text of the program as the bytes it writes."""
    return s.encode(CODEC)


def lines(*pieces):
    """Output lines, each ended by the platform's line end."""
    return b"".join(p + NEWLINE for p in pieces)


def run(args=(), stdin=b"", cwd=None, env=None, timeout=120, stdout=subprocess.PIPE):
    command = RUNNER + [PROGRAM] + [a if isinstance(a, str) else os.fsdecode(a) for a in args]
    full_env = dict(os.environ)
    full_env.update(env or {})
    return subprocess.run(command, input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          cwd=cwd, env=full_env, timeout=timeout)


def scripted_env(values, workdir):
    """Environment that makes the program draw `values` from its OS random source."""
    path = os.path.join(workdir, "random.bin")
    with open(path, "wb") as f:
        f.write(struct.pack("<%dI" % len(values), *values))
    return {"LD_PRELOAD": os.environ["VELTRANE_SCRIPTED_GETRANDOM"], "VELTRANE_RANDOM_FILE": path,
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"}


def can_script_random():
    return not ON_WINDOWS and bool(os.environ.get("VELTRANE_SCRIPTED_GETRANDOM"))


def mt19937(seed, count):
    """The first `count` outputs of MT19937 seeded with one 32-bit value."""
    mask = 0xFFFFFFFF
    state = [seed & mask]
    for k in range(1, 624):
        prev = state[-1]
        state.append((1812433253 * (prev ^ (prev >> 30)) + k) & mask)
    out = []
    for k in range(count):  # count <= 227: only words that are not yet twisted are read
        y = (state[k] & 0x80000000) | (state[k + 1] & 0x7FFFFFFF)
        x = state[k + 397] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
        x ^= x >> 11
        x ^= (x << 7) & 0x9D2C5680
        x ^= (x << 15) & 0xEFC60000
        x ^= x >> 18
        out.append(x)
    return out


def expected_passwords(pool, length, count, values):
    """The passwords the procedure gives for these OS values, one per character."""
    n = len(pool)
    indices = list(range(n))
    values = iter(values)
    result = []
    for _ in range(count):
        password = bytearray()
        pick = 0
        for _ in range(length):
            r = mt19937(next(values), n - 1)
            for k in range(n - 1):
                j = k + r[k] % (n - k)
                indices[k], indices[j] = indices[j], indices[k]
            password.append(pool[indices[pick]])
            pick = 0 if pick == n - 1 else pick + 1
        result.append(bytes(password))
    return result


class workdir:
    """A fresh working directory for one run."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory(prefix="veltrane-e2e-")
        return self._dir.name

    def __exit__(self, *exc):
        self._dir.cleanup()


# The dialogue's texts, as the program writes them.
def question(kind):
    return {
        "length": lines(text("パスワード桁数を入力して下さい(100桁以下)")),
        "count": lines(text("生成パスワード数を入力して下さい(1000個以下)")),
        "symbol_mode": lines(text("-- 使用記号または除外記号の入力 --"), text("[0] 記号全部使用"),
                             text("[1] 使用記号入力"), text("[2] 除外記号入力")),
        "finish": lines(text("-- 終了または再実行 --"), text("[0] 終了"), text("[1] 再実行")),
    }[kind]


def echo_settings(length, count):
    return lines(text("パスワード桁数は %d です." % length), text("生成パスワード数は %d です." % count))


def symbols_dialogue(mode, chosen):
    prompt = {0: b"", 1: lines(text("使用する記号を入力.")), 2: lines(text("除外する記号を入力."))}[mode]
    return prompt + lines(text("使用する記号は ") + chosen + text(" です."))


DESTINATION_MENU = lines(text("-- パスワードファイル名の入力 --"), text("[0] 画面に出力する."),
                         text("[1] デフォルトファイル名 passwords.txt"))
DIGITS_MESSAGE = lines(text("数字だけを入力してください."))
OPEN_FAILURE = text("ファイルをオープンできません！")
WRITE_FAILURE = text("ファイルに書き込めません！")
COMPLETION = lines(text("passwordファイルを作成しました."))
