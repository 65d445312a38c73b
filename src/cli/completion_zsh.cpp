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

// The _arguments line of each name of an entry: the options it
// refuses in parentheses, then the name; a valued one takes its value after
// "=" or as the next word.
std::string argument_lines(const option_table& table) {
  std::string lines;
  for (const option_entry& entry : table) {
    const std::string refused = joined(refused_after(table, entry), " ");
    for (const std::string& name : names_of(entry)) {
      lines += "    '" + (refused.empty() ? "" : "(" + refused + ")") + name +
               (takes_value(entry) ? "=" + value_action(entry) : "") + "' \\\n";
    }
  }
  return lines;
}

}  // namespace

std::string zsh_completion(const option_table& table) {
  return "#compdef veltrane\n"
         "# zsh completion for veltrane, written by `veltrane --completion=zsh` from\n"
         "# the program's table of options. Options are completed before the first\n"
         "# positional argument only; once one is given, the options it cannot go\n"
         "# with are no longer offered. Installed as _veltrane in a folder of\n"
         "# $fpath, or loaded by `source <(veltrane --completion=zsh)` after compinit.\n"
         "\n"
         "_veltrane() {\n"
         "  _arguments -A '-*' \\\n" +
         argument_lines(table) +
         "    '*:: :'\n"
         "}\n"
         "\n"
         "if [[ $funcstack[1] == _veltrane ]]; then\n"
         "  _veltrane \"$@\"\n"
         "else\n"
         "  compdef _veltrane veltrane\n"
         "fi\n";
}

}  // namespace veltrane
