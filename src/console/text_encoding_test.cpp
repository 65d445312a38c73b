/*
 * Checks the choice of encoding at two levels: encoding_of_locale as a plain mapping from a table,
 * then the settled choice through real environment variables. The later tests share the process's
 * environment and the stored choice, so they set the variables before settling and ask for the
 * encoding afterwards.
 */
#include "console/text_encoding.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstring>
#include <string>

namespace veltrane {
namespace {

TEST(encoding_of_locale, is_utf8_only_where_the_codeset_or_an_uninstalled_name_says_so) {
  // The name counts only when the codeset is null, and then only its part after the dot: "UTF-8"
  // alone has no dot, so it gives an empty codeset and code page 932.
  const struct {
    const char* codeset;
    const char* name;
    text_encoding expected;
  } cases[] = {
      {"UTF-8", "C.UTF-8", text_encoding::utf8},
      {"UTF-8", "whatever", text_encoding::utf8},
      {"ANSI_X3.4-1968", "C", text_encoding::cp932},
      {"ANSI_X3.4-1968", "xx_XX.UTF-8", text_encoding::cp932},
      {"SHIFT_JIS", "ja_JP.SJIS", text_encoding::cp932},
      {nullptr, "ja_JP.UTF-8", text_encoding::utf8},
      {nullptr, "en_US.utf8", text_encoding::utf8},
      {nullptr, "de_DE.UTF-8@euro", text_encoding::utf8},
      {nullptr, "ja_JP.SJIS", text_encoding::cp932},
      {nullptr, "ja_JP.eucJP", text_encoding::cp932},
      {nullptr, "UTF-8", text_encoding::cp932},
      {nullptr, "en_US.UTF-16", text_encoding::cp932},
      {nullptr, "", text_encoding::cp932},
      {nullptr, nullptr, text_encoding::cp932},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encoding_of_locale(c.codeset, c.name), c.expected)
        << (c.codeset ? c.codeset : "(no codeset)") << " " << (c.name ? c.name : "(no name)");
  }
}

// settle_text_encoding reads the environment as setlocale does, switches the
// texts over, and leaves the program in the "C" locale.
TEST(settle_text_encoding, follows_the_locale_and_leaves_the_c_locale_in_place) {
  const struct {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    text_encoding expected;
  } cases[] = {
      {"C.UTF-8", nullptr, nullptr, text_encoding::utf8},     {nullptr, nullptr, "C.UTF-8", text_encoding::utf8},
      {nullptr, "C.UTF-8", "C", text_encoding::utf8},         {"", "", "C.UTF-8", text_encoding::utf8},
      {nullptr, nullptr, "ja_JP.UTF-8", text_encoding::utf8}, {"C", nullptr, "C.UTF-8", text_encoding::cp932},
      {"ja_JP.SJIS", nullptr, nullptr, text_encoding::cp932}, {nullptr, nullptr, nullptr, text_encoding::cp932},
  };
  const auto set = [](const char* variable, const char* value) {
    // Null removes the variable, while "" leaves it set but empty; the table has both, and both
    // must let the next variable decide.
    if (value == nullptr) {
      unsetenv(variable);
    } else {
      setenv(variable, value, 1);
    }
  };
  for (const auto& c : cases) {
    set("LC_ALL", c.lc_all);
    set("LC_CTYPE", c.lc_ctype);
    set("LANG", c.lang);
    // Settled anew for each case: the previous case's question lowered the flag, and without this
    // its answer would stand.
    settle_text_encoding();
    EXPECT_EQ(chosen_text_encoding(), c.expected)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
    EXPECT_STREQ(in_chosen_encoding("cp932 form", "utf8 form"),
                 c.expected == text_encoding::utf8 ? "utf8 form" : "cp932 form");
    // A null locale only queries the current one.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  }
  set("LC_ALL", "C");
  settle_text_encoding();
  EXPECT_EQ(chosen_text_encoding(), text_encoding::cp932);
}

// A text of the same bytes in both encodings, such as the banner, is written
// without asking the locale: the locale counts as it is when the first text
// that differs is wanted.
TEST(settle_text_encoding, asks_the_locale_only_for_a_text_that_differs) {
  setenv("LC_ALL", "C.UTF-8", 1);
  settle_text_encoding();
  EXPECT_STREQ(in_chosen_encoding("-*- Veltrane ver.", "-*- Veltrane ver."), "-*- Veltrane ver.");
  setenv("LC_ALL", "C", 1);
  // The equal pair above returned before the locale was asked, so the question is still pending
  // here and finds "C"; had it been asked then, UTF-8 would be stored and this would give the utf8
  // form.
  EXPECT_STREQ(in_chosen_encoding("cp932 form", "utf8 form"), "cp932 form");
  EXPECT_EQ(chosen_text_encoding(), text_encoding::cp932);
}

}  // namespace
}  // namespace veltrane
