/*
 * Picks the writer for a shell by name and gives the writers the parts their scripts have in
 * common: which names to offer, which to withdraw after an option, and a short description. A
 * writer gets the table, calls back into these helpers and adds only its shell's syntax. Entries
 * are told apart by address, so an entry passed along with a table must be an element of that
 * table, not a copy.
 */
#include "cli/completion_script.h"

#include <cstring>

namespace veltrane {

namespace {

// Each shell, and the writer of its script.
struct shell_script {
  const char* shell;
  std::string (*write)(const option_table& table);
};

// Both the list of shells and the choice of writer come from these rows, so a new shell needs only
// its writer and a row here.
const shell_script shell_scripts[] = {
    {"bash", bash_completion},
    {"zsh", zsh_completion},
    {"fish", fish_completion},
    {"powershell", powershell_completion},
};

// This looks one way only, from `entry` to `other`, so refused_after asks it in both directions.
// `not_with` is compared with main names, never with an alias.
bool refuses(const option_entry& entry, const option_entry& other) {
  for (const char* name : entry.not_with) {
    if (std::strcmp(name, other.name) == 0) return true;
  }
  return modes_clash(entry.mode, other.mode);
}

}  // namespace

const std::vector<std::string>& completion_shells() {
  static const std::vector<std::string> shells = [] {
    std::vector<std::string> names;
    for (const shell_script& script : shell_scripts) names.emplace_back(script.shell);
    return names;
  }();
  return shells;
}

std::string completion_script(const std::string& shell, const option_table& table) {
  for (const shell_script& script : shell_scripts) {
    if (shell == script.shell) return script.write(table);
  }
  // An unknown shell, or one in another case such as "Bash", gives an empty script.
  return std::string();
}

std::vector<std::string> names_of(const option_entry& entry) {
  std::vector<std::string> names = {entry.name};
  if (entry.alias != nullptr) names.emplace_back(entry.alias);
  return names;
}

std::vector<std::string> refused_after(const option_table& table, const option_entry& entry) {
  std::vector<std::string> refused;
  for (const option_entry& other : table) {
    if (&other == &entry || refuses(entry, other) || refuses(other, entry)) {
      for (const std::string& name : names_of(other)) refused.push_back(name);
    }
  }
  return refused;
}

std::string completion_description(const option_table& table, const option_entry& entry) {
  const char* english = described_by(table, entry).english_help;
  if (english == nullptr) return std::string();
  const std::string help = english;
  std::string clause;
  std::size_t depth = 0;
  for (std::size_t at = 0; at < help.size(); ++at) {
    const char byte = help[at] == '\n' ? ' ' : help[at];
    const bool ends_word = at + 1 == help.size() || help[at + 1] == ' ' || help[at + 1] == '\n';
    // The spaces before an outermost "(" go, so that "characters (bytes), symbols" becomes
    // "characters, symbols". If the clause is still empty, npos + 1 is 0 and the erase does no
    // harm.
    if (byte == '(' && depth++ == 0) clause.erase(clause.find_last_not_of(' ') + 1);
    if (depth > 0) {
      if (byte == ')') --depth;
      continue;
    }
    // A list written out from the table ends the clause with its phrase.
    if (byte == '<' && clause.rfind(',') != std::string::npos) clause.erase(clause.rfind(','));
    // The "." in "66.0" does not end a word, so the clause runs on past it.
    if (byte == ';' || byte == '<' || ((byte == ':' || byte == '.') && ends_word)) break;
    if (byte != ' ' || (!clause.empty() && clause.back() != ' ')) clause += byte;
  }
  clause.erase(clause.find_last_not_of(" ,") + 1);
  return clause;
}

std::string refusing_lines(const option_table& table, refusing_line line) {
  std::string lines;
  for (const option_entry& entry : table) lines += line(entry, refused_after(table, entry));
  return lines;
}

std::vector<std::string> valued_names(const option_table& table) {
  std::vector<std::string> names;
  for (const option_entry& entry : table) {
    if (takes_value(entry)) names.emplace_back(entry.name);
  }
  return names;
}

std::vector<std::string> offered_names(const option_table& table) {
  std::vector<std::string> names;
  for (const option_entry& entry : table) {
    for (const std::string& name : names_of(entry)) names.push_back(name + (takes_value(entry) ? "=" : ""));
  }
  return names;
}

std::string joined(const std::vector<std::string>& words, const std::string& separator, const std::string& before,
                   const std::string& after) {
  std::string text;
  // The separator is left out while `text` is empty, which marks the first word.
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + before + word + after;
  return text;
}

}  // namespace veltrane
