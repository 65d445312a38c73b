#include "cli/option_help.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/completion_script.h"
#include "cli/platform_help.h"
#include "console/text_columns.h"
#include "console/text_places.h"
#include "words/word_lists.h"

namespace veltrane {

namespace {

constexpr std::size_t line_columns = 80;
// The help's descriptions begin in this column, after a label of at most
// `label_columns` and two spaces; a longer label has a line of its own.
constexpr std::size_t description_column = 20;
constexpr std::size_t label_columns = description_column - 4;
// A list of names in a description wraps within these columns of it.
constexpr std::size_t list_columns = 57;

// "--exclude=文字", as the usage names an option.
std::string usage_form(const option_entry& entry) {
  return std::string(entry.name) + (takes_value(entry) ? std::string("=") + entry.value_name() : std::string());
}

// The help's label: a valued option in both of its forms, then the alias.
std::string help_label(const option_entry& entry) {
  std::string label = usage_form(entry);
  if (takes_value(entry)) label += std::string(", ") + entry.name + " " + entry.value_name();
  if (entry.alias != nullptr) label += std::string(", ") + entry.alias;
  return label;
}

// The lines of a description, each with its line end first; `label` is the
// entry's, or that of the entries that share its description.
std::string help_lines(const std::string& description, const std::string& label) {
  const std::size_t columns = text_columns(label);
  std::string lines = "\n  " + label;
  if (columns <= label_columns) {
    lines += std::string(description_column - 2 - columns, ' ');
  } else {
    lines += "\n" + std::string(description_column, ' ');
  }
  for (const char byte : description) {
    lines += byte;
    if (byte == '\n') lines += std::string(description_column, ' ');
  }
  return lines;
}

// The names by which a list of the help gives `entries`: each by its own,
// then each family by its name.
std::vector<std::string> listed_names(const option_table& table, const std::vector<const option_entry*>& entries) {
  std::vector<std::string> names;
  std::vector<std::string> families;
  for (const option_entry* entry : entries) {
    const option_entry& head = described_by(table, *entry);
    if (head.family == nullptr) {
      names.emplace_back(entry->name);
    } else if (std::find(families.begin(), families.end(), head.family()) == families.end()) {
      families.emplace_back(head.family());
    }
  }
  names.insert(names.end(), families.begin(), families.end());
  return names;
}

std::vector<const option_entry*> other_mode(const option_table& table, const option_entry& entry) {
  std::vector<const option_entry*> others;
  for (const option_entry& other : table) {
    if (modes_clash(entry.mode, other.mode)) others.push_back(&other);
  }
  return others;
}

std::vector<const option_entry*> not_with(const option_table& table, const option_entry& entry) {
  std::vector<const option_entry*> others;
  for (const char* name : entry.not_with) others.push_back(find_option(table, name));
  for (const option_entry& other : table) {
    if (other.chooses_mode && modes_clash(entry.mode, other.mode)) others.push_back(&other);
  }
  return others;
}

// `text` without the spaces it ends in.
std::string without_trailing_spaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// What a list's text puts between two names: `joined` ("{list}, {next}")
// with both places empty.
std::string joiner(const char* joined) { return with_values(joined, {{"list", ""}, {"next", ""}, {"last", ""}}); }

// `names` after one another, each but the last followed by the joiner of
// `joined`, the last but one by that of `joined_last`, continuing a line at
// `column`: a name that would end past list_columns, with what follows it,
// begins a new line.
std::string wrapped_list(const std::vector<std::string>& names, const char* joined, const char* joined_last,
                         std::size_t column) {
  const std::string between = joiner(joined);
  const std::string before_last = joiner(joined_last);
  std::string list;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string piece = names[k] + (k + 1 == names.size()   ? std::string()
                                          : k + 2 == names.size() ? before_last
                                                                  : between);
    if (k > 0 && column + text_columns(without_trailing_spaces(piece)) > list_columns) {
      list = without_trailing_spaces(list) + "\n";
      column = 0;
    }
    list += piece;
    column += text_columns(piece);
  }
  return list;
}

// The built-in lists, a line each: the name, then its description, whose
// lines after the first begin under its first; the descriptions begin in one
// column, after the longest name.
std::string built_in_list_lines() {
  std::size_t longest = 0;
  for (const std::string& name : built_in_list_names()) longest = std::max(longest, name.size());
  std::string lines;
  for (const std::string& name : built_in_list_names()) {
    const std::string head = "  " + name + std::string(longest - name.size() + 2, ' ');
    lines += (lines.empty() ? "" : "\n") + head;
    for (const char byte : std::string(built_in_list_description(name))) {
      lines += byte;
      if (byte == '\n') lines += std::string(head.size(), ' ');
    }
  }
  return lines;
}

// What the placeholder `name` of `entry`'s description stands for, at
// `column` of its line; the placeholder itself for a name it does not know.
std::string written_out(const option_table& table, const option_entry& entry, const std::string& name,
                        std::size_t column) {
  if (name == "other-mode" || name == "not-with") {
    const std::vector<const option_entry*> entries =
        name == "other-mode" ? other_mode(table, entry) : not_with(table, entry);
    return wrapped_list(listed_names(table, entries), list_continued(), alternatives_ended(), column);
  }
  if (name == "needs" && entry.needs != nullptr) return entry.needs;
  if (name == "shells") return wrapped_list(completion_shells(), list_continued(), list_continued(), column);
  if (name == "lists") return built_in_list_lines();
  if (name == "language-choice") return language_choice_help();
  return "<" + name + ">";
}

}  // namespace

std::string option_description(const option_table& table, const option_entry& entry) {
  // No byte of a character of code page 932 or UTF-8 but the character itself
  // is '<' or '>'.
  const std::string help = entry.help();
  std::string description;
  for (std::size_t at = 0; at < help.size();) {
    const std::size_t end = help[at] == '<' ? help.find('>', at) : std::string::npos;
    if (end == std::string::npos) {
      description += help[at++];
      continue;
    }
    const std::size_t line = description.rfind('\n');
    const std::size_t column = text_columns(description.substr(line == std::string::npos ? 0 : line + 1));
    description += written_out(table, entry, help.substr(at + 1, end - at - 1), column);
    at = end + 1;
  }
  return description;
}

std::string usage_text(const option_table& table, option_mode mode) {
  // The options follow the line's head, a line after another, each after the
  // first of its line behind a space.
  std::string options;
  std::size_t columns = text_columns(with_values(usage_options(), {{"options", ""}}));
  const std::string continuation = "    ";
  for (const option_entry& entry : table) {
    if (mode == option_mode::words && modes_clash(entry.mode, mode)) continue;
    const std::string form = usage_form(entry);
    const std::size_t width = text_columns(form);
    if (!options.empty() && columns + 1 + width > line_columns) {
      options += "\n" + continuation;
      columns = continuation.size();
    } else if (!options.empty()) {
      options += " ";
      ++columns;
    }
    options += form;
    columns += width;
  }
  const char* synopsis = mode == option_mode::words ? words_usage_synopsis() : usage_synopsis();
  return std::string(synopsis) + "\n" + with_values(usage_options(), {{"options", options}});
}

std::string usage_text(option_mode mode) { return usage_text(program_options(), mode); }

std::string help_text(const option_table& table) {
  std::string help = with_values(help_introduction(), {{"help", help_request_forms()}});
  for (auto entry = table.begin(); entry != table.end(); ++entry) {
    if (entry->help == nullptr) continue;
    // The entries after it without a description of their own share its
    // lines, each named by its form with "=".
    auto sharing = entry + 1;
    while (sharing != table.end() && sharing->help == nullptr) ++sharing;
    std::string label = sharing == entry + 1 ? help_label(*entry) : usage_form(*entry);
    for (auto other = entry + 1; other != sharing; ++other) label += ", " + usage_form(*other);
    help += help_lines(option_description(table, *entry), label);
  }
  return help + "\n\n" + platform_help_examples() + help_word_examples() +
         with_values(help_default_list(), {{"list", default_list_name()}}) + "\n\n" + help_statuses();
}

std::string help_text() { return help_text(program_options()); }

}  // namespace veltrane
