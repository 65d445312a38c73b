"""The passwords file against a hostile or failing world (POSIX).

As another user would attack it: whatever is planted at the target (a link,
dangling or not, a FIFO with a reader, a folder, a socket, a hard link, a
file of theirs in a folder both may write) receives no byte of a password,
and is left as it was, or replaced by the user's own 0600 file. The runs as
two users need root (the victim runs under setpriv as another uid); they
are skipped otherwise.

As a failing machine would: a full file system, a file-size limit, a random
source that fails, every signal that ends a run while the file is written,
a new file that cannot be named, two runs writing one file, memory that
runs out: the old file stays byte for byte, no new file is left behind, and
the run ends with status 1 (or the signal), the dialogue's standard output
keeping its bytes. The new file is taken down both of its ways: without a
name until it is whole, and under a name of its own, as on a file system
without unnamed files (forced through failing_files.cpp).

As a crowded or changing folder would: every name tried taken, the folder's
write permission taken away mid-run, the folder swapped for a link again
and again; and the order in which the file and its folder reach the disk,
read from strace.
"""
import contextlib
import ctypes
import errno
import fcntl
import os
import re
import resource
import shutil
import signal
import socket
import stat
import struct
import subprocess
import termios
import threading
import time
import unittest

from harness import (BANNER, BASE, COMPLETION, DESTINATION_MENU, OPEN_FAILURE, PROGRAM, RUNNER, RUN_SECONDS, SANITIZED,
                     finished,
                     SYMBOLS, WRITE_FAILURE, can_script_random, echo_settings, expected_passwords, lines,
                     message, question, run, run_within, scripted_env, started, symbols_dialogue, text, time_limit,
                     workdir)

ATTACKER, VICTIM = 4242, 4343
AS_ROOT = os.geteuid() == 0 and shutil.which("setpriv") is not None
OPEN_HEAD = text("ファイルをオープンできません: ")
WRITE_HEAD = text("ファイルに書き込めません: ")
REPLACE_HEAD = text("ファイルを置き換えられません: ")
CREATE_TAIL = text(" を書くための新しいファイルを同じフォルダーに作れません")
LEFT_HEAD, LEFT_TAIL = text("新しいファイル "), text(" を消せないため、残っています")
NAMES_TAKEN = text("試した 100 個の名前はどれもすでに使われていました")
KERNEL_FILE = text("/proc や /sys のようなカーネルのファイルシステムのファイルで、ディスク上のファイルではありません")
FAILING_FILES = os.environ.get("VELTRANE_FAILING_FILES")
RANDOM_FAILURE = text("veltrane: OS の乱数源から値を読めません.")
OUT_OF_MEMORY = text("veltrane: メモリが足りません.")
REASONS = {"link": text("シンボリックリンクです. たどらず、置き換えもしません"),
           "folder": text("ディレクトリです"), "fifo": text("名前付きパイプ (FIFO) です"),
           "socket": text("ソケットです"), "device": text("デバイスです")}


def dialogue_output(length, count, ending):
    """Standard output of a pass without arguments, all symbols, then `ending` and the finish question."""
    return (lines(BANNER) + question("length") + question("count") + echo_settings(length, count) +
            question("symbol_mode") + symbols_dialogue(0, SYMBOLS) + DESTINATION_MENU + ending +
            question("finish"))


def as_user(uid):
    return ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups"] if uid is not None else []


def run_as(uid, args, stdin=b"", cwd=None, env=None, limits=None, timeout=RUN_SECONDS, program=PROGRAM):
    """Runs `program` as `uid` (None: as this process), with `limits` {resource: value} set,
    in `cwd` or else in a fresh folder of its own, which it must leave empty; `timeout` is a
    quiet machine's limit, scaled to this one (time_limit)."""
    def set_limits():
        for which, value in (limits or {}).items():
            resource.setrlimit(which, (value, value))

    if cwd is None:
        with workdir() as wd:
            if uid is not None:
                os.chown(wd, uid, uid)
            result = run_as(uid, args, stdin, wd, env, limits, timeout, program)
            left = sorted(os.listdir(wd))
        assert not left, "a run given no folder wrote %s into the one it ran in" % left
        return result
    return run_within(as_user(uid) + RUNNER + [program] + args, timeout, input=stdin, stdout=subprocess.PIPE,
                      stderr=subprocess.PIPE, cwd=cwd, env=dict(os.environ, **(env or {})), preexec_fn=set_limits)


def everything_under(top):
    """{path: (lstat facts, content or link target)} of every entry below `top`."""
    found = {}
    for folder, names, files in os.walk(top):
        for name in names + files:
            path = os.path.join(folder, name)
            facts = os.lstat(path)
            key = (stat.S_IFMT(facts.st_mode), stat.S_IMODE(facts.st_mode), facts.st_uid, facts.st_ino)
            if stat.S_ISLNK(facts.st_mode):
                found[path] = key + (os.readlink(path),)
            elif stat.S_ISREG(facts.st_mode):
                with open(path, "rb") as f:
                    found[path] = key + (f.read(),)
            else:
                found[path] = key
    return found


def feed_values(feed, count, start=0):
    """Writes `count` values to the random source's FIFO, for as long as it is read."""
    with contextlib.suppress(BrokenPipeError):
        data = struct.pack("<%dI" % count, *range(start, start + count))
        while data:
            data = data[os.write(feed, data):]


def traced(env=None):
    """The environment of a run under strace: LeakSanitizer cannot work under ptrace."""
    env = dict(os.environ if env is None else env)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    return env


def with_failing_files(env, faults, library=None):
    """`env` with the preload that fails the file calls `faults` names
    (failing_files.cpp, or a copy of it at `library`)."""
    preload = " ".join(p for p in (env.get("LD_PRELOAD"), library or FAILING_FILES) if p)
    return dict(env, LD_PRELOAD=preload, VELTRANE_FILE_FAULTS=faults,
                ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")


def temporary_files(folder):
    return [name for name in os.listdir(folder) if ".veltrane-" in name]


# The job of a run that writes most of its file and then waits: 100 x 1000
# values, of which its random source gives 90,000.
WAITING_JOB, GIVEN, NEEDED = ["100", "1000", ""], 90000, 100000
# The signals whose default action ends a run, but SIGKILL and SIGSTOP.
ENDING_SIGNALS = [signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGILL, signal.SIGTRAP, signal.SIGABRT,
                  signal.SIGBUS, signal.SIGFPE, signal.SIGUSR1, signal.SIGSEGV, signal.SIGUSR2, signal.SIGPIPE,
                  signal.SIGALRM, signal.SIGTERM, signal.SIGSTKFLT, signal.SIGXCPU, signal.SIGVTALRM, signal.SIGPROF,
                  signal.SIGIO, signal.SIGPWR, signal.SIGSYS] + list(range(signal.SIGRTMIN, signal.SIGRTMAX + 1))
# The signals AddressSanitizer handles itself, when nothing else does.
SANITIZERS_SIGNALS = (signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE)
# The two ways of the new file: without a name until it is whole (O_TMPFILE),
# and, where the file system has no such files, under a name of its own.
PATHS = {"unnamed": "", "named": "no_tmpfile"}


def open_feed(fifo, process, seconds=60):
    """The writing end of the random source's FIFO, once `process` has opened it to read."""
    deadline = time.monotonic() + time_limit(seconds)
    while time.monotonic() < deadline and process.poll() is None:
        try:
            feed = os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
            os.set_blocking(feed, True)
            return feed
        except OSError as error:
            if error.errno != errno.ENXIO:
                raise
        time.sleep(0.005)
    raise AssertionError("the run never opened its random source (status %s)" % process.poll())


def unnamed_files(process, folder):
    """The sizes of the files without a name in `folder` that `process` holds
    open; None where its descriptors cannot be seen (its /proc entries are
    root's: only root sees them)."""
    fds = "/proc/%d/fd" % process.pid
    try:
        links = {fd: os.readlink(os.path.join(fds, fd)) for fd in os.listdir(fds)}
    except PermissionError:
        return None
    except FileNotFoundError:
        return []
    sizes = []
    for fd, link in links.items():
        if link.startswith(folder + "/") and link.endswith(" (deleted)"):
            with contextlib.suppress(FileNotFoundError):
                sizes.append(os.stat(os.path.join(fds, fd)).st_size)
    return sizes


def unread(feed):
    """The bytes the FIFO holds that its reader has not read."""
    return struct.unpack("i", fcntl.ioctl(feed, termios.FIONREAD, b"\0\0\0\0"))[0]


def wait_for_writing(test, process, folder, feed, feeder, path):
    """Waits until `process` has written 64 KiB or more of its new file in
    `folder` and waits for values: on the named path a file of its own name
    there; on the unnamed path a file without a name, while no name of it is
    in the folder (where its descriptors cannot be seen: once it has read
    every value it is given)."""
    deadline = time.monotonic() + time_limit(60)
    while time.monotonic() < deadline and process.poll() is None:
        named = temporary_files(folder)
        sizes = []
        for name in named:
            with contextlib.suppress(FileNotFoundError):
                sizes.append(os.stat(os.path.join(folder, name)).st_size)
        unnamed = unnamed_files(process, folder)
        if path == "named" and any(size >= 65536 for size in sizes):
            return
        if path == "unnamed":
            test.assertEqual(named, [], "no name on disk until the file is whole")
            if unnamed is not None and any(size >= 65536 for size in unnamed):
                return
            if unnamed is None and not feeder.is_alive() and unread(feed) == 0:
                time.sleep(0.2)
                return
        time.sleep(0.005)
    test.fail("the run wrote no 64 KiB of its new file (status %s, folder %s)" % (process.poll(), os.listdir(folder)))


@contextlib.contextmanager
def waiting_run(test, folder, args, path, uid=None, program=PROGRAM, getrandom=None, failing_files=None, cwd=None):
    """A run of `args` in `cwd` (else `folder`) on `path` whose random source,
    a FIFO in `folder`, gives it GIVEN values of the NEEDED: yields (process,
    feed) once it has written most of its new file and waits for more. It is
    killed and reaped at its limit or at the end."""
    source = os.path.join(folder, "random.fifo")
    os.mkfifo(source)
    os.chmod(source, 0o644)
    env = {"LD_PRELOAD": getrandom or os.environ["VELTRANE_SCRIPTED_GETRANDOM"], "VELTRANE_RANDOM_FILE": source}
    if PATHS[path]:
        env = with_failing_files(env, PATHS[path], failing_files)
    command = as_user(uid) + RUNNER + [program] + args
    with started(command, 120, cwd=cwd or folder, env=dict(os.environ, **env), stdout=subprocess.PIPE,
                 stderr=subprocess.PIPE) as process:
        feed = open_feed(source, process)
        feeder = threading.Thread(target=feed_values, args=(feed, GIVEN))
        feeder.start()
        try:
            wait_for_writing(test, process, folder, feed, feeder, path)
            yield process, feed
        finally:
            if process.poll() is None:
                process.kill()
            feeder.join()
            os.close(feed)


@contextlib.contextmanager
def shared_tree():
    """A tree that other uids may enter: {"top", "random"} with a random file any uid can read."""
    with workdir() as top:
        os.chmod(top, 0o755)
        yield top


class planted_targets(unittest.TestCase):
    """What the user's own run finds at the target: refused unless it is a regular file."""

    def plant(self, kind, top):
        """Plants `kind` at top/passwords.txt; returns what must stay as it is, and a FIFO reader."""
        target = os.path.join(top, "passwords.txt")
        reader = None
        if kind == "dangling link":
            os.mkdir(os.path.join(top, "elsewhere"))
            os.symlink(os.path.join(top, "elsewhere", "stolen.txt"), target)
        elif kind == "link to a file":
            with open(os.path.join(top, "precious.txt"), "wb") as f:
                f.write(b"precious\n")
            os.chmod(os.path.join(top, "precious.txt"), 0o644)
            os.symlink("precious.txt", target)
        elif kind == "fifo":
            os.mkfifo(target)
            reader = os.open(target, os.O_RDONLY | os.O_NONBLOCK)
        elif kind == "folder":
            os.mkdir(target)
        elif kind == "socket":
            server = socket.socket(socket.AF_UNIX)
            server.bind(target)
            self.addCleanup(server.close)
        return reader

    def test_a_planted_link_fifo_folder_or_socket_is_refused_and_left_as_it_is(self):
        reasons = {"dangling link": "link", "link to a file": "link", "fifo": "fifo", "folder": "folder",
                   "socket": "socket"}
        for kind, reason in reasons.items():
            for how in ["command line", "dialogue"]:
                with self.subTest(kind=kind, how=how), shared_tree() as top:
                    reader = self.plant(kind, top)
                    values = list(range(1, 25))
                    env = scripted_env(values, top) if can_script_random() else {}
                    before = everything_under(top)
                    if how == "command line":
                        result = run(["--output=passwords.txt", "8", "3", ""], cwd=top, env=env)
                        self.assertEqual(result.stdout, lines(BANNER))
                    else:
                        result = run([], stdin=b"8 3 0 1 0\n", cwd=top, env=env)
                        self.assertEqual(result.stdout, dialogue_output(8, 3, OPEN_FAILURE))
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertEqual(result.stderr, message(OPEN_HEAD + b'"passwords.txt" (' + REASONS[reason] + b")"))
                    self.assertEqual(everything_under(top), before, "nothing planted is changed or added to")
                    if reader is not None:
                        # The FIFO's reader gets nothing, and the run did not wait for it.
                        self.assertEqual(os.read(reader, 100), b"")
                        os.close(reader)

    def test_the_systems_standard_output_link_is_refused(self):
        # Run as root, the old writer turned /dev/stdout into a file of passwords.
        before = os.readlink("/dev/stdout")
        result = run(["--output=/dev/stdout", "8", "3", ""])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, lines(BANNER), "not a password on standard output")
        self.assertEqual(result.stderr, message(OPEN_HEAD + b'"/dev/stdout" (' + REASONS["link"] + b")"))
        self.assertTrue(os.path.islink("/dev/stdout"))
        self.assertEqual(os.readlink("/dev/stdout"), before)

    def test_a_hard_link_keeps_the_old_content_under_its_other_name(self):
        with shared_tree() as top:
            target, other = os.path.join(top, "passwords.txt"), os.path.join(top, "other.txt")
            with open(target, "wb") as f:
                f.write(b"old content\n")
            os.chmod(target, 0o644)
            os.link(target, other)
            result = run(["--quiet", "--output=passwords.txt", "8", "3", ""], cwd=top)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(other, "rb") as f:
                self.assertEqual(f.read(), b"old content\n")
            self.assertEqual(stat.S_IMODE(os.stat(other).st_mode), 0o644)
            self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o600)
            self.assertEqual(os.stat(target).st_nlink, 1)
            with open(target, "rb") as f:
                self.assertEqual([len(line) for line in f.read().split(b"\n")], [8, 8, 8, 0])
            self.assertEqual(sorted(os.listdir(top)), ["other.txt", "passwords.txt"])

    def test_output_names_a_file_even_when_it_is_the_console_sentinels_name(self):
        with workdir() as wd:
            result = run(["--output=zon_cout", "8", "3", ""], cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, lines(BANNER) + COMPLETION)
            with open(os.path.join(wd, "zon_cout"), "rb") as f:
                self.assertEqual([len(line) for line in f.read().split(b"\n")], [8, 8, 8, 0])


@unittest.skipUnless(AS_ROOT, "runs the victim as another uid through setpriv, which needs root")
class another_users_plants(unittest.TestCase):
    """Another user plants something in a folder both may write; the victim's
    passwords must reach no one but the victim."""

    def setUp(self):
        self.tree = shared_tree()
        self.top = self.tree.__enter__()
        self.addCleanup(self.tree.__exit__, None, None, None)
        self.values = list(range(7, 7 + 24))
        with open(os.path.join(self.top, "random.bin"), "wb") as f:
            f.write(struct.pack("<%dI" % len(self.values), *self.values))
        self.passwords = expected_passwords(BASE, 8, 3, self.values)
        # The build may sit in a folder only root may enter (a package build's
        # temporary folder): the victim runs copies of the program and of the
        # random source's replacement from the shared tree.
        self.program = shutil.copy2(PROGRAM, os.path.join(self.top, "veltrane"))
        if can_script_random():
            self.getrandom = shutil.copy2(os.environ["VELTRANE_SCRIPTED_GETRANDOM"],
                                          os.path.join(self.top, "scripted_getrandom.so"))
        if FAILING_FILES:
            self.failing_files = shutil.copy2(FAILING_FILES, os.path.join(self.top, "failing_files.so"))

    def folder(self, name, mode, owner=0):
        path = os.path.join(self.top, name)
        os.mkdir(path)
        os.chown(path, owner, owner)
        os.chmod(path, mode)
        return path

    def victim_run(self, cwd):
        env = {}
        if can_script_random():
            env = {"LD_PRELOAD": self.getrandom, "VELTRANE_RANDOM_FILE": os.path.join(self.top, "random.bin")}
        return run_as(VICTIM, ["--output=passwords.txt", "8", "3", ""], cwd=cwd, env=env, program=self.program)

    def no_password_outside(self, allowed, result):
        for path, facts in everything_under(self.top).items():
            if path != allowed and stat.S_ISREG(facts[0]) and can_script_random():
                for password in self.passwords:
                    self.assertNotIn(password, facts[-1], path)
        for password in self.passwords:
            self.assertNotIn(password, result.stdout + result.stderr)

    def test_a_link_into_the_attackers_folder_is_refused(self):
        shared = self.folder("shared", 0o777)
        loot = self.folder("loot", 0o777, ATTACKER)
        os.symlink(os.path.join(loot, "stolen.txt"), os.path.join(shared, "passwords.txt"))
        os.lchown(os.path.join(shared, "passwords.txt"), ATTACKER, ATTACKER)
        before = everything_under(self.top)
        result = self.victim_run(shared)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, message(OPEN_HEAD + b'"passwords.txt" (' + REASONS["link"] + b")"))
        self.assertEqual(everything_under(self.top), before)
        self.assertEqual(os.listdir(loot), [])
        self.no_password_outside(None, result)

    def plant_open_file(self, shared):
        """The attacker's 0666 passwords.txt, held open by the attacker."""
        target = os.path.join(shared, "passwords.txt")
        with open(target, "wb") as f:
            f.write(b"planted\n")
        os.chown(target, ATTACKER, ATTACKER)
        os.chmod(target, 0o666)
        held = open(target, "rb")
        self.addCleanup(held.close)
        return target, held

    def test_a_file_of_the_attacker_in_a_shared_folder_is_replaced_by_the_victims_own(self):
        shared = self.folder("shared", 0o777)
        target, held = self.plant_open_file(shared)
        result = self.victim_run(shared)
        self.assertEqual(result.returncode, 0, result.stderr)
        facts = os.stat(target)
        self.assertEqual((facts.st_uid, stat.S_IMODE(facts.st_mode)), (VICTIM, 0o600))
        with open(target, "rb") as f:
            written = f.read()
        self.assertEqual(len(written), 27)
        if can_script_random():
            self.assertEqual(written, b"".join(p + b"\n" for p in self.passwords))
        self.assertEqual(held.read(), b"planted\n", "what the attacker holds open holds no password")
        self.assertEqual(os.listdir(shared), ["passwords.txt"])
        # The attacker, as itself, cannot read the new file.
        peek = run_within(as_user(ATTACKER) + ["cat", target], 30, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertNotEqual(peek.returncode, 0)
        self.assertEqual(peek.stdout, b"")
        self.no_password_outside(target, result)

    def test_a_file_of_the_attacker_in_a_sticky_folder_is_refused(self):
        shared = self.folder("sticky", 0o1777)
        target, held = self.plant_open_file(shared)
        before = everything_under(self.top)
        result = self.victim_run(shared)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, message(REPLACE_HEAD + b'"passwords.txt" (Operation not permitted)'))
        self.assertEqual(everything_under(self.top), before, "the planted file is untouched, no new file left")
        self.no_password_outside(None, result)

    def test_a_read_only_folder_fails_the_dialogue_with_status_1(self):
        folder = self.folder("read-only", 0o555, VICTIM)
        result = run_as(VICTIM, [], stdin=b"8 3 0 1 0\n", cwd=folder, program=self.program)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, dialogue_output(8, 3, OPEN_FAILURE))
        self.assertEqual(result.stderr, message(b'"passwords.txt"' + CREATE_TAIL + b" (Permission denied)"))
        self.assertEqual(os.listdir(folder), [])

    @unittest.skipUnless(can_script_random() and FAILING_FILES, "feeds the scripted random source through a FIFO")
    def test_the_folders_write_permission_taken_away_mid_run(self):
        # The folder's owner makes it read-only while the victim writes: the
        # new file cannot take a name there. Unnamed, nothing is left; named,
        # the name it cannot remove is reported with the reason.
        for path in PATHS:
            with self.subTest(path=path):
                shared = self.folder("shared-" + path, 0o777, ATTACKER)
                target = os.path.join(shared, "out.txt")
                with open(target, "wb") as f:
                    f.write(b"old\n")
                os.chown(target, VICTIM, VICTIM)
                with waiting_run(self, shared, ["--output=out.txt"] + WAITING_JOB, path, uid=VICTIM,
                                 program=self.program, getrandom=self.getrandom,
                                 failing_files=self.failing_files) as (process, feed):
                    taken = run_within(as_user(ATTACKER) + ["chmod", "0555", shared], 30)
                    self.assertEqual(taken.returncode, 0)
                    feed_values(feed, NEEDED - GIVEN, GIVEN)
                    status = finished(process, 30)
                    report = process.stderr.read()
                os.chmod(shared, 0o777)
                left = temporary_files(shared)
                failure = REPLACE_HEAD + b'"out.txt" (Permission denied)'
                self.assertEqual(status, 1, report)
                if path == "unnamed":
                    self.assertEqual(left, [])
                    self.assertEqual(report, message(failure))
                else:
                    self.assertEqual(len(left), 1, left)
                    self.assertEqual(os.stat(os.path.join(shared, left[0])).st_uid, VICTIM)
                    self.assertEqual(report, message(failure) + message(LEFT_HEAD + b'"' + left[0].encode() + b'"' +
                                                                        LEFT_TAIL + b" (Permission denied)"))
                    os.remove(os.path.join(shared, left[0]))
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), b"old\n")
                self.assertEqual(sorted(os.listdir(shared)), ["out.txt", "random.fifo"])

    def test_a_folder_swapped_for_a_link_mid_run_is_the_folder_the_run_opened(self):
        # The attacker swaps the victim's folder "d" and a link to a folder the
        # victim may not write, again and again, while the victim writes
        # d/out.txt: each run writes into the folder it opened, or fails
        # there; it never leaves a file behind, nor fails to replace one.
        real = self.folder("real", 0o755, VICTIM)
        elsewhere = self.folder("elsewhere", 0o755)
        os.rename(real, os.path.join(self.top, "d"))
        os.symlink(elsewhere, os.path.join(self.top, "d-link"))
        libc = ctypes.CDLL(None, use_errno=True)
        swapping = threading.Event()
        swapping.set()

        def swap():
            names = [os.fsencode(os.path.join(self.top, n)) for n in ("d", "d-link")]
            while swapping.is_set():
                libc.renameat2(-100, names[0], -100, names[1], 2)  # AT_FDCWD, RENAME_EXCHANGE

        swapper = threading.Thread(target=swap)
        swapper.start()
        results = []
        try:
            for path in PATHS:
                env = with_failing_files({}, PATHS[path], self.failing_files) if PATHS[path] else {}
                for _ in range(100):
                    results.append(run_as(VICTIM, ["--quiet", "--output=d/out.txt", "8", "3", ""], cwd=self.top,
                                          env=env, program=self.program, timeout=30))
        finally:
            swapping.clear()
            swapper.join()
        if os.path.islink(os.path.join(self.top, "d")):
            libc.renameat2(-100, os.fsencode(os.path.join(self.top, "d")), -100,
                           os.fsencode(os.path.join(self.top, "d-link")), 2)
        refused = message(b'"d/out.txt"' + CREATE_TAIL + b" (Permission denied)")
        for result in results:
            self.assertIn((result.returncode, result.stderr), [(0, b""), (1, refused)])
        self.assertIn(0, [result.returncode for result in results], "some runs opened the victim's folder")
        self.assertEqual(os.listdir(elsewhere), [])
        self.assertEqual(os.listdir(os.path.join(self.top, "d")), ["out.txt"])
        with open(os.path.join(self.top, "d", "out.txt"), "rb") as f:
            self.assertEqual([len(line) for line in f.read().split(b"\n")], [8, 8, 8, 0])

    @unittest.skipUnless(shutil.which("strace"), "traces the run with strace")
    def test_a_user_without_privileges_writes_an_unnamed_file_and_names_it_through_proc(self):
        folder = self.folder("own", 0o755, VICTIM)
        trace = os.path.join(self.top, "trace")
        result = run_within(["strace", "-f", "-o", trace, "-e", "trace=openat,linkat,renameat"] + as_user(VICTIM) +
                            [self.program, "--quiet", "--output=out.txt", "8", "3", ""], 60, cwd=folder,
                            env=traced(), capture_output=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(trace) as f:
            calls = f.read()
        unnamed = re.search(r'openat\((\d+), "\.", O_WRONLY\|O_CLOEXEC\|O_TMPFILE, 0600\) = (\d+)', calls)
        writer = "\n".join(line for line in calls.splitlines() if "O_TMPFILE" in line or "veltrane-" in line)
        self.assertIsNotNone(unnamed, writer)
        folder_fd, fd = unnamed.groups()
        named = re.search(r'linkat\(AT_FDCWD, "/proc/self/fd/%s", %s, "(\.out\.txt\.veltrane-\w{6})", '
                          r'AT_SYMLINK_FOLLOW\) = 0' % (fd, folder_fd), calls)
        self.assertIsNotNone(named, writer)
        self.assertIn('renameat(%s, "%s", %s, "out.txt") = 0' % (folder_fd, named.group(1), folder_fd), writer)
        facts = os.stat(os.path.join(folder, "out.txt"))
        self.assertEqual((facts.st_uid, stat.S_IMODE(facts.st_mode)), (VICTIM, 0o600))
        self.assertEqual(os.listdir(folder), ["out.txt"])


def disk_steps(trace, folder, name):
    """The private writer's steps toward the disk in the order strace saw
    them: the new file flushed, named, renamed over the target and the
    folder flushed, each taken with the descriptors that the opening of the
    folder `folder` and of the new file gave."""
    with open(trace) as f:
        # "PID  call(...)   = result": the call and its result, spaces made one.
        calls = [" ".join(line.split()[1:]) for line in f.read().splitlines()]
    folder_fd = file_fd = None
    steps = []
    temporary = r'"(\.%s\.veltrane-\w{6})"' % re.escape(name)
    for call in calls:
        opened = re.match(r'openat\(AT_FDCWD, "%s", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY\) = (\d+)' % re.escape(folder), call)
        if opened and folder_fd is None:
            folder_fd = opened.group(1)
            continue
        if folder_fd is None:
            continue
        made = (re.match(r'openat\(%s, "\.", [^)]*O_TMPFILE[^)]*\) = (\d+)' % folder_fd, call) or
                re.match(r'openat\(%s, %s, [^)]*O_EXCL[^)]*\) = (\d+)' % (folder_fd, temporary), call))
        if made and file_fd is None:
            file_fd = made.groups()[-1]
        elif call == "fsync(%s) = 0" % file_fd:
            steps.append("file flushed")
        elif re.match(r'linkat\(AT_FDCWD, "/proc/self/fd/%s", %s, %s, AT_SYMLINK_FOLLOW\) = 0' %
                      (file_fd, folder_fd, temporary), call):
            steps.append("named")
        elif re.match(r'renameat2?\(%s, %s, %s, "%s"(, 0)?\) = 0' % (folder_fd, temporary, folder_fd, re.escape(name)),
                      call):
            steps.append("renamed")
        elif call == "fsync(%s) = 0" % folder_fd:
            steps.append("folder flushed")
    return steps


# The program makes itself undumpable: only root's strace reads its calls' names.
@unittest.skipUnless(shutil.which("strace") and FAILING_FILES and os.geteuid() == 0,
                     "traces the run with strace, as root")
class disk_order(unittest.TestCase):
    """What a power cut could meet: the new file is on the disk before it has
    a name and before it takes the target's, and the folder that names it is
    flushed after."""

    def test_the_file_reaches_the_disk_before_its_names_and_the_folder_after(self):
        expected = {"unnamed": ["file flushed", "named", "renamed", "folder flushed"],
                    "named": ["file flushed", "renamed", "folder flushed"]}
        # Without /proc (a mount namespace of its own, as root), /proc/self/fd
        # cannot name an unnamed file: the file has a name of its own. (A
        # sanitizer's runtime cannot run without /proc.)
        ways = [(path, path, []) for path in PATHS]
        if os.geteuid() == 0 and shutil.which("unshare") and not SANITIZED:
            ways.append(("no /proc", "named", ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                                                'umount -l /proc && exec "$@"', "sh"]))
        for way, path, within in ways:
            with self.subTest(way=way), workdir() as wd:
                os.mkdir(os.path.join(wd, "sub"))
                trace = os.path.join(wd, "trace")
                env = with_failing_files(dict(os.environ), PATHS[way]) if PATHS.get(way) else None
                command = ["strace", "-f", "-o", trace, "-e", "trace=openat,fsync,linkat,renameat,renameat2"] + within
                result = run_within(command + [PROGRAM, "--quiet", "--output=sub/out.txt", "8", "3", ""], 60, cwd=wd,
                                    env=traced(env), capture_output=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(disk_steps(trace, "sub/", "out.txt"), expected[path])
                self.assertEqual(os.listdir(os.path.join(wd, "sub")), ["out.txt"])


class names_and_reasons(unittest.TestCase):
    """Every name the system takes is written; a failure names the target and
    the reason that fits what was asked of it."""

    def test_every_name_the_system_takes_is_written(self):
        longest = os.pathconf(".", "PC_NAME_MAX")
        names = [b"n" * 250, b"n" * longest, "あ".encode() * (longest // 3), "é".encode() * (longest // 2) + b"x"]
        for name in names:
            with self.subTest(length=len(name), first=name[:3]), workdir() as wd:
                result = run([b"--quiet", b"--output=" + name, b"8", b"3", b""], cwd=wd)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(os.listdir(os.fsencode(wd)), [name])
                with open(os.path.join(os.fsencode(wd), name), "rb") as f:
                    self.assertEqual([len(line) for line in f.read().split(b"\n")], [8, 8, 8, 0])
        # A name longer than the system takes is its own reason.
        with workdir() as wd:
            name = b"n" * (longest + 1)
            result = run([b"--output=" + name, b"8", b"3", b""], cwd=wd)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr, message(OPEN_HEAD + b'"' + name + b'" (File name too long)'))
            self.assertEqual(os.listdir(wd), [])

    def test_a_file_of_the_kernels_own_file_system_is_refused_as_such(self):
        for target in ["/proc/sys/vm/drop_caches", "/proc/sys/vm/new.txt", "/sys/kernel/new.txt"]:
            with self.subTest(target=target):
                result = run(["--output=" + target, "8", "3", ""])
                self.assertEqual((result.returncode, result.stdout), (1, lines(BANNER)))
                self.assertEqual(result.stderr, message(OPEN_HEAD + b'"' + target.encode() + b'" (' + KERNEL_FILE + b")"))

    @unittest.skipUnless(FAILING_FILES, "fails the file calls through a preload")
    def test_a_folder_whose_every_name_tried_is_taken(self):
        with workdir() as wd:
            path = os.path.join(wd, "out.txt")
            with open(path, "wb") as f:
                f.write(b"old\n")
            result = run(["--output=out.txt", "8", "3", ""], cwd=wd, env=with_failing_files({}, "names_taken"))
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr, message(b'"out.txt"' + CREATE_TAIL + b" (" + NAMES_TAKEN + b")"))
            self.assertEqual(os.listdir(wd), ["out.txt"])
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"old\n")


class failing_machine(unittest.TestCase):
    """The old file survives whatever fails while the new one is written."""

    OLD = b"the old passwords\n" * 40

    def old_file(self, folder, name="old.txt"):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(self.OLD)
        return path

    def check_old_file_kept(self, folder, path):
        with open(path, "rb") as f:
            self.assertEqual(f.read(), self.OLD)
        self.assertEqual(sorted(os.listdir(folder)), sorted([os.path.basename(path)] + self.others(folder)))

    def others(self, folder):
        return [name for name in os.listdir(folder) if name == "random.bin" or name.startswith("random")]

    def check_write_failure(self, folder, limits, reason):
        path = self.old_file(folder)
        result = run_as(None, ["--output=" + path, "100", "1000", ""], limits=limits)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, message(WRITE_HEAD + b'"' + os.fsencode(path) + b'" (' + reason + b")"))
        self.check_old_file_kept(folder, path)
        # The dialogue: its failure message, then the finish question; status 1.
        result = run_as(None, [], stdin=b"100 1000 0 old.txt 0\n", cwd=folder, limits=limits)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, dialogue_output(100, 1000, WRITE_FAILURE))
        self.assertEqual(result.stderr, message(WRITE_HEAD + b'"old.txt" (' + reason + b")"))
        self.check_old_file_kept(folder, path)

    @contextlib.contextmanager
    def tmpfs(self, size):
        """A fresh folder with a tmpfs of `size` mounted on it (root only), unmounted after."""
        with workdir() as wd:
            mounted = run_within(["mount", "-t", "tmpfs", "-o", "size=" + size, "tmpfs", wd], 30, capture_output=True)
            if mounted.returncode != 0:
                self.skipTest("no tmpfs: %s" % mounted.stderr)
            try:
                yield wd
            finally:
                run_within(["umount", wd], 30, check=True)

    @unittest.skipUnless(os.geteuid() == 0, "mounts a small tmpfs")
    def test_a_full_file_system_keeps_the_old_file(self):
        with self.tmpfs("64k") as wd:
            self.check_write_failure(wd, {}, b"No space left on device")

    @unittest.skipUnless(os.geteuid() == 0, "bind-mounts a file")
    def test_a_target_that_is_a_mount_point_is_left_as_it_is(self):
        with workdir() as wd:
            path = self.old_file(wd)
            mounted_file = os.path.join(wd, "mounted.txt")
            with open(mounted_file, "wb") as f:
                f.write(self.OLD)
            mounted = run_within(["mount", "--bind", mounted_file, path], 30, capture_output=True)
            if mounted.returncode != 0:
                self.skipTest("no bind mount: %s" % mounted.stderr)
            try:
                result = run(["--output=old.txt", "8", "3", ""], cwd=wd)
            finally:
                run_within(["umount", path], 30, check=True)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertEqual(result.stderr, message(REPLACE_HEAD + b'"old.txt" (Device or resource busy)'))
            os.remove(mounted_file)
            self.check_old_file_kept(wd, path)

    def test_a_file_size_limit_fails_the_write_and_keeps_the_old_file(self):
        with workdir() as wd:
            self.check_write_failure(wd, {resource.RLIMIT_FSIZE: 16384}, b"File too large")

    @unittest.skipUnless(can_script_random(), "needs the scripted random source")
    def test_a_random_source_that_fails_midway_keeps_the_old_file(self):
        for args, stdin in [(["--output=old.txt", "10", "100", ""], b""), ([], b"10 100 0 old.txt 0\n")]:
            with self.subTest(args=args), workdir() as wd:
                path = self.old_file(wd)
                result = run(args, stdin=stdin, cwd=wd, env=scripted_env(list(range(200)), wd))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.rstrip(b"\n").endswith(RANDOM_FAILURE), result.stderr)
                self.assertNotIn(COMPLETION, result.stdout)
                self.check_old_file_kept(wd, path)

    @unittest.skipUnless(can_script_random() and FAILING_FILES, "feeds the scripted random source through a FIFO")
    def test_every_ending_signal_while_the_file_is_written_keeps_the_old_file(self):
        # To the process, on both paths; and to the last of its threads (one
        # of the writer's when it has them), on which the handler then runs.
        cases = [(path, stop, False) for path in PATHS for stop in ENDING_SIGNALS]
        # ThreadSanitizer defers a signal to the thread it was sent to; sent
        # to one thread alone it was seen to stay pending for good.
        if "TSAN_OPTIONS" not in os.environ:
            cases += [(path, signal.SIGTERM, True) for path in PATHS]
        for path, stop, to_thread in cases:
            with self.subTest(path=path, signal=stop, to_thread=to_thread), workdir() as wd:
                old = self.old_file(wd)
                with waiting_run(self, wd, ["--output=old.txt"] + WAITING_JOB, path) as (process, _):
                    if to_thread:
                        thread = max(int(task) for task in os.listdir("/proc/%d/task" % process.pid))
                        self.assertEqual(ctypes.CDLL(None, use_errno=True).tgkill(process.pid, thread, stop), 0)
                    else:
                        process.send_signal(stop)
                    status = finished(process, 10)
                    report = process.stderr.read()
                # AddressSanitizer takes these signals itself and ends the run
                # with its report: the writer handles them only for a name.
                if not (SANITIZED and path == "unnamed" and stop in SANITIZERS_SIGNALS):
                    self.assertEqual(status, -stop)
                    self.assertEqual(report, b"", "nothing left to report")
                self.check_old_file_kept(wd, old)

    @unittest.skipUnless(can_script_random() and os.geteuid() == 0, "mounts a tmpfs")
    def test_sigkill_while_an_unnamed_file_is_written_leaves_no_file(self):
        with self.tmpfs("16m") as wd:
            old = self.old_file(wd)
            with waiting_run(self, wd, ["--output=old.txt"] + WAITING_JOB, "unnamed") as (process, _):
                process.kill()
                self.assertEqual(finished(process, 10), -signal.SIGKILL)
            self.check_old_file_kept(wd, old)

    @unittest.skipUnless(FAILING_FILES, "fails the file calls through a preload")
    def test_a_new_file_that_cannot_be_named_fails_the_run_and_keeps_the_old_file(self):
        with workdir() as wd:
            old = self.old_file(wd)
            result = run(["--output=old.txt", "8", "3", ""], cwd=wd, env=with_failing_files({}, "no_link"))
            self.assertEqual((result.returncode, result.stdout), (1, lines(BANNER)))
            self.assertEqual(result.stderr, message(REPLACE_HEAD + b'"old.txt" (Input/output error)'))
            self.check_old_file_kept(wd, old)

    def test_two_runs_writing_one_file_each_leave_it_whole(self):
        with workdir() as wd, contextlib.ExitStack() as runs:
            both = [runs.enter_context(started(RUNNER + [PROGRAM, "--quiet", "--output=shared.txt", "100", "20000",
                                                         symbol], 60, cwd=wd, stdout=subprocess.PIPE,
                                               stderr=subprocess.PIPE)) for symbol in "#$"]
            for process in both:
                out, err = process.communicate(timeout=time_limit(60))
                self.assertEqual((process.returncode, out, err), (0, b"", b""))
            self.assertEqual(os.listdir(wd), ["shared.txt"])
            with open(os.path.join(wd, "shared.txt"), "rb") as f:
                written = f.read()
            found = written.split(b"\n")
            self.assertEqual(found[-1], b"")
            self.assertEqual(len(found), 20001)
            self.assertEqual({len(line) for line in found[:-1]}, {100})
            # All of one run's lines: its symbol and never the other's.
            self.assertIn(set(written), [set(BASE + b"#\n"), set(BASE + b"$\n")])

    @unittest.skipIf(SANITIZED, "a sanitizer's runtime needs more address space than the limit")
    def test_memory_that_runs_out_is_reported_and_keeps_the_old_file(self):
        with workdir() as wd:
            path = self.old_file(wd)
            # A length answer of 256 MiB under a 128 MiB address space.
            result = run_as(None, ["--output=old.txt"], stdin=b"7" * (256 << 20) + b"\n", cwd=wd,
                            limits={resource.RLIMIT_AS: 128 << 20})
            self.assertEqual(result.returncode, 1, result.stderr[-200:])
            self.assertEqual(result.stderr, lines(OUT_OF_MEMORY))
            self.check_old_file_kept(wd, path)


class dialogue_status(unittest.TestCase):
    """A pass whose file failed ends the run with 1, its output unchanged; a pass that refused its rules does not."""

    def test_the_status_after_passes_that_failed_or_delivered(self):
        with workdir() as wd:
            os.mkdir(os.path.join(wd, "folder"))
            cases = [
                (b"8 3 0 /dev/full 0\n", 1, [dialogue_output(8, 3, OPEN_FAILURE)]),
                (b"8 3 0 missing/out.txt 0\n", 1, [dialogue_output(8, 3, OPEN_FAILURE)]),
                # A pass that failed, then one that delivered.
                (b"8 3 0 folder 1 8 3 0 ok.txt 0\n", 1,
                 [dialogue_output(8, 3, OPEN_FAILURE), dialogue_output(8, 3, COMPLETION)]),
                (b"8 3 0 ok.txt 0\n", 0, [dialogue_output(8, 3, COMPLETION)]),
            ]
            for stdin, status, passes in cases:
                with self.subTest(stdin=stdin):
                    result = run([], stdin=stdin, cwd=wd)
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertEqual(result.stdout, b"".join(passes))
                    self.assertEqual(result.stderr.count(b"veltrane: "), status)
            # A length too short for every class refuses the pass's rules: nothing was promised.
            result = run(["--every-class"], stdin=b"3 5 0 0 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
