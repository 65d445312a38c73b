#include "front/option_help.h"

#include "console/text_columns.h"
#include "console/text_places.h"
#include "front/front_texts.h"
#include "front/platform_help.h"
#include "words/word_lists.h"

namespace veltrane {

namespace {

constexpr std::size_t line_columns = 80;
// The help's descriptions begin in this column, after a label of at most
// `label_columns` and two spaces; a longer label has a line of its own.
constexpr std::size_t description_column = 20;
constexpr std::size_t label_columns = description_column - 4;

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

// The lines of an entry's help, each with its line end first; `label` is the
// entry's, or that of the entries that share its description.
std::string help_lines(const option_entry& entry, const std::string& label) {
  const std::size_t columns = text_columns(label);
  std::string lines = "\n  " + label;
  if (columns <= label_columns) {
    lines += std::string(description_column - 2 - columns, ' ');
  } else {
    lines += "\n" + std::string(description_column, ' ');
  }
  for (const char byte : std::string(entry.help())) {
    lines += byte;
    if (byte == '\n') lines += std::string(description_column, ' ');
  }
  return lines;
}

}  // namespace

std::string usage_text(const option_table& table) {
  std::string usage = std::string(usage_head()) + "\n" + usage_options_head();
  std::size_t columns = text_columns(usage_options_head());
  const std::string continuation = "   ";
  for (const option_entry& entry : table) {
    const std::string form = usage_form(entry);
    const std::size_t width = text_columns(form);
    if (columns + 1 + width > line_columns) {
      usage += "\n" + continuation;
      columns = continuation.size();
    }
    usage += " " + form;
    columns += 1 + width;
  }
  return usage;
}

std::string usage_text() { return usage_text(program_options()); }

std::string help_text(const option_table& table) {
  std::string help = help_head();
  for (auto entry = table.begin(); entry != table.end(); ++entry) {
    if (entry->help == nullptr) continue;
    // The entries after it without a description of their own share its
    // lines, each named by its form with "=".
    auto sharing = entry + 1;
    while (sharing != table.end() && sharing->help == nullptr) ++sharing;
    std::string label = sharing == entry + 1 ? help_label(*entry) : usage_form(*entry);
    for (auto other = entry + 1; other != sharing; ++other) label += ", " + usage_form(*other);
    help += help_lines(*entry, label);
  }
  return help + "\n\n" + platform_help_examples() + help_word_examples() +
         with_values(help_default_list(), {{"list", default_list_name()}}) + "\n\n" + help_statuses();
}

std::string help_text() { return help_text(program_options()); }

}  // namespace veltrane
