"""What the build knows of Unicode, read from the Unicode Character Database
as Debian's package unicode-data installs it (/usr/share/unicode): each
code point's general category, canonical combining class, canonical
decomposition and simple upper-case mapping, and the full composition
exclusions. From them: which characters no word may hold, and the
canonical composition (NFC) of a text.

The program's own tables are written from this (write_unicode_tables.py),
and the built-in word lists are checked with it (embed_word_lists.py), so
that the build and the program know the same Unicode on every platform.
"""
import os
import re

# The general categories of the characters no word may hold: white space and
# separators, controls, format characters (the byte order mark among them),
# private use, surrogates and the unassigned code points.
REFUSED_CATEGORIES = {"Zs", "Zl", "Zp", "Cc", "Cf", "Co", "Cs", "Cn"}
LAST_CODE_POINT = 0x10FFFF

# The Hangul syllables, composed and decomposed by their arithmetic.
S_BASE, L_BASE, V_BASE, T_BASE = 0xAC00, 0x1100, 0x1161, 0x11A7
L_COUNT, V_COUNT, T_COUNT = 19, 21, 28
N_COUNT = V_COUNT * T_COUNT
S_COUNT = L_COUNT * N_COUNT


class database:
    """The properties of every code point the build needs."""

    def __init__(self, folder):
        self.version = None
        self.category = {}  # code point -> general category, for the assigned ones
        self.combining_class = {}  # code point -> class, for those other than 0
        self.decomposition = {}  # code point -> its canonical decomposition, one level
        self.upper = {}  # code point -> its simple upper-case mapping
        self._read_unicode_data(os.path.join(folder, "UnicodeData.txt"))
        self.nfc_quick_check_fails = set()  # code points whose NFC_QC is No or Maybe
        self.excluded = self._full_composition_exclusions(os.path.join(folder, "DerivedNormalizationProps.txt"))
        self.composition = {pair: code for code, pair in self.decomposition.items()
                            if len(pair) == 2 and code not in self.excluded}

    def _read_unicode_data(self, path):
        first = None
        with open(path, encoding="ascii") as data:
            for line in data:
                fields = line.rstrip("\n").split(";")
                code, name, category, combining = int(fields[0], 16), fields[1], fields[2], int(fields[3])
                # A range is two lines, its first and its last code point.
                if name.endswith(", First>"):
                    first = code
                    continue
                codes = range(first, code + 1) if name.endswith(", Last>") else (code,)
                first = None
                for each in codes:
                    self.category[each] = category
                    if combining:
                        self.combining_class[each] = combining
                if fields[5] and not fields[5].startswith("<"):
                    self.decomposition[code] = tuple(int(part, 16) for part in fields[5].split())
                if fields[12]:
                    self.upper[code] = int(fields[12], 16)

    def _full_composition_exclusions(self, path):
        excluded = set()
        with open(path, encoding="utf-8") as data:
            self.version = re.match(r"# DerivedNormalizationProps-([0-9.]+)\.txt", data.readline()).group(1)
            for line in data:
                fields = [field.strip() for field in line.split("#")[0].split(";")]
                if fields[1:] == ["Full_Composition_Exclusion"]:
                    target = excluded
                elif fields[1:2] == ["NFC_QC"] and fields[2] in ("N", "M"):
                    target = self.nfc_quick_check_fails
                else:
                    continue
                low, _, high = fields[0].partition("..")
                target.update(range(int(low, 16), int(high or low, 16) + 1))
        return excluded

    def general_category(self, code):
        return self.category.get(code, "Cn")

    def is_refused(self, code):
        """Whether a word may not hold this character."""
        return self.general_category(code) in REFUSED_CATEGORIES

    def ccc(self, code):
        return self.combining_class.get(code, 0)

    def _decomposed(self, code, out):
        if S_BASE <= code < S_BASE + S_COUNT:
            index = code - S_BASE
            out.append(L_BASE + index // N_COUNT)
            out.append(V_BASE + index % N_COUNT // T_COUNT)
            if index % T_COUNT:
                out.append(T_BASE + index % T_COUNT)
        elif code in self.decomposition:
            for part in self.decomposition[code]:
                self._decomposed(part, out)
        else:
            out.append(code)

    def _composed(self, first, second):
        if L_BASE <= first < L_BASE + L_COUNT and V_BASE <= second < V_BASE + V_COUNT:
            return S_BASE + ((first - L_BASE) * V_COUNT + second - V_BASE) * T_COUNT
        if (S_BASE <= first < S_BASE + S_COUNT and (first - S_BASE) % T_COUNT == 0 and
                T_BASE < second < T_BASE + T_COUNT):
            return first + second - T_BASE
        return self.composition.get((first, second))

    def nfc(self, text):
        """`text` in Normalization Form C."""
        codes = []
        for character in text:
            self._decomposed(ord(character), codes)
        # The canonical order: each run of non-starters sorted by class, stably.
        for end in range(1, len(codes)):
            at = end
            while at > 0 and self.ccc(codes[at]) != 0 and self.ccc(codes[at - 1]) > self.ccc(codes[at]):
                codes[at - 1], codes[at] = codes[at], codes[at - 1]
                at -= 1
        out = []
        starter = None  # the place in `out` of the starter the next characters may join
        last_class = 0
        for code in codes:
            combining = self.ccc(code)
            # Not blocked: nothing stands between it and the starter, or all that does has a lower class.
            if starter is not None and (last_class < combining or (last_class == 0 and len(out) == starter + 1)):
                composite = self._composed(out[starter], code)
                if composite is not None:
                    out[starter] = composite
                    continue
            if combining == 0:
                starter = len(out)
            last_class = combining
            out.append(code)
        return "".join(map(chr, out))

    def upper_first(self, word):
        """`word` with its first character upper-cased by the simple mapping, in NFC."""
        if not word:
            return word
        return self.nfc(chr(self.upper.get(ord(word[0]), ord(word[0]))) + word[1:])
