#include "console/text_language.h"

#include <gtest/gtest.h>

#include <optional>

namespace veltrane {
namespace {

struct language_case {
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  const char* language;
  std::optional<text_language> expected;
};

constexpr text_language ja = text_language::japanese;
constexpr text_language en = text_language::english;

TEST(language_of_locale, follows_the_locale_variables_as_gettext_does) {
  const language_case cases[] = {
      // No locale variable: the caller's default, whatever LANGUAGE says.
      {nullptr, nullptr, nullptr, nullptr, std::nullopt},
      {nullptr, nullptr, nullptr, "en", std::nullopt},
      {"", "", "", "en", std::nullopt},
      // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
      {nullptr, nullptr, "en_US.UTF-8", nullptr, en},
      {nullptr, nullptr, "ja_JP.UTF-8", nullptr, ja},
      {nullptr, nullptr, "ja_JP.eucJP", nullptr, ja},
      {nullptr, nullptr, "ja", nullptr, ja},
      {nullptr, nullptr, "ja_JP", nullptr, ja},
      {nullptr, "de_DE.UTF-8", "ja_JP.UTF-8", nullptr, en},
      {"ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", nullptr, ja},
      {"", "", "en_GB.UTF-8", nullptr, en},
      {"fr_FR@euro", nullptr, nullptr, nullptr, en},
      // C, POSIX and C.* are the untranslated, Japanese texts; LANGUAGE is not consulted.
      {"C", nullptr, nullptr, nullptr, ja},
      {"POSIX", nullptr, nullptr, nullptr, ja},
      {nullptr, nullptr, "C.UTF-8", nullptr, ja},
      {"C", nullptr, "en_US.UTF-8", "en", ja},
      {nullptr, nullptr, "C.UTF-8", "en", ja},
      {"C", nullptr, nullptr, "en", ja},
      // Any other locale: the first entry of LANGUAGE that has a catalogue.
      {nullptr, nullptr, "ja_JP.UTF-8", "en", en},
      {nullptr, nullptr, "en_US.UTF-8", "de:ja", ja},
      {nullptr, nullptr, "en_US.UTF-8", "ja_JP:en", ja},
      {nullptr, nullptr, "ja_JP.UTF-8", "fr:en_GB:ja", en},
      {nullptr, nullptr, "ja_JP.UTF-8", "de:fr", ja},
      {nullptr, nullptr, "de_DE.UTF-8", "fr", en},
      {nullptr, nullptr, "en_US.UTF-8", "", en},
      {nullptr, nullptr, "en_US.UTF-8", ":ja", ja},
      // A language part that only begins like a catalogue's is another language.
      {nullptr, nullptr, "jam_JM", nullptr, en},
      {nullptr, nullptr, "ja_JP.UTF-8", "eng", ja},
  };
  for (const language_case& c : cases) {
    locale_variables variables;
    variables.lc_all = c.lc_all;
    variables.lc_messages = c.lc_messages;
    variables.lang = c.lang;
    variables.language = c.language;
    EXPECT_EQ(language_of_locale(variables), c.expected)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-")
        << " " << (c.language ? c.language : "-");
  }
}

TEST(in_chosen_language, gives_the_english_form_when_english_is_chosen) {
  const text_language before = chosen_text_language();
  choose_text_language(text_language::english);
  EXPECT_STREQ(in_chosen_language("en", "cp932", "cp932"), "en");
  choose_text_language(text_language::japanese);
  EXPECT_STREQ(in_chosen_language("en", "same", "same"), "same");
  choose_text_language(before);
}

}  // namespace
}  // namespace veltrane
