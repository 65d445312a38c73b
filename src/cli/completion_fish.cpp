// The fish script that `veltrane --completion=fish` writes (shell code, not a
// text of the program's: the same in every locale).
#include "cli/completion_script.h"

namespace veltrane {

namespace {

// A case for each option: it adds what it refuses, itself among them, to the
// refused.
std::string refusing_case(const option_entry& entry, const std::vector<std::string>& refused) {
  return "            case " + joined(names_of(entry), " ") +
         "\n"
         "                set -a refused " +
         joined(refused, " ") + "\n";
}

// `text` as a word of fish in single quotes.
std::string single_quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char byte : text) {
    if (byte == '\'' || byte == '\\') quoted += '\\';
    quoted += byte;
  }
  return quoted + "'";
}

// One `complete` line per entry, offered while __veltrane_offers says so,
// with its description.
std::string completions(const option_table& table) {
  std::string lines;
  for (const option_entry& entry : table) {
    lines += std::string("complete -c veltrane -n '__veltrane_offers ") + entry.name + "' -l " + (entry.name + 2);
    if (entry.alias != nullptr) lines += std::string(" -s ") + (entry.alias + 1);
    if (takes_value(entry)) {
      lines += entry.files ? " -r -F" : " -x";
      if (!entry.completes.empty()) lines += " -a '" + joined(entry.completes, " ") + "'";
    }
    const std::string description = completion_description(table, entry);
    if (!description.empty()) lines += " -d " + single_quoted(description);
    lines += "\n";
  }
  return lines;
}

}  // namespace

std::string fish_completion(const option_table& table) {
  return "# fish completion for veltrane, written by `veltrane --completion=fish`\n"
         "# from the program's table of options, with their descriptions. Options\n"
         "# are completed before the first positional argument only; once one is\n"
         "# given, neither it nor the options it cannot go with are offered again.\n"
         "\n"
         "# Whether the option named is offered after the words already typed; when\n"
         "# the last of them is a valued option, whose value is being typed, whether\n"
         "# it is that option.\n"
         "function __veltrane_offers --argument-names option\n"
         "    set -l words (commandline -opc)\n"
         "    set -e words[1]\n"
         "    set -l refused\n"
         "    set -l value_next 0\n"
         "    for word in $words\n"
         "        if test $value_next = 1\n"
         "            set value_next 0\n"
         "            continue\n"
         "        end\n"
         "        # Nothing but the positional arguments follows the first of them.\n"
         "        string match -q -r -- '^-[-A-Za-z]' $word; or return 1\n"
         "        switch (string replace -r -- '=.*' '' $word)\n" +
         refusing_lines(table, refusing_case) +
         "        end\n"
         "        contains -- $word " +
         joined(valued_names(table), " ") +
         "; and set value_next 1\n"
         "    end\n"
         "    if test $value_next = 1\n"
         "        test $option = $words[-1]\n"
         "        return\n"
         "    end\n"
         "    not contains -- $option $refused\n"
         "end\n"
         "\n"
         "complete -c veltrane -f\n" +
         completions(table);
}

}  // namespace veltrane
