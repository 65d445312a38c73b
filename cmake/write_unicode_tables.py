"""Writes the C++ source of the program's Unicode tables (declared in
src/unicode/unicode_tables.h) from the Unicode Character Database in
UNICODE_DIR:

    python3 cmake/write_unicode_tables.py UNICODE_DIR OUTPUT

Every table is sorted by its first column, for a binary search.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unicode_data  # noqa: E402


def ranges(value_of):
    """The runs of code points with the same value other than None: (first, last, value)."""
    runs = []
    for code in range(unicode_data.LAST_CODE_POINT + 1):
        value = value_of(code)
        if value is None:
            continue
        if runs and runs[-1][1] == code - 1 and runs[-1][2] == value:
            runs[-1][1] = code
        else:
            runs.append([code, code, value])
    return runs


def rows(entries, per_line):
    """The table's rows, `per_line` entries a line."""
    lines = []
    for start in range(0, len(entries), per_line):
        lines.append("    " + " ".join(entries[start:start + per_line]))
    return "\n".join(lines)


def table(kind, name, entries, per_line):
    return ("extern const %s %s[] = {\n%s\n};\nextern const std::size_t %s_count = %d;\n"
            % (kind, name, rows(entries, per_line), name, len(entries)))


def main(folder, output):
    data = unicode_data.database(folder)
    unprintable = ranges(lambda code: True if data.is_refused(code) else None)
    classes = ranges(lambda code: data.ccc(code) or None)
    decompositions = sorted((code, parts[0], parts[1] if len(parts) == 2 else 0)
                            for code, parts in data.decomposition.items())
    compositions = sorted((first, second, code) for (first, second), code in data.composition.items())
    upper = sorted((code, mapped) for code, mapped in data.upper.items() if mapped != code)
    # A text is in NFC as it is when none of its characters fails the quick
    # check (NFC_QC No or Maybe) and its marks are in canonical order.
    quick_check_fails = ranges(lambda code: True if code in data.nfc_quick_check_fails else None)
    # Below it every character is a starter that passes the quick check.
    quick_check_below = min([quick_check_fails[0][0]] + [low for low, _, _ in classes[:1]])
    code = [
        "// Written by cmake/write_unicode_tables.py from the Unicode Character Database %s; do not edit."
        % data.version,
        '#include "unicode/unicode_tables.h"',
        "",
        "namespace veltrane {",
        "namespace unicode_tables {",
        "",
        'extern const char version[] = "%s";' % data.version,
        "extern const char32_t nfc_quick_check_below = 0x%X;" % quick_check_below,
        table("code_range", "unprintable", ["{0x%X, 0x%X}," % (low, high) for low, high, _ in unprintable], 6),
        table("class_range", "combining_classes",
              ["{0x%X, 0x%X, %d}," % (low, high, value) for low, high, value in classes], 5),
        table("decomposition", "decompositions", ["{0x%X, 0x%X, 0x%X}," % entry for entry in decompositions], 4),
        table("composition", "compositions", ["{0x%X, 0x%X, 0x%X}," % entry for entry in compositions], 4),
        table("case_pair", "upper_cases", ["{0x%X, 0x%X}," % entry for entry in upper], 6),
        table("code_range", "nfc_quick_check_fails",
              ["{0x%X, 0x%X}," % (low, high) for low, high, _ in quick_check_fails], 6),
        "}  // namespace unicode_tables",
        "}  // namespace veltrane",
        "",
    ]
    with open(output + ".new", "w", encoding="ascii", newline="\n") as target:
        target.write("\n".join(code))
    os.replace(output + ".new", output)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
