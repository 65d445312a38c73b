"""The ZIP `cpack` makes of the Windows build: the executable beside its
licence, READMEs and PowerShell completion, in one folder named after the
package."""
import os
import tempfile
import unittest
import zipfile

from common import BUILD_DIR, LICENSE, SOURCE_DIR, VERSION, read, run

EXPECTED = {
    "veltrane.exe": None,
    "LICENSE": LICENSE,
    "README.md": os.path.join(SOURCE_DIR, "README.md"),
    "README.ja.md": os.path.join(SOURCE_DIR, "README.ja.md"),
    "NOTICE": os.path.join(SOURCE_DIR, "NOTICE"),
    "veltrane.ps1": os.path.join(SOURCE_DIR, "completion", "veltrane.ps1"),
}


class windows_zip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="veltrane-zip-")
        cls.cpack = run([os.environ["CPACK_COMMAND"], "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
                         "-G", "ZIP", "-B", cls._dir.name])

    @classmethod
    def tearDownClass(cls):
        cls._dir.cleanup()

    def test_holds_the_program_its_licence_and_readmes(self):
        self.assertEqual(self.cpack.returncode, 0, self.cpack.stdout + self.cpack.stderr)
        packages = [name for name in os.listdir(self._dir.name) if name.endswith(".zip")]
        self.assertEqual(packages, ["veltrane-%s-win64.zip" % VERSION])
        folder = "veltrane-%s-win64/" % VERSION
        with zipfile.ZipFile(os.path.join(self._dir.name, packages[0])) as archive:
            files = {info.filename: archive.read(info) for info in archive.infolist() if not info.is_dir()}
        self.assertEqual(sorted(files), sorted(folder + name for name in EXPECTED))
        for name, source in EXPECTED.items():
            with self.subTest(name=name):
                if source is None:
                    self.assertEqual(files[folder + name][:2], b"MZ")
                else:
                    self.assertEqual(files[folder + name], read(source))


if __name__ == "__main__":
    unittest.main()
