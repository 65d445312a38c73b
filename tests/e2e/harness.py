"""Runs the built program as a user would, and knows what it must print.

Environment:
  VELTRANE                     the program to run
  VELTRANE_RUNNER              optional command line that runs it (for instance "wine")
  VELTRANE_SCRIPTED_GETRANDOM  preload library that scripts the OS random source
  VELTRANE_FAILING_FILES       preload library that fails the private writer's file calls
                               (failing_files.cpp)
  VELTRANE_SANITIZED           set when the program is built with a sanitizer (its runtime's
                               memory then counts in the program's own)
  VELTRANE_TIME_FACTOR         optional factor for every time limit (see time_limits.py)

The program writes its texts in the character set of the user's locale. The
suite runs it with LC_ALL=C, so that it sees the code page 932 bytes whatever
the machine's own locale; run(locale=...) sets the locale of one run.
"""
import contextlib
import math
import os
import shlex
import struct
import subprocess
import sys
import tempfile
import threading
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from time_limits import time_limit  # noqa: E402

PROGRAM = os.environ["VELTRANE"]
RUNNER = shlex.split(os.environ.get("VELTRANE_RUNNER", ""))
ON_WINDOWS = PROGRAM.lower().endswith(".exe")
CODEC = "cp932"
LOCALE_VARIABLES = ("LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG", "LANGUAGE")

# Every program this suite starts inherits this, unless a run says otherwise.
os.environ["LC_ALL"] = "C"
NEWLINE = b"\r\n" if ON_WINDOWS else b"\n"
SANITIZED = bool(os.environ.get("VELTRANE_SANITIZED"))

BASE = b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
SYMBOLS = b"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
BANNER = b"-*- Veltrane ver.1.0.0 -*-"


def text(s, codec=CODEC):
    """A text of the program as the bytes it writes (in the C locale by default)."""
    return s.encode(codec)


def lines(*pieces):
    """Output lines, each ended by the platform's line end."""
    return b"".join(p + NEWLINE for p in pieces)


def columns(line):
    """The columns a terminal gives `line`: two for a full-width character."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


# Where a long line of Japanese may not break between two full-width characters.
NO_BREAK_BEFORE = "、。，．）」』】〕〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・：；？！"
NO_BREAK_AFTER = "（「『【〔〈《"


def wrapped(line, width=80):
    """A line of the program's messages as it writes it, broken into lines of
    at most `width` columns: each run between spaces outside double quotes
    that does not fit begins a line, the spaces before it dropped; a run wider
    than a line breaks between two full-width characters where Japanese may."""
    if columns(line) <= width:
        return [line]
    runs, quoted, previous, at = [["", [""]]], False, "", 0
    while at < len(line):
        c, at = line[at], at + 1
        pieces = runs[-1][1]
        if c == " " and not quoted and pieces[-1]:
            spaces = " "
            while at < len(line) and line[at] == " ":
                spaces, at = spaces + " ", at + 1
            runs.append([spaces, [""]])
            previous = ""
            continue
        if (not quoted and pieces[-1] and columns(previous) == 2 and columns(c) == 2 and c not in NO_BREAK_BEFORE
                and previous not in NO_BREAK_AFTER):
            pieces.append("")
        quoted ^= c == '"'
        pieces[-1] += c
        previous = c
    shown, current = [], runs[0][0]
    for k, (spaces, pieces) in enumerate(runs):
        text, spaces = "".join(pieces), spaces if k else ""
        if columns(current + spaces + text) <= width:
            current += spaces + text
        elif columns(text) <= width:
            shown.append(current)
            current = text
        else:
            for piece in pieces:
                if current and columns(current + spaces + piece) > width:
                    shown.append(current)
                    current, spaces = "", ""
                current, spaces = current + spaces + piece, ""
    return shown + [current]


def unwrapped(data, codec=CODEC):
    """Standard error with each message on one line again: a line after a
    message's first goes on from the one before it, after a space, or without
    one between two full-width characters, unless it begins the usage (which
    is no part of a message) or another message."""
    shown, in_message = [], False
    for line in data.decode(codec, errors="surrogateescape").split(NEWLINE.decode()):
        starts_usage = line.startswith(("Usage: ", "使い方: ", " "))
        if in_message and line and not line.startswith("veltrane: ") and not starts_usage:
            between = "" if columns(shown[-1][-1:]) == 2 and columns(line[:1]) == 2 else " "
            shown[-1] += between + line
        else:
            shown.append(line)
            in_message = line.startswith("veltrane: ")
    return NEWLINE.join(line.encode(codec, errors="surrogateescape") for line in shown)


def dialogue_message(sentence, codec=CODEC):
    """A message that stands in the dialogue in place of the passwords, as the
    program writes it: `sentence` (bytes in `codec`) wrapped."""
    return lines(*(line.encode(codec, errors="surrogateescape")
                   for line in wrapped(sentence.decode(codec, errors="surrogateescape"))))


def message(sentence, codec=CODEC):
    """A message of the program's on standard error, as it writes it: the
    program's name, then `sentence` (text, or bytes in `codec`), wrapped."""
    if isinstance(sentence, bytes):
        sentence = sentence.decode(codec, errors="surrogateescape")
    shown = [line for k, text_line in enumerate(sentence.split("\n"))
             for line in wrapped(("veltrane: " if k == 0 else "") + text_line)]
    return lines(*(line.encode(codec, errors="surrogateescape") for line in shown))


# The limit of a run that takes a second or less on a quiet machine.
RUN_SECONDS = 20


def run(args=(), stdin=b"", cwd=None, env=None, timeout=RUN_SECONDS, stdout=subprocess.PIPE, locale=None):
    """Runs the program in `cwd`, or else in a fresh folder of its own, which
    it must leave empty. `locale` maps LC_ALL, LC_CTYPE, LC_MESSAGES, LANG and
    LANGUAGE to the values of this run; those it leaves out are unset.
    `timeout` is a quiet machine's limit, scaled to this one (time_limit)."""
    if cwd is None:
        with workdir() as wd:
            result = run(args, stdin, wd, env, timeout, stdout, locale)
            left = sorted(os.listdir(wd))
        assert not left, "a run given no folder wrote %s into the one it ran in" % left
        return result
    command = RUNNER + [PROGRAM] + [a if isinstance(a, str) else os.fsdecode(a) for a in args]
    full_env = dict(os.environ)
    if locale is not None:
        for name in LOCALE_VARIABLES:
            full_env.pop(name, None)
        full_env.update(locale)
    full_env.update(env or {})
    return run_within(command, timeout, input=stdin, stdout=stdout, stderr=subprocess.PIPE, cwd=cwd, env=full_env)


def run_within(command, seconds, **options):
    """subprocess.run(command, **options) within `seconds` of a quiet machine
    (time_limit): past that the run is killed and reaped, and the test fails
    with run_hung."""
    limit = run_limit(seconds)
    try:
        return subprocess.run(command, timeout=limit, **options)
    except subprocess.TimeoutExpired:
        raise run_hung(command, limit) from None


def described(command):
    """A command as a shell would show it, for the message of a run that hung."""
    return shlex.join(os.fsdecode(a) for a in command)


# Once a run has hung the suite has failed: every later run of it is given
# AFTER_A_HANG_SECONDS at most, so that the suite reports all its failures
# within its own time, not at ctest's.
AFTER_A_HANG_SECONDS = 1
runs_hung = []


def run_limit(seconds):
    """The limit of a run of `seconds` on a quiet machine, in seconds of this one (time_limit)."""
    limit = time_limit(seconds)
    return min(limit, time_limit(AFTER_A_HANG_SECONDS)) if runs_hung else limit


class run_hung(AssertionError):
    """A run that was still running when its limit passed, killed and reaped."""

    def __init__(self, command, limit):
        cut = " (cut short, as an earlier run hung)" if runs_hung else ""
        super().__init__("this run hung: still running after its limit of %.1f s%s, killed: %s"
                         % (limit, cut, described(command)))
        runs_hung.append(command)


@contextlib.contextmanager
def started(command, seconds, **options):
    """subprocess.Popen(command, **options) for the body of a with statement.
    It is killed once `seconds` of a quiet machine (time_limit) have passed,
    and at the end of the body if it still runs; then reaped, its pipes
    closed. A run its limit ended fails the test with run_hung, whatever
    the body saw of it (a read that met the end of its output)."""
    limit = run_limit(seconds)
    process = subprocess.Popen(command, **options)
    hung = threading.Event()

    def end_hung():
        if process.poll() is None:
            hung.set()
            with contextlib.suppress(ProcessLookupError):
                process.kill()

    timer = threading.Timer(limit, end_hung)
    timer.daemon = True
    timer.start()
    try:
        yield process
    finally:
        timer.cancel()
        if process.poll() is None:
            process.kill()
        process.wait()
        for stream in (process.stdin, process.stdout, process.stderr):
            if stream is not None:
                stream.close()
        if hung.is_set():
            raise run_hung(command, limit)


def finished(process, seconds):
    """The exit status of a started `process` within `seconds` of a quiet
    machine (time_limit); past that it is killed and reaped and the test
    fails with run_hung."""
    limit = run_limit(seconds)
    try:
        return process.wait(timeout=limit)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise run_hung(process.args, limit) from None


def output_lines(output):
    """An output as its lines, each with its line end: bytes or text are cut
    after each line end, a list is taken as its lines."""
    if isinstance(output, (bytes, str)):
        return output.splitlines(keepends=True)
    return list(output)


def first_difference(got, expected):
    """Where `got` first parts from `expected`, in one sentence; None when they
    are equal. Compares them whole, then finds the first line that differs,
    as a diff of outputs of thousands of lines would take minutes to build."""
    if got == expected:
        return None
    got_lines, expected_lines = output_lines(got), output_lines(expected)
    same = 0
    while same < min(len(got_lines), len(expected_lines)) and got_lines[same] == expected_lines[same]:
        same += 1
    end = "(the end)"
    return "line %d differs (of %d got, %d expected): got %r, expected %r" % (
        same + 1, len(got_lines), len(expected_lines), got_lines[same] if same < len(got_lines) else end,
        expected_lines[same] if same < len(expected_lines) else end)


def assert_same_lines(test, got, expected, msg=None):
    """test.assertEqual(got, expected) for outputs of many lines: a failure
    names the first line that differs."""
    difference = first_difference(got, expected)
    if difference is not None:
        test.fail(difference if msg is None else "%s: %s" % (msg, difference))


def password_lines(stdout):
    """The lines after the banner; checks the banner and the final line end."""
    out = stdout.split(NEWLINE)
    assert out[0] == BANNER, out[0]
    assert out[-1] == b"", out[-1]
    return out[1:-1]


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


def drawn_passwords(pool, length, values):
    """The passwords the procedure draws from these OS values, one per
    character, one after another for as long as the values last."""
    n = len(pool)
    indices = list(range(n))
    values = iter(values)
    while True:
        password = bytearray()
        pick = 0
        for _ in range(length):
            value = next(values, None)
            if value is None:
                return
            r = mt19937(value, n - 1)
            for k in range(n - 1):
                j = k + r[k] % (n - k)
                indices[k], indices[j] = indices[j], indices[k]
            password.append(pool[indices[pick]])
            pick = 0 if pick == n - 1 else pick + 1
        yield bytes(password)


def expected_passwords(pool, length, count, values):
    """The passwords the procedure gives for these OS values, one per character."""
    drawn = drawn_passwords(pool, length, values)
    return [next(drawn) for _ in range(count)]


class uniform_draws:
    """Entries of lists drawn one after another from these OS values, as
    passphrases draw their words and separators: for a list of n entries,
    the next value x gives m = x * n and l = m mod 2**32; while l < 2**32 mod n
    (which asks l < n first) the next value is taken for x instead; the entry
    is m // 2**32, counted from 0. `taken` counts the values taken."""

    def __init__(self, values):
        self.values = list(values)
        self.taken = 0

    def next_value(self):
        self.taken += 1
        return self.values[self.taken - 1]

    def entry(self, n):
        m = self.next_value() * n
        l = m % 2 ** 32
        if l < n:
            t = 2 ** 32 % n
            while l < t:
                m = self.next_value() * n
                l = m % 2 ** 32
        return m // 2 ** 32


def expected_passphrases(words, separator, length, count, draws, characters=None):
    """The passphrases drawn from `draws` (uniform_draws): `length` of the
    words (bytes) a line, joined by `separator`, or, with `characters`, by
    one of those drawn for each place between two words, the values taken in
    the order the line reads: word, separator, word, ..."""
    passphrases = []
    for _ in range(count):
        line = b""
        for place in range(length):
            if place > 0:
                line += characters[draws.entry(len(characters)):][:1] if characters else separator
            line += words[draws.entry(len(words))]
        passphrases.append(line)
    return passphrases


def rejected_value(n, which=0):
    """A value that a draw from a list of n entries (n not a power of two)
    rejects, the `which`-th of the 2**32 mod n such values (counted round):
    a least x whose x * n passes a multiple of 2**32 by less than 2**32 mod n."""
    which %= 2 ** 32 % n
    found = 0
    for j in range(n):
        x = -(-j * 2 ** 32 // n)
        if x * n - j * 2 ** 32 < 2 ** 32 % n:
            if found == which:
                return x
            found += 1
    raise ValueError("no value rejected for %d entries" % n)


LOOK_ALIKES = b"0Oo1Il|"


def kinds(data):
    """The kinds of byte in `data`: digit, upper, lower, other."""
    return {"digit" if 0x30 <= b <= 0x39 else "upper" if 0x41 <= b <= 0x5A else
            "lower" if 0x61 <= b <= 0x7A else "other" for b in data}


def expected_every_class_passwords(pool, length, count, values):
    """The passwords kept when each must hold every kind of byte the pool
    holds: drawn as above, one after another, those that miss one left out."""
    wanted = kinds(pool)
    kept = []
    for password in drawn_passwords(pool, length, values):
        if kinds(password) == wanted:
            kept.append(password)
            if len(kept) == count:
                return kept
    raise AssertionError("the values ran out before %d passwords were kept" % count)


KIND_ORDER = ("digit", "upper", "lower", "other")


def kind_counts(data):
    """How many bytes of each kind `data` holds, in the order digit, upper, lower, other."""
    found = [0, 0, 0, 0]
    for b in data:
        found[KIND_ORDER.index(next(iter(kinds(bytes([b])))))] += 1
    return found


def wanted_counts(pool, at_least, every_class):
    """The least count of each kind: the minimums, and 1 for each kind of the
    pool where --every-class asks for it."""
    held = kinds(pool)
    return [max(n, 1 if every_class and kind in held else 0) for kind, n in zip(KIND_ORDER, at_least)]


def expected_counted_passwords(pool, length, count, values, at_least, every_class=False):
    """The passwords kept when each must hold at least at_least[k] bytes of
    each kind (digit, upper, lower, other), and every kind of the pool with
    --every-class: drawn one after another, those that fall short left out."""
    wanted = wanted_counts(pool, at_least, every_class)
    kept = []
    for password in drawn_passwords(pool, length, values):
        if all(h >= w for h, w in zip(kind_counts(password), wanted)):
            kept.append(password)
            if len(kept) == count:
                return kept
    raise AssertionError("the values ran out before %d passwords were kept" % count)


def counted_entropy(pool, length, wanted):
    """Bits of one password that holds at least wanted[k] bytes of each kind,
    worked out character by character over the counts seen so far (each
    counted no higher than its minimum), and the share of the drawn
    passwords that do."""
    probability = {}
    for byte in pool:
        probability[byte] = probability.get(byte, 0) + 1 / len(pool)
    states = {(0, 0, 0, 0): (1.0, 0.0)}
    for _ in range(length):
        following = {}
        for seen, (p_seen, information) in states.items():
            for byte, p in probability.items():
                k = KIND_ORDER.index(next(iter(kinds(bytes([byte])))))
                now = list(seen)
                now[k] = min(now[k] + 1, wanted[k])
                now = tuple(now)
                q, i = following.get(now, (0.0, 0.0))
                following[now] = (q + p_seen * p, i + p * information - p_seen * p * math.log2(p))
        states = following
    p_kept, information = states.get(tuple(wanted), (0.0, 0.0))
    return math.log2(p_kept) + information / p_kept, p_kept


def command_line_pool(symbols, no_look_alikes=False):
    """The pool of a command line: the base set, then the distinct bytes of
    SYMBOLS but the space in signed byte order, D N B Y turned into " % & \\;
    without the look-alikes when asked."""
    kept = sorted(set(symbols) - {ord(" ")}, key=lambda b: b - 256 if b >= 128 else b)
    aliases = {ord("D"): ord('"'), ord("N"): ord("%"), ord("B"): ord("&"), ord("Y"): ord("\\")}
    pool = BASE + bytes(aliases.get(b, b) for b in kept)
    return bytes(b for b in pool if b not in LOOK_ALIKES) if no_look_alikes else pool


def entropy(pool, length, every_class):
    """Bits of one password, worked out character by character over the sets
    of kinds seen so far (each pool position alike)."""
    probability = {}
    for byte in pool:
        probability[byte] = probability.get(byte, 0) + 1 / len(pool)
    states = {frozenset(): (1.0, 0.0)}  # kinds seen: (P, sum of -P log2 P)
    for _ in range(length):
        following = {}
        for seen, (p_seen, information) in states.items():
            for byte, p in probability.items():
                now = seen | kinds(bytes([byte]))
                q, i = following.get(now, (0.0, 0.0))
                following[now] = (q + p_seen * p, i + p * information - p_seen * p * math.log2(p))
        states = following
    if not every_class:
        return sum(information for _, information in states.values())
    p_kept, information = states[frozenset(kinds(pool))]
    return math.log2(p_kept) + information / p_kept


def strength_line(bits, codec=CODEC):
    return text("パスワード 1 個の強さは %.1f ビットです." % bits, codec)


def shortfall_message(pool, codec=CODEC):
    wanted = kinds(pool)
    return text("--every-class には %d 桁以上のパスワード桁数が必要です (数字、英大文字、英小文字%sを 1 文字ずつ含めるため)."
                % (len(wanted), "、記号" if "other" in wanted else ""), codec)


class workdir:
    """A fresh working directory for one run."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory(prefix="veltrane-e2e-")
        return self._dir.name

    def __exit__(self, *exc):
        self._dir.cleanup()


# The dialogue's texts, as the program writes them: in code page 932 unless
# `codec` names the locale's character set.
def question(kind, codec=CODEC):
    t = lambda s: text(s, codec)
    return {
        "length": lines(t("パスワード桁数を入力して下さい(100桁以下)")),
        "count": lines(t("生成パスワード数を入力して下さい(1000個以下)")),
        "symbol_mode": lines(t("-- 使用記号または除外記号の入力 --"), t("[0] 記号全部使用"),
                             t("[1] 使用記号入力"), t("[2] 除外記号入力")),
        "finish": lines(t("-- 終了または再実行 --"), t("[0] 終了"), t("[1] 再実行")),
    }[kind]


def limit_message(kind, codec=CODEC):
    return lines(text({"length": "桁数が大きすぎます(100桁以下)", "count": "個数が大きすぎます(1000個以下)",
                       "symbol_mode": "0～2の何れかを入力して下さい.",
                       "finish": "0～1の何れかを入力して下さい."}[kind], codec))


def echo_settings(length, count, codec=CODEC):
    return lines(text("パスワード桁数は %d です." % length, codec),
                 text("生成パスワード数は %d です." % count, codec))


def symbols_dialogue(mode, chosen, codec=CODEC):
    prompt = {0: b"", 1: lines(text("使用する記号を入力.", codec)),
              2: lines(text("除外する記号を入力.", codec))}[mode]
    return prompt + lines(text("使用する記号は ", codec) + chosen + text(" です.", codec))


def destination_menu(codec=CODEC):
    return lines(text("-- パスワードファイル名の入力 --", codec), text("[0] 画面に出力する.", codec),
                 text("[1] デフォルトファイル名 passwords.txt", codec))


def digits_message(codec=CODEC):
    return lines(text("数字だけを入力してください.", codec))


def open_failure(codec=CODEC):
    return text("ファイルをオープンできません！", codec)


def completion(codec=CODEC):
    return lines(text("passwordファイルを作成しました.", codec))


DESTINATION_MENU = destination_menu()
DIGITS_MESSAGE = digits_message()
OPEN_FAILURE = open_failure()
WRITE_FAILURE = text("ファイルに書き込めません！")
COMPLETION = completion()
