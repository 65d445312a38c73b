"""Faults around the program: outputs that fail, inputs that end or are odd, extreme numbers."""
import os
import resource
import shutil
import signal
import subprocess
import time
import unittest

from harness import (BANNER, BASE, NEWLINE, ON_WINDOWS, PROGRAM, RUNNER, SANITIZED, SYMBOLS, can_script_random,
                     finished, lines, message, run, run_within, scripted_env, started, text, workdir)

LENGTH_QUESTION = text("パスワード桁数を入力して下さい(100桁以下)")
COUNT_QUESTION = text("生成パスワード数を入力して下さい(1000個以下)")
MODE_QUESTION = lines(text("-- 使用記号または除外記号の入力 --"), text("[0] 記号全部使用"),
                      text("[1] 使用記号入力"), text("[2] 除外記号入力"))
INCLUDE_PROMPT = text("使用する記号を入力.")
DESTINATION_MENU = lines(text("-- パスワードファイル名の入力 --"), text("[0] 画面に出力する."),
                         text("[1] デフォルトファイル名 passwords.txt"))
FINISH_QUESTION = lines(text("-- 終了または再実行 --"), text("[0] 終了"), text("[1] 再実行"))
DIGITS_ONLY = lines(text("数字だけを入力してください."))
LENGTH_TOO_LARGE = lines(text("桁数が大きすぎます(100桁以下)"))
OPEN_FAILURE = text("ファイルをオープンできません！")
WRITE_FAILURE = text("ファイルに書き込めません！")
COMPLETION = text("passwordファイルを作成しました.")
OUTPUT_FAILURE = text("veltrane: 標準出力に書き込めません.")
RANDOM_FAILURE = text("veltrane: OS の乱数源から値を読めません.")
# The end of the input at each question, which the message names with how the command line gives the answer.
INPUT_ENDED = {
    LENGTH_QUESTION + NEWLINE: message("パスワード桁数の質問で入力が終わりました. 桁数は 1 つ目の引数で与えられます."),
    COUNT_QUESTION + NEWLINE: message("生成パスワード数の質問で入力が終わりました. 個数は 2 つ目の引数で与えられます."),
    MODE_QUESTION: message("記号の質問で入力が終わりました. 記号は 3 つ目の引数%s、--no-symbols か --all-symbols "
                           "で与えられます." % ("" if ON_WINDOWS else " (記号なしは '')")),
    FINISH_QUESTION: message("終了または再実行の質問で入力が終わりました. 終えるには 0 を入力します."),
}


def input_ended(ending):
    """The message for the end of the input at the question `ending` ends with."""
    return next(shown for question, shown in INPUT_ENDED.items() if ending.endswith(question))


def symbols_echo(symbols):
    return lines(text("使用する記号は ") + symbols + text(" です."))


def echo(length, count):
    return lines(text("パスワード桁数は %d です." % length), text("生成パスワード数は %d です." % count))


def password_lines(output, length, count, pool):
    """Checks that `output` is `count` lines of `length` pool bytes; returns them."""
    found = output.split(NEWLINE)
    assert found[-1] == b"", output[-80:]
    found = found[:-1]
    assert len(found) == count, (len(found), count)
    for password in found:
        assert len(password) == length and set(password) <= set(pool), password
    return found


def command(args):
    return RUNNER + [PROGRAM] + list(args)


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS for %d" % pid)


@unittest.skipIf(ON_WINDOWS, "needs /dev/full")
class failing_outputs(unittest.TestCase):
    def test_standard_output_on_a_full_device_fails_with_a_message(self):
        for args, stdin in [(["10", "5", ""], b""),
                            (["100", "1000", "#"], b""),
                            ([], b"10\n5\n0\n0\n0\n"),
                            # An endless supply of answers would run pass after pass.
                            ([], b"1\n" * 200000)]:
            with workdir() as wd, open("/dev/full", "wb") as full:
                result = run(args, stdin=stdin, cwd=wd, stdout=full, timeout=30)
                self.assertEqual(result.returncode, 1, args)
                self.assertEqual(result.stderr.count(OUTPUT_FAILURE), 1, result.stderr)
                self.assertEqual(os.listdir(wd), [], "no pass runs once the console is gone")

    def test_help_and_version_on_a_full_device_fail_with_a_message(self):
        for args in [["--help"], ["-h"], ["--version"], ["-V"], ["--help", "12", "5", ""]]:
            with open("/dev/full", "wb") as full:
                result = run(args, stdout=full, timeout=30)
            self.assertEqual(result.returncode, 1, args)
            self.assertEqual(result.stderr, lines(OUTPUT_FAILURE), args)

    def test_a_device_as_the_passwords_file_is_refused_and_the_run_ends_with_1(self):
        result = run(stdin=b"10\n2\n0\n/dev/full\n0\n")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertNotIn(COMPLETION, result.stdout)
        self.assertTrue(result.stdout.endswith(DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
                        result.stdout[-200:])
        self.assertEqual(result.stderr, lines(text('veltrane: ファイルをオープンできません: "/dev/full" (デバイスです)')))

    def test_destinations_that_do_not_open(self):
        with workdir() as wd:
            os.mkdir(os.path.join(wd, "folder"))
            for name in [b".", b"folder", b"missing/passwords.txt", os.fsencode(wd)]:
                result = run(stdin=b"10\n2\n0\n" + name + b"\n0\n", cwd=wd)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith(text("veltrane: ファイルをオープンできません: ") + b'"' + name),
                                result.stderr)
                self.assertTrue(result.stdout.endswith(DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
                                (name, result.stdout[-200:]))
            self.assertEqual(os.listdir(wd), ["folder"])
            self.assertEqual(os.listdir(os.path.join(wd, "folder")), [])

    def test_end_of_input_at_the_destination_opens_nothing(self):
        with workdir() as wd:
            result = run(stdin=b"10\n2\n0\n", cwd=wd)
            self.assertEqual(os.listdir(wd), [])
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith(DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION))
        self.assertTrue(result.stderr.endswith(input_ended(FINISH_QUESTION)), result.stderr)

    def test_files_written_are_for_the_owner_only(self):
        with workdir() as wd:
            old = os.umask(0)
            try:
                result = run(stdin=b"10\n2\n0\nmine.txt\n0\n", cwd=wd)
            finally:
                os.umask(old)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(lines(COMPLETION), result.stdout)
            self.assertEqual(os.stat(os.path.join(wd, "mine.txt")).st_mode & 0o777, 0o600)


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class failing_random_source(unittest.TestCase):
    def test_a_source_that_runs_dry_ends_the_run(self):
        for args, stdin, values in [
            (["5", "3", ""], b"", 14),        # one value short of 15 characters
            (["5", "3", ""], b"", 0),
            (["100", "1000", ""], b"", 5000),  # fails at the second batch of values
            ([], b"5\n3\n0\n0\n0\n", 2),
            ([], b"5\n3\n0\n1\n0\n", 2),
        ]:
            with workdir() as wd:
                result = run(args, stdin=stdin, cwd=wd, env=scripted_env(list(range(values)), wd), timeout=60)
            self.assertEqual(result.returncode, 1, (args, stdin, values))
            self.assertTrue(result.stderr.rstrip(b"\r\n").endswith(RANDOM_FAILURE), result.stderr)
            self.assertNotIn(FINISH_QUESTION, result.stdout)
            self.assertNotIn(COMPLETION, result.stdout)


@unittest.skipIf(ON_WINDOWS, "needs POSIX signals")
class reader_goes_away(unittest.TestCase):
    """`veltrane 10 1000000 '' | head -1`: the program must stop soon after the reader."""

    def run_until_reader_leaves(self, args, ignore_sigpipe):
        def ignore():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)

        with workdir() as wd, started(command(args), 60, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, preexec_fn=ignore if ignore_sigpipe else None,
                                      cwd=wd) as process:
            first = process.stdout.readline()
            process.stdout.close()
            left = time.monotonic()
            status = finished(process, 20)
            stderr = process.stderr.read()
        return first, status, stderr, time.monotonic() - left

    def test_stops_when_the_reader_leaves(self):
        for args in [["10", "1000000", ""], ["10", "2147483647", ""], ["100", "2147483647", "#$"]]:
            first, status, stderr, _ = self.run_until_reader_leaves(args, ignore_sigpipe=False)
            self.assertEqual(first, BANNER + NEWLINE)
            self.assertEqual(status, -signal.SIGPIPE, stderr)
            self.assertEqual(stderr, b"")

            # Ignored SIGPIPE: writes fail with EPIPE, which ends the run with one message.
            first, status, stderr, _ = self.run_until_reader_leaves(args, ignore_sigpipe=True)
            self.assertEqual(first, BANNER + NEWLINE)
            self.assertEqual(status, 1, stderr)
            self.assertEqual(stderr, OUTPUT_FAILURE + b"\n")


class end_of_input(unittest.TestCase):
    """Input that ends at each question: a message, status 1, never a hang."""

    def test_at_every_question(self):
        cases = [
            # arguments, input, what the output ends with
            ([], b"", LENGTH_QUESTION + NEWLINE),
            ([], b"5\n", COUNT_QUESTION + NEWLINE),
            ([], b"5\n3\n", echo(5, 3) + MODE_QUESTION),
            # The symbol list and the destination read an empty answer at the end of input.
            ([], b"5\n3\n1\n", lines(INCLUDE_PROMPT) + symbols_echo(b"") + DESTINATION_MENU + OPEN_FAILURE
             + FINISH_QUESTION),
            ([], b"5\n3\n0\n", DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
            ([], b"5\n3\n0\n0\n", FINISH_QUESTION),
            (["5"], b"", COUNT_QUESTION + NEWLINE),
            (["5"], b"3\n", echo(5, 3) + MODE_QUESTION),
            (["5"], b"3\n2\n", DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
            (["5"], b"3\n0\n1\n", FINISH_QUESTION),
            (["5", "3"], b"", lines(BANNER) + MODE_QUESTION),
            (["5", "3"], b"1\n", DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
            (["5", "3"], b"0\n", DESTINATION_MENU + OPEN_FAILURE + FINISH_QUESTION),
            (["5", "3"], b"0\n0\n", FINISH_QUESTION),
            # A second pass ends at its first question.
            (["5", "3"], b"0\n0\n1\n", FINISH_QUESTION + lines(BANNER) + MODE_QUESTION),
            ([], b"5\n3\n0\n0\n1\n", FINISH_QUESTION + lines(BANNER, LENGTH_QUESTION)),
        ]
        for args, stdin, ending in cases:
            with workdir() as wd:
                result = run(args, stdin=stdin, cwd=wd, timeout=30)
            self.assertEqual(result.returncode, 1, (args, stdin))
            self.assertTrue(result.stdout.startswith(lines(BANNER)), (args, stdin))
            self.assertTrue(result.stdout.endswith(ending), (args, stdin, result.stdout[-300:]))
            self.assertTrue(result.stderr.endswith(input_ended(ending)), (args, stdin, result.stderr))

    def test_closed_standard_input(self):
        with workdir() as wd:
            result = run_within(command([]), 30, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=wd)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, lines(BANNER, LENGTH_QUESTION))
        self.assertEqual(result.stderr, input_ended(LENGTH_QUESTION + NEWLINE))


class odd_input(unittest.TestCase):
    """Answers with odd bytes, line ends and sizes are read as tokens like any other."""

    def screen_run(self, stdin, length, count, pool, before_menu=b"", timeout=30):
        with workdir() as wd:
            result = run(stdin=stdin, cwd=wd, timeout=timeout)
        self.assertEqual(result.returncode, 0, result.stderr[-300:])
        self.assertEqual(result.stderr, b"")
        menu_end = result.stdout.index(DESTINATION_MENU) + len(DESTINATION_MENU)
        self.assertTrue(result.stdout[:menu_end].endswith(before_menu + DESTINATION_MENU))
        self.assertTrue(result.stdout.endswith(FINISH_QUESTION))
        passwords = result.stdout[menu_end:-len(FINISH_QUESTION)]
        password_lines(passwords, length, count, pool)
        return result.stdout[:menu_end]

    def test_refused_and_accepted_answers(self):
        symbols = b"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
        cases = [
            # input, length, count, pool, what comes just before the destination menu
            (b"1\x002\n7\n3\n0\n0\n0\n", 7, 3, BASE + symbols, symbols_echo(symbols)),
            (b"\x80\xff\x82\x54\n7\n3\n0\n0\n0\n", 7, 3, BASE + symbols, symbols_echo(symbols)),
            (b"7\r\n3\r\n1\r\n#\x00$\r\n0\r\n0\r\n", 7, 3, BASE + b"#$", symbols_echo(b"#$")),
            # A full-width space (0x81 0x40) is no separator, and the list is taken byte by
            # byte: the second bytes 0x40 and 0x5C are '@' and '\'.
            (b"7\n3\n1\n\x81\x40#\x83\x5c\n0\n0\n", 7, 3, BASE + b"#@\\", symbols_echo(b"#@\\")),
            (b"7\n3\n2\n" + symbols[1:] + b"\x00\xff\n0\n0\n", 7, 3, BASE + b"!", symbols_echo(b"!")),
        ]
        for stdin, length, count, pool, before_menu in cases:
            with self.subTest(stdin=stdin[:40]):
                self.screen_run(stdin, length, count, pool, before_menu)

    def test_very_long_tokens(self):
        megabyte = 1 << 20
        stdin = (b"x" * megabyte + b"\n" + b"7" * megabyte + b"\n" + b"0" * megabyte + b"9\n"
                 + b"3\n2\n" + b"!" * (4 * megabyte) + b"\n0\n0\n")
        # Reading and sorting these takes well under a second; a list whose repeats
        # were dropped one at a time would take minutes.
        shown = self.screen_run(stdin, 9, 3, BASE + b"\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", timeout=60)
        self.assertTrue(shown.startswith(lines(BANNER, LENGTH_QUESTION) + DIGITS_ONLY + lines(LENGTH_QUESTION)
                                         + LENGTH_TOO_LARGE + lines(LENGTH_QUESTION, COUNT_QUESTION)
                                         + echo(9, 3)), shown[:600])

    def test_a_million_empty_lines_before_an_answer(self):
        stdin = b"\n" * 1000000 + b"6\n" + b"\r\n" * 500000 + b"4\n0\n" + b" " * 1000000 + b"0\n0\n"
        shown = self.screen_run(stdin, 6, 4, BASE + b"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")
        self.assertEqual(shown.count(LENGTH_QUESTION), 1)
        self.assertIn(echo(6, 4), shown)


class extreme_numbers(unittest.TestCase):
    def test_smallest_numbers_give_no_passwords(self):
        for args, output in [
            (["5", "-2147483648", ""], lines(BANNER)),
            (["-2147483648", "-2147483648", "#"], lines(BANNER)),
            (["2147483647", "-2147483648", ""], lines(BANNER)),
            (["2147483647", "0", ""], lines(BANNER)),
            # A length below one gives empty lines, one per password.
            (["-2147483648", "3", ""], lines(BANNER, b"", b"", b"")),
        ]:
            result = run(args, timeout=30)
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, output, b""), args)

    @unittest.skipIf(ON_WINDOWS, "reads /proc and sends POSIX signals")
    def test_largest_numbers_stream_in_constant_memory_until_interrupted(self):
        for args, stop in [(["2147483647", "1", ""], signal.SIGINT),
                           (["1", "2147483647", "#"], signal.SIGTERM)]:
            with workdir() as wd, started(command(args), 60, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                          stderr=subprocess.DEVNULL, cwd=wd) as process:
                self.assertEqual(process.stdout.readline(), BANNER + NEWLINE)
                self.assertEqual(len(process.stdout.read(1 << 17)), 1 << 17)
                early = rss_kib(process.pid)
                # Whatever a few seconds bring, up to 16 MiB.
                read = b""
                begun = time.monotonic()
                while time.monotonic() - begun < 3 and len(read) < (16 << 20):
                    read += os.read(process.stdout.fileno(), 1 << 16)
                late = rss_kib(process.pid)
                self.assertTrue(read and set(read) <= set(BASE + b"#\n"))
                # The program holds an output chunk and its pool, never what it wrote.
                self.assertLess(late - early, 2048, (args, len(read), early, late))
                self.assertLess(late, 256 << 10, args)
                process.send_signal(stop)
                self.assertEqual(finished(process, 10), -stop, args)

@unittest.skipIf(ON_WINDOWS or not hasattr(os, "sched_setaffinity"), "reads /proc and sets the affinity")
class processors_allowed(unittest.TestCase):
    """`taskset -c 0 veltrane ...`: the writer starts threads for the processors it may run on."""

    def threads_while_writing(self, args, cpus):
        """The threads of the program once it has written 128 KiB, on `cpus` alone."""
        with workdir() as wd, started(command(args), 60, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, preexec_fn=lambda: os.sched_setaffinity(0, cpus),
                                      cwd=wd) as process:
            self.assertEqual(len(process.stdout.read(1 << 17)), 1 << 17)
            return len(os.listdir("/proc/%d/task" % process.pid))

    def test_a_large_job_on_one_processor_starts_no_thread(self):
        allowed = sorted(os.sched_getaffinity(0))
        large_job = ["100", "2147483647", "#"]
        # Empty lines take no thread of the writer's: what the program (and a sanitizer's runtime) holds alone.
        alone = self.threads_while_writing(["0", "2147483647", ""], set(allowed))
        for cpu in {allowed[0], allowed[-1]}:
            self.assertEqual(self.threads_while_writing(large_job, {cpu}), alone, "on processor %d" % cpu)
        if len(allowed) > 1:
            self.assertGreater(self.threads_while_writing(large_job, set(allowed)), alone,
                               "on %d processors" % len(allowed))

def memory_holding(pid, wanted):
    """Which of the byte strings `wanted` are found in the readable mappings
    of process `pid` (read as one with CAP_SYS_PTRACE may read them, the
    process being non-dumpable), piece by piece. Mappings over 1 GiB, which
    only a sanitizer's shadow memory takes, are passed over."""
    found = set()
    overlap = max(len(w) for w in wanted)
    with open("/proc/%d/maps" % pid) as maps, open("/proc/%d/mem" % pid, "rb", buffering=0) as mem:
        for mapping in maps:
            fields = mapping.split()
            if not fields[1].startswith("r") or (len(fields) > 5 and fields[5] in ("[vvar]", "[vsyscall]")):
                continue
            start, end = (int(x, 16) for x in fields[0].split("-"))
            if end - start > 1 << 30:
                continue
            tail = b""
            for at in range(start, end, 1 << 20):
                try:
                    mem.seek(at)
                    piece = tail + mem.read(min(1 << 20, end - at))
                except OSError:
                    break
                found.update(w for w in wanted if w in piece)
                tail = piece[-overlap:]
    return found


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def read_until(stream, ending, limit=1 << 20):
    got = b""
    while not got.endswith(ending):
        byte = stream.read(1)
        if not byte or len(got) > limit:
            raise AssertionError("the program stopped before %r: %r" % (ending, got[-200:]))
        got += byte
    return got


@unittest.skipIf(RUNNER or not os.path.exists("/proc/self/maps"), "reads the program's /proc entries (Linux)")
class secrets_in_memory(unittest.TestCase):
    """A dialogue waiting at the finish question, its passwords shown: the process
    is not dumpable, its memory holds none of them, and a SIGABRT leaves no
    core file that holds one."""

    def test_a_dialogue_at_the_finish_question_keeps_no_password_in_memory_nor_in_a_core(self):
        self.check_dialogue([], b"20\n40\n0\n0\n", lambda shown, d: password_lines(shown, 20, 40, BASE + SYMBOLS))

    def test_a_dialogue_that_wrote_its_file_keeps_no_password_in_memory_nor_in_a_core(self):
        self.check_dialogue([], b"20\n40\n0\n1\n",
                            lambda shown, d: password_lines(read_file(os.path.join(d, "passwords.txt")), 20, 40,
                                                            BASE + SYMBOLS))

    def test_a_dialogue_at_the_finish_question_keeps_no_passphrase_in_memory_nor_in_a_core(self):
        def passphrases(shown, d):
            found = shown.split(NEWLINE)[:-1]
            # No word of the list holds a space (some hold a hyphen).
            self.assertEqual([len(line.split(b" ")) for line in found], [6] * 40)
            return found

        self.check_dialogue(["--words", "--word-list=en", "--separator= "], b"6\n40\n0\n", passphrases)

    def check_dialogue(self, args, answers, shown_secrets):
        """Runs the dialogue with `args` and `answers` in a folder `d`;
        `shown_secrets(shown, d)` gives the secrets from what it shows between
        the destination menu and the finish question, or from the file it wrote."""
        as_root = os.geteuid() == 0
        other_user = as_root and shutil.which("setpriv") is not None
        with workdir() as d:
            os.chmod(d, 0o777)  # where a core file could be written, by whichever user runs the program
            # Run as root, the program runs as another user, whose /proc files
            # would be its own if it were dumpable.
            runner = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if other_user else []

            def unlimited_core():
                resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))

            with started(runner + [PROGRAM] + args, 120, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, cwd=d, preexec_fn=unlimited_core) as process:
                process.stdin.write(answers)
                process.stdin.flush()
                shown = read_until(process.stdout, FINISH_QUESTION)
                passwords = shown_secrets(shown[shown.index(DESTINATION_MENU) + len(DESTINATION_MENU):
                                                -len(FINISH_QUESTION)], d)
                with self.subTest(check="not dumpable"):
                    owner = os.stat("/proc/%d/status" % process.pid).st_uid
                    if as_root and not other_user:
                        self.skipTest("as root without setpriv every /proc entry is root's anyway")
                    self.assertEqual(owner, 0, "a dumpable process owns its /proc entries")
                with self.subTest(check="memory"):
                    if not as_root:
                        self.skipTest("only a process with CAP_SYS_PTRACE reads a non-dumpable one's memory")
                    if SANITIZED:
                        # Its functions are bound on their first call, which saves the vector
                        # registers, still holding the last bytes copied, on the stack.
                        self.skipTest("a sanitizer's runtime leaves register contents on the stack")
                    control = text("-- 終了または再実行 --")
                    found = memory_holding(process.pid, passwords + [control])
                    # The reading reaches the program's own memory: the texts it shows are there.
                    self.assertIn(control, found, "the finish question is not in memory")
                    left = len(found - {control})
                    self.assertEqual(left, 0, "%d of %d passwords in memory" % (left, len(passwords)))
                process.send_signal(signal.SIGABRT)
                status = finished(process, 60)
            self.assertEqual(status, -signal.SIGABRT)
            with open("/proc/sys/kernel/core_pattern") as pattern:
                writes_here = not pattern.read().startswith("|")
            if not writes_here:
                self.skipTest("core files go to a program here, not to the working directory")
            # A non-dumpable process leaves none unless the system is set to
            # dump such processes too; one that is written holds no password.
            for name in (name for name in os.listdir(d) if name.startswith("core")):
                with open(os.path.join(d, name), "rb") as core:
                    content = core.read()
                self.assertEqual(sum(password in content for password in passwords), 0, name)


if __name__ == "__main__":
    unittest.main()
