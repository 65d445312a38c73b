#include "unicode/normal_form.h"

#include "unicode/character_data.h"
#include "unicode/unicode_tables.h"

namespace veltrane {

namespace {

// The Hangul syllables, composed and decomposed by their arithmetic.
constexpr char32_t s_base = 0xac00, l_base = 0x1100, v_base = 0x1161, t_base = 0x11a7;
constexpr char32_t l_count = 19, v_count = 21, t_count = 28;
constexpr char32_t n_count = v_count * t_count, s_count = l_count * n_count;

bool is_hangul_syllable(char32_t code) { return code >= s_base && code < s_base + s_count; }

// Appends the full canonical decomposition of `code` to `out`.
void decompose(char32_t code, std::u32string& out) {
  if (is_hangul_syllable(code)) {
    const char32_t index = code - s_base;
    out.push_back(l_base + index / n_count);
    out.push_back(v_base + index % n_count / t_count);
    if (index % t_count != 0) out.push_back(t_base + index % t_count);
    return;
  }
  char32_t first = 0, second = 0;
  if (!canonical_decomposition(code, first, second)) {
    out.push_back(code);
    return;
  }
  decompose(first, out);
  if (second != 0) decompose(second, out);
}

// Each run of non-starters sorted by combining class, keeping the order of
// marks of the same class.
void put_in_canonical_order(std::u32string& text) {
  for (std::size_t end = 1; end < text.size(); ++end) {
    for (std::size_t at = end; at > 0; --at) {
      const unsigned here = combining_class(text[at]);
      if (here == 0 || combining_class(text[at - 1]) <= here) break;
      std::swap(text[at - 1], text[at]);
    }
  }
}

char32_t composite_of(char32_t first, char32_t second) {
  if (first >= l_base && first < l_base + l_count && second >= v_base && second < v_base + v_count) {
    return s_base + ((first - l_base) * v_count + second - v_base) * t_count;
  }
  if (is_hangul_syllable(first) && (first - s_base) % t_count == 0 && second > t_base && second < t_base + t_count) {
    return first + second - t_base;
  }
  return primary_composite(first, second);
}

// Canonical composition: each character joins the last starter before it
// when nothing between them blocks it (a starter, or a mark of the same
// class or a higher one).
std::u32string compose(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t starter = std::u32string::npos;
  unsigned last_class = 0;
  for (const char32_t code : text) {
    const unsigned here = combining_class(code);
    if (starter != std::u32string::npos && (last_class < here || (last_class == 0 && out.size() == starter + 1))) {
      const char32_t composite = composite_of(out[starter], code);
      if (composite != 0) {
        out[starter] = composite;
        continue;
      }
    }
    if (here == 0) starter = out.size();
    last_class = here;
    out.push_back(code);
  }
  return out;
}

// Whether `text` is in Normalization Form C by the quick check: no character
// that fails it, and every run of marks in canonical order. The characters
// below nfc_quick_check_below pass without a look-up.
bool passes_quick_check(std::u32string_view text) {
  unsigned last_class = 0;
  for (const char32_t code : text) {
    if (code < unicode_tables::nfc_quick_check_below) {
      last_class = 0;
      continue;
    }
    if (fails_nfc_quick_check(code)) return false;
    const unsigned here = combining_class(code);
    if (here != 0 && last_class > here) return false;
    last_class = here;
  }
  return true;
}

}  // namespace

std::u32string nfc(std::u32string_view text) {
  if (passes_quick_check(text)) return std::u32string(text);
  std::u32string decomposed;
  decomposed.reserve(text.size());
  for (const char32_t code : text) decompose(code, decomposed);
  put_in_canonical_order(decomposed);
  return compose(decomposed);
}

}  // namespace veltrane
