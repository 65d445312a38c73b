/*
 * Checks how help texts are cut down to descriptions, first on made-up entries and then on the
 * program's own table. The second test also writes the script of each shell under both text
 * languages and expects identical results. It changes the chosen language, which is shared state,
 * and puts it back before its last comparisons.
 */
#include "cli/completion_script.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/text_language.h"

namespace veltrane {
namespace {

// The description of an entry whose English help is `help`.
std::string description_of_help(const char* help) {
  option_entry entry;
  entry.name = "--trial";
  // This text differs from each expected description, so a description taken from `help` instead
  // of `english_help` would fail.
  entry.help = [] { return "trial"; };
  entry.english_help = help;
  const option_table table = {entry};
  return completion_description(table, table.front());
}

TEST(completion_description, is_the_first_clause_of_the_english_help_on_one_line) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no digits", "no digits"},
      {"no lower-case letters\n(the symbols stay)", "no lower-case letters"},
      {"leave out these characters (bytes), symbols included;\nD N B Y stay",
       "leave out these characters, symbols included"},
      {"the text between words (- by default; may be empty;\nused as given)", "the text between words"},
      {"the word list (ja by default):\n<lists>\nany other NAME is a file", "the word list"},
      {"print the completion script of SHELL (<shells>); the README says how", "print the completion script of SHELL"},
      {"add no symbols; not with <not-with>", "add no symbols"},
      {"draw from CHARS, as the words are drawn, not with <not-with>", "draw from CHARS, as the words are drawn"},
      {"Shows the strength. Then 66.0 bits for 6 words", "Shows the strength"},
      {"show 66.0 bits for 6 words of ja", "show 66.0 bits for 6 words of ja"},
      {"the language (ja Japanese, en English); without it LC_ALL decides", "the language"},
      {"Romaji: Hepburn", "Romaji"},
  };
  for (const auto& [help, description] : cases) EXPECT_EQ(description_of_help(help), description) << help;
  option_entry without;
  without.name = "--trial";
  const option_table table = {without};
  EXPECT_EQ(completion_description(table, table.front()), "");
}

// The program's descriptions: each a line of printable ASCII, the same
// whatever the language of the texts, so that the scripts are the same on
// every build; an entry that shares a help shares its description.
TEST(completion_description, of_every_option_is_the_same_line_of_ascii_in_each_language) {
  // The checks below are EXPECT_ and not ASSERT_, so a failed one does not leave the test before
  // the language is restored.
  const text_language before = chosen_text_language();
  std::vector<std::string> described;
  for (const text_language language : {text_language::japanese, text_language::english}) {
    choose_text_language(language);
    std::vector<std::string> descriptions;
    for (const option_entry& entry : program_options()) {
      const std::string description = completion_description(program_options(), entry);
      EXPECT_FALSE(description.empty()) << entry.name;
      // A byte outside ASCII fails whether char is signed (it is below ' ') or unsigned (it is
      // above '~').
      for (const char byte : description) EXPECT_TRUE(byte >= ' ' && byte <= '~') << description;
      EXPECT_EQ(description.find("  "), std::string::npos) << description;
      EXPECT_EQ(description.find_first_of("()<>"), std::string::npos) << description;
      if (entry.help == nullptr) {
        // An entry without a help is compared with the one just before it, so it must directly
        // follow the entry it shares with, and the first entry needs a help of its own: back() may
        // not be called on an empty vector.
        EXPECT_EQ(description, descriptions.back()) << entry.name;
      }
      descriptions.push_back(description);
    }
    for (const std::string& shell : completion_shells())
      described.push_back(completion_script(shell, program_options()));
  }
  choose_text_language(before);
  const std::size_t shells = completion_shells().size();
  // The scripts written under Japanese come first, then those under English in the same order of
  // shells; with four shells, 0 and 4 are both the bash script.
  for (std::size_t k = 0; k < shells; ++k) EXPECT_EQ(described[k], described[k + shells]) << completion_shells()[k];
}

}  // namespace
}  // namespace veltrane
