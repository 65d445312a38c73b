"""Passphrases (--words) through the built program: every word against a
step-by-step reference on scripted random values, the built-in lists
against their files at every place, with their sizes, strengths and echoes,
the default list of each locale, file lists good and bad (characters that
do not show what they are, two spellings of a word), the warning for a small
list, the uniformity of the words, and the dialogue through a pipe and in a
pseudo-terminal."""
import math
import os
import re
import stat
import subprocess
import sys
import threading
import unittest

from harness import (BANNER, COMPLETION, DESTINATION_MENU, NEWLINE, ON_WINDOWS, OPEN_FAILURE, PROGRAM, RUNNER,
                     SANITIZED, assert_same_lines, can_script_random, expected_passphrases, lines, password_lines,
                     question, rejected_value, run, scripted_env, started, text, uniform_draws, unwrapped,
                     workdir)
from harness import message as harness_message
from test_options import USAGE_START, WORDS_USAGE_START, umask_of
from test_terminal import ESCAPES, shows_in_order, terminal_session

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(SOURCE, "tests", "words"))
sys.path.insert(0, os.path.join(SOURCE, "cmake"))
import romaji  # noqa: E402
import unicode_data  # noqa: E402

DATA = os.path.join(SOURCE, "data", "words")
LOOK_ALIKES = set("0Oo1Il|")
# The Unicode Character Database the build read its tables from.
UNICODE = unicode_data.database(os.environ.get("VELTRANE_UNICODE_DATA", "/usr/share/unicode"))


def data_words(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as source:
        return [line.strip() for line in source if line.strip()]


JA = romaji.romaji_list(os.path.join(DATA, "bip39-japanese.txt"))
EN = data_words("eff_large_wordlist.txt")
JA_BYTES = [w.encode() for w in JA]
# Every built-in list: its words from its file, and the strength of six of them.
BUILT_IN = {
    "ja": (JA, "66.0"),
    "ja-kana": (data_words("bip39-japanese.txt"), "66.0"),
    "en": (EN, "77.5"),
    "en-short": (data_words("eff_short_wordlist_1.txt"), "62.0"),
    "de": (data_words("wordlist_de_8k.txt"), "78.0"),
    "es": (data_words("bip39-spanish.txt"), "66.0"),
    "fr": (data_words("bip39-french.txt"), "66.0"),
    "it": (data_words("bip39-italian.txt"), "66.0"),
    "ko": (data_words("bip39-korean.txt"), "66.0"),
    "pt-br": (data_words("wordlist_pt-br.txt"), "77.5"),
    "zh-hans": (data_words("bip39-chinese-simplified.txt"), "66.0"),
    "zh-hant": (data_words("bip39-chinese-traditional.txt"), "66.0"),
}


def printed(words, capitalize=False, no_look_alikes=False):
    """The words as passphrases print them, worked out here on their own:
    the first character upper-cased by the database's simple mapping."""
    out = []
    for word in words:
        if capitalize:
            word = UNICODE.upper_first(word)
        if no_look_alikes and LOOK_ALIKES & set(word):
            continue
        if word not in out:
            out.append(word)
    return out


def small_list_sentence(name, count):
    """What the warning for a list of `count` distinct words in use says."""
    return ('注意: 単語リスト "%s" で使う異なる単語は %d 語だけで、1 語あたり %.1f ビットです '
            "(1000 語以上を勧めます). パスフレーズは指定どおりに作ります." % (name, count, math.log2(count)))


def small_list_warning(name, count, codec="cp932"):
    """The lines of that warning, in the C locale's texts, without the last line end."""
    return harness_message(small_list_sentence(name, count), codec)[:-len(NEWLINE)]


def list_warning(options, words):
    """Standard error of a run with these options over these words in use:
    the warning for a list of fewer than 1000 words, or nothing."""
    if len(words) >= 1000:
        return b""
    name = next((option.split("=", 1)[1] for option in options if option.startswith("--word-list=")), "ja")
    return lines(small_list_warning(name, len(words)))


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
                    self.assertEqual(done.stderr, list_warning(options, words))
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
            self.assertEqual(done.stderr, list_warning(options, words))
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
                # Capitals by Unicode's simple mapping (ábaco Ábaco); a script without case as it is.
                (["--words", "--word-list=es", "--capitalize"], printed(BUILT_IN["es"][0], True), 6, 4, b"-"),
                (["--words", "--word-list=fr", "--capitalize", "--separator="], printed(BUILT_IN["fr"][0], True), 5,
                 4, b""),
                (["--words", "--word-list=ko", "--capitalize"], BUILT_IN["ko"][0], 6, 4, b"-"),
                (["--words", "--word-list=ja-kana", "--capitalize", "--separator=\u30fb"], BUILT_IN["ja-kana"][0],
                 6, 4, "\u30fb".encode()),
                # Fewer than 1000 words left: warned of, and drawn as asked.
                (["--words", "--word-list=it", "--no-look-alikes"], printed(BUILT_IN["it"][0], no_look_alikes=True),
                 6, 4, b"-"),
                (["--words", "--word-list=en-short", "--no-look-alikes"],
                 printed(BUILT_IN["en-short"][0], no_look_alikes=True), 6, 4, b"-"),
            ]
            # Six words of every built-in list, three passphrases.
            cases += [(["--words", "--word-list=" + name], words, 6, 3, b"-") for name, (words, _) in BUILT_IN.items()]
            for seed, (options, words, length, count, separator) in enumerate(cases, 1):
                with self.subTest(options=options):
                    self.check(options, words, length, count, separator, seed)

    def test_a_job_for_several_threads_matches_the_reference(self):
        for options, words in ((["--words"], JA), (["--words", "--word-list=en"], EN)):
            with self.subTest(options=options):
                self.check(options, words, 6, 1000, seed=99)

    def test_every_built_in_list_is_its_file_at_every_place(self):
        # Passphrases of numbered words show which place of the list each
        # word of the program's own list comes from.
        with open(os.path.join(DATA, "ja-romaji.txt"), encoding="ascii") as f:
            self.assertEqual(f.read().split("\n")[:-1], JA)
        self.assertEqual(len(set(JA)), 2048)
        self.assertEqual(JA[:3] + JA[-3:], ["aikokushin", "aisatsu", "aida", "wasuremono", "warau", "wareru"])
        for name, (words, _) in BUILT_IN.items():
            with self.subTest(list=name):
                # Enough draws that every place comes up: about 16 for each word of the list.
                length = 100
                count = len(words) * 16 // length
                values = values_for(length * count, 7)
                with workdir() as d:
                    done = run(["--words", "--word-list=" + name, "--separator= ", str(length), str(count)],
                               env=scripted_env(values, d))
                    places = reference([str(p) for p in range(len(words))], b" ", length, count, values)
                built_in = {}
                for line, numbered in zip(password_lines(done.stdout), places):
                    for word, place in zip(line.split(b" "), numbered.split(b" ")):
                        built_in.setdefault(int(place), word.decode("utf-8"))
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


class built_in_lists(unittest.TestCase):
    """Every built-in list by its name: its size in the dialogue's echo in
    both languages, its strength, and passphrases of its words alone."""

    SIZES = {"ja": 2048, "ja-kana": 2048, "en": 7776, "en-short": 1296, "de": 8192, "es": 2048, "fr": 2048,
             "it": 2048, "ko": 2048, "pt-br": 7776, "zh-hans": 2048, "zh-hant": 2048}

    def test_each_list_has_its_size_and_its_words_alone(self):
        self.assertEqual(list(BUILT_IN), list(self.SIZES))
        for name, (words, _) in BUILT_IN.items():
            with self.subTest(list=name):
                self.assertEqual(len(words), self.SIZES[name])
                self.assertEqual(len(set(words)), len(words))
                # As the build took them: composed, and nothing in them that does not show what it is.
                for word in words:
                    self.assertEqual(UNICODE.nfc(word), word)
                    self.assertFalse([c for c in word if UNICODE.is_refused(ord(c))], word)

    def test_each_list_gives_its_words_and_its_strength(self):
        for name, (words, bits) in BUILT_IN.items():
            with self.subTest(list=name):
                done = run(["--words", "--word-list=" + name, "--strength", "--separator= ", "6", "20"])
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, lines(text("パスフレーズ 1 個の強さは %s ビットです." % bits)))
                self.assertEqual("%.1f" % (6 * math.log2(len(words))), bits)
                phrases = password_lines(done.stdout)
                self.assertEqual(len(phrases), 20)
                listed = set(words)
                for phrase in phrases:
                    drawn = phrase.decode("utf-8").split(" ")
                    self.assertEqual(len(drawn), 6, phrase)
                    self.assertLessEqual(set(drawn), listed, phrase)

    def test_the_dialogue_names_each_list_and_its_size_in_both_languages(self):
        for name, size in self.SIZES.items():
            for lang, echo in [("ja", "単語リストは %s (%d 語) です." % (name, size)),
                               ("en", "The word list is %s (%d words)." % (name, size))]:
                with self.subTest(list=name, lang=lang):
                    done = run(["--lang=" + lang, "--words", "--word-list=" + name], stdin=b"2 1 0 0\n")
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertIn(NEWLINE + text(echo) + NEWLINE, done.stdout)


# The list a run without --word-list takes, by the locale variables (the first
# of LC_ALL, LC_MESSAGES and LANG that is set) and --lang.
DEFAULT_LISTS = [
    ({"LANG": "es_ES.UTF-8"}, [], "es"), ({"LANG": "es_MX.UTF-8"}, [], "es"),
    ({"LANG": "fr_FR.UTF-8"}, [], "fr"), ({"LANG": "fr_CA.UTF-8"}, [], "fr"),
    ({"LANG": "it_IT.UTF-8"}, [], "it"), ({"LANG": "ko_KR.UTF-8"}, [], "ko"),
    ({"LANG": "zh_CN.UTF-8"}, [], "zh-hans"), ({"LANG": "zh_SG.UTF-8"}, [], "zh-hans"),
    ({"LANG": "zh_TW.UTF-8"}, [], "zh-hant"), ({"LANG": "zh_HK.UTF-8"}, [], "zh-hant"),
    ({"LANG": "de_DE.UTF-8"}, [], "de"), ({"LANG": "de_CH.UTF-8"}, [], "de"),
    ({"LANG": "pt_BR.UTF-8"}, [], "pt-br"), ({"LANG": "pt_PT.UTF-8"}, [], "en"),
    ({"LANG": "ja_JP.UTF-8"}, [], "ja"), ({"LANG": "ja_JP.eucJP"}, [], "ja"),
    ({"LC_ALL": "C"}, [], "ja"), ({"LC_ALL": "POSIX"}, [], "ja"), ({"LANG": "C.UTF-8"}, [], "ja"),
    ({"LANG": "en_US.UTF-8"}, [], "en"), ({"LANG": "en_GB.UTF-8"}, [], "en"), ({"LANG": "ru_RU.UTF-8"}, [], "en"),
    # A language without a list of its own takes the texts' language's.
    ({"LANG": "en_US.UTF-8", "LANGUAGE": "ja"}, [], "ja"), ({"LANG": "ru_RU.UTF-8", "LANGUAGE": "ja"}, [], "ja"),
    # LC_ALL before LC_MESSAGES before LANG, as for the texts.
    ({"LC_ALL": "ko_KR.UTF-8", "LANG": "de_DE.UTF-8"}, [], "ko"),
    ({"LC_MESSAGES": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, [], "fr"),
    ({"LC_ALL": "", "LANG": "it_IT.UTF-8"}, [], "it"),
    # --lang names the list too.
    ({"LANG": "es_ES.UTF-8"}, ["--lang=ja"], "ja"), ({"LANG": "ko_KR.UTF-8"}, ["--lang=en"], "en"),
    ({"LC_ALL": "C"}, ["--lang=en"], "en"), ({"LANG": "en_US.UTF-8"}, ["--lang=ja"], "ja"),
]
if not ON_WINDOWS:
    # No variable at all: the C locale's.
    DEFAULT_LISTS.append(({}, [], "ja"))
# The list's name in the dialogue's echo and in the help's line of the default,
# in either language and in either encoding of the Japanese texts.
ECHOED_LIST = re.compile(b"(?:%s|%s|The word list is) ([a-z-]+) [(]" % (
    re.escape(text("単語リストは", "utf-8")), re.escape(text("単語リストは"))))
HELPED_LIST = re.compile(b"^(?:%s|%s|Without --word-list the words here are of the list) ([a-z-]+)(?: .*)?[.]$" % (
    re.escape(text("--word-list がないときの単語リストは、ここでは", "utf-8")),
    re.escape(text("--word-list がないときの単語リストは、ここでは"))))


class default_list(unittest.TestCase):
    def test_each_locale_and_lang_gives_its_list_in_the_dialogue_and_the_help(self):
        for environment, options, expected in DEFAULT_LISTS:
            with self.subTest(environment=environment, options=options):
                done = run(options + ["--words"], stdin=b"2 1 0 0\n", locale=environment)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(ECHOED_LIST.findall(done.stdout), [expected.encode()], done.stdout)
                helped = run(options + ["--help"], locale=environment)
                named = [m.group(1) for m in map(HELPED_LIST.match, helped.stdout.split(NEWLINE)) if m]
                self.assertEqual(named, [expected.encode()], helped.stdout[-800:])

    def test_a_command_line_run_gives_words_of_the_locales_list(self):
        for lang, name in [("en_US.UTF-8", "en"), ("es_ES.UTF-8", "es"), ("ko_KR.UTF-8", "ko")]:
            with self.subTest(lang=lang):
                done = run(["--words", "--separator= ", "6", "3"], locale={"LANG": lang})
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                phrases = password_lines(done.stdout)
                self.assertEqual(len(phrases), 3)
                listed = set(BUILT_IN[name][0])
                for phrase in phrases:
                    self.assertLessEqual(set(phrase.decode("utf-8").split(" ")), listed, phrase)

    def test_a_file_named_like_a_list_is_read_by_a_path(self):
        with workdir() as wd:
            with open(os.path.join(wd, "de"), "w", encoding="utf-8") as f:
                f.write("".join("wort%d\n" % i for i in range(1000)))
            for name, words in [("de", set(BUILT_IN["de"][0])), ("./de", {"wort%d" % i for i in range(1000)})]:
                with self.subTest(name=name):
                    done = run(["--words", "--word-list=" + name, "--separator= ", "5", "4"], cwd=wd)
                    self.assertEqual((done.returncode, done.stderr), (0, b""))
                    for phrase in password_lines(done.stdout):
                        self.assertLessEqual(set(phrase.decode().split(" ")), words, phrase)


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
                    self.assertEqual(message, harness_message('単語リストのファイル "%s" を読めません (%s).'
                                                              % (path, reason)))

    def test_words_with_characters_that_do_not_show_what_they_are_are_refused_with_their_line(self):
        refusal = ('単語リストのファイル "%s" の %d 行目: 単語の中に見た目で分からない文字 %s (空白、区切り、'
                   "制御文字、書式文字、私用文字、割り当てのない文字) があります.")
        # Each kind: a control beyond ASCII, white space, the separators of lines and paragraphs, format
        # characters (zero width, a direction override, a byte order mark inside), private use, unassigned.
        cases = [("\u0085", "U+0085"), ("\u00a0", "U+00A0"), ("\u3000", "U+3000"), ("\u2028", "U+2028"),
                 ("\u2029", "U+2029"), ("\u200b", "U+200B"), ("\u202e", "U+202E"), ("\ufeff", "U+FEFF"),
                 ("\ue000", "U+E000"), ("\U000f0000", "U+F0000"), ("\u0378", "U+0378"), ("\U0010ffff", "U+10FFFF"),
                 ("\t", "U+0009"), ("\x7f", "U+007F")]
        with workdir() as d:
            path = os.path.join(d, "hidden.txt")
            for character, named in cases:
                with self.subTest(character=named):
                    with open(path, "w", encoding="utf-8", newline="\n") as f:
                        f.write("\ufeffkiwi\nlime\nman%sgo\npear\n" % character)
                    for args, stdin in ((["--words", "--word-list=" + path, "4", "2"], b""),
                                        (["--words", "--word-list=" + path], b"4\n2\n0\n0\n")):
                        self.assertEqual(self.refused(args, stdin), harness_message(refusal % (path, 3, named)))
            # The same in English.
            done = run(["--lang=en", "--words", "--word-list=" + path, "4", "2"])
            self.assertEqual(done.stderr, harness_message(
                'word list file "%s", line 3: a word holds U+007F, a character that does not show what it'
                " is (white space, a separator, a control, format or private-use character, or an unassigned code "
                "point)." % path))

    def test_two_spellings_of_a_word_count_once_in_their_composed_form(self):
        with workdir() as d:
            path = os.path.join(d, "accents.txt")
            with open(path, "wb") as f:
                # café composed and decomposed, Korean in jamo and in syllables, kana with the voiced mark apart.
                f.write("caf\u00e9\ncafe\u0301\n\u1100\u1161\n\uac00\n\u304b\u3099\n\u304c\n".encode())
            done = run(["--words", "--word-list=" + path, "--strength", "--separator= ", "2", "200"])
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(done.stderr, lines(small_list_warning(path, 3),
                                                text("パスフレーズ 1 個の強さは %.1f ビットです." % (2 * math.log2(3)))))
            drawn = set(b" ".join(password_lines(done.stdout)).decode("utf-8").split(" "))
            self.assertEqual(drawn, {"caf\u00e9", "\uac00", "\u304c"})

    def test_lists_in_utf16_or_not_in_utf8_are_refused_before_any_question(self):
        utf16 = '単語リストのファイル "%s" は UTF-16 で書かれています. UTF-8 で保存し直してください.'
        not_utf8 = '単語リストのファイル "%s" の %d 行目: UTF-8 として正しくないバイトがあります.'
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
                expected = harness_message(message % ((path, line) if line else path))
                for args, stdin in ((["--words", "--word-list=" + path, "4", "2"], b""),
                                    (["--words", "--word-list=" + path], b"4\n2\n0\n0\n")):
                    with self.subTest(file=name, args=len(args)):
                        self.assertEqual(self.refused(args, stdin), expected)

    def test_lists_beyond_the_bounds_are_refused_naming_the_limit(self):
        too_many = '単語リストのファイル "%s" は単語が多すぎます: 単語リストは異なる単語 1000000 語までです.'
        too_large = '単語リストのファイル "%s" は大きすぎます: 単語リストは 16 MiB (16777216 バイト) までです.'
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
                                     harness_message(message % path))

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
            self.assertEqual(done.stderr, lines(small_list_warning(fifo, 3), text("パスフレーズ 1 個の強さは 4.8 ビットです.")))
            drawn = b" ".join(password_lines(done.stdout)).split(b" ")
            self.assertEqual(set(drawn), {b"kiwi", b"lime", b"mango"})

    @unittest.skipIf(ON_WINDOWS or not os.path.exists("/dev/zero"), "needs /dev/zero")
    def test_an_endless_list_is_refused_within_the_bounds_memory(self):
        message = '単語リストのファイル "/dev/zero" は大きすぎます: 単語リストは 16 MiB (16777216 バイト) までです.'
        peak, status, err = peak_kib_of([PROGRAM, "--words", "--word-list=/dev/zero", "4", "2"])
        self.assertEqual(status, 2, err)
        self.assertEqual(err, harness_message(message))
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
                usage = WORDS_USAGE_START if "--words" in args else USAGE_START
                shown = harness_message(message[len("veltrane: "):]) + usage
                self.assertTrue(self.refused(args).startswith(shown), self.refused(args))


def plain_words(count):
    """`count` distinct words of three letters, none of them a look-alike."""
    letters = "abcdefghijkmnpqrstuvwxyz"
    return [a + b + c for a in letters for b in letters for c in letters][:count]


class small_lists(unittest.TestCase):
    """A list of fewer than 1000 distinct words in use is named, once a run,
    on standard error; the passphrases are made all the same."""

    def run_list(self, words, args=(), stdin=b""):
        with workdir() as d:
            path = os.path.join(d, "list.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(word + "\n" for word in words))
            return path, run(["--words", "--word-list=" + path] + list(args), stdin=stdin)

    def test_999_words_are_warned_of_and_1000_are_not(self):
        for count, warned in [(999, True), (1000, False), (2, True)]:
            with self.subTest(count=count):
                path, done = self.run_list(plain_words(count), ["--strength", "4", "3"])
                self.assertEqual(done.returncode, 0, done.stderr)
                strength = text("パスフレーズ 1 個の強さは %.1f ビットです." % (4 * math.log2(count)))
                self.assertEqual(done.stderr, lines(*([small_list_warning(path, count)] if warned else []), strength))
                self.assertEqual(len(password_lines(done.stdout)), 3)
        self.assertEqual(small_list_sentence("x", 999),
                         '注意: 単語リスト "x" で使う異なる単語は 999 語だけで、1 語あたり 10.0 ビットです '
                         "(1000 語以上を勧めます). パスフレーズは指定どおりに作ります.")

    def test_the_words_left_are_counted_and_the_dialogue_warns_once(self):
        # 1000 words, of which one holds a look-alike; two passes of the dialogue.
        words = plain_words(999) + ["lamp"]
        path, done = self.run_list(words, ["--no-look-alikes"], b"2 1 0 1 2 1 0 0\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, lines(small_list_warning(path, 999)))
        path, done = self.run_list(words, [], b"2 1 0 0\n")
        self.assertEqual(done.stderr, b"")

    def test_a_built_in_list_without_its_look_alikes_is_warned_of(self):
        for name, args, left in [("it", ["--no-look-alikes"], 451), ("es", ["--no-look-alikes"], 707),
                                 ("en-short", ["--no-look-alikes", "--capitalize"], None)]:
            with self.subTest(list=name, args=args):
                left = left or len(printed(BUILT_IN[name][0], "--capitalize" in args, True))
                self.assertLess(left, 1000)
                done = run(["--words", "--word-list=" + name] + args + ["--strength", "6", "2"])
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, lines(small_list_warning(name, left),
                                                    text("パスフレーズ 1 個の強さは %.1f ビットです."
                                                         % (6 * math.log2(left)))))
                self.assertEqual(len(password_lines(done.stdout)), 2)
        for name in ["en-short", "ja", "de"]:
            with self.subTest(list=name):
                self.assertEqual(run(["--words", "--word-list=" + name, "6", "2"]).stderr, b"")


def peak_kib_of(command, seconds=60):
    """Runs `command`: its largest resident set in KiB, as the system counted it
    for that child alone, its exit status and its standard error. A run past
    its time limit is killed and fails the test (started)."""
    with started(RUNNER + command, seconds, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                 stderr=subprocess.PIPE) as process:
        err = process.stderr.read()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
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
            self.assertEqual(done.stderr.count(b"veltrane: "), 1, done.stderr)
            self.assertTrue(unwrapped(done.stderr).startswith(text("veltrane: ファイルをオープンできません: ") + b'"' +
                                                              os.fsencode(path) + b'" ('), done.stderr)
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


def terminal_lines(directory, args, lang):
    """The exit status of a run on a UTF-8 terminal, and the lines the screen
    shows once it ends (under Wine, without the console's drawing)."""
    session = terminal_session(directory, args, lang=lang)
    try:
        session.wait_until(lambda screen: False)  # reads until the program closes it
    finally:
        status = session.finish()
    return status, [line.strip() for line in ESCAPES.sub("", session.text()).split("\n") if line.strip()]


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
                status, shown = terminal_lines(d, ["--words", "--word-list=" + name, "--separator=・", "3", "4"], lang)
                self.assertEqual(status, 0)
                # The warning for a list of four words comes first, naming it.
                self.assertIn(BANNER.decode(), shown)
                banner = shown.index(BANNER.decode())
                self.assertIn(name, "".join(shown[:banner]))
                self.assert_kana_phrases(shown[banner + 1:], "・", 4)


class built_in_scripts(unittest.TestCase):
    """The built-in kana and Korean lists as their characters: on a UTF-8
    terminal (under Wine, the Windows console) and in a file as UTF-8."""

    def assert_phrases(self, phrases, name, count):
        self.assertEqual(len(phrases), count, phrases)
        listed = set(BUILT_IN[name][0])
        for phrase in phrases:
            words = phrase.split("-")
            self.assertEqual(len(words), 4, phrase)
            self.assertLessEqual(set(words), listed, phrase)

    def test_kana_and_korean_show_as_their_characters_on_a_terminal(self):
        for name, lang in [("ja-kana", "ja_JP.UTF-8"), ("ko", "en_US.UTF-8"), ("ko", "C.UTF-8")]:
            with self.subTest(list=name, lang=lang), workdir() as d:
                status, shown = terminal_lines(d, ["--words", "--word-list=" + name, "4", "3"], lang)
                self.assertEqual(status, 0)
                self.assertEqual(shown[0], BANNER.decode(), shown)
                self.assert_phrases(shown[1:], name, 3)

    def test_kana_and_korean_reach_a_file_and_a_pipe_as_utf8(self):
        for name in ["ja-kana", "ko"]:
            with self.subTest(list=name), workdir() as d:
                done = run(["--quiet", "--words", "--word-list=" + name, "--output=out.txt", "4", "5"], cwd=d)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"", b""))
                with open(os.path.join(d, "out.txt"), "rb") as f:
                    self.assert_phrases([line.decode("utf-8") for line in bare_lines(f.read())], name, 5)
                piped = run(["--words", "--word-list=" + name, "4", "5"], locale={"LC_ALL": "C"})
                self.assert_phrases([line.decode("utf-8") for line in password_lines(piped.stdout)], name, 5)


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
    return harness_message(text("ファイルをオープンできません: ") + b'"' + output + b'" (' + text("単語リスト ") +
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
                # The list of four words is named as small before the dialogue.
                self.assertEqual(result.stderr, lines(small_list_warning("passwords.txt", 4)) +
                                 same_file_refusal(b"passwords.txt", b"passwords.txt"))
                with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                    self.assertEqual(f.read(), self.LIST)
                self.assertEqual(os.listdir(wd), ["passwords.txt"])


if __name__ == "__main__":
    unittest.main()
