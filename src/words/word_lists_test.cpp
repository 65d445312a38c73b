/*
 * Checks the built-in word lists, the list picked for a locale and the words a passphrase prints,
 * with tables of cases run row by row. The lists are approached from three sides: fixed sizes and
 * end words, the data files they must equal, and the program's own Unicode tables. Where later
 * lines rely on a result, an ASSERT ends the test at the first bad list; an EXPECT lets the
 * remaining rows run. The comparison with the data files reads them at run time from
 * VELTRANE_WORD_LISTS_DIR, so that folder must be there when the tests run.
 */
#include "words/word_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "console/exit_status.h"
#include "unicode/character_data.h"
#include "unicode/normal_form.h"
#include "unicode/utf8.h"

namespace veltrane {
namespace {

TEST(built_in_words, are_the_lists_in_their_order_each_word_distinct) {
  // The rows stand in the order built_in_list_names() must give, because the names gathered from
  // them are compared with it as a whole. A new list needs its row at the matching place.
  const struct {
    const char* name;
    // Has four digits in each row, and the description check counts on that: it compares exactly
    // five characters, such as "2048 ". A list of 10000 words would need six compared.
    std::size_t size;
    std::vector<std::string> first;
    std::vector<std::string> last;
  } cases[] = {
      {"ja", 2048, {"aikokushin", "aisatsu", "aida"}, {"wasuremono", "warau", "wareru"}},
      {"ja-kana", 2048, {u8"\u3042\u3044\u3053\u304f\u3057\u3093"}, {u8"\u308f\u3089\u3046", u8"\u308f\u308c\u308b"}},
      {"en", 7776, {"abacus", "abdomen", "abdominal"}, {"zoning", "zookeeper", "zoologist", "zoology", "zoom"}},
      {"en-short", 1296, {"acid", "acorn", "acre"}, {"zone", "zoom"}},
      {"de", 8192, {"aachener", "aalen"}, {"zyprisch", "zyste"}},
      {"es", 2048, {u8"\u00e1baco", "abdomen"}, {"zumo", "zurdo"}},
      {"fr", 2048, {"abaisser", "abandon"}, {"zeste", "zoologie"}},
      {"it", 2048, {"abaco", "abbaglio"}, {"zulu", "zuppa"}},
      {"ko", 2048, {u8"\uac00\uaca9", u8"\uac00\ub054"}, {u8"\ud770\uc0c9", u8"\ud798\uaecf"}},
      {"pt-br", 7776, {"abacate", "abacaxi"}, {"tripa", "triplica"}},
      {"zh-hans", 2048, {u8"\u7684", u8"\u4e00"}, {u8"\u77ee", u8"\u6b47"}},
      {"zh-hant", 2048, {u8"\u7684", u8"\u4e00"}, {u8"\u77ee", u8"\u6b47"}},
  };
  std::vector<std::string> names;
  for (const auto& each : cases) {
    names.push_back(each.name);
    EXPECT_TRUE(names_built_in_list(each.name));
    // The help's description names the list's size.
    EXPECT_EQ(built_in_list_description(each.name).compare(0, 5, std::to_string(each.size) + " "), 0) << each.name;
    const std::vector<std::string> words = built_in_words(each.name);
    // Must stop the test on a wrong size: the iterator arithmetic below would leave the vector if
    // it held fewer words than `first` or `last`.
    ASSERT_EQ(words.size(), each.size) << each.name;
    // A set drops repeats, so it reaches the full size only when no word occurs twice.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), each.size) << each.name;
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + each.first.size()), each.first);
    EXPECT_EQ(std::vector<std::string>(words.end() - each.last.size(), words.end()), each.last);
  }
  EXPECT_EQ(built_in_list_names(), names);
  // Near misses of real names: other case, a trailing space, a file ending, a path, an underscore
  // for the hyphen, and "zh" and "pt" without the part that tells their lists apart. Each must
  // count as a file name, not as a list.
  for (const char* file_name : {"JA", "en ", "", "ja.txt", "./de", "zh", "pt", "ja_kana", "EN-short"}) {
    EXPECT_FALSE(names_built_in_list(file_name)) << file_name;
    EXPECT_TRUE(built_in_words(file_name).empty()) << file_name;
    EXPECT_EQ(built_in_list_description(file_name), "") << file_name;
  }
}

// Each built-in list is its file of data/words, word for word.
TEST(built_in_words, are_the_files_of_data_words) {
  const std::pair<const char*, const char*> files[] = {
      {"ja", "ja-romaji.txt"},
      {"ja-kana", "bip39-japanese.txt"},
      {"en", "eff_large_wordlist.txt"},
      {"en-short", "eff_short_wordlist_1.txt"},
      {"de", "wordlist_de_8k.txt"},
      {"es", "bip39-spanish.txt"},
      {"fr", "bip39-french.txt"},
      {"it", "bip39-italian.txt"},
      {"ko", "bip39-korean.txt"},
      {"pt-br", "wordlist_pt-br.txt"},
      {"zh-hans", "bip39-chinese-simplified.txt"},
      {"zh-hant", "bip39-chinese-traditional.txt"},
  };
  // Fails when a list is added without a row here, which the loop alone would not notice.
  ASSERT_EQ(std::size(files), built_in_list_names().size());
  for (const auto& [name, file] : files) {
    // Binary mode keeps the bytes as they are, so a carriage return before a line feed would stay
    // in the word and fail the comparison on any platform.
    std::ifstream data(std::string(VELTRANE_WORD_LISTS_DIR) + "/" + file, std::ios::binary);
    ASSERT_TRUE(data.good()) << file;
    std::vector<std::string> lines;
    // getline drops the line feed and gives a last line with or without one. A blank line would
    // come out as an empty word and break the equality.
    for (std::string line; std::getline(data, line);) lines.push_back(line);
    EXPECT_EQ(built_in_words(name), lines) << name;
  }
}

// The build checked the lists with its own reading of the Unicode data; the
// program's tables must agree: every word composed, and nothing in it that
// does not show what it is.
TEST(built_in_words, are_in_normalization_form_c_and_printable_by_the_programs_tables) {
  for (const std::string& name : built_in_list_names()) {
    for (const std::string& word : built_in_words(name)) {
      std::u32string characters;
      // The two checks below mean something only for a word that decoded, so a failure here ends
      // the test.
      ASSERT_TRUE(decode_utf8(word, characters)) << name << ": " << word;
      // A word that normalization leaves unchanged is already in form C.
      EXPECT_EQ(nfc(characters), characters) << name << ": " << word;
      for (char32_t character : characters) EXPECT_FALSE(is_unprintable(character)) << name << ": " << word;
    }
  }
}

TEST(list_of_locale, gives_the_list_of_the_locales_language_or_else_of_the_texts) {
  constexpr text_language en = text_language::english, ja = text_language::japanese;
  // Many rows pair a locale with texts of another language, to show which of the two decides:
  // "es_MX" with Japanese texts still gives "es", and "C.utf8" with English texts still gives
  // "ja". The encoding after the dot and the modifier after the @ make no difference. The
  // territory matters for Chinese, where CN and SG part from TW and HK, and for Portuguese, where
  // only BR has a list.
  const struct {
    const char* locale;
    text_language texts;
    const char* list;
  } cases[] = {
      {"es_ES.UTF-8", en, "es"},
      {"es_MX", ja, "es"},
      {"es", en, "es"},
      {"fr_FR.UTF-8", en, "fr"},
      {"fr_CA@euro", en, "fr"},
      {"it_IT.UTF-8", en, "it"},
      {"ko_KR.UTF-8", en, "ko"},
      {"ko_KR.eucKR", en, "ko"},
      {"de_DE.UTF-8", en, "de"},
      {"de_AT@euro", en, "de"},
      {"de_CH", en, "de"},
      {"zh_CN.UTF-8", en, "zh-hans"},
      {"zh_SG", en, "zh-hans"},
      {"zh_TW.UTF-8", en, "zh-hant"},
      {"zh_HK.big5hkscs", en, "zh-hant"},
      {"pt_BR.UTF-8", en, "pt-br"},
      {"ja_JP.UTF-8", en, "ja"},
      {"ja_JP.eucJP", ja, "ja"},
      {"ja", en, "ja"},
      {"C", ja, "ja"},
      {"POSIX", ja, "ja"},
      {"C.UTF-8", ja, "ja"},
      {"C.utf8", en, "ja"},
      // A language without a list of its own: the texts' language decides.
      {"en_US.UTF-8", en, "en"},
      {"en_US.UTF-8", ja, "ja"},
      {"pt_PT.UTF-8", en, "en"},
      {"zh_MO", en, "en"},
      {"zh", en, "en"},
      {"ru_RU.UTF-8", en, "en"},
      {"", en, "en"},
      {"", ja, "ja"},
      // A language part that only begins like another's is another language.
      {"jam_JM", en, "en"},
      {"esx", en, "en"},
      {"Es_ES", en, "en"},
      {"zh_TWN", en, "en"},
      {"pt_BRA", en, "en"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(list_of_locale(each.locale, each.texts), each.list) << each.locale;
  }
}

TEST(printed_words, capitalises_first_letters_and_leaves_out_look_alikes_after_that) {
  const std::vector<std::string> words = {"grape", "oak", "zebra", "\xc3\xa9t\xc3\xa9", "-dash", "Ivy", "ivy", "mint"};
  const struct {
    bool capitalize;
    bool no_look_alikes;
    std::vector<std::string> printed;
  } cases[] = {
      {false, false, words},
      {true, false, {"Grape", "Oak", "Zebra", "\xc3\x89t\xc3\xa9", "-dash", "Ivy", "Mint"}},
      {false, true, {"grape", "zebra", "\xc3\xa9t\xc3\xa9", "-dash", "ivy", "mint"}},
      {true, true, {"Grape", "Zebra", "\xc3\x89t\xc3\xa9", "-dash", "Mint"}},
  };
  for (const auto& each : cases) {
    // The two flags are printed as digits on failure: 10 means capitals without the look-alike
    // filter.
    EXPECT_EQ(printed_words(words, each.capitalize, each.no_look_alikes), each.printed)
        << each.capitalize << each.no_look_alikes;
  }
}

TEST(printed_words, capitalises_by_the_simple_upper_case_mapping_and_leaves_caseless_words) {
  const struct {
    std::string word, capitalized;
  } cases[] = {
      {u8"\u00e1baco", u8"\u00c1baco"},            // ábaco Ábaco
      {u8"\u00e9l\u00e8ve", u8"\u00c9l\u00e8ve"},  // élève Élève
      {u8"\u00dfe", u8"\u00dfe"},                  // ß has no simple upper case
      {u8"\u01c6ungla", u8"\u01c4ungla"},          // ǆ Ǆ
      {u8"\u03c3\u03bf\u03c6\u03af\u03b1", u8"\u03a3\u03bf\u03c6\u03af\u03b1"},
      {u8"\uac00\uaca9", u8"\uac00\uaca9"},  // 가격: Korean has no case
      {u8"\u3042\u3044", u8"\u3042\u3044"},  // kana
      {u8"\u7684", u8"\u7684"},              // a Chinese character
      {"1st", "1st"},
  };
  for (const auto& each : cases) {
    // "other" is there to make up the two words printed_words demands; the word under test comes
    // first, so it is at index 0.
    EXPECT_EQ(printed_words({each.word, "other"}, true, false)[0], each.capitalized) << each.word;
  }
  // After capitals, a word printed twice is kept once.
  EXPECT_EQ(printed_words({u8"\u00e1baco", u8"\u00c1baco", "zorro"}, true, false),
            (std::vector<std::string>{u8"\u00c1baco", "Zorro"}));
}

TEST(printed_words, refuses_to_leave_fewer_than_two_words) {
  // All three words hold an o, so the filter leaves none.
  EXPECT_THROW(printed_words({"oil", "lol", "pod"}, false, true), usage_error);
  // Two words go in, but capitals make both "Word" and one is left. The next line shows that the
  // same pair passes without capitals, two being just enough.
  EXPECT_THROW(printed_words({"Word", "word"}, true, false), usage_error);
  EXPECT_EQ(printed_words({"Word", "word"}, false, false).size(), 2u);
}

}  // namespace
}  // namespace veltrane
