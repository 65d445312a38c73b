"""The password policies: --no-look-alikes, --every-class and --strength,
on the command line and in the dialogue, as a user runs them."""
import math
import os
import random
import re
import subprocess
import unittest

from harness import (BANNER, BASE, DESTINATION_MENU, LOOK_ALIKES, NEWLINE, ON_WINDOWS, SANITIZED, SYMBOLS,
                     assert_same_lines, can_script_random, command_line_pool, echo_settings, entropy,
                     expected_every_class_passwords, expected_passwords, kinds, lines, password_lines, question, run,
                     scripted_env, shortfall_message, strength_line, symbols_dialogue, text, time_limit, workdir)

USAGE_START = text("使い方: veltrane [オプション...]")


class options_that_are_not_known(unittest.TestCase):
    def test_get_the_usage_and_status_2_and_nothing_else(self):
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
            self.assertIn(text('veltrane: 知らないオプションです: "%s"' % bad), result.stderr)
            self.assertIn(USAGE_START, result.stderr)

    def test_a_length_that_cannot_hold_every_class_is_refused_on_the_command_line(self):
        for args, pool in [(["--every-class", "3", "5", "#"], BASE + b"#"), (["--every-class", "2", "5", ""], BASE),
                           (["--every-class", "--strength", "-5", "2", ""], BASE),
                           (["--every-class", "3", "0", "!"], BASE + b"!")]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, lines(BANNER))
                self.assertEqual(result.stderr, lines(b"veltrane: " + shortfall_message(pool)))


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
                        reference = subprocess.run(
                            [os.environ["VELTRANE_REFERENCE"], str(length), str(count), pool.hex(), "every-class"],
                            stdin=script, stdout=subprocess.PIPE, check=True, timeout=time_limit(300))
                    result = run(options + [str(length), str(count), symbols], env=env, timeout=300)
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
                 lines(shortfall_message(BASE + SYMBOLS)) + question("finish"))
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
                     lines(shortfall_message(pool)) + question("finish"))
            second = (lines(BANNER) + question("length") + question("count") + echo_settings(5, 2) +
                      question("symbol_mode") + symbols_dialogue(1, b"#%") +
                      lines(strength_line(entropy(BASE + b"#%", 5, True))) + DESTINATION_MENU)
            self.assertTrue(result.stdout.startswith(first + second), result.stdout)
            passwords = result.stdout[len(first + second):].split(NEWLINE)[:2]
            self.assertEqual([kinds(p) for p in passwords], [{"digit", "upper", "lower", "other"}] * 2, passwords)
            self.assertTrue(result.stdout.endswith(NEWLINE.join(passwords) + NEWLINE + question("finish")))


if __name__ == "__main__":
    unittest.main()
