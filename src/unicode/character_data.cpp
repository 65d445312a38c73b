#include "unicode/character_data.h"

#include <algorithm>
#include <cstdio>

#include "unicode/unicode_tables.h"

namespace veltrane {

namespace {

using namespace unicode_tables;

// The entry of the sorted range table whose range holds `code`, or nullptr.
template <class range>
const range* range_holding(const range* table, std::size_t count, char32_t code) {
  const range* end = table + count;
  const range* found =
      std::upper_bound(table, end, code, [](char32_t value, const range& r) { return value < r.first; });
  if (found == table) return nullptr;
  --found;
  return code <= found->last ? found : nullptr;
}

}  // namespace

std::string code_point_name(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(code));
  return name;
}

bool is_unprintable(char32_t code) { return range_holding(unprintable, unprintable_count, code) != nullptr; }

bool fails_nfc_quick_check(char32_t code) {
  return range_holding(nfc_quick_check_fails, nfc_quick_check_fails_count, code) != nullptr;
}

unsigned combining_class(char32_t code) {
  const class_range* found = range_holding(combining_classes, combining_classes_count, code);
  return found == nullptr ? 0 : found->combining_class;
}

char32_t simple_upper(char32_t code) {
  const case_pair* end = upper_cases + upper_cases_count;
  const case_pair* found =
      std::lower_bound(upper_cases, end, code, [](const case_pair& pair, char32_t value) { return pair.code < value; });
  return found != end && found->code == code ? found->mapped : code;
}

bool canonical_decomposition(char32_t code, char32_t& first, char32_t& second) {
  const decomposition* end = decompositions + decompositions_count;
  const decomposition* found = std::lower_bound(
      decompositions, end, code, [](const decomposition& entry, char32_t value) { return entry.code < value; });
  if (found == end || found->code != code) return false;
  first = found->first;
  second = found->second;
  return true;
}

char32_t primary_composite(char32_t first, char32_t second) {
  const composition* end = compositions + compositions_count;
  const composition* found = std::lower_bound(compositions, end, composition{first, second, 0},
                                              [](const composition& a, const composition& b) {
                                                return a.first != b.first ? a.first < b.first : a.second < b.second;
                                              });
  return found != end && found->first == first && found->second == second ? found->composite : 0;
}

}  // namespace veltrane
