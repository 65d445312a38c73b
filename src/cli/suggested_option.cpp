#include "cli/suggested_option.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace veltrane {

namespace {

std::string lower_case(std::string text) {
  for (char& byte : text) {
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  return text;
}

// The fewest insertions, deletions, replacements and swaps of neighbours
// that make `one` into `other` (each character changed at most once).
std::size_t edit_distance(const std::string& one, const std::string& other) {
  std::vector<std::vector<std::size_t>> d(one.size() + 1, std::vector<std::size_t>(other.size() + 1));
  for (std::size_t i = 0; i <= one.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= other.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= one.size(); ++i) {
    for (std::size_t j = 1; j <= other.size(); ++j) {
      const std::size_t replaced = d[i - 1][j - 1] + (one[i - 1] == other[j - 1] ? 0 : 1);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, replaced});
      if (i > 1 && j > 1 && one[i - 1] == other[j - 2] && one[i - 2] == other[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[one.size()][other.size()];
}

// The one entry of `table` that `holds` says is a match for `name`; nullptr
// for none or more than one.
template <class test>
const option_entry* only_match(const option_table& table, test holds) {
  const option_entry* found = nullptr;
  for (const option_entry& entry : table) {
    if (!holds(entry.name) && (entry.alias == nullptr || !holds(entry.alias))) continue;
    if (found != nullptr) return nullptr;
    found = &entry;
  }
  return found;
}

// The entry nearest to `name` by edit_distance, within `most`; nullptr for
// none, or when two are as near.
const option_entry* nearest(const option_table& table, const std::string& name, std::size_t most) {
  const option_entry* found = nullptr;
  std::size_t best = most + 1;
  bool tied = false;
  for (const option_entry& entry : table) {
    std::size_t distance = edit_distance(name, entry.name);
    if (entry.alias != nullptr) distance = std::min(distance, edit_distance(name, entry.alias));
    if (distance < best) {
      best = distance;
      found = &entry;
      tied = false;
    } else if (distance == best) {
      tied = true;
    }
  }
  return tied ? nullptr : found;
}

}  // namespace

std::string suggested_option(const option_table& table, const std::string& typed) {
  const std::size_t sign = typed.find('=');
  const std::string name = typed.substr(0, sign);
  const option_entry* entry =
      only_match(table, [&](const std::string& known) { return lower_case(known) == lower_case(name); });
  if (entry == nullptr && name.size() >= 3) {
    entry = only_match(table, [&](const std::string& known) { return known.compare(0, name.size(), name) == 0; });
  }
  if (entry == nullptr) {
    const std::size_t letters = name.size() - std::min(name.find_first_not_of('-'), name.size());
    entry = nearest(table, name, letters <= 7 ? 1 : 2);
  }
  if (entry == nullptr) return std::string();
  // The short name it was typed as, or its name.
  const std::string written =
      entry->alias != nullptr && lower_case(name) == lower_case(entry->alias) ? entry->alias : entry->name;
  return written + (sign != std::string::npos && takes_value(*entry) ? typed.substr(sign) : std::string());
}

}  // namespace veltrane
