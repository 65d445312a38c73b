"""The passwords file on Windows: a file the program creates gets a DACL of
its own, for the user, SYSTEM and Administrators, from its creation on; an
existing file keeps its security.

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
import unittest

from fresh_wine_prefix import fresh_wine_prefix
from harness import ON_WINDOWS, run, workdir
from test_terminal import shows_in_order, terminal_session

FILE_CREATE = 2  # the NT disposition of CreateFileW's CREATE_NEW
SE_DACL_PRESENT, SE_DACL_PROTECTED = 0x0004, 0x1000
FILE_ALL_ACCESS = 0x1F01FF
SYSTEM, ADMINISTRATORS = "S-1-5-18", "S-1-5-32-544"
SDDL_NAMES = {"SY": SYSTEM, "BA": ADMINISTRATORS, "WD": "S-1-1-0", "BU": "S-1-5-32-545"}

CREATION = re.compile(r"create_file\( .*?create=(\d+),.*?,sd=(.*?),name=L\".*?filename=\"(.*)\" \)")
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
        """The file was created once, new, with the private DACL, and reads back as no one else's."""
        created = [(disposition, sd) for disposition, sd in creations(self.trace(), path) if sd != "{}"]
        self.assertEqual(len(created), 1, created)
        disposition, descriptor = created[0]
        self.assertEqual(disposition, FILE_CREATE)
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

    def test_an_existing_file_keeps_its_security(self):
        with workdir() as wd:
            path = os.path.join(wd, "passwords.txt")
            with open(path, "wb") as f:
                f.write(b"old contents\r\n")
            os.chmod(path, 0o644)
            before = self.dacl(path)
            self.assertIn(";;;WD)", before)  # others may read it, and still may afterwards
            result = run([], stdin=b"8 2 0 1 0\n", cwd=wd)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(self.dacl(path), before)
            self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o644)
            with open(path, "rb") as f:
                self.assertEqual([len(line) for line in f.read().split(b"\r\n")], [8, 8, 0])


if __name__ == "__main__":
    unittest.main()
