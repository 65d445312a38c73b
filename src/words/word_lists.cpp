/*
 * Turns the name of a word list, or the user's locale, into the words a passphrase is drawn from.
 * A name is first looked up among the lists built into the program, and any other name is read as
 * a file. When no list is named, default_list_name picks one from the language asked for or,
 * failing that, from the locale. printed_words then gives the words their final form and drops
 * those that coincide or are ruled out.
 */
#include "words/word_lists.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "console/exit_status.h"
#include "console/text_places.h"
#include "policy/look_alikes.h"
#include "unicode/character_data.h"
#include "unicode/normal_form.h"
#include "unicode/utf8.h"
#include "words/built_in_lists.h"
#include "words/word_file.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

// The words of a built-in list's text, each ended by a line feed.
std::vector<std::string> split_lines(std::string_view text, std::size_t count) {
  std::vector<std::string> words;
  words.reserve(count);
  // Text after the last line feed is dropped, so every word needs its own: "a\nb\n" gives "a" and
  // "b", but "a\nb" gives only "a".
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    words.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return words;
}

const built_in_list* built_in_named(const std::string& name) {
  for (std::size_t i = 0; i < built_in_list_count; ++i) {
    if (name == built_in_lists[i].name) return &built_in_lists[i];
  }
  return nullptr;
}

// The help's description of each built-in list, by the list's name.
struct list_text {
  const char* name;
  const char* (*description)();
};
// A built-in list without a row here gets an empty description.
constexpr list_text list_descriptions[] = {
    {"ja", ja_list_description},           {"ja-kana", ja_kana_list_description},
    {"en", en_list_description},           {"en-short", en_short_list_description},
    {"de", de_list_description},           {"es", es_list_description},
    {"fr", fr_list_description},           {"it", it_list_description},
    {"ko", ko_list_description},           {"pt-br", pt_br_list_description},
    {"zh-hans", zh_hans_list_description}, {"zh-hant", zh_hant_list_description},
};

// The search compares single bytes, so look_alikes must hold ASCII characters only: a byte of a
// longer UTF-8 sequence would also match other characters that share it.
bool holds_look_alike(const std::string& word) { return word.find_first_of(look_alikes) != std::string::npos; }

// `word` (UTF-8 in Normalization Form C) with its first character upper-case,
// in Normalization Form C again.
std::string with_upper_first(const std::string& word) {
  std::u32string characters;
  if (!decode_utf8(word, characters) || characters.empty()) return word;
  const char32_t upper = simple_upper(characters[0]);
  if (upper == characters[0]) return word;
  characters[0] = upper;
  // The new first character may compose with a mark after it, so the form is made again.
  return utf8_of(nfc(characters));
}

// The locales whose language has a list of its own: a language alone, or a
// language and the territories that write it so.
struct locale_list {
  const char* language;
  std::vector<const char*> territories;  // empty for every territory
  const char* list;
};

// "zh" has two rows, told apart by territory; "zh_MO" or "pt_PT" matches none and falls through to
// the default.
const std::vector<locale_list>& locale_lists() {
  static const std::vector<locale_list> lists = {
      {"ja", {}, "ja"},
      {"es", {}, "es"},
      {"fr", {}, "fr"},
      {"it", {}, "it"},
      {"ko", {}, "ko"},
      {"de", {}, "de"},
      {"zh", {"CN", "SG"}, "zh-hans"},
      {"zh", {"TW", "HK"}, "zh-hant"},
      {"pt", {"BR"}, "pt-br"},
  };
  return lists;
}

// C, POSIX and C.anything: the program's own, Japanese, texts.
bool is_c_locale(const std::string& name) { return name == "C" || name == "POSIX" || name.compare(0, 2, "C.") == 0; }

}  // namespace

const std::vector<std::string>& built_in_list_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < built_in_list_count; ++i) all.emplace_back(built_in_lists[i].name);
    return all;
  }();
  return names;
}

bool names_built_in_list(const std::string& name) { return built_in_named(name) != nullptr; }

std::string built_in_list_description(const std::string& name) {
  const built_in_list* list = built_in_named(name);
  if (list == nullptr) return std::string();
  for (const list_text& text : list_descriptions) {
    if (name == text.name) return with_values(text.description(), {{"words", std::to_string(list->count)}});
  }
  return std::string();
}

std::vector<std::string> built_in_words(const std::string& name) {
  const built_in_list* list = built_in_named(name);
  return list == nullptr ? std::vector<std::string>() : split_lines(list->words, list->count);
}

std::vector<std::string> words_of_list(const std::string& name) {
  // A built-in name wins over a file of the same name; such a file can still be given with a path,
  // as "./ja".
  return names_built_in_list(name) ? built_in_words(name) : read_word_file(name);
}

std::string list_of_locale(const std::string& locale, text_language texts) {
  // Tested before the name is taken apart, since "C.UTF-8" would otherwise be read as a language
  // "C" and could end at "en".
  if (is_c_locale(locale)) return "ja";
  // "language_TERRITORY.codeset@modifier"
  const std::size_t language_end = locale.find_first_of("_.@");
  const std::string language = locale.substr(0, language_end);
  std::string territory;
  if (language_end != std::string::npos && locale[language_end] == '_') {
    // For "zh_TW.UTF-8" the language ends at 2 and the codeset starts at 5, which leaves 5 - 2 - 1
    // = 2 characters, "TW". With no codeset the length is huge, and substr stops at the end.
    territory = locale.substr(language_end + 1, locale.find_first_of(".@", language_end) - language_end - 1);
  }
  for (const locale_list& each : locale_lists()) {
    if (language != each.language) continue;
    if (each.territories.empty()) return each.list;
    for (const char* written_so : each.territories) {
      if (territory == written_so) return each.list;
    }
  }
  return texts == text_language::english ? "en" : "ja";
}

std::string default_list_name() {
  const std::optional<text_language> asked = asked_text_language();
  // A language asked for outranks the locale, so a German locale does not give "de" then.
  if (asked) return *asked == text_language::english ? "en" : "ja";
  return list_of_locale(user_locale(), chosen_text_language());
}

std::vector<std::string> printed_words(const std::vector<std::string>& words, bool capitalize, bool no_look_alikes) {
  std::vector<std::string> printed;
  std::unordered_set<std::string> seen;
  for (const std::string& listed : words) {
    // Capitalized first, so that the look-alike test and the search for repeats see the word as
    // printed: "may" and "May" become one word.
    std::string word = capitalize ? with_upper_first(listed) : listed;
    if (no_look_alikes && holds_look_alike(word)) continue;
    // The set keeps its own copy, so the word can be moved out afterwards.
    if (seen.insert(word).second) printed.push_back(std::move(word));
  }
  // Checked after the filtering, which can leave too few words of a list that was long enough when
  // read.
  if (printed.size() < 2) throw usage_error(printed_words_too_few());
  return printed;
}

}  // namespace veltrane
