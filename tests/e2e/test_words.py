"""Passphrases (--words) through the built program: every word against a
step-by-step reference on scripted random values, the built-in lists
against their sources, file lists good and bad, the uniformity of the
words, and the dialogue through a pipe and in a pseudo-terminal."""
import math
import os
import stat
import subprocess
import sys
import threading
import unittest

from harness import (BANNER, COMPLETION, DESTINATION_MENU, NEWLINE, ON_WINDOWS, OPEN_FAILURE, PROGRAM, RUNNER,
                     SANITIZED, assert_same_lines, can_script_random, expected_passphrases, lines, password_lines,
                     question, rejected_value, run, scripted_env, text, time_limit, uniform_draws, workdir)
from test_options import USAGE_START, umask_of
from test_terminal import ESCAPES, shows_in_order, terminal_session

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "words"))
import romaji  # noqa: E402

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data", "words")
LOOK_ALIKES = set("0Oo1Il|")


def data_words(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as source:
        return [line.strip() for line in source if line.strip()]


JA = romaji.romaji_list(os.path.join(DATA, "bip39-japanese.txt"))
EN = data_words("eff_large_wordlist.txt")
JA_BYTES = [w.encode() for w in JA]


def printed(words, capitalize=False, no_look_alikes=False):
    """The words as passphrases print them, worked out here on their own."""
    out = []
    for word in words:
        if capitalize and "a" <= word[:1] <= "z":
            word = word[0].upper() + word[1:]
        if no_look_alikes and LOOK_ALIKES & set(word):
            continue
        if word not in out:
            out.append(word)
    return out


def bare_lines(data):
    """The lines of passphrases with nothing before them, each ended."""
    assert data.endswith(NEWLINE), data[-20:]
    return data.split(NEWLINE)[:-1]


def values_for(count, seed):
    state = seed
    values = []
    for _ in range(count):
        state = (state * 6364136223846793005 + 1442695040888963407) % 2 ** 64
        values.append(state >> 32)
    return values


def as_bytes(words):
    return [w if isinstance(w, bytes) else w.encode() for w in words]


def with_rejections(values, sizes, every=7):
    """`values`, one for each draw from lists of `sizes` in turn, with a value
    that its draw rejects before every `every`-th draw whose list's size is
    no power of two (whose draws reject nothing)."""
    planted = []
    for at, value in enumerate(values):
        n = sizes[at % len(sizes)]
        if at % every == 0 and n & (n - 1):
            planted.append(rejected_value(n, at // every % 5))
        planted.append(value)
    return planted


def reference(words, separator, length, count, values):
    """The passphrases the program draws from `values` (words as bytes)."""
    return expected_passphrases(as_bytes(words), separator, length, count, uniform_draws(values))


@unittest.skipUnless(can_script_random(), "the random source cannot be scripted here")
class drawn_separators(unittest.TestCase):
    def check(self, options, words, characters, length, count, seed):
        sizes = [len(words), len(characters)] * (length - 1) + [len(words)]
        values = with_rejections(values_for((2 * length - 1) * count, seed), sizes)
        with workdir() as d:
            done = run(list(options) + [str(length), str(count)], env=scripted_env(values, d))
            self.assertEqual(done.returncode, 0, done.stderr)
            got = password_lines(done.stdout)
            draws = uniform_draws(values)
            self.assertEqual(got, expected_passphrases(as_bytes(words), None, length, count, draws, characters))
            self.assertEqual(draws.taken, len(values), "every value planted, the rejected ones too")
        return done, got

    def test_each_list_and_option_matches_the_reference_word_and_separator_for_separator(self):
        with workdir() as d:
            listed = os.path.join(d, "list.txt")
            with open(listed, "wb") as f:
                f.write(b"kiwi\nlime\nmango\nberry\npear\n")
            file_words = [b"kiwi", b"lime", b"mango", b"berry", b"pear"]
            cases = [
                (["--words", "--separator-from=0123456789"], JA, b"0123456789", 6, 5),
                (["--words", "--word-list=en", "--separator-from=!#%"], EN, b"!#%", 5, 8),
                (["--words", "--word-list=" + listed, "--separator-from=-+"], file_words, b"-+", 4, 20),
                (["--capitalize", "--words", "--separator-from=0123456789"], printed(JA, capitalize=True),
                 b"0123456789", 5, 4),
                # A repeated character keeps its first place, D N B Y are themselves, and so is the space.
                (["--words", "--separator-from=7D 7N~"], JA, b"7D N~", 3, 30),
                # A line of more separators than the characters: the pick position wraps.
                (["--words", "--separator-from=12"], JA, b"12", 7, 6),
                (["--words", "--no-look-alikes", "--separator-from=0123456789|"],
                 printed(JA, no_look_alikes=True), b"23456789", 6, 4),
                (["--words", "--word-list=en", "--capitalize", "--no-look-alikes", "--separator-from=Il1!"],
                 printed(EN, True, True), b"!", 4, 4),
                (["--words", "--separator-from=0123456789"], JA, b"0123456789", 1, 5),
            ]
            for seed, (options, words, characters, length, count) in enumerate(cases, 40):
                with self.subTest(options=options):
                    done, got = self.check(options, words, characters, length, count, seed)
                    self.assertEqual(done.stderr, b"")
                    for line in got:
                        separators = [line[i:i + 1] for i in range(len(line)) if line[i:i + 1] in characters]
                        self.assertGreaterEqual(len(separators), length - 1, line)

    def test_a_job_for_several_threads_matches_the_reference(self):
        for options, words in ((["--words", "--separator-from=0123456789"], JA),
                               (["--words", "--word-list=en", "--separator-from=0123456789!@#$%"], EN)):
            with self.subTest(options=options):
                characters = options[-1].split("=", 1)[1].encode()
                self.check(options, words, characters, 6, 1000, 77)

    def test_a_dialogue_of_two_passes_draws_on_from_where_the_first_ended(self):
        values = values_for(2000, 78)
        # A value rejected at the first separator of each pass: the first
        # pass takes 7 * 3 values and the one rejected.
        values[22:22] = [rejected_value(10, 1)]
        values[1:1] = [rejected_value(10)]
        with workdir() as d:
            done = run(["--words", "--separator-from=0123456789"], stdin=b"4 3 0 1 2 5 0 0\n",
                       env=scripted_env(values, d))
            self.assertEqual(done.returncode, 0, done.stderr)
            draws = uniform_draws(values)
            first = expected_passphrases(JA_BYTES, None, 4, 3, draws, b"0123456789")
            self.assertEqual(draws.taken, 22)
            second = expected_passphrases(JA_BYTES, None, 2, 5, draws, b"0123456789")
        for passphrase in first + second:
            self.assertIn(passphrase + NEWLINE, done.stdout)
        at = [done.stdout.index(p + NEWLINE) for p in first + second]
        self.assertEqual(at, sorted(at), "in the order drawn, pass after pass")

    def test_the_strength_counts_the_separators(self):
        for options, length, bits in [(["--separator-from=0123456789"], 5, 5 * 11 + 4 * math.log2(10)),
                                      (["--word-list=en", "--separator-from=0123456789!@#$%^&*"], 6,
                                       6 * math.log2(7776) + 5 * math.log2(18)),
                                      (["--separator-from=0123456789"], 1, 11.0),
                                      (["--no-look-alikes", "--separator-from=0O1lI|2"], 3,
                                       3 * math.log2(len(printed(JA, no_look_alikes=True))) + 2 * 0)]:
            with self.subTest(options=options), workdir() as d:
                done = run(["--words", "--strength"] + options + [str(length), "1"],
                           env=scripted_env(values_for(2 * length, 3), d))
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, lines(text("パスフレーズ 1 個の強さは %.1f ビットです." % bits)))
        self.assertEqual("%.1f" % (5 * 11 + 4 * math.log2(10)), "68.3")


@unittest.skipUnless(can_script_random(), "the random source cannot be scripted here")
class exactness(unittest.TestCase):
    def check(self, options, words, length, count, separator=b"-", seed=1):
        values = with_rejections(values_for(length * count, seed), [len(words)])
        with workdir() as d:
            done = run(list(options) + [str(length), str(count)], env=scripted_env(values, d))
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(done.stderr, b"")
            got = password_lines(done.stdout)
            draws = uniform_draws(values)
            assert_same_lines(self, got, expected_passphrases(as_bytes(words), separator, length, count, draws))
            self.assertEqual(draws.taken, len(values), "every value planted, the rejected ones too")
        return got

    def test_each_list_and_option_matches_the_reference_word_for_word(self):
        with workdir() as d:
            listed = os.path.join(d, "list.txt")
            with open(listed, "wb") as f:
                # A byte order mark that is no part of the first word, and a word of two-byte characters.
                f.write(b"\xef\xbb\xbfkiwi\r\n  lime \n\nmango\nkiwi\n\xc3\xa9berry\xc3\xa9\npear\n")
            file_words = [b"kiwi", b"lime", b"mango", b"\xc3\xa9berry\xc3\xa9", b"pear"]
            cases = [
                (["--words"], JA, 6, 5, b"-"),
                (["--words", "--word-list=ja"], JA, 1, 3, b"-"),
                (["--words", "--word-list=en"], EN, 6, 5, b"-"),
                (["--words", "--word-list=" + listed], file_words, 4, 20, b"-"),
                (["--words", "--capitalize"], printed(JA, capitalize=True), 5, 4, b"-"),
                (["--words", "--word-list=en", "--separator="], EN, 4, 4, b""),
                (["--words", "--separator=7", "--capitalize", "--word-list=en"], printed(EN, True), 6, 3, b"7"),
                (["--words", "--separator=\u30fb  "], JA, 3, 4, "\u30fb  ".encode()),
                (["--words", "--no-look-alikes"], printed(JA, no_look_alikes=True), 6, 4, b"-"),
                (["--words", "--no-look-alikes", "--capitalize", "--word-list=en"], printed(EN, True, True), 5, 4,
                 b"-"),
            ]
            for seed, (options, words, length, count, separator) in enumerate(cases, 1):
                with self.subTest(options=options):
                    self.check(options, words, length, count, separator, seed)

    def test_a_job_for_several_threads_matches_the_reference(self):
        for options, words in ((["--words"], JA), (["--words", "--word-list=en"], EN)):
            with self.subTest(options=options):
                self.check(options, words, 6, 1000, seed=99)

    def test_the_built_in_lists_are_the_romaji_conversion_and_the_eff_list_at_every_place(self):
        # Passphrases of numbered words show which place of the list each
        # word of the program's own list comes from.
        with open(os.path.join(DATA, "ja-romaji.txt"), encoding="ascii") as f:
            self.assertEqual(f.read().split("\n")[:-1], JA)
        self.assertEqual(len(JA), 2048)
        self.assertEqual(len(set(JA)), 2048)
        self.assertEqual(JA[:3] + JA[-3:], ["aikokushin", "aisatsu", "aida", "wasuremono", "warau", "wareru"])
        self.assertEqual(len(EN), 7776)
        for name, words in (("ja", JA), ("en", EN)):
            with self.subTest(list=name):
                length, count = 100, 1000
                values = values_for(length * count, 7)
                with workdir() as d:
                    done = run(["--words", "--word-list=" + name, "--separator= ", str(length), str(count)],
                               env=scripted_env(values, d))
                    places = reference([str(p) for p in range(len(words))], b" ", length, count, values)
                built_in = {}
                for line, numbered in zip(password_lines(done.stdout), places):
                    for word, place in zip(line.split(b" "), numbered.split(b" ")):
                        built_in.setdefault(int(place), word.decode())
                self.assertEqual(sorted(built_in), list(range(len(words))))
                self.assertEqual([built_in[p] for p in range(len(words))], words)

    def test_the_strength_goes_to_standard_error(self):
        cases = [(["--words"], 6, "66.0"), (["--words", "--word-list=en"], 6, "77.5"),
                 (["--words", "--word-list=en"], 1, "12.9")]
        for options, length, bits in cases:
            with workdir() as d:
                done = run(options + ["--strength", str(length), "1"], env=scripted_env(values_for(length, 3), d))
            self.assertEqual(done.stderr, lines(text("パスフレーズ 1 個の強さは %s ビットです." % bits)))
            self.assertEqual(len(password_lines(done.stdout)), 1)


class uniformity(unittest.TestCase):
    def test_every_word_of_a_small_list_is_equally_likely(self):
        words = ["ant", "bee", "cat", "dog", "eel"]
        with workdir() as d:
            path = os.path.join(d, "five.txt")
            with open(path, "w") as f:
                f.write("\n".join(words) + "\n")
            done = run(["--words", "--word-list=" + path, "1", "50000"])
        self.assertEqual(done.returncode, 0, done.stderr)
        drawn = password_lines(done.stdout)
        self.assertEqual(len(drawn), 50000)
        expected = len(drawn) / len(words)
        chi_square = sum((drawn.count(w.encode()) - expected) ** 2 / expected for w in words)
        # 4 degrees of freedom: above 18.47 one time in a thousand.
        self.assertLess(chi_square, 18.47)


class bad_input(unittest.TestCase):
    def refused(self, args, stdin=b""):
        done = run(args, stdin=stdin)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(done.stdout, b"")
        return done.stderr

    def test_file_lists_that_are_no_lists_are_refused_naming_the_file_and_line(self):
        cases = [
            ("blank.txt", b" \n\t\r\n\n", None),
            ("one.txt", b"single\n", None),
            ("same.txt", b"twice\r\n twice \n", None),
            ("tab.txt", b"fine\nbad\tword\nmore\n", "2"),
        ]
        with workdir() as d:
            for name, content, line in cases:
                path = os.path.join(d, name)
                with open(path, "wb") as f:
                    f.write(content)
                for args, stdin in ((["--words", "--word-list=" + path, "4", "2"], b""),
                                    (["--words", "--word-list=" + path], b"4\n2\n0\n0\n")):
                    with self.subTest(file=name, args=len(args)):
                        message = self.refused(args, stdin)
                        self.assertIn(b'"' + path.encode() + b'"', message)
                        if line:
                            self.assertIn(text(" の %s 行目" % line), message)
            # The system's reason: a directory opens on Linux and cannot be read; on Windows it does not open.
            for path, reason in ((os.path.join(d, "missing.txt"), "No such file or directory"),
                                 (d, "Permission denied" if ON_WINDOWS else "Is a directory")):
                with self.subTest(file=path):
                    message = self.refused(["--words", "--word-list=" + path, "4", "2"])
                    self.assertEqual(message, lines(text('veltrane: 単語リストのファイル "%s" を読めません (%s).'
                                                         % (path, reason))))

    def test_lists_in_utf16_or_not_in_utf8_are_refused_before_any_question(self):
        utf16 = 'veltrane: 単語リストのファイル "%s" は UTF-16 で書かれています. UTF-8 で保存し直してください.'
        not_utf8 = 'veltrane: 単語リストのファイル "%s" の %d 行目: UTF-8 として正しくないバイトがあります.'
        cases = [
            ("le.txt", "\ufeffkiwi\r\nlime\r\n".encode("utf-16-le"), utf16, None),
            ("be.txt", "\ufeffkiwi\nlime\n".encode("utf-16-be"), utf16, None),
            ("latin1.txt", b"kiwi\ncaf\xe9\nlime\n", not_utf8, 2),
            ("cut.txt", b"\xef\xbb\xbfkiwi\nlime\n\nmango\xe3\x81\n", not_utf8, 4),
        ]
        with workdir() as d:
            for name, content, message, line in cases:
                path = os.path.join(d, name)
                with open(path, "wb") as f:
                    f.write(content)
                expected = lines(text(message % ((path, line) if line else path)))
                for args, stdin in ((["--words", "--word-list=" + path, "4", "2"], b""),
                                    (["--words", "--word-list=" + path], b"4\n2\n0\n0\n")):
                    with self.subTest(file=name, args=len(args)):
                        self.assertEqual(self.refused(args, stdin), expected)

    def test_lists_beyond_the_bounds_are_refused_naming_the_limit(self):
        too_many = 'veltrane: 単語リストのファイル "%s" は単語が多すぎます: 単語リストは異なる単語 1000000 語までです.'
        too_large = 'veltrane: 単語リストのファイル "%s" は大きすぎます: 単語リストは 16 MiB (16777216 バイト) までです.'
        with workdir() as d:
            many = os.path.join(d, "many.txt")
            with open(many, "w") as f:
                f.write("".join("w%d\n" % i for i in range(1000001)))
            large = os.path.join(d, "large.txt")
            with open(large, "w") as f:
                f.write("kiwi\nlime\n" + " " * (16 << 20))
            for path, message in ((many, too_many), (large, too_large)):
                with self.subTest(file=path):
                    self.assertEqual(self.refused(["--words", "--word-list=" + path, "4", "2"]),
                                     lines(text(message % path)))

    @unittest.skipIf(ON_WINDOWS, "a FIFO is POSIX's")
    def test_a_list_through_a_fifo_is_read_whole_without_its_byte_order_mark(self):
        with workdir() as d:
            fifo = os.path.join(d, "list.fifo")
            os.mkfifo(fifo)
            def write_list():
                # More than one read's piece, after a byte order mark that is no part of the first word.
                with open(fifo, "wb") as f:
                    f.write(b"\xef\xbb\xbfkiwi\r\nlime\n" + b"kiwi\r\nlime\n" * 70000 + b"mango\n")

            writer = threading.Thread(target=write_list)
            writer.start()
            done = run(["--words", "--word-list=" + fifo, "--strength", "--separator= ", "3", "200"])
            writer.join()
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(done.stderr, text("パスフレーズ 1 個の強さは 4.8 ビットです.") + NEWLINE)
            drawn = b" ".join(password_lines(done.stdout)).split(b" ")
            self.assertEqual(set(drawn), {b"kiwi", b"lime", b"mango"})

    @unittest.skipIf(ON_WINDOWS or not os.path.exists("/dev/zero"), "needs /dev/zero")
    def test_an_endless_list_is_refused_within_the_bounds_memory(self):
        message = 'veltrane: 単語リストのファイル "/dev/zero" は大きすぎます: 単語リストは 16 MiB (16777216 バイト) までです.'
        peak, status, err = peak_kib_of([PROGRAM, "--words", "--word-list=/dev/zero", "4", "2"])
        self.assertEqual(status, 2, err)
        self.assertEqual(err, lines(text(message)))
        # Read no further than the bound (a sanitizer's runtime adds its own memory).
        self.assertLess(peak, (256 if SANITIZED else 48) * 1024, peak)

    def test_options_that_do_not_go_with_words_are_refused_before_the_list_is_read(self):
        # The list named is no file: the command line is refused before it is read.
        missing = "--word-list=" + os.path.join("no", "such", "list.txt")
        for args, message in [
            (["--words", missing, "4", "2", "x"], 'veltrane: 引数は 2 つまでです (--words のとき): 引数3 "x"'),
            (["--words", missing, "--every-class", "4", "2"],
             'veltrane: --words と一緒には使えないオプションです: "--every-class"'),
            (["--words", missing, "--separator"], 'veltrane: 値が必要なオプションです: "--separator"'),
            (["--words", missing, "--min-digits=2", "4", "2"],
             'veltrane: --words と一緒には使えないオプションです: "--min-digits"'),
            (["--min-symbols=1", "--words", missing, "4", "2"],
             'veltrane: --words と一緒には使えないオプションです: "--min-symbols"'),
            (["--separator-from=0123", "4", "2", "x"],
             'veltrane: --words と一緒にだけ使えるオプションです: "--separator-from"'),
            (["--words", missing, "--separator=-", "--separator-from=0123", "4", "2"],
             'veltrane: --separator と一緒には使えないオプションです: "--separator-from"'),
            (["--words", missing, "--separator-from=", "4", "2"],
             'veltrane: 区切りに使える文字が残っていないオプションです: "--separator-from"'),
            (["--words", missing, "--separator-from=0O1lI|o", "--no-look-alikes", "4", "2"],
             'veltrane: 区切りに使える文字が残っていないオプションです: "--separator-from"'),
            (["--words", missing, "--separator-from=12\t3", "4", "2"],
             "veltrane: --separator-from に使えない文字です (スペースから ~ までの ASCII 文字だけ): 0x09"),
            (["--words", missing, "--separator-from=ab\x7f", "4", "2"],
             "veltrane: --separator-from に使えない文字です (スペースから ~ までの ASCII 文字だけ): 0x7F"),
            (["--separator=-", "4", "2", "x"], 'veltrane: --words と一緒にだけ使えるオプションです: "--separator"'),
            (["--capitalize", "8", "2", "x"], 'veltrane: --words と一緒にだけ使えるオプションです: "--capitalize"'),
            ([missing, "8", "2", "x"], 'veltrane: --words と一緒にだけ使えるオプションです: "--word-list"'),
        ]:
            with self.subTest(args=args):
                self.assertTrue(self.refused(args).startswith(text(message) + NEWLINE + USAGE_START))


def peak_kib_of(command, seconds=60):
    """Runs `command`: its largest resident set in KiB, as the system counted it
    for that child alone, its exit status and its standard error. A run past
    its time limit is killed and fails the test."""
    process = subprocess.Popen(RUNNER + command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    timer = threading.Timer(time_limit(seconds), process.kill)
    timer.start()
    try:
        err = process.stderr.read()
        process.stderr.close()
        _, status, usage = os.wait4(process.pid, 0)
    finally:
        timer.cancel()
    process.returncode = os.waitstatus_to_exitcode(status)
    assert process.returncode != -9, "%s ran past its time limit" % command
    return usage.ru_maxrss, process.returncode, err


@unittest.skipIf(ON_WINDOWS, "the resident set of the program, not of Wine")
class long_passphrases(unittest.TestCase):
    def test_a_passphrase_of_millions_of_words_is_written_as_drawn_in_the_memory_of_a_short_one(self):
        for options in (["--words"], ["--words", "--word-list=en", "--separator-from=0123456789"]):
            with self.subTest(options=options):
                short, status, err = peak_kib_of([PROGRAM, "--quiet"] + options + ["6", "1"])
                self.assertEqual(status, 0, err)
                # About 27 MB of words on one line.
                long, status, err = peak_kib_of([PROGRAM, "--quiet"] + options + ["3000000", "1"])
                self.assertEqual(status, 0, err)
                self.assertLess(long - short, 8 * 1024, (long, short))


class scripts(unittest.TestCase):
    """--output and --quiet serve passphrases as they serve passwords."""

    def scripted(self, args, values, wd, stdin=b""):
        done = run(args, stdin=stdin, cwd=wd, env=scripted_env(values, wd))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, b"")
        return done

    def file_lines(self, path):
        with open(path, "rb") as f:
            return bare_lines(f.read())

    @unittest.skipUnless(can_script_random(), "the random source cannot be scripted here")
    def test_output_writes_the_passphrases_to_a_private_file_and_reports_completion(self):
        values = values_for(6 * 5, 11)
        for options in (["--output=out.txt"], ["--output", "out.txt"]):
            with self.subTest(options=options), workdir() as wd, umask_of(0o022):
                done = self.scripted(["--words"] + options + ["6", "5"], values, wd)
                self.assertEqual(done.stdout, lines(BANNER) + COMPLETION)
                path = os.path.join(wd, "out.txt")
                assert_same_lines(self, self.file_lines(path), reference(JA, b"-", 6, 5, values))
                if not ON_WINDOWS:
                    self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)

    @unittest.skipUnless(can_script_random(), "the random source cannot be scripted here")
    def test_quiet_leaves_the_passphrases_alone_on_standard_output_or_nothing_with_a_file(self):
        values = values_for(4 * 3, 12)
        with workdir() as wd:
            done = self.scripted(["--words", "--word-list=en", "--quiet", "4", "3"], values, wd)
            expected = reference(EN, b"-", 4, 3, values)
            assert_same_lines(self, bare_lines(done.stdout), expected)
            done = self.scripted(["--words", "--word-list=en", "--quiet", "--output=q.txt", "4", "3"], values, wd)
            self.assertEqual(done.stdout, b"")
            assert_same_lines(self, self.file_lines(os.path.join(wd, "q.txt")), expected)

    def test_the_dialogue_with_output_and_quiet_asks_no_destination_and_shows_no_banner(self):
        with workdir() as wd:
            done = run(["--words", "--quiet", "--output=pw.txt"], stdin=b"3\n2\n1\n5\n4\n0\n", cwd=wd)
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            self.assertTrue(done.stdout.startswith(text("パスフレーズの単語数を入力して下さい(")), done.stdout)
            for absent in (BANNER, DESTINATION_MENU, COMPLETION):
                self.assertNotIn(absent, done.stdout)
            self.assertEqual(os.listdir(wd), ["pw.txt"])
            written = self.file_lines(os.path.join(wd, "pw.txt"))
            self.assertEqual([len(p.split(b"-")) for p in written], [5] * 4, "the second pass's passphrases")
            self.assertTrue(set(b"-".join(written).split(b"-")) <= {w.encode() for w in JA})

    def test_a_file_that_fails_ends_the_run_with_status_1_naming_it(self):
        with workdir() as wd:
            path = os.path.join(wd, "missing", "out.txt")
            done = run(["--words", "--output=" + path, "6", "2"], cwd=wd)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(done.stdout, lines(BANNER), "no completion message")
            message = done.stderr.split(NEWLINE)
            self.assertEqual(len(message), 2, done.stderr)
            self.assertTrue(message[0].startswith(text("veltrane: ファイルをオープンできません: ") + b'"' +
                                                  os.fsencode(path) + b'" ('), message[0])
            self.assertEqual(os.listdir(wd), [])


DIALOGUE_INPUT = b"3\n2\n0\n0\n"


def dialogue_screen(passphrases, strength=None):
    shown = [BANNER, text("パスフレーズの単語数を入力して下さい(100語以下)"),
             text("生成パスフレーズ数を入力して下さい(1000個以下)"),
             text("パスフレーズの単語数は 3 です."), text("生成パスフレーズ数は 2 です."),
             text("単語リストは ja (2048 語) です.")]
    if strength:
        shown.append(text("パスフレーズ 1 個の強さは %s ビットです." % strength))
    shown += [text("-- パスワードファイル名の入力 --"), text("[0] 画面に出力する."),
              text("[1] デフォルトファイル名 passwords.txt")]
    shown += passphrases
    shown += [text("-- 終了または再実行 --"), text("[0] 終了"), text("[1] 再実行")]
    return lines(*shown)


KANA = ["りんご", "みかん", "ぶどう", "もも"]


def kana_list(directory):
    """A UTF-8 word list of kana words in `directory`; its file name."""
    name = "果物.txt"
    with open(os.path.join(directory, name), "w", encoding="utf-8") as f:
        f.write("\n".join(KANA) + "\n")
    return name


class words_as_they_are(unittest.TestCase):
    """Words and separators of UTF-8 reach pipes and files as the list and
    the argument hold them, and a terminal as their characters."""

    def assert_kana_phrases(self, phrases, separator, count):
        self.assertEqual(len(phrases), count, phrases)
        for phrase in phrases:
            words = phrase.split(separator)
            self.assertEqual(len(words), 3, phrase)
            self.assertTrue(set(words) <= set(KANA), phrase)

    def test_a_kana_list_and_separator_reach_a_pipe_and_a_file_as_utf8(self):
        for separator in ["・", "-"]:
            with self.subTest(separator=separator), workdir() as d:
                name = kana_list(d)
                args = ["--words", "--word-list=" + name, "--separator=" + separator, "3", "5"]
                piped = run(args, cwd=d, locale={"LC_ALL": "ja_JP.UTF-8"})
                self.assertEqual(piped.returncode, 0, piped.stderr)
                self.assert_kana_phrases([line.decode("utf-8") for line in password_lines(piped.stdout)],
                                         separator, 5)
                filed = run(["--quiet", "--output=out.txt"] + args, cwd=d, locale={"LC_ALL": "ja_JP.UTF-8"})
                self.assertEqual(filed.returncode, 0, filed.stderr)
                with open(os.path.join(d, "out.txt"), "rb") as f:
                    self.assert_kana_phrases([line.decode("utf-8") for line in bare_lines(f.read())], separator, 5)

    def test_a_kana_list_and_separator_show_as_kana_on_a_terminal(self):
        for lang in ["en_US.UTF-8", "ja_JP.UTF-8"]:
            with self.subTest(lang=lang), workdir() as d:
                name = kana_list(d)
                session = terminal_session(d, ["--words", "--word-list=" + name, "--separator=・", "3", "4"],
                                           lang=lang)
                try:
                    session.wait_until(lambda screen: False)  # reads until the program closes it
                finally:
                    status = session.finish()
                self.assertEqual(status, 0)
                shown = [line.strip() for line in ESCAPES.sub("", session.text()).split("\n") if line.strip()]
                self.assertEqual(shown[0], BANNER.decode(), shown)
                self.assert_kana_phrases(shown[1:], "・", 4)


class dialogue(unittest.TestCase):
    @unittest.skipUnless(can_script_random(), "the random source cannot be scripted here")
    def test_a_pass_through_a_pipe_asks_no_symbol_question_and_names_the_list(self):
        values = values_for(6, 5)
        with workdir() as d:
            done = run(["--words", "--strength"], stdin=DIALOGUE_INPUT, env=scripted_env(values, d))
            expected = reference(JA, b"-", 3, 2, values)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, dialogue_screen(expected, strength="33.0"))

    def test_a_pass_in_a_pseudo_terminal_reads_as_a_person_sees_it(self):
        with workdir() as d:
            session = terminal_session(d, ["--words", "--word-list=en", "--capitalize", "--separator=_"])
            steps = [(None, [BANNER.decode(), "パスフレーズの単語数を入力して下さい(100語以下)"]),
                     ("4", ["生成パスフレーズ数を入力して下さい(1000個以下)"]),
                     ("2", ["パスフレーズの単語数は 4 です.", "生成パスフレーズ数は 2 です.",
                            "単語リストは en (7776 語) です.", "-- パスワードファイル名の入力 --"]),
                     ("0", ["-- 終了または再実行 --", "[0] 終了", "[1] 再実行"]),
                     ("0", [])]
            for answer, shown in steps:
                if answer is not None:
                    session.type(answer)
                self.assertTrue(session.wait_until(shows_in_order(shown)), session.text())
            status = session.finish()
            screen = session.text()
        self.assertEqual(status, 0)
        self.assertNotIn("記号", screen)
        # Under Wine the console's drawing comes between the lines.
        between = ESCAPES.sub("", screen).split("passwords.txt")[1].split("終了")[0]
        phrases = [line.strip() for line in between.split("\n") if "_" in line]
        self.assertEqual(len(phrases), 2, screen)
        capitalized = set(printed(EN, capitalize=True))
        for phrase in phrases:
            words = phrase.split("_")
            self.assertEqual(len(words), 4, phrase)
            self.assertTrue(all(w in capitalized for w in words), phrase)


def same_file_refusal(output, word_list):
    """The message that refuses `output` for being the file of `word_list`."""
    return lines(text("veltrane: ファイルをオープンできません: ") + b'"' + output + b'" (' + text("単語リスト ") +
                 b'"' + word_list + b'"' + text(" と同じファイルです") + b")")


class word_list_as_destination(unittest.TestCase):
    """A word list file is never the file its passphrases are written to."""

    LIST = b"kiwi\nlime\nmango\npear\n"

    def test_the_list_as_output_is_refused_before_anything(self):
        # Under its own name, another spelling of it, and a hard link.
        for output in ["list.txt", "./list.txt", "hard.txt"]:
            with self.subTest(output=output), workdir() as wd:
                with open(os.path.join(wd, "list.txt"), "wb") as f:
                    f.write(self.LIST)
                os.link(os.path.join(wd, "list.txt"), os.path.join(wd, "hard.txt"))
                for args, stdin in [(["--words", "--word-list=list.txt", "--output=" + output, "3", "2"], b""),
                                    (["--words", "--word-list=list.txt", "--output=" + output], b"3 2 0\n")]:
                    result = run(args, stdin=stdin, cwd=wd)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stdout, b"", "refused before any question")
                    self.assertEqual(result.stderr, same_file_refusal(output.encode(), b"list.txt"))
                    with open(os.path.join(wd, "list.txt"), "rb") as f:
                        self.assertEqual(f.read(), self.LIST)
                    self.assertEqual(sorted(os.listdir(wd)), ["hard.txt", "list.txt"])

    def test_the_list_chosen_in_the_dialogue_fails_the_pass(self):
        with workdir() as wd:
            with open(os.path.join(wd, "passwords.txt"), "wb") as f:
                f.write(self.LIST)
            for answer in [b"1", b"passwords.txt"]:
                result = run(["--words", "--word-list=passwords.txt"], stdin=b"3 2 " + answer + b" 0\n", cwd=wd)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stdout.endswith(DESTINATION_MENU + OPEN_FAILURE + question("finish")),
                                result.stdout[-200:])
                self.assertEqual(result.stderr, same_file_refusal(b"passwords.txt", b"passwords.txt"))
                with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                    self.assertEqual(f.read(), self.LIST)
                self.assertEqual(os.listdir(wd), ["passwords.txt"])


if __name__ == "__main__":
    unittest.main()
