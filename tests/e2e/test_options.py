"""The options for scripts: --output, --quiet, --no-digits, --no-upper,
--no-lower, --exclude, --all-symbols and --no-symbols; `/?` on Windows; the passphrase options the command
line refuses; the warnings for arguments that are not used."""
import os
import random
import stat
import unittest

from harness import (BANNER, BASE, COMPLETION, DESTINATION_MENU, LOOK_ALIKES, NEWLINE, OPEN_FAILURE, ON_WINDOWS,
                     SYMBOLS, assert_same_lines, can_script_random, command_line_pool, echo_settings, expected_every_class_passwords,
                     expected_passwords, kinds, lines, password_lines, question, run, scripted_env, symbols_dialogue,
                     text, unwrapped, workdir)
from harness import message as message_of

USAGE_START = text("使い方: veltrane [オプション...]")
# The usage after a refusal of a command line with --words.
WORDS_USAGE_START = text("使い方: veltrane --words [オプション...]")
DIGITS, UPPER, LOWER = BASE[:10], BASE[10:36], BASE[36:]
CLASS_OPTIONS = {"--no-digits": DIGITS, "--no-upper": UPPER, "--no-lower": LOWER}
EMPTY_POOL = text("パスワードに使える文字が残っていません.")


def rule_pool(options, symbols):
    """The pool the options leave: the digits and letters of the classes not
    left out, then the symbols as given; without the look-alikes when asked,
    then without every byte of --exclude."""
    removed = b"".join(CLASS_OPTIONS[o] for o in options if o in CLASS_OPTIONS)
    pool = bytes(b for b in BASE if b not in removed) + symbols
    if "--no-look-alikes" in options:
        pool = bytes(b for b in pool if b not in LOOK_ALIKES)
    for option in options:
        if option.startswith("--exclude="):
            excluded = option[len("--exclude="):].encode()
            pool = bytes(b for b in pool if b not in excluded)
    return pool


def argument_symbols(symbols):
    """The symbols a command-line symbol text gives, in their order."""
    return command_line_pool(symbols)[len(BASE):]


class umask_of:
    def __init__(self, mask):
        self.mask = mask

    def __enter__(self):
        self.saved = os.umask(self.mask)

    def __exit__(self, *exc):
        os.umask(self.saved)


class output_file(unittest.TestCase):
    def check_passwords_file(self, path, length, count):
        with open(path, "rb") as f:
            written = f.read().split(NEWLINE)
        self.assertEqual(written[-1], b"")
        self.assertEqual([len(p) for p in written[:-1]], [length] * count)
        self.assertTrue(set(b"".join(written[:-1])) <= set(BASE + b"#"))

    def test_both_forms_write_the_file_and_report_completion(self):
        for options in [["--output=out.txt"], ["--output", "out.txt"]]:
            with self.subTest(options=options), workdir() as wd:
                result = run(options + ["12", "7", "#"], cwd=wd)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, lines(BANNER) + COMPLETION)
                self.assertEqual(result.stderr, b"")
                self.check_passwords_file(os.path.join(wd, "out.txt"), 12, 7)

    @unittest.skipIf(ON_WINDOWS, "Unix permissions")
    def test_a_new_file_is_private_whatever_the_umask(self):
        for mask in [0o022, 0o000]:
            with self.subTest(umask=oct(mask)), workdir() as wd, umask_of(mask):
                result = run(["--quiet", "--output=new.txt", "8", "3", ""], cwd=wd)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(stat.S_IMODE(os.stat(os.path.join(wd, "new.txt")).st_mode), 0o600)

    @unittest.skipIf(ON_WINDOWS, "Unix permissions")
    def test_an_existing_file_is_replaced_by_a_new_private_one(self):
        with workdir() as wd:
            path = os.path.join(wd, "old.txt")
            with open(path, "wb") as f:
                f.write(b"an old secret, much longer than what comes now\n")
            os.chmod(path, 0o644)
            old_inode = os.stat(path).st_ino
            result = run(["--output", path, "5", "2", "#"])
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
            self.assertNotEqual(os.stat(path).st_ino, old_inode)
            self.check_passwords_file(path, 5, 2)
            self.assertEqual(os.listdir(wd), ["old.txt"])

    def test_a_file_that_fails_ends_the_run_with_status_1_naming_it(self):
        with workdir() as wd:
            cases = [(os.path.join(wd, "missing", "out.txt"), "ファイルをオープンできません: "), (wd, "ファイルをオープンできません: ")]
            if not ON_WINDOWS and os.access("/dev/full", os.W_OK):
                cases.append(("/dev/full", "ファイルをオープンできません: "))
            for path, head in cases:
                with self.subTest(path=path):
                    result = run(["--output=" + path, "100", "1000", "#"], cwd=wd)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stdout, lines(BANNER), "no completion message")
                    self.assertEqual(result.stderr.count(b"veltrane: "), 1, result.stderr)
                    self.assertTrue(result.stderr.endswith(NEWLINE), result.stderr)
                    self.assertTrue(unwrapped(result.stderr).startswith(text("veltrane: " + head) + b'"' +
                                                                        os.fsencode(path) + b'" ('), result.stderr)
            self.assertEqual(os.listdir(wd), [], "nothing is written")

    def test_the_dialogue_asks_no_destination_and_every_pass_writes_the_file(self):
        with workdir() as wd:
            result = run(["--output=pw.txt"], stdin=b"6 2 1 # 1 4 3 1 # 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertNotIn(DESTINATION_MENU, result.stdout)
            self.assertEqual(result.stdout.count(COMPLETION), 2)
            self.assertEqual(os.listdir(wd), ["pw.txt"])
            self.check_passwords_file(os.path.join(wd, "pw.txt"), 4, 3)

    def test_a_file_that_does_not_open_in_the_dialogue_is_reported_and_the_pass_goes_on(self):
        with workdir() as wd:
            path = os.path.join(wd, "missing", "x.txt")
            result = run(["--output", path], stdin=b"6 2 0 0\n", cwd=wd)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn(OPEN_FAILURE + question("finish"), result.stdout)
            self.assertEqual(result.stderr.count(b"veltrane: "), 1, result.stderr)
            self.assertTrue(unwrapped(result.stderr).startswith(text("veltrane: ファイルをオープンできません: ") + b'"' +
                                                                os.fsencode(path) + b'" ('), result.stderr)


class quiet(unittest.TestCase):
    def test_standard_output_holds_the_passwords_alone(self):
        result = run(["--quiet", "12", "300", ""])
        self.assertEqual(result.returncode, 0, result.stderr)
        out = result.stdout.split(NEWLINE)
        self.assertEqual(out[-1], b"")
        self.assertEqual([len(p) for p in out[:-1]], [12] * 300)
        self.assertTrue(set(b"".join(out[:-1])) <= set(BASE))

    def test_the_dialogue_shows_no_banner_and_no_completion(self):
        with workdir() as wd:
            result = run(["--quiet"], stdin=b"8 2 0 1 1 3 1 1 # 0 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertNotIn(BANNER, result.stdout)
            self.assertNotIn(COMPLETION, result.stdout)
            self.assertTrue(result.stdout.startswith(question("length")), result.stdout)
            self.assertEqual(os.listdir(wd), ["passwords.txt"])


class character_classes(unittest.TestCase):
    def test_thousands_of_passwords_hold_no_removed_byte_and_every_other(self):
        for options, symbols in [(["--no-digits"], b"#"), (["--no-upper"], b""), (["--no-lower"], b"!~"),
                                 (["--no-upper", "--no-lower"], b"abcdef"), (["--exclude=aeiou0#"], b"#$"),
                                 (["--no-digits", "--no-lower", "--exclude=XYZ"], b"")]:
            with self.subTest(options=options, symbols=symbols):
                result = run(options + ["40", "2000", symbols])
                self.assertEqual(result.returncode, 0, result.stderr)
                passwords = password_lines(result.stdout)
                self.assertEqual([len(p) for p in passwords], [40] * 2000)
                self.assertEqual(set(b"".join(passwords)), set(rule_pool(options, argument_symbols(symbols))))

    def test_hex_from_the_symbols_as_given(self):
        result = run(["--no-upper", "--no-lower", "8", "500", "abcdef"])
        self.assertEqual(set(b"".join(password_lines(result.stdout))), set(b"0123456789abcdef"))

    def test_every_class_asks_for_the_classes_left(self):
        result = run(["--every-class", "--no-digits", "--no-upper", "2", "3000", "#"])
        self.assertEqual(result.returncode, 0, result.stderr)
        for password in password_lines(result.stdout):
            self.assertEqual(kinds(password), {"lower", "other"}, password)

    def test_an_empty_pool_on_the_command_line_gets_status_2_and_no_passwords(self):
        for options, symbols in [(["--no-digits", "--no-upper", "--no-lower"], ""),
                                 (["--no-digits", "--no-upper", "--no-lower", "--exclude=#"], "#"),
                                 (["--no-upper", "--no-lower", "--no-look-alikes", "--exclude=23456789"], "|"),
                                 (["--all-symbols", "--no-digits", "--no-upper", "--no-lower",
                                   "--exclude=" + SYMBOLS.decode()], None)]:
            with self.subTest(options=options):
                result = run(options + ["8", "5"] + ([] if symbols is None else [symbols]))
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, lines(BANNER))
                self.assertEqual(result.stderr, lines(b"veltrane: " + EMPTY_POOL))

    def test_an_empty_pool_in_the_dialogue_is_said_in_place_of_the_passwords(self):
        result = run(["--no-digits", "--no-upper", "--no-lower"], stdin=b"8 2 1 x 0 1 8 2 1 # 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        first = (lines(BANNER) + question("length") + question("count") + echo_settings(8, 2) +
                 question("symbol_mode") + symbols_dialogue(1, b"") + DESTINATION_MENU + lines(EMPTY_POOL) +
                 question("finish"))
        self.assertTrue(result.stdout.startswith(first), result.stdout)
        second = result.stdout[len(first):]
        self.assertTrue(second.endswith(lines(b"########", b"##########"[:8]) + question("finish")), second)

    def test_the_strength_counts_the_pool_left(self):
        result = run(["--strength", "--no-upper", "--no-lower", "10", "1", "abcdef"])
        self.assertEqual(result.stderr, lines(text("パスワード 1 個の強さは 40.0 ビットです.")))

    def test_the_dialogue_echoes_the_symbols_used(self):
        result = run(["--exclude=#a"], stdin=b"8 1 1 #$% 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(symbols_dialogue(1, b"$%"), result.stdout)
        passwords = result.stdout.split(DESTINATION_MENU)[1].split(NEWLINE)[0]
        self.assertFalse(set(passwords) & set(b"#a"), passwords)


class all_symbols(unittest.TestCase):
    def test_two_arguments_draw_from_all_94_characters(self):
        for options, pool in [([], BASE + SYMBOLS), (["--no-digits"], UPPER + LOWER + SYMBOLS),
                              (["--no-upper", "--no-lower"], DIGITS + SYMBOLS)]:
            with self.subTest(options=options):
                result = run(["--all-symbols"] + options + ["16", "200"], stdin=b"0\n")
                self.assertEqual(result.returncode, 0, result.stderr)
                passwords = password_lines(result.stdout)
                self.assertEqual([len(p) for p in passwords], [16] * 200)
                self.assertEqual(set(b"".join(passwords)), set(pool))

    def test_a_third_argument_is_refused(self):
        for option in ["--all-symbols", "--no-symbols"]:
            for third in ["#", "", "--strength"]:
                with self.subTest(option=option, third=third):
                    result = run([option, "16", "200", third])
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    self.assertTrue(result.stderr.startswith(
                        text("veltrane: 引数は 2 つまでです (%s のとき): 引数3 \"%s\"" % (option, third)) + NEWLINE +
                        USAGE_START), result.stderr)

    def test_the_dialogue_asks_no_symbol_question(self):
        result = run(["--all-symbols"], stdin=b"10 3 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        expected = (lines(BANNER) + question("length") + question("count") + echo_settings(10, 3) +
                    symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU)
        self.assertTrue(result.stdout.startswith(expected), result.stdout)
        self.assertNotIn(question("symbol_mode"), result.stdout)


class no_symbols(unittest.TestCase):
    def test_two_arguments_draw_from_the_kept_digits_and_letters_alone(self):
        for options, pool in [([], BASE), (["--no-digits"], UPPER + LOWER),
                              (["--exclude=abcXYZ789"], rule_pool(["--exclude=abcXYZ789"], b"")),
                              (["--no-look-alikes", "--no-upper"], rule_pool(["--no-look-alikes", "--no-upper"], b""))]:
            with self.subTest(options=options):
                result = run(["--no-symbols"] + options + ["16", "200"], stdin=b"0\n")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                passwords = password_lines(result.stdout)
                self.assertEqual([len(p) for p in passwords], [16] * 200)
                self.assertEqual(set(b"".join(passwords)), set(pool))

    def test_three_passwords_of_the_base_set(self):
        result = run(["--no-symbols", "12", "3"])
        self.assertEqual(result.returncode, 0, result.stderr)
        passwords = password_lines(result.stdout)
        self.assertEqual([len(p) for p in passwords], [12] * 3)
        self.assertTrue(set(b"".join(passwords)) <= set(BASE), passwords)

    def test_the_dialogue_asks_no_symbol_question_and_adds_none(self):
        with workdir() as wd:
            result = run(["--no-symbols"], stdin=b"10 300 1 0\n", cwd=wd)
            with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                written = f.read().split(NEWLINE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, lines(BANNER) + question("length") + question("count") +
                         echo_settings(10, 300) + DESTINATION_MENU + COMPLETION + question("finish"))
        self.assertEqual(written[-1], b"")
        self.assertEqual(set(b"".join(written)), set(BASE))


class windows_help_request(unittest.TestCase):
    def test_the_windows_ways_to_ask_for_the_help_among_the_options_are_the_help_on_windows_alone(self):
        help_text = run(["--help"]).stdout
        for args in [["/?"], ["-?"], ["/h"], ["/help"], ["/H"], ["/HELP"], ["--words", "/?"], ["--quiet", "-?"],
                     ["--every-class", "--strength", "/h", "12", "5"],
                     # Options after it are not read, as after --help.
                     ["/?", "--bogus"], ["-?", "--all-symbols", "--no-symbols"]]:
            with self.subTest(args=args):
                asked = run(args, stdin=b"12 5 0 0 0\n")
                if ON_WINDOWS:
                    self.assertEqual((asked.returncode, asked.stdout, asked.stderr), (0, help_text, b""))
                else:
                    # An argument like any other there: the first, which is no number.
                    self.assertEqual(asked.returncode, 2)
                    self.assertIn(text("veltrane: 数値に変換できない引数です: "), asked.stderr)
        # An option the program does not know before it is told as before --help.
        bogus = run(["--bogus", "/?"])
        self.assertEqual(bogus.returncode, 2)
        self.assertTrue(bogus.stderr.startswith(text('veltrane: 知らないオプションです: "--bogus"')), bogus.stderr)

    def test_later_it_is_symbols_as_before(self):
        result = run(["12", "200", "/?"])
        self.assertEqual(result.returncode, 0, result.stderr)
        passwords = password_lines(result.stdout)
        self.assertEqual(set(b"".join(passwords)), set(BASE + b"/?"))


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class exact_pools_with_scripted_random(unittest.TestCase):
    def test_match_the_pool_rules_character_for_character(self):
        rng = random.Random(25)
        for options, length, count, symbols in [
            (["--no-digits"], 10, 6, b"#"), (["--no-upper"], 9, 5, b""), (["--no-lower"], 8, 5, b"$%"),
            (["--exclude=AEIOU13#"], 12, 4, b"#$"), (["--no-upper", "--no-lower"], 8, 6, b"abcdef"),
            (["--exclude=DNBY"], 7, 5, b"DNBY"), (["--no-look-alikes", "--exclude=2"], 6, 5, b"|~"),
            (["--every-class", "--no-digits"], 4, 10, b"#"), (["--every-class", "--no-upper"], 3, 10, b""),
            (["--every-class", "--no-lower"], 3, 10, b"!"), (["--every-class", "--exclude=abc#"], 5, 10, b"#$%&"),
            (["--all-symbols", "--no-digits"], 10, 5, None), (["--all-symbols", "--exclude=!\"#"], 10, 5, None),
            (["--no-symbols"], 12, 5, b""), (["--no-symbols", "--no-lower", "--exclude=AB"], 9, 5, b""),
        ]:
            with self.subTest(options=options, symbols=symbols):
                given = SYMBOLS if symbols is None else argument_symbols(symbols)
                pool = rule_pool(options, given)
                values = [rng.getrandbits(32) for _ in range(length * count * 30)]
                with workdir() as wd:
                    positional = [] if symbols is None or "--no-symbols" in options else [symbols]
                    result = run(options + [str(length), str(count)] + positional,
                                 env=scripted_env(values, wd))
                self.assertEqual(result.returncode, 0, result.stderr)
                expected = (expected_every_class_passwords(pool, length, count, values) if "--every-class" in options
                            else expected_passwords(pool, length, count, values))
                assert_same_lines(self, result.stdout, lines(BANNER, *expected))

    def test_warnings_leave_standard_output_and_the_status_as_they_were(self):
        values = [random.Random(26).getrandbits(32) for _ in range(12 * 5)]
        with workdir() as wd:
            plain = run(["12", "5", ""], env=scripted_env(values, wd))
            extra = run(["12", "5", "", "--strength"], env=scripted_env(values, wd))
        self.assertEqual((extra.returncode, extra.stdout), (plain.returncode, plain.stdout))
        self.assertEqual(plain.stderr, b"")
        self.assertEqual(extra.stderr, lines(text('veltrane: 使われない引数です (無視します): 引数4 "--strength"')))


class values_as_the_next_argument(unittest.TestCase):
    @unittest.skipUnless(can_script_random(), "needs a scripted random source")
    def test_every_valued_option_reads_the_next_argument_as_its_equals_form(self):
        values = [random.Random(27).getrandbits(32) for _ in range(12 * 5 * 4)]
        for spaced, joined in [
            (["--exclude", "abc", "12", "5", "#$"], ["--exclude=abc", "12", "5", "#$"]),
            (["--exclude", "--quiet", "12", "5", ""], ["--exclude=--quiet", "12", "5", ""]),
            (["--words", "--word-list", "en", "4", "3"], ["--words", "--word-list=en", "4", "3"]),
            (["--words", "--separator", " ", "4", "3"], ["--words", "--separator= ", "4", "3"]),
            (["--words", "--separator", "-", "4", "3"], ["--words", "--separator=-", "4", "3"]),
            (["--words", "--separator", "--capitalize", "3", "2"], ["--words", "--separator=--capitalize", "3", "2"]),
        ]:
            with self.subTest(args=spaced), workdir() as wd:
                apart = run(spaced, env=scripted_env(values, wd))
                together = run(joined, env=scripted_env(values, wd))
            self.assertEqual((apart.returncode, apart.stderr), (0, b""))
            self.assertEqual(apart.stdout, together.stdout)
            self.assertGreater(len(password_lines(apart.stdout)), 1)


class refused_command_lines(unittest.TestCase):
    def test_get_a_message_naming_the_option_the_usage_and_status_2(self):
        for args, message in [
            (["--words", "--separator"], 'veltrane: 値が必要なオプションです: "--separator"'),
            (["--words", "--word-list"], 'veltrane: 値が必要なオプションです: "--word-list"'),
            (["--exclude"], 'veltrane: 値が必要なオプションです: "--exclude"'),
            (["--separator", "-", "6", "2"], 'veltrane: --words と一緒にだけ使えるオプションです: "--separator"'),
            (["--words", "--exclude", "8", "2"], 'veltrane: --words と一緒には使えないオプションです: "--exclude"'),
            (["--quiet", "--output"], 'veltrane: 値が必要なオプションです: "--output"'),
            (["--word-list=en", "6", "2"], 'veltrane: --words と一緒にだけ使えるオプションです: "--word-list"'),
            (["--separator=", "6", "2"], 'veltrane: --words と一緒にだけ使えるオプションです: "--separator"'),
            (["--capitalize", "6", "2"], 'veltrane: --words と一緒にだけ使えるオプションです: "--capitalize"'),
            (["--words", "--every-class", "6", "2"], 'veltrane: --words と一緒には使えないオプションです: "--every-class"'),
            (["--words", "--no-digits", "6"], 'veltrane: --words と一緒には使えないオプションです: "--no-digits"'),
            (["--words", "--exclude=a"], 'veltrane: --words と一緒には使えないオプションです: "--exclude"'),
            (["--words", "--all-symbols"], 'veltrane: --words と一緒には使えないオプションです: "--all-symbols"'),
            (["--words", "6", "2", "x"], 'veltrane: 引数は 2 つまでです (--words のとき): 引数3 "x"'),
            # --no-symbols goes with neither --all-symbols nor --words.
            (["--no-symbols", "--all-symbols", "12", "3"],
             'veltrane: --all-symbols と一緒には使えないオプションです: "--no-symbols"'),
            (["--all-symbols", "--no-symbols"], 'veltrane: --all-symbols と一緒には使えないオプションです: "--no-symbols"'),
            (["--words", "--no-symbols", "6", "2"], 'veltrane: --words と一緒には使えないオプションです: "--no-symbols"'),
        ]:
            with self.subTest(args=args), workdir() as wd:
                result = run(args, stdin=b"6 2 0 0 0\n", cwd=wd)
                self.assertEqual(os.listdir(wd), [])
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stdout, b"")
            usage = WORDS_USAGE_START if "--words" in args else USAGE_START
            self.assertTrue(result.stderr.startswith(message_of(message[len("veltrane: "):]) + usage), result.stderr)


if __name__ == "__main__":
    unittest.main()
