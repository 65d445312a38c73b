"""What the install, package and documentation checks share."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from time_limits import time_limit  # noqa: E402,F401

BUILD_DIR = os.environ["VELTRANE_BUILD_DIR"]
SOURCE_DIR = os.environ["VELTRANE_SOURCE_DIR"]
VERSION = os.environ["VELTRANE_VERSION"]
MANUAL_PAGE = os.path.join(SOURCE_DIR, "man", "veltrane.1")
JAPANESE_MANUAL_PAGE = os.path.join(SOURCE_DIR, "man", "ja", "veltrane.1")
LICENSE = os.path.join(SOURCE_DIR, "LICENSE")
COPYRIGHT = os.path.join(SOURCE_DIR, "debian", "copyright")
CHANGELOG = os.path.join(SOURCE_DIR, "debian", "changelog")
MAINTAINER = "Veltrane authors <veltrane@example.org>"

# The programs these checks start see the "C" locale unless a check says otherwise.
os.environ["LC_ALL"] = "C"

BASE = b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
BANNER = b"-*- Veltrane ver.1.0.0 -*-"


def run(command, timeout=300, **kwargs):
    """Runs `command`, given `timeout` seconds of a quiet machine (time_limit)."""
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=time_limit(timeout),
                          **kwargs)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_gzip_n(test, compressed):
    """gzip -n: no file name (flag bit 3) and no time stamp in the header."""
    test.assertEqual(compressed[:2], b"\x1f\x8b")
    test.assertEqual(compressed[3] & 0x08, 0)
    test.assertEqual(compressed[4:8], b"\0\0\0\0")


def check_runs(test, program):
    """`program 8 2 ''` prints the banner and two passwords of digits and letters."""
    with tempfile.TemporaryDirectory(prefix="veltrane-run-") as folder:
        result = run([program, "8", "2", ""], cwd=folder)
        test.assertEqual(os.listdir(folder), [])
    test.assertEqual(result.returncode, 0, result.stderr)
    lines = result.stdout.split(b"\n")
    test.assertEqual(lines[0], BANNER)
    test.assertEqual(lines[3:], [b""])
    for password in lines[1:3]:
        test.assertEqual(len(password), 8, password)
        test.assertTrue(set(password) <= set(BASE), password)


def program_options(program):
    """The options of the program's table as `--help` lists them, in order:
    each (name, alias or None, whether it takes a value)."""
    result = run([program, "--help"], env=dict(os.environ, LC_ALL="C.UTF-8"))
    assert result.returncode == 0, result.stderr
    options = []
    for line in result.stdout.decode().split("\n"):
        # A label: "--name", "--name=VALUE, --name VALUE", "--help, -h", or
        # the "=" forms of the options that share a description.
        label = re.match(r"  (--[a-z][^ ]*(?:(?:,| ) ?-[^ ]*(?: [^ -][^ ]*)?)*)(?:  |$)", line)
        if not label:
            continue
        for piece in label.group(1).split(", "):
            name = re.match(r"(--[a-z][a-z-]*)(=)?|(-[A-Za-z])$", piece)
            if name.group(3):
                options[-1] = (options[-1][0], name.group(3), options[-1][2])
            elif " " not in piece:
                options.append((name.group(1), None, name.group(2) is not None))
    return options


def completion_script(program, shell):
    """What `program --completion=SHELL` writes."""
    result = run([program, "--completion=" + shell])
    assert result.returncode == 0 and result.stderr == b"", result.stderr
    return result.stdout
