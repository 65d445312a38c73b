"""The Debian packages that dpkg-buildpackage builds from a copy of the
sources: the program's package, its files, modes and control fields, the
program and documents it unpacks (with `dpkg -x`, so no root is needed), its
debug symbols in the -dbgsym package, lintian's verdict on the packages and
the .changes file, and hardening-check's on the program."""
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from checkouts import build_debian_packages, copy_of_sources
from common import (CHANGELOG, COPYRIGHT, JAPANESE_MANUAL_PAGE, MAINTAINER, MANUAL_PAGE, SOURCE_DIR, VERSION,
                    check_gzip_n, check_runs, completion_script, read, run)

TOOLS = [shutil.which(tool) for tool in ["dpkg-buildpackage", "dpkg-deb", "dh"]]
LINTIAN = shutil.which("lintian")
HARDENING_CHECK = shutil.which("hardening-check")
README = os.path.join(SOURCE_DIR, "README.md")
JAPANESE_README = os.path.join(SOURCE_DIR, "README.ja.md")
NOTICE = os.path.join(SOURCE_DIR, "NOTICE")
LINTIAN_OVERRIDES = os.path.join(SOURCE_DIR, "debian", "veltrane.lintian-overrides")

# Every file of the package, its mode, and its source (gzipped in the package
# when the name ends in .gz), or for a completion script the shell whose
# script the packaged program writes.
PACKAGED_FILES = [
    ("./usr/bin/veltrane", "-rwxr-xr-x", None),
    ("./usr/share/bash-completion/completions/veltrane", "-rw-r--r--", "bash"),
    ("./usr/share/zsh/vendor-completions/_veltrane", "-rw-r--r--", "zsh"),
    ("./usr/share/fish/vendor_completions.d/veltrane.fish", "-rw-r--r--", "fish"),
    ("./usr/share/man/man1/veltrane.1.gz", "-rw-r--r--", MANUAL_PAGE),
    ("./usr/share/man/ja/man1/veltrane.1.gz", "-rw-r--r--", JAPANESE_MANUAL_PAGE),
    ("./usr/share/doc/veltrane/copyright", "-rw-r--r--", COPYRIGHT),
    ("./usr/share/doc/veltrane/changelog.gz", "-rw-r--r--", CHANGELOG),
    ("./usr/share/doc/veltrane/README.md.gz", "-rw-r--r--", README),
    ("./usr/share/doc/veltrane/README.ja.md.gz", "-rw-r--r--", JAPANESE_README),
    ("./usr/share/doc/veltrane/NOTICE", "-rw-r--r--", NOTICE),
    ("./usr/share/lintian/overrides/veltrane", "-rw-r--r--", LINTIAN_OVERRIDES),
]


def architecture():
    return run(["dpkg", "--print-architecture"]).stdout.decode().strip()


@unittest.skipUnless(all(TOOLS), "needs dpkg-buildpackage, dpkg-deb and debhelper")
class debian_package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-deb-")
        cls.dir = cls._dir.name
        source = copy_of_sources(os.path.join(cls.dir, "veltrane"))
        cls.files, cls.log = build_debian_packages(source, dict(os.environ), 0o022)

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def built(self, suffix):
        if self.files is None:
            self.fail("dpkg-buildpackage failed:\n" + self.log)
        name = "veltrane%s_%s_%s%s" % ("-dbgsym" if suffix == ".ddeb" else "", VERSION, architecture(),
                                        ".deb" if suffix == ".ddeb" else suffix)
        self.assertIn(name, self.files)
        return self.files[name]

    def package(self):
        return self.built(".deb")

    def unpacked(self, package, folder):
        root = os.path.join(self.dir, folder)
        if not os.path.isdir(root):
            result = run(["dpkg", "-x", package, root])
            self.assertEqual(result.returncode, 0, result.stderr)
        return root

    def test_builds_the_package_and_its_debug_symbols_and_nothing_else(self):
        names = {os.path.basename(self.package()), os.path.basename(self.built(".ddeb"))}
        self.assertEqual({name for name in self.files if name.endswith(".deb")}, names)
        self.assertIn(os.path.basename(self.built(".changes")), self.files)
        self.assertIn(os.path.basename(self.built(".buildinfo")), self.files)

    def test_lists_the_program_the_documents_and_directories_owned_by_root(self):
        listing = run(["dpkg", "-c", self.package()])
        self.assertEqual(listing.returncode, 0, listing.stderr)
        entries = {}
        for line in listing.stdout.decode().splitlines():
            fields = line.split()
            entries[fields[-1]] = (fields[0], fields[1])
        files = {path: mode for path, mode, _ in PACKAGED_FILES}
        self.assertEqual(sorted(p for p in entries if not p.endswith("/")), sorted(files))
        for path, mode in files.items():
            with self.subTest(path=path):
                self.assertEqual(entries.get(path), (mode, "root/root"))
        for path, (mode, owner) in entries.items():
            if path.endswith("/"):
                with self.subTest(directory=path):
                    self.assertEqual((mode, owner), ("drwxr-xr-x", "root/root"))
        self.assertEqual([p for p in entries if not p.startswith("./usr/") and p != "./"], [])

    def field(self, package, name):
        return run(["dpkg-deb", "-f", package, name]).stdout.decode().strip()

    def test_control_fields(self):
        package = self.package()
        self.assertEqual(self.field(package, "Package"), "veltrane")
        self.assertEqual(self.field(package, "Version"), VERSION)
        self.assertEqual(self.field(package, "Maintainer"), MAINTAINER)
        self.assertEqual(self.field(package, "Section"), "utils")
        self.assertEqual(self.field(package, "Priority"), "optional")
        self.assertIn("libc6", self.depends())
        # --copy reaches the clipboard through one of these.
        self.assertEqual(self.field(package, "Recommends"), "wl-clipboard | xclip | xsel")
        description = self.field(package, "Description")
        self.assertTrue(description.startswith("Random password generator"), description)
        for line in description.splitlines()[1:]:
            self.assertLessEqual(len(line), 80, line)

    def depends(self):
        return [d.split()[0] for d in self.field(self.package(), "Depends").split(",")]

    def test_unpacked_program_runs_and_documents_are_their_sources(self):
        root = self.unpacked(self.package(), "root")
        program = os.path.join(root, "usr", "bin", "veltrane")
        check_runs(self, program)
        for path, _, source in PACKAGED_FILES:
            if source is None:
                continue
            with self.subTest(path=path):
                data = read(os.path.join(root, path))
                if path.endswith(".gz"):
                    check_gzip_n(self, data)
                    data = gzip.decompress(data)
                self.assertEqual(data, read(source) if os.path.isabs(source) else completion_script(program, source))

    def readelf(self, option, path):
        result = run(["readelf", option, "-W", path])
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def program(self):
        return os.path.join(self.unpacked(self.package(), "root"), "usr", "bin", "veltrane")

    @unittest.skipUnless(shutil.which("readelf"), "readelf is not installed")
    def test_loads_no_cxx_runtime_and_depends_on_none(self):
        needed = set(re.findall(rb"\(NEEDED\)\s+Shared library: \[([^]]+)\]", self.readelf("-d", self.program())))
        self.assertIn(b"libc.so.6", needed)
        depends = self.depends()
        for library, package in [(b"libstdc++.so.6", "libstdc++6"), (b"libgcc_s.so.1", "libgcc-s1")]:
            with self.subTest(library=library):
                self.assertNotIn(library, needed)
                self.assertNotIn(package, depends)

    @unittest.skipUnless(shutil.which("readelf"), "readelf is not installed")
    def test_program_is_stripped_and_its_symbols_are_in_the_dbgsym_package(self):
        sections = self.readelf("-S", self.program())
        self.assertNotIn(b".symtab", sections)
        self.assertNotIn(b".debug_", sections)
        build_id = re.search(rb"Build ID: ([0-9a-f]+)", self.readelf("-n", self.program())).group(1).decode()
        symbols = os.path.join(self.unpacked(self.built(".ddeb"), "dbgsym"), "usr", "lib", "debug", ".build-id",
                               build_id[:2], build_id[2:] + ".debug")
        self.assertTrue(os.path.isfile(symbols), symbols)
        self.assertIn(b".debug_info", self.readelf("-S", symbols))
        self.assertIn(b"write_passwords", self.readelf("-s", symbols))

    @unittest.skipUnless(LINTIAN, "lintian is not installed")
    def test_lintian_pedantic_reports_nothing(self):
        # The .changes file names both packages and the .buildinfo, so that
        # lintian checks them as one group (the -dbgsym package's doc folder
        # is a link to the program package's).
        result = run([LINTIAN, "--pedantic", "-I", "--no-cfg", "--fail-on", "error,warning,info,pedantic",
                      self.built(".changes")])
        # As root lintian says so; that is no finding.
        output = [line for line in (result.stdout + result.stderr).decode().splitlines()
                  if line != "running with root privileges is not recommended!"]
        self.assertEqual((result.returncode, output), (0, []))

    @unittest.skipUnless(HARDENING_CHECK, "hardening-check (devscripts) is not installed")
    def test_hardening_check_passes(self):
        # Not the control-flow check: Debian 12's C start files (crt1.o,
        # crti.o) carry no IBT note, so no program linked there has one, not
        # even /usr/bin/ls; the program's own code is checked below.
        result = run([HARDENING_CHECK, "--nocfprotection", self.program()])
        output = result.stdout.decode()
        self.assertEqual(result.returncode, 0, output)
        for feature in ["Position Independent Executable", "Stack protected", "Fortify Source functions",
                        "Read-only relocations", "Immediate binding"]:
            with self.subTest(feature=feature):
                self.assertRegex(output, r"\n %s: yes" % re.escape(feature))

    @unittest.skipUnless(shutil.which("objdump"), "objdump is not installed")
    def test_program_is_built_with_control_flow_protection(self):
        # -fcf-protection starts every function whose address is taken with
        # an endbr64; the program has well over a hundred of them.
        result = run(["objdump", "-d", "--no-show-raw-insn", self.program()])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertGreater(result.stdout.count(b"\tendbr64"), 100)

if __name__ == "__main__":
    unittest.main()
