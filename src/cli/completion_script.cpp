#include "cli/completion_script.h"

#include <cstring>

namespace veltrane {

namespace {

bool refuses(const option_entry& entry, const option_entry& other) {
  const bool other_mode =
      entry.mode != option_mode::both && other.mode != option_mode::both && entry.mode != other.mode;
  for (const char* name : entry.not_with) {
    if (std::strcmp(name, other.name) == 0) return true;
  }
  return other_mode;
}

}  // namespace

std::string completion_script(const std::string& shell, const option_table& table) {
  if (shell == "bash") return bash_completion(table);
  if (shell == "zsh") return zsh_completion(table);
  if (shell == "fish") return fish_completion(table);
  return powershell_completion(table);
}

std::vector<std::string> names_of(const option_entry& entry) {
  std::vector<std::string> names = {entry.name};
  if (entry.alias != nullptr) names.emplace_back(entry.alias);
  return names;
}

std::vector<std::string> refused_after(const option_table& table, const option_entry& entry) {
  std::vector<std::string> refused;
  for (const option_entry& other : table) {
    if (&other != &entry && (refuses(entry, other) || refuses(other, entry))) {
      for (const std::string& name : names_of(other)) refused.push_back(name);
    }
  }
  return refused;
}

std::string refusing_lines(const option_table& table, refusing_line line) {
  std::string lines;
  for (const option_entry& entry : table) {
    const std::vector<std::string> refused = refused_after(table, entry);
    if (!refused.empty()) lines += line(entry, refused);
  }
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
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + before + word + after;
  return text;
}

std::vector<std::string> values_of(const option_entry& entry) { return entry.completes; }

}  // namespace veltrane
