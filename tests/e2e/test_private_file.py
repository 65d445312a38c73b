"""The passwords file on Windows: the program writes a new file beside the
target, with a DACL of its own, for the user, SYSTEM and Administrators,
from its creation on, marked for deletion on close until it is moved over
the target (MoveFileExW, which keeps its DACL); an existing file is replaced
by it, whatever its security was. Device names are refused, and a run that
ends while it writes leaves the old file.

Runs veltrane.exe under Wine in a prefix of its own, whose server traces
every request: the trace shows the security descriptor each file is created
with. The DACL is read back by tests/support/file_facts-win32.cpp through
GetNamedSecurityInfoW. A Wine that keeps no ACLs of its own (Debian's does
not) answers that with a DACL it derives from the file's Unix permissions.

Environment, beside the harness's: VELTRANE_FILE_FACTS, the file_facts
program; VELTRANE_PRIVATE_FILE_PREFIX, where the prefix is made.
"""
import os
import re
import stat
import subprocess
import time
import unittest

from fresh_wine_prefix import fresh_wine_prefix
from harness import BANNER, ON_WINDOWS, PROGRAM, RUNNER, message, run, started, text, time_limit, unwrapped, workdir
from test_terminal import shows_in_order, terminal_session

FILE_CREATE = 2  # the NT disposition of CreateFileW's CREATE_NEW
SE_DACL_PRESENT, SE_DACL_PROTECTED = 0x0004, 0x1000
FILE_ALL_ACCESS = 0x1F01FF
SYSTEM, ADMINISTRATORS = "S-1-5-18", "S-1-5-32-544"
SDDL_NAMES = {"SY": SYSTEM, "BA": ADMINISTRATORS, "WD": "S-1-1-0", "BU": "S-1-5-32-545"}

CREATION = re.compile(r"create_file\( .*?create=(\d+),.*?,sd=(.*?),name=L\".*?filename=\"(.*)\" \)")
CREATED = re.compile(r"^(\w+): create_file\(\) = 0 \{ handle=(\w+) \}")
DISPOSITION = re.compile(r"^(\w+): set_fd_disp_info\( handle=(\w+), unlink=(\d) \)")
MOVE = re.compile(r"set_fd_name_info\( .*?replace=(\d), .*?filename=\"(.*)\" \)")
DEVICE_NAME = "Windows のデバイス名です"
STREAM_NAME = "コロンを含む名前で、Windows はファイルのストリームの名前と見なします"
ACE = re.compile(r"\{type=(\w+),flags=([0-9a-f]+),mask=([0-9a-f]+),sid=([^}]+)\}")
SDDL_ACE = re.compile(r"\((\w*);(\w*);(\w*);;;([\w-]+)\)")


def creations(trace, path):
    """(disposition, security descriptor text) of each create_file request for `path`."""
    found = []
    for line in trace.decode("utf-8", "replace").splitlines():
        match = CREATION.search(line)
        # The Unix name, through the prefix's drive Z:, which is "/".
        if match and match.group(3).endswith("/dosdevices/z:" + path):
            found.append((int(match.group(1)), match.group(2)))
    return found


def new_file_steps(trace, path):
    """What the trace tells of each new file written for `path`: (disposition,
    security descriptor, the deletion marks set on its handle in order,
    whether a move with replace then gave it the name `path`)."""
    folder, name = os.path.split(path)
    temporary = re.compile(re.escape("/dosdevices/z:" + folder + "/." + name + ".veltrane-") + "[0-9a-z]{6}$")
    lines = trace.decode("utf-8", "replace").splitlines()
    found = []
    for k, line in enumerate(lines):
        match = CREATION.search(line)
        if not (match and temporary.search(match.group(3)) and match.group(2) != "{}"):
            continue
        thread = line.split(":")[0]
        handle, marks, moved = None, [], False
        for later in lines[k + 1:]:
            if not later.startswith(thread + ":"):
                continue
            created, disposition, move = CREATED.match(later), DISPOSITION.match(later), MOVE.search(later)
            if handle is None and created:
                handle = created.group(2)
            elif disposition and disposition.group(2) == handle:
                marks.append(int(disposition.group(3)))
            elif move:
                moved = move.group(1) == "1" and move.group(2).endswith("/dosdevices/z:" + path)
                break
        found.append((int(match.group(1)), match.group(2), marks, moved))
    return found


def wait_until(condition, seconds=60):
    """Whether `condition` holds within `seconds` of a quiet machine (time_limit; a file that vanishes
    meanwhile counts as not yet)."""
    deadline = time.monotonic() + time_limit(seconds)
    while time.monotonic() < deadline:
        try:
            if condition():
                return True
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    return False


def dacl_entries(descriptor):
    """{sid: (type, flags, mask)} of a traced security descriptor's DACL."""
    dacl = descriptor[descriptor.index("dacl="):]
    return {sid: (kind, int(flags, 16), int(mask, 16)) for kind, flags, mask, sid in ACE.findall(dacl)}


@unittest.skipUnless(ON_WINDOWS, "checks the Windows executable")
class private_file(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        path = os.environ["VELTRANE_PRIVATE_FILE_PREFIX"]
        cls.trace_path = path + ".trace"
        cls.prefix = fresh_wine_prefix(path, trace=cls.trace_path).__enter__()
        # The harness and the terminal sessions run the program in this prefix.
        os.environ.update({k: v for k, v in cls.prefix.env().items() if k.startswith("WINE")})
        cls.user = cls.file_facts("user").strip()

    @classmethod
    def tearDownClass(cls):
        cls.prefix.__exit__(None, None, None)

    @classmethod
    def dacl(cls, path):
        """The file's DACL as GetNamedSecurityInfoW reads it, in SDDL."""
        return cls.file_facts("dacl", "Z:" + path.replace("/", "\\")).strip()

    @classmethod
    def file_facts(cls, *args):
        # Wine reads the arguments in the character set of the Unix locale.
        result = cls.prefix.wine([os.environ["VELTRANE_FILE_FACTS"]] + list(args),
                                 env=cls.prefix.env(LC_ALL="C.UTF-8"))
        assert result.returncode == 0, result.stderr
        return result.stdout.decode("utf-8")

    def trace(self):
        with open(self.trace_path, "rb") as f:
            return f.read()

    def check_created_private(self, path):
        """The file was created once, new, beside the target with the private
        DACL, marked for deletion until it was moved over the target, and
        reads back as no one else's."""
        self.assertEqual([sd for _, sd in creations(self.trace(), path) if sd != "{}"], [],
                         "the target itself is never created")
        created = new_file_steps(self.trace(), path)
        self.assertEqual(len(created), 1, created)
        disposition, descriptor, marks, moved = created[0]
        self.assertEqual(disposition, FILE_CREATE)
        self.assertEqual(marks, [1, 0], "deleted on close until just before the move")
        self.assertTrue(moved, "moved over the target, replacing it")
        control = int(re.match(r"\{control=([0-9a-f]+)", descriptor).group(1), 16)
        self.assertEqual(control & (SE_DACL_PRESENT | SE_DACL_PROTECTED), SE_DACL_PRESENT | SE_DACL_PROTECTED)
        full = ("ACCESS_ALLOWED", 0, FILE_ALL_ACCESS)
        self.assertEqual(dacl_entries(descriptor), {self.user: full, SYSTEM: full, ADMINISTRATORS: full})

        sddl = self.dacl(path)
        granted = {SDDL_NAMES.get(sid, sid): (kind, flags, rights) for kind, flags, rights, sid in SDDL_ACE.findall(sddl)}
        self.assertEqual(granted.get(self.user), ("A", "", "FA"), sddl)
        self.assertLessEqual(set(granted), {self.user, SYSTEM, ADMINISTRATORS}, sddl)
        self.assertNotIn("ID", "".join(flags for _, flags, _ in granted.values()), sddl)
        # Wine maps the DACL onto the Unix permissions: nothing for others.
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode) & 0o007, 0, oct(os.stat(path).st_mode))

    def test_a_new_file_is_created_with_the_private_dacl(self):
        # The default name, and a Japanese name read from a pipe as code
        # page 932 bytes (Wine's ANSI code page in a Japanese locale).
        for typed, name in [(b"1", "passwords.txt"), ("テスト.txt".encode("cp932"), "テスト.txt")]:
            with self.subTest(name=name), workdir() as wd:
                result = run([], stdin=b"8 2 0 " + typed + b" 0\n", cwd=wd, locale={"LANG": "ja_JP.UTF-8"})
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(os.listdir(wd), [name])
                self.check_created_private(os.path.join(wd, name))

    def test_a_file_named_by_output_is_created_with_the_private_dacl(self):
        # On the command line, and in a pass of the dialogue, which asks no destination.
        for args, stdin in [(["--output=out.txt", "8", "2", ""], b""), (["--quiet", "--output", "out.txt"], b"8 2 0 0\n")]:
            with self.subTest(args=args), workdir() as wd:
                result = run(args, stdin=stdin, cwd=wd, locale={"LANG": "ja_JP.UTF-8"})
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(os.listdir(wd), ["out.txt"])
                self.check_created_private(os.path.join(wd, "out.txt"))

    def test_a_name_typed_on_the_console_creates_that_file_private(self):
        name = "テスト.txt"
        with workdir() as wd:
            session = terminal_session(wd)
            try:
                for prompt, answer in [("パスワード桁数を入力して下さい(100桁以下)", "3"),
                                       ("生成パスワード数を入力して下さい(1000個以下)", "2"),
                                       ("[2] 除外記号入力", "0"),
                                       ("[1] デフォルトファイル名 passwords.txt", name)]:
                    self.assertTrue(session.wait_until(shows_in_order([prompt])), session.text())
                    session.type(answer)
                self.assertTrue(session.wait_until(shows_in_order(["[1] 再実行"])), session.text())
                session.type("0")
            finally:
                status = session.finish()
            self.assertEqual(status, 0)
            self.assertEqual(os.listdir(wd), [name])
            self.check_created_private(os.path.join(wd, name))

    def test_an_existing_file_is_replaced_by_a_private_one(self):
        with workdir() as wd:
            path = os.path.join(wd, "passwords.txt")
            with open(path, "wb") as f:
                f.write(b"old contents\r\n")
            os.chmod(path, 0o644)
            self.assertIn(";;;WD)", self.dacl(path))  # others may read the old file, not the new one
            result = run([], stdin=b"8 2 0 1 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(os.listdir(wd), ["passwords.txt"])
            self.check_created_private(path)
            with open(path, "rb") as f:
                self.assertEqual([len(line) for line in f.read().split(b"\r\n")], [8, 8, 0])

    def test_device_names_are_refused(self):
        # With a colon, trailing dots and spaces as Windows drops them, and
        # after a drive's colon.
        for name in ["NUL", "con", "Aux.txt", "PRN", "COM1", "com9.log", "LPT1", "lpt9.txt.bak", "nul ", "CON:",
                     "con:stream", "CON . .", "NUL..", "aux :x", "Z:prn"]:
            with self.subTest(name=name), workdir() as wd:
                result = run(["--output=" + name, "8", "2", ""], cwd=wd)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, BANNER + b"\r\n", "no password anywhere")
                self.assertEqual(result.stderr, message('ファイルをオープンできません: "%s" (%s)' % (name, DEVICE_NAME)))
                self.assertEqual(os.listdir(wd), [])
                # In the dialogue: the failure message, the finish question, status 1.
                result = run([], stdin=b"8 2 0 " + name.encode() + b" 0\n", cwd=wd)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(text("ファイルをオープンできません！") + text("-- 終了または再実行 --"), result.stdout)
                self.assertEqual(os.listdir(wd), [])

    def test_a_name_with_a_colon_is_refused_as_a_stream(self):
        for name in ["out.txt:hidden", "out.txt::$DATA"]:
            with self.subTest(name=name), workdir() as wd:
                result = run(["--output=" + name, "8", "2", ""], cwd=wd)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, message('ファイルをオープンできません: "%s" (%s)' % (name, STREAM_NAME)))
                self.assertEqual(os.listdir(wd), [])

    def test_a_target_another_program_holds_open_is_left_as_it_is(self):
        with workdir() as wd:
            path = os.path.join(wd, "old.txt")
            with open(path, "wb") as f:
                f.write(b"old contents\r\n")
            # The holder holds the file until it is killed, at the latest at its limit.
            with started([os.environ["VELTRANE_WINE"], os.environ["VELTRANE_FILE_FACTS"], "hold",
                          "Z:" + path.replace("/", "\\"), "600000"], 120, env=self.prefix.env(),
                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as holder:
                self.assertEqual(holder.stdout.readline().strip(), b"held")
                result = run(["--output=old.txt", "8", "2", ""], cwd=wd)
            # Tried again for about a second, then given up.
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertTrue(unwrapped(result.stderr).startswith(b"veltrane: " + text("ファイルを置き換えられません: ") +
                                                                b'"old.txt" ('), result.stderr)
            self.assertEqual(os.listdir(wd), ["old.txt"])
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"old contents\r\n")

    def test_a_run_that_ends_while_it_writes_leaves_the_old_file(self):
        with workdir() as wd:
            path = os.path.join(wd, "old.txt")
            with open(path, "wb") as f:
                f.write(b"old contents\r\n")
            # An endless job: it is killed once it has written 1 MiB, at the latest at its limit.
            with started(RUNNER + [PROGRAM, "--output=old.txt", "100", "2147483647", ""], 120, cwd=wd,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as process:
                self.assertTrue(wait_until(lambda: any(os.path.getsize(os.path.join(wd, n)) >= (1 << 20)
                                                       for n in os.listdir(wd) if ".veltrane-" in n)),
                                os.listdir(wd))
                process.kill()
            # The server closes the new file's handle, which deletes it.
            self.assertTrue(wait_until(lambda: os.listdir(wd) == ["old.txt"]), os.listdir(wd))
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"old contents\r\n")


if __name__ == "__main__":
    unittest.main()
