// The zsh script that `veltrane --completion=zsh` writes (shell code, not a
// text of the program's: the same in every locale).
#include "cli/completion_script.h"

namespace veltrane {

namespace {

// What _arguments completes as the value of an entry.
std::string value_action(const option_entry& entry) {
  const std::string values = "(" + joined(entry.completes, " ") + ")";
  if (entry.files && !entry.completes.empty()) {
    // The colons of _alternative's arguments are escaped from _arguments'.
    return ":value:{_alternative \"values\\:value\\:" + values + "\" \"files\\:file\\:_files\"}";
  }
  if (entry.files) return ":file:_files";
  if (!entry.completes.empty()) return ":value:" + values;
  return ":value: ";
}

// The entry's description as _arguments reads it between brackets, inside
// the single quotes of its line.
std::string explanation(const option_table& table, const option_entry& entry) {
  const std::string description = completion_description(table, entry);
  if (description.empty()) return description;
  std::string quoted = "[";
  for (const char byte : description) {
    if (byte == '\'') {
      quoted += "'\\''";
    } else {
      if (byte == '\\' || byte == ']') quoted += '\\';
      quoted += byte;
    }
  }
  return quoted + "]";
}

// The _arguments line of each name of an entry: the options it
// refuses in parentheses (itself among them), then the name and its
// description; a valued one takes its value after "=" or as the next word.
std::vector<std::string> argument_lines(const option_table& table) {
  std::vector<std::string> lines;
  for (const option_entry& entry : table) {
    const std::string refused = "(" + joined(refused_after(table, entry), " ") + ")";
    for (const std::string& name : names_of(entry)) {
      lines.push_back("'" + refused + name + (takes_value(entry) ? "=" : "") + explanation(table, entry) +
                      (takes_value(entry) ? value_action(entry) : "") + "'");
    }
  }
  return lines;
}

}  // namespace

std::string zsh_completion(const option_table& table) {
  return "#compdef veltrane\n"
         "# zsh completion for veltrane, written by `veltrane --completion=zsh` from\n"
         "# the program's table of options, with their descriptions. Options are\n"
         "# completed before the first positional argument only, and nothing after\n"
         "# it: a line for the arguments would show a message that keeps the\n"
         "# first Tab from inserting. Once an option is given, neither it nor the\n"
         "# options it cannot go with are offered again. Installed as _veltrane in a\n"
         "# folder of $fpath, or loaded by `source <(veltrane --completion=zsh)`\n"
         "# after compinit.\n"
         "\n"
         "_veltrane() {\n"
         "  _arguments -A '-*' \\\n" +
         joined(argument_lines(table), " \\\n", "    ") +
         "\n"
         "}\n"
         "\n"
         "if [[ $funcstack[1] == _veltrane ]]; then\n"
         "  _veltrane \"$@\"\n"
         "else\n"
         "  compdef _veltrane veltrane\n"
         "fi\n";
}

}  // namespace veltrane
