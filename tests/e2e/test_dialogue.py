"""The interactive dialogue, driven through standard input as a user would."""
import os
import random
import select
import stat
import subprocess
import unittest

from harness import (BANNER, BASE, COMPLETION, DESTINATION_MENU, DIGITS_MESSAGE, NEWLINE,
                     ON_WINDOWS, OPEN_FAILURE, PROGRAM, RUNNER, SYMBOLS, can_script_random, echo_settings,
                     expected_passwords, lines, question, run, scripted_env, symbols_dialogue, text,
                     assert_same_lines, finished, started, time_limit, workdir)


def random_values(count, seed):
    rng = random.Random(seed)
    return [rng.getrandbits(32) for _ in range(count)]


class dialogue_shape(unittest.TestCase):
    """What the dialogue shows; the passwords are only counted here."""

    def test_a_pass_to_the_file_then_a_pass_to_the_screen(self):
        with workdir() as wd:
            result = run([], stdin=b"12 5 0 1 1\n8 2 0 0 0\n", cwd=wd)
            with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                saved = f.read().split(NEWLINE)
            mode = os.stat(os.path.join(wd, "passwords.txt")).st_mode
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([len(p) for p in saved], [12] * 5 + [0])
        if not RUNNER:
            self.assertEqual(stat.S_IMODE(mode), 0o600)
        out = result.stdout
        first = (lines(BANNER) + question("length") + question("count") + echo_settings(12, 5) +
                 question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU +
                 COMPLETION + question("finish"))
        self.assertTrue(out.startswith(first), out)
        second = out[len(first):]
        head = (lines(BANNER) + question("length") + question("count") + echo_settings(8, 2) +
                question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU)
        self.assertTrue(second.startswith(head), second)
        shown = second[len(head):].split(NEWLINE, 2)
        self.assertEqual([len(p) for p in shown[:2]], [8, 8])
        self.assertEqual(shown[2], question("finish"))

    def test_one_argument_skips_the_length_question_and_echoes_it(self):
        result = run(["200"], stdin=b"3 0 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        head = (lines(BANNER) + question("count") + echo_settings(200, 3) + question("symbol_mode") +
                symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU)
        self.assertTrue(result.stdout.startswith(head), result.stdout)
        shown = result.stdout[len(head):].split(NEWLINE, 3)
        self.assertEqual([len(p) for p in shown[:3]], [200] * 3)
        self.assertEqual(shown[3], question("finish"))

    def test_two_arguments_go_straight_to_the_symbol_menu_in_every_pass(self):
        result = run(["12", "5"], stdin=b"2 abc 0 1 1 #$ 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        out = result.stdout
        for mode, typed_symbols in [(2, SYMBOLS), (1, b"#$")]:
            head = lines(BANNER) + question("symbol_mode") + symbols_dialogue(mode, typed_symbols) + DESTINATION_MENU
            self.assertTrue(out.startswith(head), out)
            rest = out[len(head):].split(NEWLINE, 5)
            self.assertEqual([len(p) for p in rest[:5]], [12] * 5)
            out = rest[5]
            self.assertTrue(out.startswith(question("finish")))
            out = out[len(question("finish")):]
        self.assertEqual(out, b"")

    def test_refused_answers_repeat_the_whole_question(self):
        result = run([], stdin=b"abc 101 -5 4 1001 0 3 x 0 0 2 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(
            result.stdout,
            lines(BANNER) + question("length") + DIGITS_MESSAGE + question("length") +
            lines(text("桁数が大きすぎます(100桁以下)")) + question("length") + DIGITS_MESSAGE +
            question("length") + question("count") + lines(text("個数が大きすぎます(1000個以下)")) +
            question("count") + echo_settings(4, 0) + question("symbol_mode") +
            lines(text("0～2の何れかを入力して下さい.")) + question("symbol_mode") + DIGITS_MESSAGE +
            question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU +
            question("finish") + lines(text("0～1の何れかを入力して下さい.")) + question("finish"))

    def test_a_file_that_does_not_open_is_reported_on_the_finish_menus_line(self):
        with workdir() as wd:
            result = run([], stdin=b"4 2 0 missing/out.txt 0\n", cwd=wd)
            self.assertEqual(os.listdir(wd), [])
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertTrue(result.stderr.startswith(text("veltrane: ファイルをオープンできません: ") +
                                                 b'"missing/out.txt" ('), result.stderr)
        self.assertTrue(result.stdout.endswith(DESTINATION_MENU + OPEN_FAILURE + question("finish")),
                        result.stdout)

    def test_symbols_are_chosen_byte_by_byte(self):
        cases = [
            (b"1 $#a!!", b"!#$"),
            (b"2 !#$", bytes(c for c in SYMBOLS if c not in b"!#$")),
            (b"1 D", b""),
            (b"1 \x83\x5c", b"\\"),
            (b"2 " + SYMBOLS, b""),
        ]
        for answer, chosen in cases:
            result = run(["3", "1"], stdin=answer + b" 0 0\n")
            self.assertEqual(result.returncode, 0, answer)
            mode = int(answer[:1])
            self.assertIn(question("symbol_mode") + symbols_dialogue(mode, chosen) + DESTINATION_MENU,
                          result.stdout, answer)
            password = result.stdout.split(DESTINATION_MENU)[1].split(NEWLINE)[0]
            self.assertTrue(set(password) <= set(BASE + chosen), (answer, password))

    def test_the_rest_of_a_symbol_line_answers_the_destination(self):
        with workdir() as wd:
            result = run(["6", "2"], stdin=b"1 # $\n0\n", cwd=wd)
            with open(os.path.join(wd, "$"), "rb") as f:
                saved = f.read()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(symbols_dialogue(1, b"#") + DESTINATION_MENU + COMPLETION, result.stdout)
        self.assertEqual([len(p) for p in saved.split(NEWLINE)], [6, 6, 0])

    def test_menu_answers_that_are_file_names(self):
        for name in ["2", "01", "00"]:
            with workdir() as wd:
                result = run(["3", "2"], stdin=b"0 " + name.encode() + b" 0\n", cwd=wd)
                self.assertEqual(sorted(os.listdir(wd)), [name])
            self.assertIn(COMPLETION, result.stdout)
        result = run(["3", "2"], stdin=b"0 zon_cout 0\n")
        self.assertNotIn(COMPLETION, result.stdout)
        self.assertEqual([len(p) for p in result.stdout.split(DESTINATION_MENU)[1].split(NEWLINE)[:2]], [3, 3])

    @unittest.skipIf(ON_WINDOWS, "on Windows a name in double quotes may hold spaces")
    def test_a_double_quote_is_a_byte_of_the_name_like_any_other(self):
        with workdir() as wd:
            result = run(["3", "2"], stdin=b'0 "my file" 0\n', cwd=wd)
            self.assertEqual(sorted(os.listdir(wd)), ['"my'])
        self.assertEqual(result.returncode, 0, result.stderr)
        # The second word answered the finish question, which refused it.
        self.assertIn(COMPLETION + question("finish") + DIGITS_MESSAGE, result.stdout)

    def test_the_end_of_input_at_a_question_ends_with_status_1(self):
        for stdin in [b"", b"12\n", b"12 5\n", b"12 5 0 0\n", b"12 5 1\n", b"12 5 0\n"]:
            result = run([], stdin=stdin)
            self.assertEqual(result.returncode, 1, stdin)
            self.assertNotEqual(result.stderr, b"", stdin)

    def test_each_question_is_shown_before_its_answer_is_read(self):
        command = RUNNER + [PROGRAM]
        with workdir() as wd, started(command, 30, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, cwd=wd) as process:
            expected = lines(BANNER) + question("length")
            shown = b""
            while len(shown) < len(expected):
                ready, _, _ = select.select([process.stdout], [], [], time_limit(10))
                self.assertTrue(ready, "the length question did not appear before the answer")
                chunk = os.read(process.stdout.fileno(), 4096)
                self.assertTrue(chunk)
                shown += chunk
            self.assertEqual(shown, expected)
            process.stdin.close()
            finished(process, 10)


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class dialogue_with_scripted_random(unittest.TestCase):
    """Whole passes compared byte for byte, passwords included."""

    def test_the_typical_pass_to_the_screen(self):
        values = random_values(12 * 5, 11)
        with workdir() as wd:
            result = run([], stdin=b"12\n5\n1\n#$%\n0\n0\n", env=scripted_env(values, wd))
        self.assertEqual(result.returncode, 0, result.stderr)
        passwords = expected_passwords(BASE + b"#$%", 12, 5, values)
        self.assertEqual(
            result.stdout,
            lines(BANNER) + question("length") + question("count") + echo_settings(12, 5) +
            question("symbol_mode") + symbols_dialogue(1, b"#$%") + DESTINATION_MENU +
            lines(*passwords) + question("finish"))

    def test_two_passes_to_the_default_file_leave_the_second(self):
        values = random_values(12 * 5 + 7 * 3, 12)
        with workdir() as wd:
            env = scripted_env(values, wd)
            result = run([], stdin=b"12 5 0 1 1 7 3 2 ~ 1 0\n", cwd=wd, env=env)
            with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                saved = f.read()
        self.assertEqual(result.returncode, 0, result.stderr)
        no_tilde = SYMBOLS.replace(b"~", b"")
        assert_same_lines(self, saved, lines(*expected_passwords(BASE + no_tilde, 7, 3, values[60:])))
        self.assertEqual(result.stdout.count(COMPLETION), 2)


if __name__ == "__main__":
    unittest.main()
