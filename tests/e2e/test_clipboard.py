"""--copy and --clear-after against real clipboards, started by the suite.

Linux: a private Xvfb (on a display it picks itself, -displayfd) with
xclip, and with xsel, each with the other hidden from PATH; a headless sway
(as another user when run as root, which sway refuses, in a runtime folder
of its own) with wl-copy and wl-paste. The suite takes in, as a child
subreaper, what the program leaves running (its waiter, the tools' servers),
so that it finds every waiter a run starts, looks at it, and ends and reaps
it.

Windows: veltrane.exe under Wine, in a prefix of its own whose programs
reach an Xvfb display of the suite's; tests/support/clipboard_facts-win32.cpp
reads the clipboard's text and formats and puts a text there as another
program would.

Environment, beside the harness's: VELTRANE_CLIPBOARD_FACTS, the probe;
VELTRANE_CLIPBOARD_PREFIX, where the Wine prefix is made.
"""
import itertools
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from harness import (BANNER, BASE, NEWLINE, ON_WINDOWS, PROGRAM, RUNNER, SYMBOLS, can_script_random, run, scripted_env,
                     text, time_limit, workdir)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_session import (COMPOSITOR_USER, STEP, TOOLS, WAITER_ARGUMENT, become_subreaper,  # noqa: E402
                             command_line_of, end_and_reap, end_leftovers, end_server, path_without, private_xvfb,
                             reap, session, tools_missing, waiters)

# The user the program runs as to show that its waiter is not dumpable.
OTHER_USER = 4848
AS_ROOT = not ON_WINDOWS and os.geteuid() == 0 and shutil.which("setpriv") is not None
WORDS_JA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "words", "ja-romaji.txt")

COPIED_EN = b"Copied to the clipboard; it is cleared in %d s."
COPIED_JA = "クリップボードにコピーしました. %d 秒後に消去します."
KEPT_EN = b"Copied to the clipboard; it is not cleared."


def english(args):
    return ["--lang=en"] + list(args)


def read_until(stream, ending):
    """What `stream` gives until it has given `ending`."""
    got = b""
    deadline = time.monotonic() + time_limit(STEP)
    while ending not in got:
        ready, _, _ = select.select([stream], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            raise AssertionError("no %r in %r" % (ending, got))
        piece = os.read(stream.fileno(), 4096)
        if not piece:
            raise AssertionError("the output ended before %r: %r" % (ending, got))
        got += piece
    return got


def one_waiter(test):
    """The one waiter a run left; the test fails without exactly one."""
    deadline = time.monotonic() + time_limit(STEP)
    found = waiters()
    while len(found) != 1 and time.monotonic() < deadline:
        time.sleep(0.02)
        found = waiters()
    test.assertEqual(len(found), 1, "the waiters left: %s" % found)
    return found[0]


def nowhere_holds(secret):
    """The processes whose command line or environment holds `secret`."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        for part in ("cmdline", "environ"):
            try:
                with open("/proc/%s/%s" % (entry, part), "rb") as f:
                    if secret in f.read():
                        found.append("%s %s" % (entry, part))
            except OSError:
                pass
    return found


# -- Linux -------------------------------------------------------------------

class clipboard_cases:
    """What --copy does on one desktop session; a subclass names the tool."""
    TOOL = None

    @classmethod
    def setUpClass(cls):
        missing = tools_missing(cls.TOOL)
        if missing:
            raise unittest.SkipTest("%s not installed" % ", ".join(missing))
        become_subreaper()
        cls.session = session(cls.TOOL)

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def tearDown(self):
        end_leftovers(keep={self.session.server.pid})

    def copy_run(self, args, env=None, locale=None, runner=()):
        """Runs the program with the session's environment after the test
        copied a text of its own; the run and the clipboard's text then."""
        marker = b"before the run %d" % time.monotonic_ns()
        self.session.copy(marker)
        full_env = dict(self.session.env, **(env or {}))
        if runner:
            done = subprocess.run(list(runner) + [PROGRAM] + list(args), env=dict(os.environ, **full_env),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  cwd="/", timeout=time_limit(60))
        else:
            done = run(args, env=full_env, locale=locale, timeout=60)
        held = self.session.wait_for(lambda held: held != marker) if done.returncode == 0 else self.session.paste()
        return done, held

    def test_copies_one_password_of_the_pool_and_shows_none_of_it(self):
        for args, pool in ((["--copy", "20", "1", ""], BASE), (["--copy", "--all-symbols", "20", "1"], BASE + SYMBOLS)):
            with self.subTest(args=args):
                done, held = self.copy_run(english(args))
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(len(held), 20, held)
                self.assertLessEqual(set(held), set(pool))
                self.assertEqual(done.stdout, BANNER + NEWLINE)
                self.assertEqual(done.stderr, COPIED_EN % 45 + NEWLINE)
                waiter = one_waiter(self)
                self.assertEqual(nowhere_holds(held), [])
                self.assert_waiter_keeps_to_itself(waiter)
                end_and_reap(waiter)

    def assert_waiter_keeps_to_itself(self, waiter):
        """A session of its own, and its standard streams on /dev/null."""
        self.assertNotEqual(os.getsid(waiter), os.getsid(0))
        for fd in (0, 1, 2):
            self.assertEqual(os.readlink("/proc/%d/fd/%d" % (waiter, fd)), "/dev/null")

    def test_copies_a_passphrase_of_the_list_in_japanese_texts(self):
        with open(WORDS_JA, encoding="utf-8") as f:
            words = set(f.read().split())
        done, held = self.copy_run(["--copy", "--words", "6", "1"])
        self.assertEqual(done.returncode, 0, done.stderr)
        parts = held.decode("utf-8").split("-")
        self.assertEqual(len(parts), 6, held)
        self.assertLessEqual(set(parts), words)
        self.assertEqual(done.stdout, BANNER + NEWLINE)
        self.assertEqual(done.stderr, text(COPIED_JA % 45) + NEWLINE)
        self.assertEqual(nowhere_holds(held), [])
        end_and_reap(one_waiter(self))

    def test_no_clearing_and_no_words_at_all(self):
        for args, shown, said in (
                (["--copy", "--clear-after", "0", "12", "3", "#"], BANNER + NEWLINE, KEPT_EN + NEWLINE),
                (["--quiet", "--copy", "--clear-after=0", "12", "3", "#"], b"", b"")):
            with self.subTest(args=args):
                done, held = self.copy_run(english(args))
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, shown, said))
                lines = held.split(b"\n")
                self.assertEqual([len(line) for line in lines], [12, 12, 12])
                self.assertLessEqual(set(held), set(BASE + b"#\n"))
                self.assertEqual(waiters(), [])

    def test_the_clipboard_is_cleared_after_the_time_and_only_of_its_own_text(self):
        # The time is what a quiet machine takes twice over to return.
        seconds = max(2, int(time_limit(2) + 0.999))
        for others_copy in (False, True):
            with self.subTest(others_copy=others_copy):
                done, held = self.copy_run(english(["--copy", "--clear-after=%d" % seconds, "16", "1", ""]))
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stderr, COPIED_EN % seconds + NEWLINE)
                waiter = one_waiter(self)
                # The run has returned and the waiter waits: the password is
                # still there.
                self.assertEqual(self.session.paste(), held)
                if others_copy:
                    self.session.copy(b"copied since")
                self.assertEqual(reap(waiter, seconds + STEP), 0, "the waiter did not end well after its time")
                if others_copy:
                    self.assertEqual(self.session.paste(), b"copied since")
                else:
                    self.session.wait_until_empty()

    def test_without_its_tool_the_copy_fails_and_says_what_to_install(self):
        said = {"xclip": b"veltrane: neither xclip nor xsel is on PATH: install one of them.",
                "xsel": b"veltrane: neither xclip nor xsel is on PATH: install one of them.",
                "wl-copy": b"veltrane: wl-copy and wl-paste are not on PATH: install wl-clipboard."}[self.TOOL]
        folder = tempfile.mkdtemp(prefix="veltrane-no-tool-")
        try:
            bare = path_without(TOOLS, folder)
            done, _ = self.copy_run(english(["--copy", "20", "1", ""]), env={"PATH": bare})
        finally:
            shutil.rmtree(folder)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, BANNER + NEWLINE)
        self.assertEqual(done.stderr, said + NEWLINE)
        self.assertEqual(waiters(), [])

    @unittest.skipUnless(AS_ROOT, "runs the program as another user through setpriv, which needs root")
    def test_the_waiter_is_not_dumpable(self):
        # On Wayland the compositor's user, whose alone its socket is.
        user = COMPOSITOR_USER if self.TOOL == "wl-copy" else OTHER_USER
        runner = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"]
        done, _ = self.copy_run(["--copy", "20", "1", ""], runner=runner)
        self.assertEqual(done.returncode, 0, done.stderr)
        waiter = one_waiter(self)
        with open("/proc/%d/status" % waiter) as status:
            self.assertIn("Uid:\t%d" % user, status.read())
        self.assertEqual(os.stat("/proc/%d/environ" % waiter).st_uid, 0, "a dumpable waiter owns its /proc entries")
        end_and_reap(waiter)


class passes_and_waiters:
    """What does not hang on the tool: the passes of the dialogue, and the
    waiters of several copies; with one of the tools."""

    def test_a_later_copy_leaves_the_earlier_waiter_nothing_to_clear(self):
        seconds = max(2, int(time_limit(2) + 0.999))
        first, _ = self.copy_run(["--copy", "--clear-after=%d" % seconds, "16", "1", ""])
        self.assertEqual(first.returncode, 0, first.stderr)
        earlier = one_waiter(self)
        # Held until the later copy is made: its time then finds that one.
        os.kill(earlier, signal.SIGSTOP)
        second, held = self.copy_run(["--copy", "--clear-after=3600", "16", "1", ""])
        self.assertEqual(second.returncode, 0, second.stderr)
        later = [pid for pid in waiters() if pid != earlier]
        self.assertEqual(len(later), 1)
        os.kill(earlier, signal.SIGCONT)
        self.assertEqual(reap(earlier, seconds + STEP), 0, "the earlier waiter did not end well after its time")
        self.assertEqual(self.session.paste(), held)
        end_and_reap(later[0])

    def test_the_dialogue_copies_each_pass_in_place_of_the_destination(self):
        seconds = max(2, int(time_limit(2) + 0.999))
        self.session.copy(b"before the dialogue")
        env = dict(os.environ, **self.session.env)
        dialogue = subprocess.Popen(RUNNER + [PROGRAM, "--lang=en", "--copy", "--clear-after=%d" % seconds],
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                                    cwd="/")
        shown = b""
        copied, held_waiters = [], []
        try:
            for answers in (b"8\n2\n0\n", b"1\n10\n3\n0\n"):
                dialogue.stdin.write(answers)
                dialogue.stdin.flush()
                shown += read_until(dialogue.stdout, b"[1] Run again" + NEWLINE)
                copied.append(self.session.wait_for(lambda held: held not in [b"before the dialogue"] + copied))
                # Each waiter is held until the passes are done.
                new = [pid for pid in waiters() if pid not in held_waiters]
                self.assertEqual(len(new), 1, "the pass left the waiters %s" % new)
                os.kill(new[0], signal.SIGSTOP)
                held_waiters += new
            dialogue.stdin.write(b"0\n")
            dialogue.stdin.close()
            self.assertEqual(dialogue.wait(timeout=time_limit(STEP)), 0)
            error = dialogue.stderr.read()
        finally:
            if dialogue.poll() is None:
                dialogue.kill()
                dialogue.wait()
            dialogue.stdout.close()
            dialogue.stderr.close()
        self.assertNotIn(b"Name of the passwords file", shown)
        self.assertEqual(shown.count(COPIED_EN % seconds + NEWLINE + b"-- End or run again --"), 2, shown)
        self.assertEqual(error, b"")
        self.assertEqual([[len(line) for line in held.split(b"\n")] for held in copied], [[8, 8], [10, 10, 10]])
        # The first pass's waiter finds the second's text and leaves it; the
        # second's clears it.
        first, second = held_waiters
        os.kill(first, signal.SIGCONT)
        self.assertEqual(reap(first, seconds + STEP), 0, "the first waiter did not end well after its time")
        self.assertEqual(self.session.paste(), copied[1])
        os.kill(second, signal.SIGCONT)
        self.assertEqual(reap(second, seconds + STEP), 0, "the second waiter did not end well after its time")
        self.session.wait_until_empty()


@unittest.skipIf(ON_WINDOWS, "the clipboard tools of Linux")
class x11_xclip(clipboard_cases, passes_and_waiters, unittest.TestCase):
    TOOL = "xclip"


@unittest.skipIf(ON_WINDOWS, "the clipboard tools of Linux")
class x11_xsel(clipboard_cases, unittest.TestCase):
    TOOL = "xsel"


@unittest.skipIf(ON_WINDOWS, "the clipboard tools of Linux")
class wayland(clipboard_cases, unittest.TestCase):
    TOOL = "wl-copy"


# What --copy and --clear-after refuse, with status 2, before anything is
# drawn: the arguments and the first line on standard error.
NEEDS_SECONDS = b'veltrane: option needs a number of seconds from 0 to 3600: "--clear-after=%s"'
TOO_LARGE = b"veltrane: --copy copies at most 1 MiB, and this job may come to more."
BAD_INPUTS = [
    (["--copy", "--clear-after"], b'veltrane: option needs a value: "--clear-after"'),
    (["--copy", "--clear-after=3601", "8", "1", ""], NEEDS_SECONDS % b"3601"),
    (["--copy", "--clear-after", "-1", "8", "1", ""], NEEDS_SECONDS % b"-1"),
    (["--copy", "--clear-after=45s", "8", "1", ""], NEEDS_SECONDS % b"45s"),
    (["--copy", "--clear-after=", "8", "1", ""], NEEDS_SECONDS % b""),
    (["--copy", "--clear-after=99999999999", "8", "1", ""], NEEDS_SECONDS % b"99999999999"),
    (["--clear-after=5", "8", "1", ""], b'veltrane: option works only with --copy: "--clear-after"'),
    (["--copy", "--output=passwords.txt", "8", "1", ""], b'veltrane: option does not work with --output: "--copy"'),
    (["--output=passwords.txt", "--copy", "8", "1", ""], b'veltrane: option does not work with --output: "--copy"'),
    (["--copy", "8", "1", "#\u00e9"], b"veltrane: --copy copies text, and the pool holds bytes outside ASCII."),
    (["--copy", "1", "524289", ""], TOO_LARGE),
    (["--copy", "--words", "1000", "1000"], TOO_LARGE),
]


def check_bad_inputs(test, run_one):
    """Each bad input refused as BAD_INPUTS says; `run_one(args)` runs it."""
    for args, first_line in BAD_INPUTS:
        with test.subTest(args=args):
            done = run_one(english(args))
            test.assertEqual(done.returncode, 2, done.stderr)
            # The message, wrapped within 80 columns, before the usage.
            test.assertTrue(done.stderr.replace(NEWLINE, b" ").startswith(first_line), done.stderr)
            test.assertIn(done.stdout, (b"", BANNER + NEWLINE))


@unittest.skipIf(ON_WINDOWS, "the clipboard tools of Linux")
class bad_input(unittest.TestCase):
    def test_is_refused_before_the_clipboard_is_looked_for_and_anything_is_drawn(self):
        # No display: the refusal comes first. No random value: nothing is
        # drawn, or the run would end with the random source's failure.
        with workdir() as wd:
            env = {"DISPLAY": "", "WAYLAND_DISPLAY": ""}
            if can_script_random():
                env.update(scripted_env([], wd))
            check_bad_inputs(self, lambda args: run(args, env=env))

    def test_the_bounds_are_taken(self):
        # 1 MiB exactly, 0 and 3600 seconds: no refusal; the clipboard, which
        # there is none of, is what fails then.
        env = {"DISPLAY": "", "WAYLAND_DISPLAY": ""}
        for args in (["--copy", "16", "61681", ""], ["--copy", "--clear-after=0", "8", "1", ""],
                     ["--copy", "--clear-after", "3600", "8", "1", ""]):
            with self.subTest(args=args):
                done = run(english(args), env=env)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertTrue(done.stderr.startswith(b"veltrane: --copy needs a display;"), done.stderr)


@unittest.skipIf(ON_WINDOWS, "the clipboard tools of Linux")
class no_clipboard(unittest.TestCase):
    def test_the_dialogue_finds_no_clipboard_before_its_first_question(self):
        done = run(english(["--copy"]), stdin=b"8\n2\n0\n0\n", env={"DISPLAY": "", "WAYLAND_DISPLAY": ""})
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"")
        self.assertTrue(done.stderr.startswith(b"veltrane: --copy needs a display;"), done.stderr)

    def test_without_a_display_the_copy_fails_and_says_so(self):
        done = run(english(["--copy", "20", "1", ""]), env={"DISPLAY": "", "WAYLAND_DISPLAY": ""})
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, BANNER + NEWLINE)
        self.assertEqual(done.stderr, b"veltrane: --copy needs a display; WAYLAND_DISPLAY and DISPLAY are not set." + NEWLINE)


# -- Windows -----------------------------------------------------------------

HINTS = ("ExcludeClipboardContentFromMonitorProcessing", "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard")


@unittest.skipUnless(ON_WINDOWS, "the Windows clipboard, under Wine")
class windows_clipboard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        from fresh_wine_prefix import fresh_wine_prefix
        missing = [tool for tool in ("Xvfb", "xclip") if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("%s not installed" % ", ".join(missing))
        become_subreaper()
        cls.server, cls.display = private_xvfb()
        cls.prefix = fresh_wine_prefix(os.environ["VELTRANE_CLIPBOARD_PREFIX"], display=cls.display)
        try:
            cls.prefix.__enter__()
            cls.desktop = cls.start_desktop()
        except BaseException:
            cls.prefix.__exit__(None, None, None)
            end_server(cls.server)
            raise

    @classmethod
    def start_desktop(cls):
        """The desktop's process, which a Windows session always has: Wine
        starts it with the first window a program shows (a console program
        with a window of messages alone starts none), and its clipboard
        thread keeps the clipboard once the program that filled it has
        ended, in step with the X display's. A program that touches the
        clipboard before that thread runs starts one of its own, which ends
        with it, so the probe waits for the desktop's to say it runs (in
        the desktop's clipboard trace); then for a text the probe sets to be
        the X clipboard's too."""
        trace = tempfile.TemporaryFile()
        desktop = subprocess.Popen([os.environ["VELTRANE_WINE"], "explorer.exe", "/desktop"],
                                   env=cls.prefix.env(WINEDEBUG="+clipboard"), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=trace)
        deadline = time.monotonic() + time_limit(STEP)
        while True:
            trace.seek(0)
            if b"clipboard thread running" in trace.read():
                break
            if time.monotonic() > deadline or desktop.poll() is not None:
                raise RuntimeError("the desktop's clipboard thread did not start")
            time.sleep(0.05)
        trace.close()
        for attempt in itertools.count():
            marker = "the desktop is up %d" % attempt
            cls.prefix.wine([os.environ["VELTRANE_CLIPBOARD_FACTS"], "set", marker], timeout=STEP)
            if cls.x11_clipboard() == marker.encode():
                return desktop
            if time.monotonic() > deadline:
                raise RuntimeError("the X display never held the text of the Windows clipboard")
            time.sleep(0.2)

    @classmethod
    def x11_clipboard(cls):
        """The X display's clipboard, as xclip reads it."""
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=dict(os.environ, DISPLAY=cls.display),
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=time_limit(STEP)).stdout

    @classmethod
    def tearDownClass(cls):
        # The server's end ends every program of the prefix, waiters too.
        cls.prefix.__exit__(None, None, None)
        cls.desktop.wait(timeout=time_limit(STEP))
        end_server(cls.server)
        end_leftovers()

    def facts(self, *args):
        """What the probe says, as text; it fails the test when it fails,
        but for `text` of an empty clipboard, which gives None."""
        done = self.prefix.wine([os.environ["VELTRANE_CLIPBOARD_FACTS"]] + list(args), timeout=STEP)
        if args[0] == "text" and done.returncode == 1 and b"holds no text" in done.stderr:
            return None
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout.decode("utf-8")

    def copy_run(self, args):
        """The run after the probe set a text of its own. Its standard error
        goes to a file: under Wine every process inherits the Unix standard
        error of the one that started it, and the waiter would hold a pipe
        open until it ends."""
        self.facts("set", "before the run")
        with tempfile.TemporaryFile() as error:
            done = self.prefix.wine([PROGRAM] + english(args), timeout=60, stderr=error)
            error.seek(0)
            done.stderr = error.read()
        return done

    def waiter_ends(self, seconds):
        """Waits for the run's waiter to end after its time: the clipboard's
        sequence number then stays and no Windows program but the prefix's
        own is left."""
        deadline = time.monotonic() + time_limit(seconds + STEP)
        while any(WAITER_ARGUMENT in b" ".join(command_line_of(pid)) and self.in_prefix(pid) for pid in all_processes()):
            self.assertLess(time.monotonic(), deadline, "the waiter did not end after its time")
            time.sleep(0.05)

    def in_prefix(self, pid):
        try:
            with open("/proc/%d/environ" % pid, "rb") as f:
                return b"WINEPREFIX=" + os.fsencode(self.prefix.path) + b"\0" in f.read()
        except OSError:
            return False

    def test_the_password_goes_in_with_the_three_hints_and_nothing_shows(self):
        done = self.copy_run(["--copy", "--all-symbols", "18", "1"])
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, BANNER + NEWLINE)
        self.assertEqual(done.stderr, COPIED_EN % 45 + NEWLINE)
        held = self.facts("text")
        self.assertEqual(len(held), 18, held)
        self.assertLessEqual(set(held.encode()), set(BASE + SYMBOLS))
        formats = dict(line.split(" ", 1) for line in self.facts("formats").splitlines())
        for hint in HINTS:
            self.assertEqual(formats.get(hint), "4 00000000", hint)
        self.assertEqual(formats["CF_13"].split(" ")[1], (held.encode("utf-16-le") + b"\0\0").hex())
        # Wine's X11 clipboard hands the same text to the display.
        self.assertEqual(self.x11_clipboard(), held.encode())

    def test_bad_input_is_refused_as_on_linux(self):
        # In a locale that exists, from which Wine reads the command line as
        # UTF-8 (and the ANSI code page is 1252, which has the é).
        env = self.prefix.env(LC_ALL="en_US.UTF-8")
        check_bad_inputs(self, lambda args: self.prefix.wine([PROGRAM] + args, timeout=60, env=env))

    def test_a_passphrase_goes_in_as_its_characters(self):
        done = self.copy_run(["--copy", "--clear-after=0", "--words", "4", "2"])
        self.assertEqual((done.returncode, done.stderr), (0, KEPT_EN + NEWLINE))
        lines = self.facts("text").split("\n")
        self.assertEqual([len(line.split("-")) for line in lines], [4, 4])

    def test_the_clear_follows_the_sequence_number(self):
        seconds = max(2, int(time_limit(2) + 0.999))
        for others_copy in (False, True):
            with self.subTest(others_copy=others_copy):
                done = self.copy_run(["--copy", "--clear-after=%d" % seconds, "16", "1", ""])
                self.assertEqual(done.returncode, 0, done.stderr)
                # Returned before the time: the password is there.
                held = self.facts("text")
                self.assertEqual(len(held), 16, held)
                if others_copy:
                    self.facts("set", "copied since")
                self.waiter_ends(seconds)
                self.assertEqual(self.facts("text"), "copied since" if others_copy else None)


def all_processes():
    return [int(entry) for entry in os.listdir("/proc") if entry.isdigit()]


if __name__ == "__main__":
    unittest.main()
