"""The resources of veltrane.exe: its version information (read from the
file and through Windows' own GetFileVersionInfoW under Wine), its icon and
its application manifest."""
import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import pe_resources
from common import LICENSE, SOURCE_DIR, VERSION, read, time_limit

PROGRAM = os.environ["VELTRANE"]
FILE_FACTS = os.environ["VELTRANE_FILE_FACTS"]
WINE = os.environ["VELTRANE_WINE"]
ICON = os.path.join(SOURCE_DIR, "packaging", "windows", "veltrane.ico")
DRAW_ICON = os.path.join(SOURCE_DIR, "packaging", "windows", "draw_icon.py")

JAPANESE, ENGLISH, UTF16 = 0x0411, 0x0409, 1200
DESCRIPTIONS = {"041104B0": "テキストコンソールでランダムなパスワードを生成する",
                "040904B0": "Random password generator for the console"}
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}


def copyright_line():
    return next(line for line in read(LICENSE).decode().splitlines() if line.startswith("Copyright "))


def expected_strings(table):
    return {"ProductName": "Veltrane", "ProductVersion": VERSION, "FileVersion": VERSION,
            "FileDescription": DESCRIPTIONS[table], "LegalCopyright": copyright_line(),
            "CompanyName": "Veltrane authors"}


def of_type(found, kind):
    return {name: data for (k, name, _), data in found.items() if k == kind}


def icon_images(data):
    """The images of an .ico file by their order in it, from 1."""
    count = int.from_bytes(data[4:6], "little")
    images = {}
    for k in range(count):
        entry = data[6 + 16 * k:22 + 16 * k]
        size, at = int.from_bytes(entry[8:12], "little"), int.from_bytes(entry[12:16], "little")
        images[k + 1] = data[at:at + size]
    return images


class resources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.found = pe_resources.resources(read(PROGRAM))

    def test_versions_are_the_project_version_in_japanese_and_english(self):
        versions = of_type(self.found, pe_resources.RT_VERSION)
        self.assertEqual(list(versions), [1])
        info = pe_resources.version_info(versions[1])
        quad = tuple(int(part) for part in VERSION.split(".")) + (0,)
        self.assertEqual(info["file"], quad)
        self.assertEqual(info["product"], quad)
        self.assertEqual(info["translations"], [(JAPANESE, UTF16), (ENGLISH, UTF16)])
        self.assertEqual(sorted(info["strings"]), sorted(DESCRIPTIONS))
        for table, strings in info["strings"].items():
            with self.subTest(table=table):
                self.assertEqual({k: strings[k] for k in expected_strings(table)}, expected_strings(table))
                self.assertEqual(strings["OriginalFilename"], "veltrane.exe")

    def test_windows_reads_the_same_version(self):
        # What Explorer's Properties -> Details shows comes from these calls.
        result = subprocess.run([WINE, FILE_FACTS, "version", PROGRAM], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=time_limit(120))
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = dict(line.split("=", 1) for line in result.stdout.decode().splitlines())
        expected = {"fixed.FileVersion": VERSION + ".0", "fixed.ProductVersion": VERSION + ".0"}
        for table in DESCRIPTIONS:
            expected.update({table + "." + k: v for k, v in expected_strings(table).items()})
        self.assertEqual(shown, expected)

    def test_the_icon_is_the_drawn_one_in_every_size(self):
        groups = of_type(self.found, pe_resources.RT_GROUP_ICON)
        self.assertEqual(list(groups), [1])
        self.assertEqual(pe_resources.group_icon_sizes(groups[1]),
                         [(16, 16, 32), (24, 24, 32), (32, 32, 32), (48, 48, 32), (256, 256, 32)])
        self.assertEqual(of_type(self.found, pe_resources.RT_ICON), icon_images(read(ICON)))

    def test_the_checked_in_icon_is_what_the_script_draws(self):
        with tempfile.TemporaryDirectory(prefix="veltrane-icon-") as directory:
            drawn = os.path.join(directory, "veltrane.ico")
            subprocess.run(["python3", DRAW_ICON, drawn], check=True, timeout=time_limit(300))
            self.assertTrue(read(drawn) == read(ICON), "packaging/windows/veltrane.ico is not what draw_icon.py draws")

    def test_the_manifest_runs_as_invoker_on_windows_7_to_11_in_the_system_code_page(self):
        manifests = of_type(self.found, pe_resources.RT_MANIFEST)
        self.assertEqual(list(manifests), [1])  # CREATEPROCESS_MANIFEST_RESOURCE_ID
        text = manifests[1].decode("utf-8")
        root = ElementTree.fromstring(text)
        levels = [e.get("level") for e in root.iter() if e.tag.endswith("}requestedExecutionLevel")]
        self.assertEqual(levels, ["asInvoker"])
        supported = {e.get("Id") for e in root.iter() if e.tag.endswith("}supportedOS")}
        self.assertEqual(supported, SUPPORTED_OS)
        identity = [e for e in root if e.tag.endswith("}assemblyIdentity")]
        self.assertEqual(identity[0].get("version"), VERSION + ".0")
        # The process keeps the system's ANSI code page.
        self.assertFalse([e for e in root.iter() if e.tag.endswith("}activeCodePage")])


if __name__ == "__main__":
    unittest.main()
