#pragma once

#include <string>
#include <vector>

#include "cli/option_table.h"

namespace veltrane {

// The shells `--completion` writes a script for.
const std::vector<std::string>& completion_shells();

// The script that teaches `shell` (one of completion_shells()) to complete
// the options of `table`: before the first positional argument only, a
// valued option's value from its entry, and once an option is given neither
// it again nor one that it refuses. The scripts are shell code and the
// English descriptions of the options, the same in every locale.
std::string completion_script(const std::string& shell, const option_table& table);

// One script each (completion_bash.cpp, completion_zsh.cpp, ...).
std::string bash_completion(const option_table& table);
std::string zsh_completion(const option_table& table);
std::string fish_completion(const option_table& table);
std::string powershell_completion(const option_table& table);

// What the writers share. An entry's names: its name, then its alias.
std::vector<std::string> names_of(const option_entry& entry);

// The names no longer offered once `entry` is given: its own (giving it
// again changes nothing), those of the other mode and those it cannot go
// with, or that cannot go with it.
std::vector<std::string> refused_after(const option_table& table, const option_entry& entry);

// What a shell shows beside `entry`: the first clause of the English help it
// has or shares, on one line and without what it says in parentheses: up to
// the first ";", ":" or "." that ends a word outside them, or to the last
// comma before a placeholder of the help (<not-with>) outside them; empty
// for an entry without an English help.
std::string completion_description(const option_table& table, const option_entry& entry);

// The names of the valued options, and every name as offered (a valued
// option with its "=").
std::vector<std::string> valued_names(const option_table& table);
std::vector<std::string> offered_names(const option_table& table);

// What `line` writes for each entry, given what it refuses, one entry after
// another.
using refusing_line = std::string (*)(const option_entry& entry, const std::vector<std::string>& refused);
std::string refusing_lines(const option_table& table, refusing_line line);

// `words` joined by `separator`, each between `before` and `after`.
std::string joined(const std::vector<std::string>& words, const std::string& separator, const std::string& before = "",
                   const std::string& after = "");

}  // namespace veltrane
