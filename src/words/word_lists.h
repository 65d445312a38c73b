#pragma once

#include <string>
#include <vector>

namespace veltrane {

// The names of the built-in lists, in the order the help shows them.
const std::vector<std::string>& built_in_list_names();

// Whether `name` is one of the built-in lists rather than a file.
bool names_built_in_list(const std::string& name);

// What the help says of the built-in list `name` (its source, size and
// licence), in the chosen encoding; lines after the first are indented by
// the help. Empty for any other name.
const char* built_in_list_description(const std::string& name);

// The words of the built-in list `name`, in its order; empty for any other name.
std::vector<std::string> built_in_words(const std::string& name);

// The words of the list `name`: a built-in list, or else the file of that
// name. Throws usage_error with the user's message, naming the
// file, when the file cannot be read or is no list (read_word_file).
std::vector<std::string> words_of_list(const std::string& name);

// The words a passphrase prints: each word with its first letter upper-case
// when `capitalize` (ASCII letters only), without those that then hold a
// look-alike when `no_look_alikes`, a word printed twice kept at its first
// place. Throws usage_error when fewer than two words are left.
std::vector<std::string> printed_words(const std::vector<std::string>& words, bool capitalize, bool no_look_alikes);

}  // namespace veltrane
