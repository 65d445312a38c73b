#pragma once

#include <string>
#include <vector>

#include "console/text_language.h"

namespace veltrane {

// The names of the built-in lists ("ja", "ja-kana", "en", ...), in the order
// the help and the shells' completions give them.
const std::vector<std::string>& built_in_list_names();

// Whether `name` is one of the built-in lists, matched exactly, rather than
// a file.
bool names_built_in_list(const std::string& name);

// What the help says of the built-in list `name` (its size, source and
// licence), in the chosen encoding; lines after the first are indented by
// the help. Empty for any other name.
std::string built_in_list_description(const std::string& name);

// The words of the built-in list `name`, in its order; empty for any other name.
std::vector<std::string> built_in_words(const std::string& name);

// The words of the list `name`: a built-in list, or else the file of that
// name. Throws usage_error with the user's message, naming the
// file, when the file cannot be read or is no list (read_word_file).
std::vector<std::string> words_of_list(const std::string& name);

// The built-in list of a locale's language ("es_ES.UTF-8" gives "es",
// "zh_TW" "zh-hant", "C" and "ja_JP" "ja"), where the program has one;
// otherwise "en" when the texts are English, and "ja".
std::string list_of_locale(const std::string& locale, text_language texts);

// The list a run uses when --word-list does not name one: "ja" or "en" for
// the language --lang chose, else the list of the user's locale
// (list_of_locale, user_locale) in the texts' language.
std::string default_list_name();

// The words a passphrase prints: each word with its first character
// upper-case by Unicode's simple mapping when `capitalize` (a word of a
// script without case stays as it is), without those that then hold a
// look-alike when `no_look_alikes`, a word printed twice kept at its first
// place. Throws usage_error when fewer than two words are left.
std::vector<std::string> printed_words(const std::vector<std::string>& words, bool capitalize, bool no_look_alikes);

}  // namespace veltrane
