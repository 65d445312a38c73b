"""The Windows installer that `cpack -G NSIS` makes of the build, used as an
administrator would use it, silently (/S), under Wine in a prefix made anew
for this suite: installed over a long PATH and uninstalled, then installed
over an ordinary PATH that starts with C:\\Tools, installed again, its
program run from a new console and through the Start-menu shortcut,
replaced by a later version, and uninstalled; then installed and installed
again into another folder (/D=) and uninstalled once; installed, its folder
deleted by hand, installed into the other folder and uninstalled; then
installed over a PATH that ends in ";" and uninstalled.

Wine hands a new process at most about 1,000 characters of the PATH that
the registry holds, so a new console finds the program only with the
ordinary PATH; with the long one the registry value itself is checked.

Environment, beside the common one: VELTRANE (the build's executable, for
the terminal harness), VELTRANE_RUNNER and VELTRANE_WINE (wine),
VELTRANE_WINESERVER, VELTRANE_FILE_FACTS, VELTRANE_INSTALLER_PREFIX (where
the prefix is made).
"""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

import pe_resources
from common import BASE, BANNER, LICENSE, SOURCE_DIR, VERSION, read, run, time_limit
from fresh_wine_prefix import fresh_wine_prefix
from test_terminal import shows_in_order, terminal_session, type_dialogue

INSTALL_DIR = "C:\\Program Files\\Veltrane"
ENTRY = INSTALL_DIR
# Another folder, chosen with /D= over an installed copy.
OTHER_DIR = "C:\\Apps\\Veltrane"
ENVIRONMENT_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrane"
SHORTCUT = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Veltrane.lnk"
INSTALLED = {"veltrane.exe": None, "LICENSE": LICENSE, "README.md": os.path.join(SOURCE_DIR, "README.md"),
             "README.ja.md": os.path.join(SOURCE_DIR, "README.ja.md"), "NOTICE": os.path.join(SOURCE_DIR, "NOTICE"),
             "veltrane.ps1": os.path.join(SOURCE_DIR, "completion", "veltrane.ps1"), "Uninstall.exe": None}
# Over 8,192 characters: longer than any NSIS string and than cmd's lines.
LONG_PATH = ";".join(["C:\\Tools"] + ["C:\\Long path %04d\\bin" % k for k in range(420)] +
                     ["%SystemRoot%\\system32", "%SystemRoot%"])
IMAGE_FILE_MACHINE_AMD64 = 0x8664
# The COFF header's TimeDateStamp, after the PE signature and three fields.
PE_TIME_STAMP_OFFSET = 8
NEWER_VERSION = "99.0.0"


class installer(unittest.TestCase):
    """setUpClass goes through the installations; each test checks one part of what it saw."""

    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-installer-")
        cpack = run([os.environ["CPACK_COMMAND"], "--config", os.path.join(os.environ["VELTRANE_BUILD_DIR"],
                     "CPackConfig.cmake"), "-G", "NSIS", "-B", cls._dir.name])
        assert cpack.returncode == 0, cpack.stdout + cpack.stderr
        cls.packages = sorted(name for name in os.listdir(cls._dir.name) if name.endswith(".exe"))
        cls.installer = os.path.join(cls._dir.name, "veltrane-%s-win64.exe" % VERSION)
        # The same files as a later version.
        newer = run([os.environ["CPACK_COMMAND"], "--config", os.path.join(os.environ["VELTRANE_BUILD_DIR"],
                     "CPackConfig.cmake"), "-G", "NSIS", "-B", os.path.join(cls._dir.name, "newer"),
                     "-D", "CPACK_PACKAGE_VERSION=" + NEWER_VERSION,
                     "-D", "CPACK_PACKAGE_FILE_NAME=veltrane-%s-win64" % NEWER_VERSION])
        assert newer.returncode == 0, newer.stdout + newer.stderr
        cls.newer_installer = os.path.join(cls._dir.name, "newer", "veltrane-%s-win64.exe" % NEWER_VERSION)
        cls.prefix = fresh_wine_prefix(os.environ["VELTRANE_INSTALLER_PREFIX"]).__enter__()
        # The terminal harness runs its programs in this prefix too.
        os.environ.update({k: v for k, v in cls.prefix.env().items() if k.startswith("WINE")})
        try:
            cls.go_through_the_installations()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.prefix.__exit__(None, None, None)
        cls._dir.cleanup()

    @classmethod
    def go_through_the_installations(cls):
        cls.original_path = cls.path()
        cls.set_path(LONG_PATH)
        cls.long_install = cls.install()
        cls.long_path_installed = cls.path()
        cls.uninstall()
        cls.long_path_uninstalled = cls.path()

        cls.ordinary_path = "C:\\Tools;" + cls.original_path
        cls.set_path(cls.ordinary_path)
        cls.first_install = cls.install()
        cls.files_installed = cls.installed_files()
        cls.path_installed = cls.path()
        cls.uninstall_entry = cls.registry_values(UNINSTALL_KEY)
        cls.shortcut = cls.shortcut_facts()
        with tempfile.TemporaryDirectory(prefix="veltrane-console-") as folder:
            cls.console_run = cls.prefix.wine(["cmd", "/c", "veltrane 12 3 #"], cwd=folder)
            cls.console_run_left = os.listdir(folder)
        cls.second_install = cls.install()
        cls.files_reinstalled = cls.installed_files()
        cls.path_reinstalled = cls.path()
        cls.dialogue = cls.run_the_shortcut_dialogue()
        cls.newer_install = cls.install(cls.newer_installer)
        cls.files_after_newer = cls.installed_files()
        cls.path_after_newer = cls.path()
        cls.entry_after_newer = cls.registry_values(UNINSTALL_KEY)
        cls.uninstall()
        cls.path_uninstalled = cls.path()

        cls.install()
        cls.moved_install = cls.install(folder=OTHER_DIR)
        cls.path_moved = cls.path()
        cls.entry_moved = cls.registry_values(UNINSTALL_KEY)
        cls.shortcut_moved = cls.shortcut_facts()
        cls.first_folder_after_move = os.path.exists(cls.unix_path(INSTALL_DIR))
        cls.uninstall(OTHER_DIR)
        cls.path_moved_uninstalled = cls.path()

        # A copy whose folder, uninstaller and all, was deleted by hand.
        cls.install()
        shutil.rmtree(cls.unix_path(INSTALL_DIR))
        cls.orphan_install = cls.install(folder=OTHER_DIR)
        cls.path_over_orphan = cls.path()
        cls.uninstall(OTHER_DIR)
        cls.path_orphan_uninstalled = cls.path()

        cls.closed_path = cls.ordinary_path + ";"
        cls.set_path(cls.closed_path)
        cls.closed_install = cls.install()
        cls.closed_path_installed = cls.path()
        cls.uninstall()
        cls.closed_path_uninstalled = cls.path()

    @classmethod
    def unix_path(cls, windows_path):
        assert windows_path[:3].upper() == "C:\\", windows_path
        return os.path.join(cls.prefix.path, "drive_c", *windows_path[3:].split("\\"))

    @classmethod
    def wine_text(cls, args):
        result = cls.prefix.wine(args, env=cls.prefix.env(LC_ALL="C.UTF-8"))
        return result.returncode, result.stdout.decode("utf-8", "replace")

    @classmethod
    def file_facts(cls, *args):
        status, output = cls.wine_text([os.environ["VELTRANE_FILE_FACTS"]] + list(args))
        assert status == 0, output
        return output

    @classmethod
    def shortcut_facts(cls):
        return dict(line.split("=", 1) for line in cls.file_facts("shortcut", SHORTCUT).splitlines())

    @classmethod
    def registry_values(cls, key):
        """{name: (type, data)} of a key, or None where there is no such key."""
        status, output = cls.wine_text(["reg", "query", key])
        if status != 0:
            return None
        found = re.findall(r"^    (\S.*?)    (REG_\w+)    (.*?)\r?$", output, re.MULTILINE)
        return {name: (kind, data) for name, kind, data in found}

    @classmethod
    def path(cls):
        values = {name.lower(): value for name, value in cls.registry_values(ENVIRONMENT_KEY).items()}
        kind, data = values["path"]
        assert kind == "REG_EXPAND_SZ", kind
        return data

    @classmethod
    def set_path(cls, value):
        status, output = cls.wine_text(["reg", "add", ENVIRONMENT_KEY, "/v", "Path", "/t", "REG_EXPAND_SZ",
                                        "/d", value, "/f"])
        assert status == 0 and cls.path() == value, output

    @classmethod
    def install(cls, installer=None, folder=None):
        # /D= comes last, its folder unquoted.
        return cls.prefix.wine([installer or cls.installer, "/S"] + (["/D=" + folder] if folder else []))

    @classmethod
    def uninstall(cls, folder=INSTALL_DIR):
        """Runs the uninstaller as the uninstall entry says; it goes on in a copy
        of itself, so this waits until the entry and the folder are gone."""
        command = cls.registry_values(UNINSTALL_KEY)["QuietUninstallString"][1]
        program, arguments = re.match(r'"([^"]+)" (.*)', command).groups()
        result = cls.prefix.wine([program] + arguments.split())
        assert result.returncode == 0, result.stderr
        deadline = time.monotonic() + time_limit(120)
        while cls.registry_values(UNINSTALL_KEY) is not None or os.path.exists(cls.unix_path(folder)):
            assert time.monotonic() < deadline, "the uninstaller did not finish"
            time.sleep(0.5)

    @classmethod
    def installed_files(cls):
        folder = cls.unix_path(INSTALL_DIR)
        return {name: read(os.path.join(folder, name)) for name in os.listdir(folder)}

    @classmethod
    def run_the_shortcut_dialogue(cls):
        """One pass of the dialogue, started as the shortcut starts it, in a
        terminal; the screen, the exit status and the files it left."""
        status, profile = cls.wine_text(["cmd", "/c", "echo", "%USERPROFILE%"])
        folder = cls.unix_path(profile.strip())
        before = set(os.listdir(folder))
        session = terminal_session(folder, program=cls.shortcut["target"])
        try:
            _, shown = type_dialogue(session, shows_in_order)
        finally:
            exit_status = session.finish()
        written = {name: read(os.path.join(folder, name)) for name in set(os.listdir(folder)) - before}
        return {"shown": shown, "screen": session.text(), "status": exit_status, "written": written}

    def test_the_installer_is_a_64_bit_program_with_its_version(self):
        self.assertEqual(self.packages, [os.path.basename(self.installer)])
        image = read(self.installer)
        header = struct.unpack_from("<I", image, 0x3C)[0]
        self.assertEqual(struct.unpack_from("<H", image, header + 4)[0], IMAGE_FILE_MACHINE_AMD64)
        # One version resource a language, as NSIS writes them.
        versions = {language: pe_resources.version_info(data)
                    for (kind, _, language), data in pe_resources.resources(image).items()
                    if kind == pe_resources.RT_VERSION}
        self.assertEqual(sorted(versions), [0x0409, 0x0411])
        descriptions = {0x0409: "Veltrane Setup", 0x0411: "Veltrane セットアップ"}
        for language, info in versions.items():
            with self.subTest(language=language):
                self.assertEqual(info["product"], tuple(int(p) for p in VERSION.split(".")) + (0,))
                strings = list(info["strings"].values())
                self.assertEqual(len(strings), 1)
                self.assertEqual(strings[0]["ProductVersion"], VERSION)
                self.assertEqual(strings[0]["FileDescription"], descriptions[language])

    def test_a_silent_install_puts_the_program_and_its_documents_in_program_files(self):
        self.assertEqual(self.first_install.returncode, 0, self.first_install.stderr)
        self.assertEqual(sorted(self.files_installed), sorted(INSTALLED))
        for name, source in INSTALLED.items():
            with self.subTest(name=name):
                if source is None:
                    self.assertEqual(self.files_installed[name][:2], b"MZ")
                else:
                    self.assertEqual(self.files_installed[name], read(source))

    def test_the_installed_program_is_the_builds_with_header_time_stamp_0(self):
        program = self.files_installed["veltrane.exe"]
        header = struct.unpack_from("<I", program, 0x3C)[0]
        self.assertEqual(struct.unpack_from("<I", program, header + PE_TIME_STAMP_OFFSET)[0], 0)
        self.assertTrue(program == read(os.environ["VELTRANE"]), "not the build's executable")

    def test_a_new_console_finds_veltrane_through_the_path(self):
        self.assertEqual(self.console_run.returncode, 0, self.console_run.stderr)
        self.assertEqual(self.console_run_left, [], "a run from the command line writes no file")
        lines = self.console_run.stdout.split(b"\r\n")
        self.assertEqual(lines[0], BANNER)
        self.assertEqual(lines[4:], [b""])
        for password in lines[1:4]:
            self.assertEqual(len(password), 12, password)
            self.assertLessEqual(set(password), set(BASE + b"#"), password)

    def test_the_path_gains_one_entry_at_its_end_and_nothing_else_changes(self):
        self.assertEqual(self.path_installed, self.ordinary_path + ";" + ENTRY)
        self.assertTrue(self.path_installed.startswith("C:\\Tools;"))

    def test_the_start_menu_shortcut_opens_the_program_in_the_users_folder(self):
        self.assertEqual(self.shortcut, {"target": INSTALL_DIR + "\\veltrane.exe", "arguments": "",
                                         "folder": "%USERPROFILE%"})

    def test_the_uninstall_entry_names_the_program_its_version_publisher_and_size(self):
        entry = self.uninstall_entry
        self.assertEqual(entry["DisplayName"], ("REG_SZ", "Veltrane"))
        self.assertEqual(entry["DisplayVersion"], ("REG_SZ", VERSION))
        self.assertEqual(entry["Publisher"], ("REG_SZ", "Veltrane authors"))
        self.assertEqual(entry["InstallLocation"], ("REG_SZ", INSTALL_DIR))
        self.assertEqual(entry["DisplayIcon"], ("REG_SZ", INSTALL_DIR + "\\veltrane.exe,0"))
        self.assertEqual(entry["UninstallString"], ("REG_SZ", '"%s\\Uninstall.exe"' % INSTALL_DIR))
        kind, size = entry["EstimatedSize"]
        self.assertEqual(kind, "REG_DWORD")
        kilobytes = sum(len(data) for data in self.files_installed.values()) / 1024
        self.assertLessEqual(abs(int(size, 16) - kilobytes), len(self.files_installed) + 1, (size, kilobytes))

    def test_installing_again_leaves_one_copy_and_one_path_entry(self):
        self.assertEqual(self.second_install.returncode, 0, self.second_install.stderr)
        self.assertEqual(self.files_reinstalled, self.files_installed)
        self.assertEqual(self.path_reinstalled, self.path_installed)
        self.assertEqual(self.path_reinstalled.lower().split(";").count(ENTRY.lower()), 1)

    def test_a_newer_version_replaces_the_installed_one(self):
        self.assertEqual(self.newer_install.returncode, 0, self.newer_install.stderr)
        self.assertEqual(self.entry_after_newer["DisplayVersion"], ("REG_SZ", NEWER_VERSION))
        self.assertEqual(self.entry_after_newer["InstallLocation"], ("REG_SZ", INSTALL_DIR))
        self.assertEqual(sorted(self.files_after_newer), sorted(INSTALLED))
        self.assertEqual(self.path_after_newer, self.path_installed)

    def test_the_dialogue_runs_through_the_shortcut_in_a_terminal_and_reads_as_japanese(self):
        self.assertTrue(self.dialogue["shown"], "screen:\n" + self.dialogue["screen"])
        self.assertEqual(self.dialogue["status"], 0)
        self.assertEqual(sorted(self.dialogue["written"]), ["passwords.txt"])
        passwords = self.dialogue["written"]["passwords.txt"].split(b"\r\n")
        self.assertEqual([len(p) for p in passwords], [8, 8, 0])

    def test_the_uninstall_leaves_nothing_of_ours_and_the_path_as_it_was(self):
        self.assertFalse(os.path.exists(self.unix_path(INSTALL_DIR)))
        self.assertFalse(os.path.exists(self.unix_path(SHORTCUT)))
        self.assertIsNone(self.registry_values(UNINSTALL_KEY))
        self.assertEqual(self.path_uninstalled, self.ordinary_path)

    def test_another_folder_replaces_the_installed_copy_and_its_path_entry(self):
        self.assertEqual(self.moved_install.returncode, 0, self.moved_install.stderr)
        self.assertFalse(self.first_folder_after_move)
        self.assertEqual(self.path_moved, self.ordinary_path + ";" + OTHER_DIR)
        for name, value in [("InstallLocation", OTHER_DIR), ("DisplayIcon", OTHER_DIR + "\\veltrane.exe,0"),
                            ("UninstallString", '"%s\\Uninstall.exe"' % OTHER_DIR),
                            ("QuietUninstallString", '"%s\\Uninstall.exe" /S' % OTHER_DIR)]:
            with self.subTest(name=name):
                self.assertEqual(self.entry_moved[name], ("REG_SZ", value))
        self.assertEqual(self.shortcut_moved["target"], OTHER_DIR + "\\veltrane.exe")

    def test_one_uninstall_after_installing_into_another_folder_restores_the_path(self):
        self.assertEqual(self.path_moved_uninstalled, self.ordinary_path)
        self.assertFalse(os.path.exists(self.unix_path(OTHER_DIR)))

    def test_a_copy_deleted_by_hand_leaves_no_path_entry_behind(self):
        self.assertEqual(self.orphan_install.returncode, 0, self.orphan_install.stderr)
        self.assertEqual(self.path_over_orphan, self.ordinary_path + ";" + OTHER_DIR)
        self.assertEqual(self.path_orphan_uninstalled, self.ordinary_path)

    def test_a_path_that_ends_in_a_semicolon_comes_back_byte_for_byte(self):
        self.assertEqual(self.closed_install.returncode, 0, self.closed_install.stderr)
        self.assertEqual(self.closed_path_uninstalled, self.closed_path)
        self.assertEqual(self.closed_path_installed, self.closed_path + ENTRY + ";")

    def test_a_long_path_is_neither_cut_nor_rewritten(self):
        self.assertGreater(len(LONG_PATH), 8192)
        self.assertEqual(self.long_install.returncode, 0, self.long_install.stderr)
        self.assertEqual(self.long_path_installed, LONG_PATH + ";" + ENTRY)
        self.assertEqual(self.long_path_uninstalled, LONG_PATH)


if __name__ == "__main__":
    unittest.main()
