/*
 * Builds the program's option table once, from the entries of program_options.def, and looks
 * options up in it. The builders fill in what one kind of option needs, and the member functions
 * of option_entry each return a changed copy, so they can be chained in one expression. The order
 * of the table carries meaning: a minimum is known by its place among the minimums, and an entry
 * without help takes that of one before it.
 */
#include "cli/option_table.h"

#include "cli/completion_script.h"
#include "cli/option_texts.h"
#include "words/word_lists.h"

namespace veltrane {

namespace {

// The kinds of entry of program_options.def, each with what it needs.
option_entry flag(const char* name, option_mode mode, bool* (*field)(command_line&)) {
  // The action is left at its default, option_action::flag.
  option_entry entry;
  entry.name = name;
  entry.mode = mode;
  entry.flag = field;
  return entry;
}

option_entry valued(const char* name, option_action action, option_mode mode, std::string* (*field)(command_line&),
                    const char* (*placeholder)()) {
  option_entry entry;
  entry.name = name;
  entry.action = action;
  entry.mode = mode;
  return entry.keeping(field, placeholder);
}

option_entry valued(const char* name, option_mode mode, std::string* (*field)(command_line&),
                    const char* (*placeholder)()) {
  return valued(name, option_action::text, mode, field, placeholder);
}

option_entry ending(const char* name, const char* alias, option_action action) {
  // The mode stays option_mode::both, so the option clashes with neither kind.
  option_entry entry;
  entry.name = name;
  entry.alias = alias;
  entry.action = action;
  return entry;
}

option_entry minimum(const char* name) {
  // No accessor is set: which class the entry belongs to follows from its place among the
  // minimums, so moving one past another changes what both set.
  option_entry entry;
  entry.name = name;
  entry.action = option_action::minimum;
  entry.mode = option_mode::characters;
  entry.value_name = count_value_name;
  return entry;
}

option_entry seconds(const char* name, std::int32_t* (*field)(command_line&)) {
  option_entry entry;
  entry.name = name;
  entry.action = option_action::seconds;
  entry.number = field;
  entry.value_name = seconds_value_name;
  return entry;
}

option_entry described(option_entry entry, const char* (*help)(), const char* english_help, const char* (*family)()) {
  entry.help = help;
  entry.english_help = english_help;
  entry.family = family;
  return entry;
}

option_table make_program_options() {
  option_table table;
// Expands to nothing, since only options make entries here.
#define VELTRANE_VALUE(id, japanese, english)
#define VELTRANE_OPTION(id, entry, japanese, english) \
  table.push_back(described(entry, id##_help, en::id##_help, nullptr));
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  table.push_back(described(entry, id##_help, en::id##_help, id##_family));
// Pushed without described(), so its help stays nullptr and described_by goes back to an entry
// before it.
#define VELTRANE_OPTION_SHARING(entry) table.push_back(entry);
#include "cli/program_options.def"
  return table;
}

}  // namespace

option_entry option_entry::settled_by_two() const {
  option_entry entry = *this;
  entry.two_arguments = true;
  return entry;
}

option_entry option_entry::refusing_empty() const {
  option_entry entry = *this;
  entry.refuses_empty = true;
  return entry;
}

option_entry option_entry::choosing_its_mode() const {
  option_entry entry = *this;
  entry.chooses_mode = true;
  return entry;
}

option_entry option_entry::refusing(std::vector<const char*> names) const {
  option_entry entry = *this;
  // Only the pointers are kept, so the names must outlive the entry, as string literals do.
  entry.not_with = std::move(names);
  return entry;
}

option_entry option_entry::needing(const char* name) const {
  option_entry entry = *this;
  entry.needs = name;
  return entry;
}

option_entry option_entry::keeping(std::string* (*field)(command_line&), const char* (*placeholder)()) const {
  option_entry entry = *this;
  entry.value = field;
  entry.value_name = placeholder;
  return entry;
}

option_entry option_entry::completing(std::vector<std::string> words) const {
  option_entry entry = *this;
  entry.completes = std::move(words);
  return entry;
}

option_entry option_entry::completing_files() const {
  option_entry entry = *this;
  entry.files = true;
  return entry;
}

bool modes_clash(option_mode one, option_mode other) {
  return one != option_mode::both && other != option_mode::both && one != other;
}

const option_table& program_options() {
  // Built on the first call and kept until the program ends, so pointers to its entries stay good.
  static const option_table table = make_program_options();
  return table;
}

bool takes_value(const option_entry& entry) {
  return entry.action != option_action::flag && entry.action != option_action::help &&
         entry.action != option_action::version;
}

const option_entry* minimum_option(std::size_t place) {
  std::size_t before = 0;
  for (const option_entry& entry : program_options()) {
    // The count moves on only at a minimum: for place 1 the first minimum compares 0 and raises it
    // to 1, and the second matches.
    if (entry.action == option_action::minimum && before++ == place) return &entry;
  }
  return nullptr;
}

const option_entry* find_option(const option_table& table, const std::string& text) {
  for (const option_entry& entry : table) {
    if (text == entry.name || (entry.alias != nullptr && text == entry.alias)) return &entry;
  }
  return nullptr;
}

const option_entry& described_by(const option_table& table, const option_entry& entry) {
  // `entry` must be an element of `table` itself, not a copy, because the search steps back
  // through the table's storage. It stops at the front even if that has no help.
  const option_entry* head = &entry;
  while (head->help == nullptr && head != &table.front()) --head;
  return *head;
}

}  // namespace veltrane
