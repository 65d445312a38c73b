"""The program's texts follow the locale: UTF-8 where the locale's character
set is UTF-8, code page 932 bytes everywhere else. Passwords, symbols and
file names stay the bytes they are."""
import os
import random
import unittest

from harness import (BANNER, BASE, NEWLINE, ON_WINDOWS, SYMBOLS, assert_same_lines, can_script_random, completion,
                     destination_menu, digits_message, echo_settings, expected_passwords,
                     limit_message, lines, message, open_failure, question, run, scripted_env,
                     symbols_dialogue, text, workdir)

# The locale variables of a run (the ones not named are unset), and the
# character set the Japanese texts must then be in: LC_CTYPE's, where the
# language (LC_MESSAGES's or LANG's) is Japanese.
LOCALES = [
    ({"LC_ALL": "C.UTF-8"}, "utf-8"),
    ({"LANG": "C.UTF-8"}, "utf-8"),
    ({"LC_CTYPE": "C.UTF-8", "LANG": "C"}, "utf-8"),
    ({"LANG": "ja_JP.UTF-8"}, "utf-8"),  # a name that says UTF-8, installed or not
    ({"LC_CTYPE": "en_US.utf8", "LANG": "ja_JP.eucJP"}, "utf-8"),
    ({"LC_CTYPE": "xx_XX.UTF-8"}, "utf-8"),  # no such locale anywhere: the name alone decides
    ({"LC_ALL": "C"}, "cp932"),
    ({"LC_ALL": "C", "LANG": "C.UTF-8"}, "cp932"),
    ({"LC_ALL": "ja_JP.SJIS"}, "cp932"),
    ({}, "cp932"),
]

# Three passes: refused answers, then 3 x 2 from the base set and #$ to the
# screen; 2 x 1 to a file that cannot be opened; 2 x 1 to passwords.txt, and
# a refused finish answer before the end.
TYPED = b"x 101 3 2 1 #$ 0 1  2 1 2 ! no/such/file 1  2 1 0 1 2 0\n"


def random_values(count):
    rng = random.Random(932)
    return [rng.getrandbits(32) for _ in range(count)]


def expected_dialogue(codec, screen_passwords):
    first = (lines(BANNER) + question("length", codec) + digits_message(codec) +
             question("length", codec) + limit_message("length", codec) + question("length", codec) +
             question("count", codec) + echo_settings(3, 2, codec) + question("symbol_mode", codec) +
             symbols_dialogue(1, b"#$", codec) + destination_menu(codec) +
             b"".join(p + NEWLINE for p in screen_passwords) + question("finish", codec))
    second = (lines(BANNER) + question("length", codec) + question("count", codec) +
              echo_settings(2, 1, codec) + question("symbol_mode", codec) +
              symbols_dialogue(2, SYMBOLS.replace(b"!", b""), codec) + destination_menu(codec) +
              open_failure(codec) + question("finish", codec))
    third = (lines(BANNER) + question("length", codec) + question("count", codec) +
             echo_settings(2, 1, codec) + question("symbol_mode", codec) +
             symbols_dialogue(0, SYMBOLS, codec) + destination_menu(codec) + completion(codec) +
             question("finish", codec) + limit_message("finish", codec) + question("finish", codec))
    return first + second + third


@unittest.skipIf(ON_WINDOWS, "a Windows program takes no locale from the environment")
class texts_follow_the_locale(unittest.TestCase):
    def test_a_whole_dialogue_is_in_the_locales_character_set(self):
        values = random_values(8)
        for locale, codec in LOCALES:
            with self.subTest(locale=locale), workdir() as wd:
                env = scripted_env(values, wd) if can_script_random() else {}
                result = run([], stdin=TYPED, cwd=wd, env=env, locale=locale)
                # The file that failed ends the run with 1, named with the reason.
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, message('ファイルをオープンできません: "no/such/file" (No such file or '
                                                        'directory)', codec))
                if can_script_random():
                    passwords = expected_passwords(BASE + b"#$", 3, 2, values[:6])
                else:
                    passwords = [line for line in result.stdout.split(NEWLINE) if len(line) == 3]
                self.assertEqual(result.stdout, expected_dialogue(codec, passwords))
                with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                    saved = f.read()
                if can_script_random():
                    assert_same_lines(self, saved, b"".join(p + NEWLINE for p in
                                                            expected_passwords(BASE + SYMBOLS, 2, 1, values[6:])))

    def test_messages_help_and_version_are_in_the_locales_character_set(self):
        for locale, codec in LOCALES:
            with self.subTest(locale=locale):
                bad = run(["x", "5", ""], locale=locale)
                self.assertEqual(bad.returncode, 2)
                shown = bad.stderr.decode(codec)
                self.assertIn("数値に変換できない引数です", shown)
                self.assertIn("使い方: veltrane", shown)
                ended = run([], stdin=b"12\n", locale=locale)
                self.assertEqual(ended.returncode, 1)
                self.assertEqual(ended.stderr, message("生成パスワード数の質問で入力が終わりました. 個数は 2 つ目の引数で"
                                                       "与えられます.", codec))
                for option, shown in [("--help", "使い方: veltrane"), ("--version", "ライセンス: MIT")]:
                    informed = run([option], locale=locale)
                    self.assertEqual(informed.returncode, 0, option)
                    self.assertIn(shown, informed.stdout.decode(codec), option)

    @unittest.skipUnless(can_script_random(), "needs the scripted random source")
    def test_password_bytes_are_never_converted(self):
        values = random_values(40 * 50)
        # The symbol text is sorted as signed bytes: 0x81 before 0xe0.
        expected = lines(BANNER, *expected_passwords(BASE + b"\x81\xe0", 40, 50, values))
        self.assertIn(b"\xe0", expected)
        self.assertIn(b"\x81", expected)
        for locale, _ in LOCALES:
            with self.subTest(locale=locale), workdir() as wd:
                result = run(["40", "50", b"\xe0\x81"], env=scripted_env(values, wd), locale=locale)
                self.assertEqual(result.returncode, 0, result.stderr)
                assert_same_lines(self, result.stdout, expected)

    def test_a_typed_utf8_file_name_is_the_name_of_the_file(self):
        name = "pw-テスト.txt".encode("utf-8")
        with workdir() as wd:
            result = run([], stdin=b"3 2 0 " + name + b" 0\n", cwd=wd, locale={"LANG": "C.UTF-8"})
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(result.stdout.endswith(completion("utf-8") + question("finish", "utf-8")))
            with open(os.path.join(os.fsencode(wd), name), "rb") as f:
                self.assertEqual([len(p) for p in f.read().split(NEWLINE)], [3, 3, 0])


if __name__ == "__main__":
    unittest.main()
