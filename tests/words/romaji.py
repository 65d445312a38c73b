"""Hepburn romaji of the Japanese word list's kana, written from the rules
of the README on its own, so that the list built into the program can be
held to it.

Run as a script, it writes the romaji of a kana list, one word a line:

    python3 tests/words/romaji.py data/words/bip39-japanese.txt data/words/ja-romaji.txt
"""

import sys
import unicodedata

_ROWS = {
    "あいうえお": ["a", "i", "u", "e", "o"],
    "かきくけこ": ["ka", "ki", "ku", "ke", "ko"],
    "がぎぐげご": ["ga", "gi", "gu", "ge", "go"],
    "さしすせそ": ["sa", "shi", "su", "se", "so"],
    "ざじずぜぞ": ["za", "ji", "zu", "ze", "zo"],
    "たちつてと": ["ta", "chi", "tsu", "te", "to"],
    "だぢづでど": ["da", "ji", "zu", "de", "do"],
    "なにぬねの": ["na", "ni", "nu", "ne", "no"],
    "はひふへほ": ["ha", "hi", "fu", "he", "ho"],
    "ばびぶべぼ": ["ba", "bi", "bu", "be", "bo"],
    "ぱぴぷぺぽ": ["pa", "pi", "pu", "pe", "po"],
    "まみむめも": ["ma", "mi", "mu", "me", "mo"],
    "やゆよ": ["ya", "yu", "yo"],
    "らりるれろ": ["ra", "ri", "ru", "re", "ro"],
    "わを": ["wa", "o"],
    "ん": ["n"],
}
KANA = {kana: roman for row, romans in _ROWS.items() for kana, roman in zip(row, romans)}
SMALL_Y = {"ゃ": "a", "ゅ": "u", "ょ": "o"}
SOKUON = "っ"


def syllables(word):
    """The word's syllables in romaji, a small ゃ ゅ ょ or ぃ joined to the
    kana before it, and っ kept as itself."""
    out = []
    for kana in word:
        if kana in SMALL_Y:
            before = out.pop()
            if before in ("shi", "chi", "ji"):
                out.append(before[:-1] + SMALL_Y[kana])
            else:
                out.append(before[:-1] + "y" + SMALL_Y[kana])
        elif kana == "ぃ":
            if out.pop() != "u":
                raise ValueError(f"small i after a kana other than u in {word}")
            out.append("wi")
        elif kana == SOKUON:
            out.append(SOKUON)
        elif kana in KANA:
            out.append(KANA[kana])
        else:
            raise ValueError(f"no romaji for {kana!r} in {word}")
    return out


def romaji(word):
    """The Hepburn romaji of one kana word (composed or not)."""
    parts = syllables(unicodedata.normalize("NFC", word))
    text = []
    for place, part in enumerate(parts):
        if part != SOKUON:
            text.append(part)
            continue
        following = parts[place + 1] if place + 1 < len(parts) else ""
        if not following or following[0] in "aeiou" or following == SOKUON:
            raise ValueError(f"nothing for the small tsu to double in {word}")
        text.append("t" if following.startswith("ch") else following[0])
    return "".join(text)


def romaji_list(kana_path):
    """The romaji of every word of a kana list file, in its order."""
    with open(kana_path, encoding="utf-8") as source:
        return [romaji(line.strip()) for line in source if line.strip()]


if __name__ == "__main__":
    words = romaji_list(sys.argv[1])
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as target:
        target.write("".join(word + "\n" for word in words))
