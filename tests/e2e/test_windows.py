"""What is particular to the Windows executable: line ends, code page 932
bytes, the random source, arguments as they were typed (file names in any
script, symbol texts in the ANSI code page) and quoted file names in the
dialogue.

Runs against veltrane.exe (under Wine on a Linux machine). Optional:
  VELTRANE_OBJDUMP        objdump that reads the executable's import table
  VELTRANE_LINUX_PROGRAM  a Linux build whose output must match byte for byte
"""
import collections
import os
import re
import subprocess
import tempfile
import unittest

from harness import (BASE, BANNER, ON_WINDOWS, PROGRAM, RUNNER, SYMBOLS, finished, message, run, started, text,
                     time_limit, unwrapped, workdir)

CRLF = b"\r\n"
OBJDUMP = os.environ.get("VELTRANE_OBJDUMP", "")
LINUX_PROGRAM = os.environ.get("VELTRANE_LINUX_PROGRAM", "")

LENGTH_QUESTION = ["パスワード桁数を入力して下さい(100桁以下)"]
COUNT_QUESTION = ["生成パスワード数を入力して下さい(1000個以下)"]
SYMBOL_MENU = ["-- 使用記号または除外記号の入力 --", "[0] 記号全部使用", "[1] 使用記号入力",
               "[2] 除外記号入力"]
INCLUDE_PROMPT = ["使用する記号を入力."]
DESTINATION_MENU = ["-- パスワードファイル名の入力 --", "[0] 画面に出力する.",
                    "[1] デフォルトファイル名 passwords.txt"]
COMPLETION = ["passwordファイルを作成しました."]
FINISH_MENU = ["-- 終了または再実行 --", "[0] 終了", "[1] 再実行"]
OPEN_FAILURE = "ファイルをオープンできません！"
# The end of the input at each question, which names it and how the command line gives its answer; in cmd and
# PowerShell, where '' is no empty argument, the symbols' without it.
INPUT_ENDED = {
    "length": message("パスワード桁数の質問で入力が終わりました. 桁数は 1 つ目の引数で与えられます."),
    "count": message("生成パスワード数の質問で入力が終わりました. 個数は 2 つ目の引数で与えられます."),
    "symbols": message("記号の質問で入力が終わりました. 記号は 3 つ目の引数、--no-symbols か --all-symbols "
                       "で与えられます."),
    "finish": message("終了または再実行の質問で入力が終わりました. 終えるには 0 を入力します."),
}
# The same at the symbol question in a POSIX shell, as the Linux build says it.
POSIX_SYMBOLS_ENDED = message("記号の質問で入力が終わりました. 記号は 3 つ目の引数 (記号なしは '')、--no-symbols か "
                              "--all-symbols で与えられます.").replace(CRLF, b"\n")
OUTPUT_FAILURE = "veltrane: 標準出力に書き込めません."
# What the system says of a file that failed, at the end of a line.
SYSTEM_REASON = re.compile(rb'" \([^\n]*\)$', re.M)


def windows_path(path):
    """The Windows name of an absolute path of this machine, under Wine."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def crlf_lines(*texts):
    """Lines of the program's texts as the Windows console receives them."""
    return b"".join((t if isinstance(t, bytes) else text(t)) + CRLF for t in texts)


def dialogue_head(length, count, symbols):
    """Everything a pass writes before the destination menu, symbols typed at [1]."""
    return crlf_lines(BANNER, *LENGTH_QUESTION, *COUNT_QUESTION,
                      "パスワード桁数は %d です." % length, "生成パスワード数は %d です." % count,
                      *SYMBOL_MENU, *INCLUDE_PROMPT, "使用する記号は %s です." % symbols)


def has_bare_line_feed(data):
    return re.search(rb"(?<!\r)\n", data) is not None


def password_lines(data, length, count, pool):
    """Checks `data` is `count` CR LF lines of `length` pool bytes; returns them."""
    assert data.endswith(CRLF) or count == 0, data[-20:]
    found = data.split(CRLF)[:-1] if data else []
    assert len(found) == count, (len(found), count)
    for password in found:
        assert len(password) == length and set(password) <= set(pool), password
    return found


def expected_pool(symbols):
    """The pool a symbol argument gives: spaces dropped, the four letters resolved."""
    aliases = {"D": '"', "N": "%", "B": "&", "Y": "\\"}
    return set(BASE) | set("".join(aliases.get(c, c) for c in symbols if c != " ").encode())


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class line_ends(unittest.TestCase):
    def test_every_console_line_ends_in_cr_lf(self):
        result = run(["12", "5", "#$"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(result.stdout), len(BANNER) + 2 + 5 * (12 + 2))
        self.assertFalse(has_bare_line_feed(result.stdout), result.stdout)
        self.assertTrue(result.stdout.startswith(BANNER + CRLF))
        password_lines(result.stdout[len(BANNER) + 2:], 12, 5, BASE + b"#$")

    def test_the_file_holds_count_times_length_plus_two_bytes(self):
        for length, count in [(12, 5), (100, 3), (1, 1000), (0, 4), (7, 0)]:
            with workdir() as wd:
                result = run([], stdin=b"%d %d 0 1 0\n" % (length, count), cwd=wd)
                with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                    data = f.read()
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(len(data), count * (length + 2), (length, count))
            self.assertFalse(has_bare_line_feed(data))
            password_lines(data, length, count, BASE + SYMBOLS)


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class whole_passes(unittest.TestCase):
    def test_a_pass_to_the_screen(self):
        result = run([], stdin=b"12 5 1 #$% 0 0\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        head = dialogue_head(12, 5, "#$%") + crlf_lines(*DESTINATION_MENU)
        tail = crlf_lines(*FINISH_MENU)
        self.assertTrue(result.stdout.startswith(head), result.stdout)
        self.assertTrue(result.stdout.endswith(tail), result.stdout)
        password_lines(result.stdout[len(head):-len(tail)], 12, 5, BASE + b"#$%")

    def test_a_pass_to_the_default_file_however_the_answers_are_typed(self):
        transcript = (dialogue_head(12, 5, "#$%") + crlf_lines(*DESTINATION_MENU, *COMPLETION,
                                                                 *FINISH_MENU))
        for typed in [b"12 5 1 #$% 1 0\n",           # typed ahead on one line
                      b"12 5 1 #$% 1 0\r\n",
                      b"12\r\n5\r\n1\r\n#$%\r\n1\r\n0\r\n",
                      b"12\r5\r1\r#$%\r1\r0\r",     # a lone CR separates too
                      b"\r\n 12\t5 \r\n\r\n1 #$%\r 1\r\n0",
                      b"12 5\r\n1 #$% 1 0 and what follows is never read\r\n"]:
            with workdir() as wd:
                result = run([], stdin=typed, cwd=wd)
                with open(os.path.join(wd, "passwords.txt"), "rb") as f:
                    data = f.read()
            self.assertEqual(result.returncode, 0, (typed, result.stderr))
            self.assertEqual(result.stdout, transcript, typed)
            password_lines(data, 12, 5, BASE + b"#$%")

    def test_a_file_that_does_not_open(self):
        # The system's reason in English and in Japanese, on the one line of the name.
        for name, locale in [(b"no_such_directory/passwords.txt", None),
                             (b"no_such_directory\\passwords.txt", {"LC_ALL": "ja_JP.UTF-8"})]:
            with workdir() as wd:
                result = run([], stdin=b"12 5 0 " + name + b" 0\r\n", cwd=wd, locale=locale)
                self.assertEqual(os.listdir(wd), [])
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertTrue(unwrapped(result.stderr).startswith(b"veltrane: " + text("ファイルをオープンできません: ") +
                                                                b'"' + name + b'" ('), result.stderr)
            self.assertTrue(result.stderr.endswith(b")" + CRLF), result.stderr)
            self.assertEqual(result.stderr.count(b"veltrane: "), 1, result.stderr)
            self.assertTrue(result.stdout.endswith(
                crlf_lines(*DESTINATION_MENU) + text(OPEN_FAILURE) + crlf_lines(*FINISH_MENU)),
                result.stdout)
            self.assertIn(b"\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x83\x49\x81\x5b\x83\x76"
                          b"\x83\x93\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x49-- ", result.stdout)

    def test_a_destination_in_double_quotes_is_a_file_name_with_its_spaces(self):
        finish = crlf_lines(*FINISH_MENU)
        for answer, created in [(b'"My Passwords.txt"', "My Passwords.txt"),
                                (b' "pw \x83\x65\x83\x58\x83\x67.txt"', "pw テスト.txt"),  # code page 932 from a pipe
                                (b'"0"', "0"), (b'"1"', "1"), (b'"zon_cout"', "zon_cout"),
                                (b'"x.txt"0', "x.txt")]:  # what follows the quote answers the next question
            with self.subTest(answer=answer), workdir() as wd:
                result = run([], stdin=b"4 3 0 " + answer + b" 0\r\n", cwd=wd, locale={"LC_ALL": "ja_JP.UTF-8"})
                self.assertEqual(os.listdir(wd), [created])
                with open(os.path.join(wd, created), "rb") as f:
                    password_lines(f.read(), 4, 3, BASE + SYMBOLS)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(result.stdout.endswith(crlf_lines(*DESTINATION_MENU, *COMPLETION) + finish),
                            result.stdout)

    def test_a_quote_the_line_does_not_close_is_a_file_that_does_not_open(self):
        for typed, name in [(b'4 3 0 "My Passwords.txt\r\n0\r\n', "My Passwords.txt"),
                            (b'4 3 0 "no end\n0 0"\n', "no end"), (b'4 3 0 "no end', "no end"),
                            (b'4 3 0 "\x83\x65\x83\x58\x83\x67 file\n0\n', "テスト file")]:
            with self.subTest(typed=typed), workdir() as wd:
                result = run([], stdin=typed, cwd=wd)
                self.assertEqual(os.listdir(wd), [])
            tail = crlf_lines(*DESTINATION_MENU) + text(OPEN_FAILURE) + crlf_lines(*FINISH_MENU)
            # What was typed is named, and why it opens nothing; the failed pass ends the run with 1.
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertTrue(result.stdout.endswith(tail), result.stdout)
            failure = message('ファイルをオープンできません: "%s" (名前の前の二重引用符が閉じていません)' % name)
            self.assertTrue(result.stderr.startswith(failure), result.stderr)
            if not typed.endswith(b"\n"):  # the input ended there, so the finish question meets its end
                self.assertEqual(result.stderr, failure + INPUT_ENDED["finish"])
            else:
                self.assertEqual(result.stderr, failure)

    def test_a_symbol_argument_in_apostrophes_is_warned_of_and_kept_as_given(self):
        # As cmd hands them over: '' is two apostrophes, '#$' four characters.
        warning = ("引数3 \"%s\" はアポストロフィで囲まれています. cmd ではアポストロフィも引数の一部で、' も記号に"
                   "なります. 記号なしは --no-symbols で、cmd でも PowerShell でも同じです.")
        for symbols, pool, warned in [("''", BASE + b"'", True), ("'#$'", BASE + b"#$'", True),
                                      ("#$", BASE + b"#$", False), ("'", BASE + b"'", False),
                                      ("a'b", BASE + b"'ab", False)]:
            with self.subTest(symbols=symbols):
                result = run(["12", "200", symbols])
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, message(warning % symbols) if warned else b"")
                passwords = password_lines(result.stdout.split(CRLF, 1)[1], 12, 200, pool)
                self.assertEqual(set(b"".join(passwords)), set(pool))
        # In cmd itself, and in English.
        with workdir() as wd:
            typed = subprocess.run(RUNNER + ["cmd", "/c", windows_path(PROGRAM) + " --lang=en 12 3 ''"], cwd=wd,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(120))
        self.assertEqual(typed.returncode, 0, typed.stderr)
        self.assertEqual(unwrapped(typed.stderr), b"veltrane: argument 3 \"''\" is in apostrophes: in cmd they are part "
                         b"of the argument, so ' is one of the symbols; --no-symbols gives no symbols in cmd and "
                         b"PowerShell alike.\r\n")
        self.assertEqual([line for line in typed.stderr.split(CRLF) if len(line) > 80], [])

    def test_end_of_input_at_a_question(self):
        for typed, last_question, ended in [(b"", LENGTH_QUESTION, "length"),
                                            (b"12\r\n", COUNT_QUESTION, "count"),
                                            (b"12 5\r\n", SYMBOL_MENU, "symbols"),
                                            (b"12 5 0 0\r\n", FINISH_MENU, "finish"),
                                            (b"12 5 0 0 abc\r\n", FINISH_MENU, "finish"),
                                            # Ctrl-Z, the console's end of input, ends it
                                            # whatever follows.
                                            (b"12\r\n\x1a\r\n5 0 0 0\r\n", COUNT_QUESTION, "count"),
                                            (b"12 5 0 0\x1a0\r\n", FINISH_MENU, "finish")]:
            result = run([], stdin=typed)
            self.assertEqual(result.returncode, 1, typed)
            self.assertEqual(result.stderr, INPUT_ENDED[ended], typed)
            self.assertTrue(result.stdout.endswith(crlf_lines(*last_question)), typed)

    def test_a_closed_standard_output_ends_the_run_with_status_1(self):
        # Windows has no SIGPIPE: the write fails and the program says so.
        with workdir() as wd, started(RUNNER + [PROGRAM, "100", "1000", "x"], 60, stdin=subprocess.DEVNULL,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=wd) as program:
            self.assertEqual(program.stdout.read(len(BANNER) + 2), BANNER + CRLF)
            program.stdout.close()
            error = program.stderr.read()
            self.assertEqual(finished(program, 30), 1)
        self.assertEqual(error, crlf_lines(OUTPUT_FAILURE))


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
@unittest.skipUnless(os.path.isfile(LINUX_PROGRAM), "needs a Linux build to compare with")
class same_bytes_as_linux(unittest.TestCase):
    """Dialogues whose output holds no password: the Windows build writes the
    Linux build's bytes, every LF as CR LF."""

    def test_texts_are_the_linux_bytes(self):
        for args, typed in [([], b"12 5 1 #$% 1 0\n"),
                            ([], b"101 0 x 1001 5 3 2 #\"' 9 no_dir/x 2 1 0 0 0 0 0\n"),
                            ([], b"3 2 0 no_dir/x 0\n"),
                            ([], b"12 5\n"),
                            (["x"], b""),
                            (["12", "y"], b""),
                            (["--help"], b""),
                            (["-V", "x"], b""),
                            (["--lang=en"], b"101 0 x 1001 5 3 2 #\"' 9 no_dir/x 2 1 0 0 0 0 0\n"),
                            (["--lang=en", "12", "y"], b""),
                            (["--lang=en", "--help"], b"")]:
            with workdir() as wd:
                windows = run(args, stdin=typed, cwd=wd)
            with workdir() as wd:
                linux = subprocess.run([LINUX_PROGRAM] + args, input=typed, capture_output=True,
                                       cwd=wd, timeout=time_limit(60))
            self.assertEqual(windows.returncode, linux.returncode, typed)
            for ours, theirs, messages in [(windows.stdout, linux.stdout, False), (windows.stderr, linux.stderr, True)]:
                self.assertFalse(has_bare_line_feed(ours), typed)
                ours, theirs = ours.replace(CRLF, b"\n"), theirs
                if messages:
                    # The end of the input at the symbol question names each platform's shells' ways.
                    theirs = theirs.replace(POSIX_SYMBOLS_ENDED, INPUT_ENDED["symbols"].replace(CRLF, b"\n"))
                    # A message whose reason is the system's breaks its lines where that reason does.
                    ours = unwrapped(ours.replace(b"\n", CRLF)).replace(CRLF, b"\n")
                    theirs = unwrapped(theirs.replace(b"\n", CRLF)).replace(CRLF, b"\n")
                # The reason of a file that failed is each system's own.
                ours, theirs = SYSTEM_REASON.sub(b'" (', ours), SYSTEM_REASON.sub(b'" (', theirs)
                if "--help" in args and theirs:
                    # The help's examples, its synopsis's /? and the choice of the language are each platform's.
                    ours, theirs = posix_forms(without_examples(ours)), without_examples(theirs)
                self.assertEqual(ours, theirs, (args, typed))
            # Japanese texts were part of what was compared, or else English ones.
            if "--lang=en" in args:
                self.assertTrue((linux.stdout + linux.stderr).isascii(), args)
            else:
                self.assertTrue(re.search(rb"[\x81-\x9f\xe0-\xfc]", linux.stdout + linux.stderr), typed)


def end_waiters_of_the_prefix():
    """Ends the processes of this suite's Wine prefix that wait to clear the
    clipboard, as a --copy leaves them."""
    prefix = b"WINEPREFIX=" + os.fsencode(os.environ.get("WINEPREFIX", "")) + b"\0"
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                waits = b"--clipboard-waiter" in f.read().split(b"\0")
            with open("/proc/%s/environ" % entry, "rb") as f:
                ours = prefix in f.read()
        except OSError:
            continue
        if waits and ours:
            try:
                os.kill(int(entry), 9)
            except ProcessLookupError:
                pass
# The lines of the help that Windows writes in its own words, with those a
# POSIX shell's help has in their place.
WINDOWS_HELP_FORMS = [
    (b" | /? | --version", b" | --version"),
    (text("Windows の表示言語で決まり、LC_ALL、LC_MESSAGES、LANG、\n"
          "                    LANGUAGE があればそれが優先します"),
     text("LC_ALL、LC_MESSAGES、LANG、LANGUAGE で決まります")),
    (b"without it the Windows display language decides; LC_ALL,\n"
     b"                    LC_MESSAGES, LANG or LANGUAGE, when set, override it",
     b"without it LC_ALL, LC_MESSAGES, LANG and LANGUAGE decide"),
]


def posix_forms(help_text):
    """The Windows help with the lines a POSIX shell's has in place of its own
    (the synopsis, and the language's choice in the language it is in)."""
    replaced = 0
    for windows, posix in WINDOWS_HELP_FORMS:
        replaced += windows in help_text
        help_text = help_text.replace(windows, posix)
    assert replaced == 2, help_text
    return help_text


def without_examples(help_text):
    """The help without its examples: from the first example's heading to the
    exit statuses' (both checked to be there)."""
    lines = help_text.split(b"\n")
    first = [k for k, line in enumerate(lines) if line.startswith((text("例 ("), b"Example"))][0]
    last = [k for k, line in enumerate(lines) if line in (text("終了ステータス:"), b"Exit status:")][0]
    return b"\n".join(lines[:first] + lines[last:])


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class random_source(unittest.TestCase):
    @unittest.skipUnless(OBJDUMP, "needs the mingw-w64 objdump")
    def test_imports_bcryptgenrandom_and_system_dlls_only(self):
        listing = subprocess.run([OBJDUMP, "-p", PROGRAM], capture_output=True, check=True,
                                 timeout=time_limit(60)).stdout.decode("ascii", "replace")
        imports = collections.defaultdict(set)
        dll = None
        for line in listing.splitlines():
            named = re.match(r"\s*DLL Name: (\S+)", line)
            if named:
                dll = named.group(1).lower()
            elif dll and re.match(r"\s*[0-9a-f]+\s+\d+\s+\w+$", line):
                imports[dll].add(line.split()[-1])
        system = {"kernel32.dll", "msvcrt.dll", "ucrtbase.dll", "bcrypt.dll", "advapi32.dll",
                  "user32.dll", "ntdll.dll"}
        self.assertTrue(set(imports) <= system | {d for d in imports if d.startswith("api-ms-win-")},
                        sorted(imports))
        self.assertIn("BCryptGenRandom", imports["bcrypt.dll"])

    def test_output_is_uniform_over_the_pool_and_never_repeats(self):
        runs = []
        for _ in range(2):
            result = run(["100", "1000", ""])
            self.assertEqual(result.returncode, 0, result.stderr)
            runs.append(password_lines(result.stdout[len(BANNER) + 2:], 100, 1000, BASE))
        for passwords in runs:
            self.assertEqual(len(set(passwords)), 1000)
            counts = collections.Counter(b"".join(passwords))
            expected = 100 * 1000 / len(BASE)
            chi_square = sum((counts[c] - expected) ** 2 / expected for c in BASE)
            # 61 degrees of freedom: above 130 by chance about once in a million runs.
            self.assertLess(chi_square, 130, counts)
            firsts = collections.Counter(p[0] for p in passwords)
            self.assertLess(sum((firsts[c] - 1000 / 62) ** 2 / (1000 / 62) for c in BASE), 130)
        self.assertFalse(set(runs[0]) & set(runs[1]))

    def test_a_job_for_every_thread_is_uniform_too(self):
        # Two million characters: hundreds of blocks walked on all the threads.
        pool = BASE + SYMBOLS
        result = run(["1000", "2000", os.fsdecode(SYMBOLS)], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        passwords = password_lines(result.stdout[len(BANNER) + 2:], 1000, 2000, pool)
        self.assertEqual(len(set(passwords)), 2000)
        counts = collections.Counter(b"".join(passwords))
        expected = 1000 * 2000 / len(pool)
        chi_square = sum((counts[c] - expected) ** 2 / expected for c in pool)
        # 93 degrees of freedom: above 173 by chance about once in a million runs.
        self.assertLess(chi_square, 173, counts)


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class arguments(unittest.TestCase):
    def pool_of(self, symbols, cwd=None):
        """The set of bytes 5000 characters drawn with this symbol argument use."""
        result = run(["100", "50", symbols], cwd=cwd)
        self.assertEqual(result.returncode, 0, (symbols, result.stderr))
        found = password_lines(result.stdout[len(BANNER) + 2:], 100, 50, BASE + SYMBOLS)
        return set(b"".join(found))

    def test_wildcards_reach_the_program_unexpanded(self):
        with workdir() as wd:
            for name in ["~", "~~", "#~"]:
                open(os.path.join(wd, name), "wb").close()
            for symbols in ["*", "?", "*?", "#*", "[~]"]:
                self.assertEqual(self.pool_of(symbols, cwd=wd), expected_pool(symbols), symbols)

    def test_spaces_quotes_and_backslashes_reach_the_program(self):
        for symbols in ["DNBY a#", '"', "\\", '\\"', 'a\\\\"b', "# $", '" "', "'"]:
            self.assertEqual(self.pool_of(symbols), expected_pool(symbols), symbols)


@unittest.skipUnless(ON_WINDOWS and RUNNER, "needs Wine, whose interface language follows the host's locale")
class texts_language(unittest.TestCase):
    def test_the_locale_variables_decide_and_without_them_the_interface_language(self):
        for host, licence in [("en_US.UTF-8", b"Licence: MIT"), ("ja_JP.UTF-8", text("ライセンス: MIT"))]:
            env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
            env["LANG"] = host
            with self.subTest(host=host):
                direct = subprocess.run(RUNNER + [PROGRAM, "--version"], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, timeout=time_limit(120))
                self.assertIn(licence, direct.stdout)
                # cmd takes the variables out of the Windows environment alone.
                unset = subprocess.run(RUNNER + ["cmd", "/c", "set LANG=&& set LC_ALL=&& set LC_MESSAGES=&& %s --version"
                                                 % windows_path(PROGRAM)], env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, timeout=time_limit(120))
                self.assertIn(licence, unset.stdout)
                # The variables, when set in the Windows environment, decide over the interface language.
                other = "ja_JP.UTF-8" if host.startswith("en") else "en_US.UTF-8"
                forced = subprocess.run(RUNNER + ["cmd", "/c", "set LANG=%s&& %s --version" % (other, windows_path(PROGRAM))],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(120))
                self.assertNotIn(licence, forced.stdout)
                self.assertIn(b"veltrane 1.0.0", forced.stdout)

    def test_without_the_variables_the_display_language_picks_the_word_list(self):
        # Wine's display language is the host's locale, which must be installed.
        installed = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE).stdout.decode().lower().split()
        data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "words")
        for host, listed in [("es_ES.UTF-8", "bip39-spanish.txt"), ("zh_TW.UTF-8", "bip39-chinese-traditional.txt"),
                             ("ja_JP.UTF-8", "ja-romaji.txt"), ("en_US.UTF-8", "eff_large_wordlist.txt")]:
            with self.subTest(host=host):
                if host.lower().replace("utf-8", "utf8") not in installed:
                    self.skipTest("the locale %s is not installed (localedef makes it)" % host)
                env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
                env["LANG"] = host
                done = subprocess.run(RUNNER + ["cmd", "/c", "set LANG=&& set LC_ALL=&& set LC_MESSAGES=&& %s --words "
                                                "--separator=+ 6 3" % windows_path(PROGRAM)],
                                      env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(120))
                self.assertEqual(done.returncode, 0, done.stderr)
                with open(os.path.join(data, listed), encoding="utf-8") as f:
                    words = set(f.read().split("\n"))
                phrases = done.stdout.split(CRLF)
                self.assertEqual((phrases[0], phrases[-1], len(phrases)), (BANNER, b"", 5), done.stdout)
                for phrase in phrases[1:-1]:
                    self.assertLessEqual(set(phrase.decode("utf-8").split("+")), words, phrase)

    def test_the_readmes_windows_examples_run_in_cmd(self):
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        commands = set()
        for readme in ["README.md", "README.ja.md"]:
            with open(os.path.join(source, readme), encoding="utf-8") as f:
                commands |= {line.strip()[len("C:\\> "):] for line in f if line.strip().startswith("C:\\> veltrane ")}
        help_examples = [line.strip() for line in run(["/?"]).stdout.decode("cp932").split("\r\n")
                         if line.startswith("  veltrane --")]
        self.assertIn("veltrane --quiet --no-symbols --output=initial.txt 12 300", commands)
        for command in sorted(commands) + help_examples:
            with self.subTest(command=command), workdir() as wd, tempfile.TemporaryFile() as error:
                line = command.replace("veltrane", windows_path(PROGRAM), 1)
                # Standard error into a file: under Wine the waiter a --copy
                # leaves inherits it, and would hold a pipe open until it ends.
                result = subprocess.run(RUNNER + ["cmd", "/c", line], cwd=wd, stdout=subprocess.PIPE,
                                        stderr=error, timeout=time_limit(120))
                error.seek(0)
                result.stderr = error.read()
                self.assertEqual(result.returncode, 0, result.stderr)
                words = command.split()
                if "--output=initial.txt" in words:
                    with open(os.path.join(wd, "initial.txt"), "rb") as f:
                        written = f.read().split(CRLF)
                    self.assertEqual(result.stdout, b"")
                    length = int(words[-2])
                    pool = BASE + (SYMBOLS if "--all-symbols" in words else b"")
                    password_lines(CRLF.join(written), length, int(words[-1]), pool)
                else:
                    self.assertTrue(result.stdout.startswith(BANNER + CRLF), result.stdout)
                if "--copy" in words:
                    # The password went into the clipboard, and nothing of it
                    # was shown; its waiter is ended here.
                    self.assertEqual(result.stdout, BANNER + CRLF)
                    end_waiters_of_the_prefix()

    def test_slash_question_mark_shows_the_windows_examples(self):
        result = run(["/?"], locale={"LANG": "en_US.UTF-8"})
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"  veltrane --quiet --no-symbols --output=initial.txt 12 300\r\n", result.stdout)
        self.assertNotIn(b"paste", result.stdout)
        self.assertEqual(run(["/?", "--lang=en"], locale={"LC_ALL": "C"}).stdout, result.stdout)


# Wine takes the ANSI code page from the host's locale: 1252 from the English
# one, 932 from the Japanese one.
ENGLISH = {"LC_ALL": "en_US.UTF-8"}
JAPANESE = {"LC_ALL": "ja_JP.UTF-8"}
NAMES_IN_EVERY_SCRIPT = ["한글.txt", "café.txt", "出力.txt"]


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class arguments_as_typed(unittest.TestCase):
    """Arguments come from the wide command line: file names whole in any
    script, symbol texts as bytes of the ANSI code page or refused."""

    def test_output_names_in_any_script_create_exactly_those_files(self):
        for locale in [ENGLISH, JAPANESE]:
            for name in NAMES_IN_EVERY_SCRIPT:
                for args in [["--quiet", "--output=" + name, "4", "3", ""], ["--quiet", "--output", name, "4", "3", ""]]:
                    with self.subTest(locale=locale, args=args), workdir() as wd:
                        result = run(args, cwd=wd, locale=locale)
                        self.assertEqual(result.returncode, 0, result.stderr)
                        self.assertEqual(os.listdir(wd), [name])
                        with open(os.path.join(wd, name), "rb") as f:
                            password_lines(f.read(), 4, 3, BASE + SYMBOLS)

    def test_every_name_length_windows_takes_is_written(self):
        # The new file's name beside the target is cut to Windows's 255
        # characters; a folder and name longer than the 260 of a plain path
        # take the long form (\\?\).
        for length in [238, 239, 250, 255]:
            name = "n" * length
            with self.subTest(length=length), workdir() as wd:
                result = run(["--quiet", "--output=" + name, "4", "3", ""], cwd=wd)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(os.listdir(wd), [name])
                with open(os.path.join(wd, name), "rb") as f:
                    password_lines(f.read(), 4, 3, BASE + SYMBOLS)

    def test_a_word_list_named_in_any_script_is_read(self):
        words = ["りんご", "みかん", "ぶどう"]
        for locale in [ENGLISH, JAPANESE]:
            for name in ["果物.txt", "한글.txt", "café.txt"]:
                with self.subTest(locale=locale, name=name), workdir() as wd:
                    with open(os.path.join(wd, name), "w", encoding="utf-8") as f:
                        f.write("\n".join(words) + "\n")
                    result = run(["--quiet", "--words", "--word-list=" + name, "2", "20"], cwd=wd, locale=locale)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    found = result.stdout.split(CRLF)
                    self.assertEqual(found[-1], b"")
                    self.assertEqual(len(found), 21)
                    for line in found[:-1]:
                        self.assertEqual(len(line.split(b"-")), 2, line)
                        self.assertTrue(set(line.decode("utf-8").split("-")) <= set(words), line)

    def pool_of(self, options, symbols, locale):
        """The set of bytes 5000 characters drawn with this symbol argument use."""
        result = run(options + ["100", "50", symbols], locale=locale)
        self.assertEqual(result.returncode, 0, (symbols, result.stderr))
        lines = result.stdout.split(CRLF)
        self.assertEqual(lines[0], BANNER)
        self.assertEqual(len(lines), 52)
        return set(b"".join(lines[1:-1]))

    def test_symbol_texts_become_bytes_of_the_ansi_code_page(self):
        for locale, options, symbols, pool_symbols in [
                (JAPANESE, [], "ソ", b"\x83\x5c"),  # ソ is 0x83 0x5C in code page 932
                (JAPANESE, [], "#ソ", b"#\x83\x5c"),
                (JAPANESE, ["--exclude=ソ"], "ソ#", b"#"),  # --exclude takes the same bytes away
                (ENGLISH, [], "é", b"\xe9"),  # é is 0xE9 in code page 1252
                (ENGLISH, ["--exclude=é"], "é#", b"#")]:
            with self.subTest(locale=locale, options=options, symbols=symbols):
                self.assertEqual(self.pool_of(options, symbols, locale), set(BASE) | set(pool_symbols))

    def test_a_symbol_the_ansi_code_page_lacks_is_refused_naming_the_argument(self):
        for locale, args, named, character in [
                (JAPANESE, ["12", "5", "한"], "引数3 (記号)", "U+D55C"),
                (JAPANESE, ["12", "5", "#é"], "引数3 (記号)", "U+00E9"),  # no best fit to e
                (JAPANESE, ["--exclude=#한", "12", "5", "#"], "--exclude", "U+D55C"),
                (JAPANESE, ["12", "5", "\U0001F600"], "引数3 (記号)", "U+1F600"),
                (ENGLISH, ["12", "5", "ソ"], "引数3 (記号)", "U+30BD"),
                (ENGLISH, ["--exclude=ソ", "12", "5", "#"], "--exclude", "U+30BD")]:
            with self.subTest(locale=locale, args=args):
                result = run(args, locale=locale)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, b"")
                self.assertIn(character.encode(), result.stderr)
                if locale is JAPANESE:
                    self.assertEqual(result.stderr, crlf_lines(
                        "veltrane: ANSI コードページにない文字です: %s の %s" % (named, character)))
                elif named.startswith("--"):  # the message's language follows the locale
                    self.assertIn(named.encode(), result.stderr)


if __name__ == "__main__":
    unittest.main()
