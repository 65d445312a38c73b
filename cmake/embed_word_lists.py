"""Writes OUTPUT, the C++ source of the built-in word lists (declared in
src/words/built_in_lists.h), from the files of data/words:

    python3 cmake/embed_word_lists.py OUTPUT UNICODE_DIR NAME=FILE...

Each list is one string literal of its words, every one ended by a line
feed, in the file's order, and the lists come in the order given. A list
file is UTF-8 with one word a line, each line ended by a line feed; a list
with a word that is empty, comes twice, is not in Normalization Form C or
holds a character that does not show what it is (white space, a control, a
format character such as a byte order mark, private use or an unassigned
code point, as the Unicode Character Database in UNICODE_DIR says) is
refused, naming the file, the line and the character, and nothing is
written.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unicode_data  # noqa: E402


class refused_list(Exception):
    pass


def words_of(path, data):
    """The words of the list file `path`, checked."""
    with open(path, "rb") as source:
        content = source.read()
    try:
        text = content.decode("utf-8")
    except UnicodeDecodeError as error:
        raise refused_list("%s: not UTF-8 (byte %d)" % (path, error.start))
    if not text.endswith("\n"):
        raise refused_list("%s: the last line has no line feed" % path)
    words = text[:-1].split("\n")
    seen = {}
    for number, word in enumerate(words, 1):
        where = "%s:%d" % (path, number)
        if not word:
            raise refused_list("%s: an empty line" % where)
        for character in word:
            if data.is_refused(ord(character)):
                raise refused_list("%s: %r holds U+%04X, of general category %s"
                                   % (where, word, ord(character), data.general_category(ord(character))))
        if data.nfc(word) != word:
            raise refused_list("%s: %r is not in Normalization Form C" % (where, word))
        if word in seen:
            raise refused_list("%s: %r is line %d again" % (where, word, seen[word]))
        seen[word] = number
    return words


def literal(word):
    """`word` and its line feed inside a C++ string literal: its bytes beyond
    ASCII as octal escapes, which end after three digits whatever follows."""
    return "".join(chr(byte) if 0x20 <= byte < 0x7F and chr(byte) not in '"\\?' else "\\%03o" % byte
                   for byte in (word + "\n").encode("utf-8"))


def main(output, folder, lists):
    data = unicode_data.database(folder)
    code = ["// Written by cmake/embed_word_lists.py from data/words; do not edit.",
            '#include "words/built_in_lists.h"', "", "namespace veltrane {", "", "namespace {"]
    entries = []
    for place, assignment in enumerate(lists):
        name, path = assignment.split("=", 1)
        words = words_of(path, data)
        code.append("")
        code.append("// %s, from %s" % (name, os.path.basename(path)))
        code.append("const char list_%d_words[] =" % place)
        code.extend('    "%s"' % literal(word) for word in words)
        code.append("    ;")
        entries.append('    {"%s", list_%d_words, %d},' % (name, place, len(words)))
    code += ["", "}  // namespace", "", "extern const built_in_list built_in_lists[] = {"] + entries
    code += ["};", "extern const std::size_t built_in_list_count = %d;" % len(entries), "",
             "}  // namespace veltrane", ""]
    with open(output + ".new", "w", encoding="ascii", newline="\n") as target:
        target.write("\n".join(code))
    os.replace(output + ".new", output)


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2], sys.argv[3:])
    except refused_list as refusal:
        sys.exit("embed_word_lists.py: %s" % refusal)
