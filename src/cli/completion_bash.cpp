// The bash script that `veltrane --completion=bash` writes (shell code, not a
// text of the program's: the same in every locale).
#include "cli/completion_script.h"

namespace veltrane {

namespace {

// An arm for each option: what it adds to the refused, itself among them.
std::string refusing_arm(const option_entry& entry, const std::vector<std::string>& refused) {
  // The group has a space at both ends because the script later looks for a name with a space on
  // either side: the first and last names match too, and no name matches inside a longer one. An
  // entry --aa with alias -a that refuses --bb gives `--aa | -a) refused+=' --aa -a --bb ' ;;`.
  return "            " + joined(names_of(entry), " | ") + ") refused+=' " + joined(refused, " ") + " ' ;;\n";
}

// An arm for each valued option: its values, then file names.
std::string value_arms(const option_table& table) {
  std::string arms;
  for (const option_entry& entry : table) {
    if (!takes_value(entry)) continue;
    arms += std::string("        ") + entry.name + ")\n";
    if (!entry.completes.empty()) {
      // compgen splits this list at blanks and the shell reads it between single quotes, so a word
      // of `completes` must hold neither. The assignment replaces COMPREPLY, so it has to come
      // before _filedir, which adds to it.
      arms += "            COMPREPLY=($(compgen -W '" + joined(entry.completes, " ") + "' -- \"$cur\"))\n";
    }
    if (entry.files) arms += "            _filedir\n";
    // Without the return, an empty $cur would go on to the list of options after `esac`. An entry
    // with neither words nor files gets this alone and offers nothing.
    arms += "            return\n            ;;\n";
  }
  return arms;
}

}  // namespace

std::string bash_completion(const option_table& table) {
  // The loop in the script steps over values already given, so that none is taken for the first
  // positional argument. With a valued --aa, `veltrane --aa ` has cword 2, so at i = 1 the test i
  // + 1 == cword sets value_for; in `veltrane --aa x -` cword is 3, value_for stays empty and
  // ((i++)) skips x.
  return "# bash completion for veltrane                             -*- shell-script -*-\n"
         "#\n"
         "# Written by `veltrane --completion=bash` from the program's table of\n"
         "# options. Options are read only before the first positional argument\n"
         "# (length, count, symbols), so they are offered only there; a valued one\n"
         "# is written --name=VALUE or --name VALUE. Once an option is given, neither\n"
         "# it nor the options it cannot go with are offered again: after --words\n"
         "# none for characters, after an option for characters none for words.\n"
         "\n"
         "_veltrane()\n"
         "{\n"
         "    local cur prev words cword split\n"
         "    _init_completion -s || return\n"
         "\n"
         "    # The value being completed belongs to this option, if any.\n"
         "    local value_for=\n"
         "    $split && value_for=$prev\n"
         "    local i word refused=\n"
         "    for ((i = 1; i < cword; i++)); do\n"
         "        word=${words[i]}\n"
         "        # Nothing but the positional arguments follows the first of them.\n"
         "        [[ $word == -[-A-Za-z]* ]] || return\n"
         "        case ${word%%=*} in\n" +
         refusing_lines(table, refusing_arm) +
         "        esac\n"
         "        case $word in\n"
         "            " +
         joined(valued_names(table), " | ") +
         ")\n"
         "                ((i + 1 == cword)) && value_for=$word\n"
         "                ((i++))\n"
         "                ;;\n"
         "        esac\n"
         "    done\n"
         "\n"
         "    case $value_for in\n" +
         value_arms(table) +
         "        ?*)\n"
         "            # Free text: nothing to offer.\n"
         "            return\n"
         "            ;;\n"
         "    esac\n"
         "\n"
         "    if [[ -z $cur || $cur == -* ]]; then\n"
         "        local option offered=()\n"
         "        for option in " +
         joined(offered_names(table), " ") +
         "; do\n"
         "            [[ $refused == *\" ${option%=} \"* ]] || offered+=(\"$option\")\n"
         "        done\n"
         "        COMPREPLY=($(compgen -W \"${offered[*]}\" -- \"$cur\"))\n"
         "        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace\n"
         "    fi\n"
         "} &&\n"
         "    complete -F _veltrane veltrane\n"
         "\n"
         "# ex: filetype=sh\n";
}

}  // namespace veltrane
