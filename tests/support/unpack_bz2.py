"""Writes TARGET, the bytes of the bzip2 file SOURCE unpacked:

    python3 tests/support/unpack_bz2.py SOURCE TARGET
"""
import bz2
import sys

with bz2.open(sys.argv[1]) as source, open(sys.argv[2], "wb") as target:
    target.write(source.read())
