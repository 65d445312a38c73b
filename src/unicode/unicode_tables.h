#pragma once

#include <cstddef>

// The Unicode tables the build writes from the Unicode Character Database
// (cmake/write_unicode_tables.py), each sorted by its first column.
namespace veltrane {
namespace unicode_tables {

struct code_range {
  char32_t first, last;
};
struct class_range {
  char32_t first, last;
  unsigned char combining_class;
};
// A canonical decomposition of one level: one code point (`second` 0) or two.
struct decomposition {
  char32_t code, first, second;
};
// The primary composite of a pair, for the pairs not excluded from composition.
struct composition {
  char32_t first, second, composite;
};
struct case_pair {
  char32_t code, mapped;
};

extern const char version[];  // of the database, "15.0.0"
// White space and separators, controls, format characters, private use,
// surrogates and unassigned code points (general categories Z*, Cc, Cf, Co,
// Cs and Cn).
extern const code_range unprintable[];
extern const std::size_t unprintable_count;
// The code points whose canonical combining class is not 0.
extern const class_range combining_classes[];
extern const std::size_t combining_classes_count;
extern const decomposition decompositions[];
extern const std::size_t decompositions_count;
extern const composition compositions[];
extern const std::size_t compositions_count;
// The simple upper-case mappings.
extern const case_pair upper_cases[];
extern const std::size_t upper_cases_count;
// The code points whose NFC quick check is No or Maybe: a text without them,
// its marks in canonical order, is in Normalization Form C as it is.
extern const code_range nfc_quick_check_fails[];
extern const std::size_t nfc_quick_check_fails_count;
// Every character below it is a starter that passes the quick check.
extern const char32_t nfc_quick_check_below;

}  // namespace unicode_tables
}  // namespace veltrane
