#include "cli/completion_script.h"

#include <cstring>

namespace veltrane {

namespace {

// Each shell, and the writer of its script.
struct shell_script {
  const char* shell;
  std::string (*write)(const option_table& table);
};

const shell_script shell_scripts[] = {
    {"bash", bash_completion},
    {"zsh", zsh_completion},
    {"fish", fish_completion},
    {"powershell", powershell_completion},
};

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

}  // namespace veltrane
