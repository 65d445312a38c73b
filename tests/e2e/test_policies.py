"""The password policies: --no-look-alikes, --every-class and --strength,
on the command line and in the dialogue, as a user runs them."""
import math
import os
import random
import re
import subprocess
import unittest

from harness import (BANNER, BASE, DESTINATION_MENU, KIND_ORDER, LOOK_ALIKES, NEWLINE, ON_WINDOWS, SANITIZED,
                     SYMBOLS, assert_same_lines, can_script_random, command_line_pool, counted_entropy,
                     drawn_passwords, echo_settings, entropy, expected_counted_passwords,
                     expected_every_class_passwords, expected_passwords, kind_counts, kinds, lines, password_lines,
                     question, run, scripted_env, shortfall_message, strength_line, symbols_dialogue, text,
                     run_within, wanted_counts, workdir)
from harness import dialogue_message, message
from harness import message as message_of

USAGE_START = text("使い方: veltrane [オプション...]")


class options_that_are_not_known(unittest.TestCase):
    def test_get_a_message_that_points_to_the_help_and_status_2_and_nothing_else(self):
        for args in [["--every-clas", "12", "5", ""], ["--strength=1"], ["--Every-Class", "3"], ["-x"],
                     ["--"], ["-H"], ["--version=1"], ["-help", "5", ""], ["--strength", "--bogus", "12", "5", ""],
                     ["--no-look-alike", "--help"],
                     # A dash and any ASCII letter starts an option, the first and last of each case too.
                     ["-a"], ["-z"], ["-A"], ["-Z"], ["-z", "12", "5", ""]]:
            with self.subTest(args=args), workdir() as wd:
                result = run(args, stdin=b"12 5 0 0 0\n", cwd=wd)
                self.assertEqual(os.listdir(wd), [])
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stdout, b"")
            bad = next(a for a in args if a not in ("--strength",))
            self.assertTrue(result.stderr.startswith(text('veltrane: 知らないオプションです: "%s"' % bad)), result.stderr)
            self.assertIn(b"--help", result.stderr)
            self.assertNotIn(USAGE_START, result.stderr)

    def test_a_length_that_cannot_hold_every_class_is_refused_on_the_command_line(self):
        for args, pool in [(["--every-class", "3", "5", "#"], BASE + b"#"), (["--every-class", "2", "5", ""], BASE),
                           (["--every-class", "--strength", "-5", "2", ""], BASE),
                           (["--every-class", "3", "0", "!"], BASE + b"!")]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, lines(BANNER))
                self.assertEqual(result.stderr, message(shortfall_message(pool)))


class command_line_policies(unittest.TestCase):
    def test_every_password_holds_every_class_at_the_shortest_lengths(self):
        for length, symbols in [(3, ""), (4, SYMBOLS.decode())]:
            pool = BASE + symbols.encode()
            result = run(["--every-class", str(length), "4000", symbols])
            self.assertEqual(result.returncode, 0, result.stderr)
            passwords = password_lines(result.stdout)
            self.assertEqual(len(passwords), 4000)
            for password in passwords:
                self.assertEqual(len(password), length)
                self.assertEqual(kinds(password), kinds(pool), password)
            self.assertEqual(set(b"".join(passwords)), set(pool), "every pool byte still appears")

    def test_every_line_of_a_large_job_through_a_pipe_holds_every_class(self):
        # Lines of 61 bytes do not divide the writer's output chunks, and more than a third of the
        # passwords lack the one symbol: a password held back where a chunk ends must never reach
        # the pipe before it is kept. Under a sanitizer or Wine the job is cut to what their speed allows.
        count = 200000 if SANITIZED or ON_WINDOWS else 1000000
        result = run(["--every-class", "60", str(count), "#"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        passwords = password_lines(result.stdout)
        self.assertEqual(len(passwords), count)
        self.assertEqual({len(p) for p in passwords}, {60})
        every_class = re.compile(rb"(?=[^#]*#)(?=\D*\d)(?=[^A-Z]*[A-Z])(?=[^a-z]*[a-z])[0-9A-Za-z#]*\Z")
        lacking = [p for p in passwords if not every_class.match(p)]
        self.assertEqual(lacking, [])

    def test_no_look_alike_appears_and_every_other_byte_does(self):
        result = run(["--no-look-alikes", "87", "200", SYMBOLS.decode() + "lI"])
        self.assertEqual(result.returncode, 0, result.stderr)
        drawn = set(b"".join(password_lines(result.stdout)))
        self.assertEqual(drawn, set(BASE + SYMBOLS) - set(LOOK_ALIKES))

    def test_the_strength_goes_to_standard_error(self):
        for args, pool, length, every_class in [
            (["--strength", "12", "3", ""], BASE, 12, False),
            (["--strength", "16", "2", SYMBOLS.decode()], BASE + SYMBOLS, 16, False),
            (["--strength", "--every-class", "8", "2", SYMBOLS.decode()], BASE + SYMBOLS, 8, True),
            (["--strength", "10", "1", "a#"], BASE + b"#a", 10, False),  # a is twice as likely
            (["--every-class", "--strength", "4", "1", "aaa#"], BASE + b"#a", 4, True),
            (["--strength", "--no-look-alikes", "--every-class", "6", "2", "|#"],
             command_line_pool(b"|#", True), 6, True),
            (["--strength", "0", "2", ""], BASE, 0, False),
        ]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, lines(strength_line(entropy(pool, length, every_class))))
                self.assertEqual([len(p) for p in password_lines(result.stdout)], [length] * int(args[-2]))
        self.assertEqual(strength_line(entropy(BASE, 12, False)), strength_line(71.5))
        self.assertEqual(strength_line(entropy(BASE + SYMBOLS, 16, False)), strength_line(104.9))


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class command_line_policies_with_scripted_random(unittest.TestCase):
    def test_match_the_rules_character_for_character(self):
        rng = random.Random(19)
        for options, length, count, symbols in [
            (["--no-look-alikes"], 12, 5, b"#$|lI"),
            (["--every-class"], 5, 20, b"#"),
            (["--every-class"], 3, 30, b""),
            (["--every-class", "--no-look-alikes"], 4, 30, SYMBOLS),
            (["--no-look-alikes", "--every-class", "--strength"], 6, 10, b"DNBY"),
            (["--strength"], 9, 4, b"a#"),
        ]:
            with self.subTest(options=options, symbols=symbols):
                pool = command_line_pool(symbols, "--no-look-alikes" in options)
                every_class = "--every-class" in options
                values = [rng.getrandbits(32) for _ in range(length * count * 30)]
                with workdir() as wd:
                    result = run(options + [str(length), str(count), symbols], env=scripted_env(values, wd))
                self.assertEqual(result.returncode, 0, result.stderr)
                expected = (expected_every_class_passwords(pool, length, count, values) if every_class
                            else expected_passwords(pool, length, count, values))
                assert_same_lines(self, result.stdout, lines(BANNER, *expected))
                shown = lines(strength_line(entropy(pool, length, every_class))) if "--strength" in options else b""
                self.assertEqual(result.stderr, shown)

    @unittest.skipUnless(os.environ.get("VELTRANE_REFERENCE"), "needs the reference program")
    def test_large_jobs_on_the_writers_threads_match_the_reference(self):
        rng = random.Random(20)
        for options, length, count, symbols in [(["--every-class"], 4, 6000, SYMBOLS),
                                                (["--every-class", "--no-look-alikes"], 12, 30000, b"")]:
            with self.subTest(options=options, length=length):
                pool = command_line_pool(symbols, "--no-look-alikes" in options)
                values = [rng.getrandbits(32) for _ in range(length * count * 20)]
                with workdir() as wd:
                    env = scripted_env(values, wd)
                    with open(env["VELTRANE_RANDOM_FILE"], "rb") as script:
                        reference = run_within(
                            [os.environ["VELTRANE_REFERENCE"], str(length), str(count), pool.hex(), "every-class"], 60,
                            stdin=script, stdout=subprocess.PIPE, check=True)
                    result = run(options + [str(length), str(count), symbols], env=env, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                assert_same_lines(self, result.stdout, lines(BANNER) + reference.stdout)


class dialogue_policies(unittest.TestCase):
    """A pass of the dialogue with each option, through a pipe."""

    def test_no_look_alikes_echoes_the_symbols_used(self):
        result = run(["--no-look-alikes"], stdin=b"30 40 0 0 1 8 2 1 |#~ 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        all_but_bar = SYMBOLS.replace(b"|", b"")
        first = (lines(BANNER) + question("length") + question("count") + echo_settings(30, 40) +
                 question("symbol_mode") + symbols_dialogue(0, all_but_bar) + DESTINATION_MENU)
        self.assertTrue(result.stdout.startswith(first), result.stdout)
        rest = result.stdout[len(first):].split(NEWLINE)
        passwords = rest[:40]
        self.assertEqual([len(p) for p in passwords], [30] * 40)
        self.assertFalse(set(b"".join(passwords)) & set(LOOK_ALIKES))
        self.assertIn(symbols_dialogue(1, b"#~"), result.stdout)

    def test_the_strength_follows_the_symbol_echo(self):
        result = run(["--strength"], stdin=b"12 3 1 #$% 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        expected = (lines(BANNER) + question("length") + question("count") + echo_settings(12, 3) +
                    question("symbol_mode") + symbols_dialogue(1, b"#$%") +
                    lines(strength_line(12 * math.log2(65))) + DESTINATION_MENU)
        self.assertTrue(result.stdout.startswith(expected), result.stdout)
        self.assertEqual(result.stderr, b"")

    def test_every_class_says_so_for_a_short_length_and_goes_on(self):
        with workdir() as wd:
            result = run(["--every-class"], stdin=b"3 5 0 1 1 4 6 0 1 0\n", cwd=wd)
            with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                saved = f.read().split(NEWLINE)
        self.assertEqual(result.returncode, 0, result.stderr)
        # The first pass shows the message in place of the passwords and
        # leaves the file alone; the second writes it.
        first = (lines(BANNER) + question("length") + question("count") + echo_settings(3, 5) +
                 question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU +
                 dialogue_message(shortfall_message(BASE + SYMBOLS)) + question("finish"))
        self.assertTrue(result.stdout.startswith(first), result.stdout)
        self.assertEqual(saved[-1], b"")
        self.assertEqual([len(p) for p in saved[:-1]], [4] * 6)
        for password in saved[:-1]:
            self.assertEqual(kinds(password), {"digit", "upper", "lower", "other"}, password)

    def test_a_pass_too_short_for_every_class_shows_no_strength(self):
        # Each first pass cannot hold every class: its message stands in place of the
        # passwords and no strength is shown for it. The second pass can, and shows both.
        for first_answers, length, mode, chosen, pool in [
                (b"3 5 0", 3, 0, SYMBOLS, BASE + SYMBOLS),
                (b"1 2 1 #", 1, 1, b"#", BASE + b"#"),
                (b"0 4 2 " + SYMBOLS, 0, 2, b"", BASE)]:
            with self.subTest(length=length, mode=mode), workdir() as wd:
                result = run(["--strength", "--every-class"], stdin=first_answers + b" 0 1 5 2 1 #% 0 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, b"")
            count = int(first_answers.split()[1])
            first = (lines(BANNER) + question("length") + question("count") + echo_settings(length, count) +
                     question("symbol_mode") + symbols_dialogue(mode, chosen) + DESTINATION_MENU +
                     dialogue_message(shortfall_message(pool)) + question("finish"))
            second = (lines(BANNER) + question("length") + question("count") + echo_settings(5, 2) +
                      question("symbol_mode") + symbols_dialogue(1, b"#%") +
                      lines(strength_line(entropy(BASE + b"#%", 5, True))) + DESTINATION_MENU)
            self.assertTrue(result.stdout.startswith(first + second), result.stdout)
            passwords = result.stdout[len(first + second):].split(NEWLINE)[:2]
            self.assertEqual([kinds(p) for p in passwords], [{"digit", "upper", "lower", "other"}] * 2, passwords)
            self.assertTrue(result.stdout.endswith(NEWLINE.join(passwords) + NEWLINE + question("finish")))


MINIMUM_OPTIONS = ("--min-digits", "--min-upper", "--min-lower", "--min-symbols")
KIND_NAMES = {"digit": "数字", "upper": "英大文字", "lower": "英小文字", "other": "記号"}
HIGH_BYTES = bytes(range(0x80, 0x100))


def minimums_of(options):
    """The minimums the options give, in the order digit, upper, lower, other."""
    found = [0, 0, 0, 0]
    for option in options:
        name, _, value = option.partition("=")
        if name in MINIMUM_OPTIONS:
            found[MINIMUM_OPTIONS.index(name)] = int(value)
    return found


def exact_odds(pool, length, wanted):
    """The number of strings of pool positions of `length` that meet the
    minimums, against all of them, counted in integers."""
    states = {(0, 0, 0, 0): 1}
    for _ in range(length):
        following = {}
        for seen, ways in states.items():
            for byte in pool:
                k = KIND_ORDER.index(next(iter(kinds(bytes([byte])))))
                now = list(seen)
                now[k] = min(now[k] + 1, wanted[k])
                following[tuple(now)] = following.get(tuple(now), 0) + ways
        states = following
    return states.get(tuple(wanted), 0), len(pool) ** length


def seldom_message(pool, length, wanted):
    met, drawn = exact_odds(pool, length, wanted)
    return text("規則を満たすパスワードは引いたものの 1 in %d ほどしかないため生成しません "
                "(桁数を長くするか、規則をゆるめてください)." % (drawn // met))


def rules_length_message(wanted):
    listed = "、".join("%s %d" % (KIND_NAMES[kind], n) for kind, n in zip(KIND_ORDER, wanted) if n > 0)
    return text("文字の種類の規則には %d 桁以上のパスワード桁数が必要です (%s 文字以上を含めるため)."
                % (sum(wanted), listed))


def missing_kind_message(option, kind):
    return text("%s を満たせません: 使える文字に%sがありません." % (option, KIND_NAMES[kind]))


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class minimum_counts_with_scripted_random(unittest.TestCase):
    def test_match_the_rules_character_for_character(self):
        rng = random.Random(31)
        for options, length, count, symbols in [
            (["--min-digits=2"], 6, 20, b"#$"),
            (["--min-upper=3"], 5, 20, b""),
            (["--min-lower=4"], 6, 20, SYMBOLS),
            (["--min-symbols=2"], 7, 20, b"#$%&"),
            (["--min-digits=2", "--min-symbols=1", "--strength"], 8, 20, SYMBOLS),
            (["--min-digits=1", "--min-upper=1", "--min-lower=1", "--min-symbols=1"], 4, 20, b"#"),
            (["--every-class", "--min-digits=2"], 5, 20, b"#"),
            (["--min-symbols=2", "--every-class", "--strength"], 6, 20, b"!?"),
            (["--no-digits", "--min-upper=2", "--every-class"], 4, 20, b"#"),
            (["--exclude=0123456789abcdefghijklmnopqrstuvwxyz", "--min-digits=0", "--min-upper=3"], 4, 20, b"#"),
            (["--exclude=23456789", "--min-digits=2", "--no-lower", "--strength"], 5, 20, b""),
            (["--no-look-alikes", "--min-digits=3", "--min-lower=0"], 6, 20, b"|#"),
        ]:
            with self.subTest(options=options, symbols=symbols):
                exclude = next((o.split("=", 1)[1].encode() for o in options if o.startswith("--exclude=")), b"")
                pool = command_line_pool(symbols, "--no-look-alikes" in options)
                pool = bytes(b for b in pool if b not in exclude)
                if "--no-digits" in options:
                    pool = bytes(b for b in pool if not 0x30 <= b <= 0x39)
                if "--no-lower" in options:
                    pool = bytes(b for b in pool if not 0x61 <= b <= 0x7A)
                every_class = "--every-class" in options
                at_least = minimums_of(options)
                wanted = wanted_counts(pool, at_least, every_class)
                kept_share = counted_entropy(pool, length, wanted)[1]
                values = [rng.getrandbits(32) for _ in range(int(length * count * 4 / kept_share) + 1000)]
                with workdir() as wd:
                    result = run(options + [str(length), str(count), symbols], env=scripted_env(values, wd))
                self.assertEqual(result.returncode, 0, result.stderr)
                expected = expected_counted_passwords(pool, length, count, values, at_least, every_class)
                self.assertEqual(result.stdout, lines(BANNER, *expected))
                shown = lines(strength_line(counted_entropy(pool, length, wanted)[0])) if "--strength" in options \
                    else b""
                self.assertEqual(result.stderr, shown)

    @unittest.skipUnless(os.environ.get("VELTRANE_REFERENCE"), "needs the reference program")
    def test_a_large_job_on_the_writers_threads_matches_the_reference(self):
        rng = random.Random(32)
        for options, length, count, at_least in [
                (["--all-symbols", "--min-digits=2", "--min-symbols=2"], 16, 20000, "2,0,0,2"),
                (["--all-symbols", "--every-class", "--min-upper=3"], 12, 20000, "0,3,0,0")]:
            with self.subTest(options=options):
                pool = BASE + SYMBOLS
                values = [rng.getrandbits(32) for _ in range(length * count * 5)]
                extra = ["every-class"] if "--every-class" in options else []
                with workdir() as wd:
                    env = scripted_env(values, wd)
                    with open(env["VELTRANE_RANDOM_FILE"], "rb") as script:
                        reference = run_within(
                            [os.environ["VELTRANE_REFERENCE"], str(length), str(count), pool.hex()] + extra +
                            ["at-least=" + at_least], 60, stdin=script, stdout=subprocess.PIPE, check=True)
                    result = run(options + [str(length), str(count)], env=env, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(len(reference.stdout.split(b"\n")), count + 1)
                self.assertTrue(result.stdout == lines(BANNER) + reference.stdout, "the passwords differ")

    def test_a_dialogue_of_two_passes_draws_on_from_where_the_first_ended(self):
        rng = random.Random(33)
        values = [rng.getrandbits(32) for _ in range(20000)]
        with workdir() as wd:
            result = run(["--min-digits=2", "--min-symbols=1"], stdin=b"8 5 1 #$ 0 1 6 4 0 0 0\n",
                         env=scripted_env(values, wd))
        self.assertEqual(result.returncode, 0, result.stderr)
        # Each pass starts its own index vector from the identity, on the values the last one left.
        rest = iter(values)
        passes = []
        for pool, length, count in [(BASE + b"#$", 8, 5), (BASE + SYMBOLS, 6, 4)]:
            kept = []
            for password in drawn_passwords(pool, length, rest):
                if kind_counts(password)[0] >= 2 and kind_counts(password)[3] >= 1:
                    kept.append(password)
                    if len(kept) == count:
                        break
            passes.append(kept)
        expected = (lines(BANNER) + question("length") + question("count") + echo_settings(8, 5) +
                    question("symbol_mode") + symbols_dialogue(1, b"#$") + DESTINATION_MENU +
                    lines(*passes[0]) + question("finish") +
                    lines(BANNER) + question("length") + question("count") + echo_settings(6, 4) +
                    question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU +
                    lines(*passes[1]) + question("finish"))
        self.assertEqual(result.stdout, expected)


class minimum_counts(unittest.TestCase):
    def test_every_password_holds_the_minimums_and_the_strength_is_counted(self):
        for options, length, symbols in [(["--min-digits=2", "--min-symbols=1"], 8, SYMBOLS),
                                         (["--min-upper=2", "--min-lower=2", "--every-class"], 6, b"#"),
                                         (["--min-symbols=2"], 6, b"#$")]:
            with self.subTest(options=options):
                result = run(["--strength"] + options + [str(length), "2000", symbols])
                self.assertEqual(result.returncode, 0, result.stderr)
                pool = command_line_pool(symbols)
                wanted = wanted_counts(pool, minimums_of(options), "--every-class" in options)
                self.assertEqual(result.stderr, lines(strength_line(counted_entropy(pool, length, wanted)[0])))
                passwords = password_lines(result.stdout)
                self.assertEqual(len(passwords), 2000)
                for password in passwords:
                    self.assertEqual(len(password), length)
                    self.assertTrue(all(h >= w for h, w in zip(kind_counts(password), wanted)), password)

    def test_the_strength_is_the_every_class_figure_where_the_rules_are_the_same(self):
        for args in [["12", "3", ""], ["4", "3", SYMBOLS.decode()], ["8", "2", "#"]]:
            with self.subTest(args=args):
                plain = run(["--strength", "--every-class"] + args)
                same = run(["--strength", "--every-class", "--min-digits=1", "--min-upper=0"] + args)
                pool = command_line_pool(args[2].encode())
                self.assertEqual(plain.stderr, lines(strength_line(entropy(pool, int(args[0]), True))))
                self.assertEqual(same.stderr, plain.stderr)

    def test_a_minimum_that_is_no_number_from_0_to_100_is_refused_before_anything(self):
        for option in ["--min-digits=101", "--min-upper=-1", "--min-lower=", "--min-symbols=x", "--min-digits=1.5",
                       "--min-symbols= 3", "--min-upper=0x10"]:
            with self.subTest(option=option), workdir() as wd:
                result = run([option], stdin=b"12 5 0 0 0\n", cwd=wd)
                self.assertEqual(os.listdir(wd), [])
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stdout, b"")
            self.assertTrue(result.stderr.startswith(
                lines(text('veltrane: 0 から 100 までの数が必要なオプションです: "%s"' % option)) + USAGE_START),
                result.stderr)

    def test_rules_that_cannot_be_met_are_refused_in_order_on_the_command_line(self):
        for args, message in [
            (["--min-digits=1", "--no-digits", "8", "3", ""], missing_kind_message("--min-digits", "digit")),
            (["--min-symbols=2", "8", "3", ""], missing_kind_message("--min-symbols", "other")),
            (["--min-upper=1", "--exclude=ABCDEFGHIJKLMNOPQRSTUVWXYZ", "8", "3", "#"],
             missing_kind_message("--min-upper", "upper")),
            # A kind missing comes before a length too short.
            (["--min-lower=5", "--min-symbols=1", "--no-lower", "2", "3", "#"],
             missing_kind_message("--min-lower", "lower")),
            (["--min-digits=3", "--min-symbols=3", "5", "3", "#"], rules_length_message([3, 0, 0, 3])),
            (["--every-class", "--min-digits=3", "5", "3", "#"], rules_length_message([3, 1, 1, 1])),
            (["--every-class", "--min-digits=3", "--no-upper", "3", "3", ""], rules_length_message([3, 0, 1, 0])),
            (["--min-digits=100", "--min-upper=100", "199", "1", ""], rules_length_message([100, 100, 0, 0])),
            # A minimum of 0 is no rule, even for a kind the pool lacks.
            (["--min-symbols=0", "--every-class", "2", "3", ""], shortfall_message(BASE)),
            # Rules a drawn password seldom meets.
            (["--min-digits=8", "10", "3", ""], seldom_message(BASE, 10, [8, 0, 0, 0])),
            (["--min-symbols=6", "--min-digits=4", "10", "3", "#"], seldom_message(BASE + b"#", 10, [4, 0, 0, 6])),
        ]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, lines(BANNER))
                self.assertEqual(result.stderr, message_of(message))

    def test_every_class_over_a_lopsided_pool_is_refused_below_one_in_ten_thousand(self):
        # 9, Z and z and the 32 symbols: about 1 in 1,950 passwords of 4 hold every class, drawn as always.
        only = "--exclude=012345678ABCDEFGHIJKLMNOPQRSTUVWXYabcdefghijklmnopqrstuvwxy"
        pool = b"9Zz" + SYMBOLS
        met, drawn = exact_odds(pool, 4, [1, 1, 1, 1])
        self.assertEqual(drawn // met, 1953)
        result = run(["--every-class", only, "--all-symbols", "4", "20"])
        self.assertEqual(result.returncode, 0, result.stderr)
        for password in password_lines(result.stdout):
            self.assertEqual(sorted(kind_counts(password)), [1, 1, 1, 1], password)
        # Minimums the same pool seldom meets, and the same classes among 128 rarer bytes (bytes
        # that a Windows command line hands over in its code page, so there the case is left out).
        cases = [(["--min-digits=3", "--min-upper=2", only, "--all-symbols", "6", "20"], pool, 6, [3, 2, 0, 0])]
        if not ON_WINDOWS:
            cases += [(["--every-class", only, "4", "20", HIGH_BYTES], b"9Zz" + HIGH_BYTES, 4, [1, 1, 1, 1]),
                      (["--min-digits=2", "--min-upper=1", only, "6", "20", HIGH_BYTES], b"9Zz" + HIGH_BYTES, 6,
                       [2, 1, 0, 0])]
        for args, pool, length, wanted in cases:
            with self.subTest(args=args[:2]):
                result = run(args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, lines(BANNER))
                self.assertEqual(result.stderr, message(seldom_message(pool, length, wanted)))

    def test_the_dialogue_shows_each_refusal_in_place_of_the_passwords_and_goes_on(self):
        # The second pass of each can be met, and draws its passwords.
        for options, answers, message, length in [
                (["--min-digits=3", "--min-symbols=2"], b"4 5 0 0", rules_length_message([3, 0, 0, 2]), 9),
                (["--min-symbols=1"], b"8 5 2 " + SYMBOLS + b" 0", missing_kind_message("--min-symbols", "other"), 9),
                (["--min-digits=8"], b"10 5 0 0", seldom_message(BASE + SYMBOLS, 10, [8, 0, 0, 0]), 40)]:
            with self.subTest(options=options), workdir() as wd:
                result = run(options, stdin=answers + b" 1 %d 3 1 #$ 0 0\n" % length, cwd=wd)
                self.assertEqual(os.listdir(wd), [])
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, b"")
            self.assertIn(DESTINATION_MENU + dialogue_message(message) + question("finish") + lines(BANNER), result.stdout)
            self.assertTrue(result.stdout.endswith(question("finish")))
            passwords = result.stdout.split(NEWLINE)[-7:-4]
            wanted = wanted_counts(BASE + b"#$", minimums_of(options), False)
            for password in passwords:
                self.assertEqual(len(password), length, passwords)
                self.assertTrue(all(h >= w for h, w in zip(kind_counts(password), wanted)), password)


if __name__ == "__main__":
    unittest.main()
