// Every user-facing text: the texts of the dialogue byte for byte, in both of
// the encodings they are built in, and every text's named places.
#include <gtest/gtest.h>

#include "console_capture.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/option_help.h"
#include "cli/option_texts.h"
#include "console/console_texts.h"
#include "console/program_message.h"
#include "console/text_columns.h"
#include "console/text_encoding.h"
#include "console/text_language.h"
#include "console/text_places.h"
#include "front/front_texts.h"
#include "front/passphrase_texts.h"
#include "output/output_texts.h"
#include "pool/pool_texts.h"
#include "words/words_texts.h"

namespace veltrane {
namespace {

using veltrane_test::choose_encoding_of;

// One row of the table below: what the program's own arrays give once their places are filled, and
// the bytes they must equal. The members are std::string rather than pointers, so that a row can
// join pieces with + and the comparison is by content.
struct text_case {
  const char* name;
  // Filled with the value the expected bytes hold: length_limit takes "100" for {maximum} on both
  // sides, so a lost or misspelt place shows as a mismatch.
  std::string built_cp932;
  std::string built_utf8;
  // Spelled as numeric escapes, so that the encoding this source is read in cannot change them.
  // The number after a literal is its length in bytes and has to change with it: a smaller one
  // cuts the piece short, a larger one takes in the terminating zero and what lies beyond. For
  // length_limit, 19 bytes, "100" and 7 bytes make 29.
  std::string cp932;
  // Longer than the code page 932 form for the same Japanese: length_limit has 28 bytes, "100" and
  // 10 bytes here, 41 in all.
  std::string utf8;
};

// Both builds of every text of the dialogue, filled as the dialogue fills
// them, against its bytes in each encoding: a line the dialogue writes from
// pieces is those pieces' bytes with the value between them.
TEST(texts, exist_as_code_page_932_and_as_utf8) {
  // One text per line, its bytes as generated.
  // clang-format off
  const text_case cases[] = {
    {"length_question", with_values(cp932::length_question, {{"maximum", "100"}}), with_values(utf8::length_question, {{"maximum", "100"}}), std::string("\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x8c\x85\x90\x94\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x28", 31) + "100" + std::string("\x8c\x85\x88\xc8\x89\xba\x29", 7), std::string("\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\xa1\x81\xe6\x95\xb0\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x28", 46) + "100" + std::string("\xe6\xa1\x81\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"length_limit", with_values(cp932::length_limit, {{"maximum", "100"}}), with_values(utf8::length_limit, {{"maximum", "100"}}), std::string("\x8c\x85\x90\x94\x82\xaa\x91\xe5\x82\xab\x82\xb7\x82\xac\x82\xdc\x82\xb7\x28", 19) + "100" + std::string("\x8c\x85\x88\xc8\x89\xba\x29", 7), std::string("\xe6\xa1\x81\xe6\x95\xb0\xe3\x81\x8c\xe5\xa4\xa7\xe3\x81\x8d\xe3\x81\x99\xe3\x81\x8e\xe3\x81\xbe\xe3\x81\x99\x28", 28) + "100" + std::string("\xe6\xa1\x81\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"count_question", with_values(cp932::count_question, {{"maximum", "1000"}}), with_values(utf8::count_question, {{"maximum", "1000"}}), std::string("\x90\xb6\x90\xac\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x90\x94\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x28", 33) + "1000" + std::string("\x8c\xc2\x88\xc8\x89\xba\x29", 7), std::string("\xe7\x94\x9f\xe6\x88\x90\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\x95\xb0\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x28", 49) + "1000" + std::string("\xe5\x80\x8b\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"count_limit", with_values(cp932::count_limit, {{"maximum", "1000"}}), with_values(utf8::count_limit, {{"maximum", "1000"}}), std::string("\x8c\xc2\x90\x94\x82\xaa\x91\xe5\x82\xab\x82\xb7\x82\xac\x82\xdc\x82\xb7\x28", 19) + "1000" + std::string("\x8c\xc2\x88\xc8\x89\xba\x29", 7), std::string("\xe5\x80\x8b\xe6\x95\xb0\xe3\x81\x8c\xe5\xa4\xa7\xe3\x81\x8d\xe3\x81\x99\xe3\x81\x8e\xe3\x81\xbe\xe3\x81\x99\x28", 28) + "1000" + std::string("\xe5\x80\x8b\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"symbol_mode_question", cp932::symbol_mode_question, utf8::symbol_mode_question, std::string("\x2d\x2d\x20\x8e\x67\x97\x70\x8b\x4c\x8d\x86\x82\xdc\x82\xbd\x82\xcd\x8f\x9c\x8a\x4f\x8b\x4c\x8d\x86\x82\xcc\x93\xfc\x97\xcd\x20\x2d\x2d", 34) + std::string("\x0a\x5b\x30\x5d\x20\x8b\x4c\x8d\x86\x91\x53\x95\x94\x8e\x67\x97\x70\x0a\x5b\x31\x5d\x20\x8e\x67\x97\x70\x8b\x4c\x8d\x86\x93\xfc\x97\xcd\x0a\x5b\x32\x5d\x20\x8f\x9c\x8a\x4f\x8b\x4c\x8d\x86\x93\xfc\x97\xcd", 51), std::string("\x2d\x2d\x20\xe4\xbd\xbf\xe7\x94\xa8\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf\xe9\x99\xa4\xe5\xa4\x96\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xae\xe5\x85\xa5\xe5\x8a\x9b\x20\x2d\x2d", 48) + std::string("\x0a\x5b\x30\x5d\x20\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa8\xe9\x83\xa8\xe4\xbd\xbf\xe7\x94\xa8\x0a\x5b\x31\x5d\x20\xe4\xbd\xbf\xe7\x94\xa8\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa5\xe5\x8a\x9b\x0a\x5b\x32\x5d\x20\xe9\x99\xa4\xe5\xa4\x96\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa5\xe5\x8a\x9b", 69)},
    {"menu_limit of symbol_mode", with_values(cp932::menu_limit, {{"maximum", "2"}}), with_values(utf8::menu_limit, {{"maximum", "2"}}), std::string("\x30\x81\x60", 3) + "2" + std::string("\x82\xcc\x89\xbd\x82\xea\x82\xa9\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x2e", 25), std::string("\x30\xef\xbd\x9e", 4) + "2" + std::string("\xe3\x81\xae\xe4\xbd\x95\xe3\x82\x8c\xe3\x81\x8b\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x2e", 37)},
    {"finish_question", cp932::finish_question, utf8::finish_question, std::string("\x2d\x2d\x20\x8f\x49\x97\xb9\x82\xdc\x82\xbd\x82\xcd\x8d\xc4\x8e\xc0\x8d\x73\x20\x2d\x2d", 22) + std::string("\x0a\x5b\x30\x5d\x20\x8f\x49\x97\xb9\x0a\x5b\x31\x5d\x20\x8d\xc4\x8e\xc0\x8d\x73", 20), std::string("\x2d\x2d\x20\xe7\xb5\x82\xe4\xba\x86\xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf\xe5\x86\x8d\xe5\xae\x9f\xe8\xa1\x8c\x20\x2d\x2d", 30) + std::string("\x0a\x5b\x30\x5d\x20\xe7\xb5\x82\xe4\xba\x86\x0a\x5b\x31\x5d\x20\xe5\x86\x8d\xe5\xae\x9f\xe8\xa1\x8c", 25)},
    {"menu_limit of finish", with_values(cp932::menu_limit, {{"maximum", "1"}}), with_values(utf8::menu_limit, {{"maximum", "1"}}), std::string("\x30\x81\x60", 3) + "1" + std::string("\x82\xcc\x89\xbd\x82\xea\x82\xa9\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x2e", 25), std::string("\x30\xef\xbd\x9e", 4) + "1" + std::string("\xe3\x81\xae\xe4\xbd\x95\xe3\x82\x8c\xe3\x81\x8b\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x2e", 37)},
    {"digits_message", cp932::digits_message, utf8::digits_message, std::string("\x90\x94\x8e\x9a\x82\xbe\x82\xaf\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x2e", 27), std::string("\xe6\x95\xb0\xe5\xad\x97\xe3\x81\xa0\xe3\x81\x91\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe3\x81\x8f\xe3\x81\xa0\xe3\x81\x95\xe3\x81\x84\x2e", 40)},
    {"length_echo", with_values(cp932::length_echo, {{"number", "12"}}), with_values(utf8::length_echo, {{"number", "12"}}), std::string("\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x8c\x85\x90\x94\x82\xcd\x20", 17) + "12" + std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\xa1\x81\xe6\x95\xb0\xe3\x81\xaf\x20", 25) + "12" + std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"count_echo", with_values(cp932::count_echo, {{"number", "5"}}), with_values(utf8::count_echo, {{"number", "5"}}), std::string("\x90\xb6\x90\xac\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x90\x94\x82\xcd\x20", 19) + "5" + std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\xe7\x94\x9f\xe6\x88\x90\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\x95\xb0\xe3\x81\xaf\x20", 28) + "5" + std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"include_prompt", cp932::include_prompt, utf8::include_prompt, std::string("\x8e\x67\x97\x70\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xf0\x93\xfc\x97\xcd\x2e", 19), std::string("\xe4\xbd\xbf\xe7\x94\xa8\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\x2e", 28)},
    {"exclude_prompt", cp932::exclude_prompt, utf8::exclude_prompt, std::string("\x8f\x9c\x8a\x4f\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xf0\x93\xfc\x97\xcd\x2e", 19), std::string("\xe9\x99\xa4\xe5\xa4\x96\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\x2e", 28)},
    {"symbols_echo", with_values(cp932::symbols_echo, {{"symbols", "#$%"}}), with_values(utf8::symbols_echo, {{"symbols", "#$%"}}), std::string("\x8e\x67\x97\x70\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xcd\x20", 15) + "#$%" + std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\xe4\xbd\xbf\xe7\x94\xa8\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xaf\x20", 22) + "#$%" + std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"symbols_echo of none", with_values(cp932::symbols_echo, {{"symbols", ""}}), with_values(utf8::symbols_echo, {{"symbols", ""}}), std::string("\x8e\x67\x97\x70\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xcd\x20", 15) + std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\xe4\xbd\xbf\xe7\x94\xa8\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xaf\x20", 22) + std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"destination_menu", with_values(cp932::destination_menu, {{"file", "passwords.txt"}}), with_values(utf8::destination_menu, {{"file", "passwords.txt"}}), std::string("\x2d\x2d\x20\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\x82\xcc\x93\xfc\x97\xcd\x20\x2d\x2d", 32) + "\n" + std::string("\x5b\x30\x5d\x20\x89\xe6\x96\xca\x82\xc9\x8f\x6f\x97\xcd\x82\xb7\x82\xe9\x2e", 19) + "\n" + std::string("\x5b\x31\x5d\x20\x83\x66\x83\x74\x83\x48\x83\x8b\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\x20", 25) + "passwords.txt", std::string("\x2d\x2d\x20\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe5\x90\x8d\xe3\x81\xae\xe5\x85\xa5\xe5\x8a\x9b\x20\x2d\x2d", 45) + "\n" + std::string("\x5b\x30\x5d\x20\xe7\x94\xbb\xe9\x9d\xa2\xe3\x81\xab\xe5\x87\xba\xe5\x8a\x9b\xe3\x81\x99\xe3\x82\x8b\x2e", 26) + "\n" + std::string("\x5b\x31\x5d\x20\xe3\x83\x87\xe3\x83\x95\xe3\x82\xa9\xe3\x83\xab\xe3\x83\x88\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe5\x90\x8d\x20", 35) + "passwords.txt"},
    {"open_failure_message", cp932::open_failure_message, utf8::open_failure_message, std::string("\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x83\x49\x81\x5b\x83\x76\x83\x93\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x49", 30), std::string("\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe3\x82\x92\xe3\x82\xaa\xe3\x83\xbc\xe3\x83\x97\xe3\x83\xb3\xe3\x81\xa7\xe3\x81\x8d\xe3\x81\xbe\xe3\x81\x9b\xe3\x82\x93\xef\xbc\x81", 45)},
    {"completion_message", cp932::completion_message, utf8::completion_message, std::string("\x70\x61\x73\x73\x77\x6f\x72\x64\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x8d\xec\x90\xac\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x2e", 31), std::string("\x70\x61\x73\x73\x77\x6f\x72\x64\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe3\x82\x92\xe4\xbd\x9c\xe6\x88\x90\xe3\x81\x97\xe3\x81\xbe\xe3\x81\x97\xe3\x81\x9f\x2e", 42)},
  };
  // clang-format on
  for (const text_case& text : cases) {
    // The row's name is printed because the bytes of a failed comparison are hard to read; EXPECT
    // lets the remaining rows be checked after a failure.
    EXPECT_EQ(text.built_cp932, text.cp932) << text.name;
    EXPECT_EQ(text.built_utf8, text.utf8) << text.name;
  }
}

// Every text of the program, in its three forms, from the files that define
// them.
struct text_forms {
  // The identifier as the preprocessor spells it, used in failure messages and to match a text
  // with its entry in english_alone.
  const char* name;
  // This and the two pointers after it own nothing; they refer to the texts as the namespaces
  // define them.
  const char* cp932;
  const char* utf8;
  const char* en;
};

// Builds the list with the preprocessor: each .def file is included inside the braces of the
// initializer, where its macros expand to one entry a text. A text added to one of these files is
// therefore checked by the tests below without a change here, while a new .def file needs its own
// include.
std::vector<text_forms> every_text() {
// VELTRANE_LISTED(length_question) becomes {"length_question", cp932::length_question,
// utf8::length_question, en::length_question} and a comma. The comma belongs to the macro because
// the .def entries stand one after another; the one left after the last entry is allowed in an
// initializer list.
#define VELTRANE_LISTED(name) {#name, cp932::name, utf8::name, en::name},
// The japanese and english arguments are dropped on purpose: the entry names the built arrays, so
// the tests see the bytes the program holds and not the literals they were made from. Defining the
// macro again before each include is valid even where it is still defined, as the definition is
// the same.
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
  // For options the macros paste the identifier first, so an option `quiet` would be listed as
  // quiet_help. VELTRANE_OPTION_FAMILY adds two entries, the help and the family text, and
  // VELTRANE_OPTION_SHARING expands to nothing, so such an entry adds no text.
  std::vector<text_forms> texts = {
#include "cli/cli_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "console/console_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "front/front_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "front/passphrase_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "output/output_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "pool/pool_texts.def"
#define VELTRANE_TEXT(name, japanese, english) VELTRANE_LISTED(name)
#include "words/words_texts.def"
#define VELTRANE_VALUE(id, japanese, english) VELTRANE_LISTED(id##_value_name)
#define VELTRANE_OPTION(id, entry, japanese, english) VELTRANE_LISTED(id##_help)
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  VELTRANE_LISTED(id##_help) VELTRANE_LISTED(id##_family)
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"
  };
#undef VELTRANE_LISTED
  return texts;
}

// The names of the places of `text`, "{name}", in order.
std::vector<std::string> places_of(const std::string& text) {
  std::vector<std::string> names;
  // The search goes on one byte after the last '{', not after the name, so an opening brace that
  // starts no place cannot hide one that does: in "{{list}" the first is passed over and the
  // second gives "list".
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    // The first byte that cannot belong to a name. A capital, a digit or a byte above 0x7F ends
    // the name, and npos means that the text ran out before a closing brace.
    const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", open + 1);
    // All three conditions are needed: the text goes on, the name has at least one letter, and a
    // '}' ends it. For "{count}" open is 0 and end is 6, which gives the five letters from 1. The
    // katakana 0x83 0x7B of code page 932 ends in the byte of '{', but the lead byte of a
    // following Japanese character leaves the name empty, so it is no place.
    if (end != std::string::npos && end > open + 1 && text[end] == '}')
      names.push_back(text.substr(open + 1, end - open - 1));
  }
  return names;
}

// A place is found where the text means one: the Japanese text has the same
// places in code page 932, where a '{' may be the second byte of a
// character, as in UTF-8; and the English, ASCII alone, has the same places
// as the Japanese, in the order its sentence wants, but for a value that
// the English alone shows beside the Japanese of the dialogue, whose bytes
// stay as they are.
TEST(texts, name_their_places_alike_in_every_form) {
  // Places the English has and the Japanese does not. The Japanese completion_message is fixed
  // byte for byte by the test above, so its {file} can stand in the English only.
  const struct {
    const char* text;
    const char* place;
  } english_alone[] = {{"completion_message", "file"}};
  const std::vector<text_forms> texts = every_text();
  // Guards the loop below, which would pass without checking anything if the list came out empty.
  EXPECT_GT(texts.size(), 100u);
  for (const text_forms& text : texts) {
    // Compared unsorted: both are the same Japanese sentence, so the order must agree too. A false
    // place found in a two-byte character of code page 932 would show here.
    EXPECT_EQ(places_of(text.cp932), places_of(text.utf8)) << text.name;
    EXPECT_TRUE(is_ascii(text.en)) << text.name;
    // The UTF-8 form can speak for both Japanese forms, as the comparison above has just held them
    // against each other.
    std::vector<std::string> japanese = places_of(text.utf8);
    std::vector<std::string> english = places_of(text.en);
    for (const auto& alone : english_alone) {
      // Takes out one occurrence, so a second use of the same place would still count as a
      // difference. An entry of english_alone must have its place in the English text, since
      // std::find otherwise gives end(), which erase does not accept.
      if (std::string(alone.text) == text.name) english.erase(std::find(english.begin(), english.end(), alone.place));
    }
    // Sorting drops the order, which the two languages' sentences may choose freely, but keeps
    // duplicates: a place used twice in one language and once in the other still fails.
    std::sort(japanese.begin(), japanese.end());
    std::sort(english.begin(), english.end());
    EXPECT_EQ(japanese, english) << text.name;
  }
}

// The widest of `texts` in the chosen language and encoding.
std::string widest(std::initializer_list<std::string> texts) {
  // Starts empty, so an empty list gives an empty string.
  std::string found;
  for (const std::string& text : texts) {
    // Columns decide, not bytes, which differ between encodings for the same Japanese: the first
    // piece of length_question takes 31 bytes in code page 932 and 46 in UTF-8. Of equally wide
    // texts the first stays.
    if (text_columns(text) > text_columns(found)) found = text;
  }
  return found;
}

// A long value for each place a text has, in the chosen language and
// encoding: names of forty characters, the largest numbers, the widest of
// the texts that stand in a place.
std::vector<text_place> long_values() {
  // Forty characters between two quotation marks, 42 columns in all.
  const std::string forty = "\"a-file-name-of-forty-characters-1234.txt\"";
  // The list of the rules' classes, all four with the largest minimum.
  std::string classes;
  // Functions rather than strings, since the wording depends on the language and encoding chosen
  // when they are called. The order is that of texts_of_class in the policy messages.
  for (const char* (*at_least)() : {digits_at_least, upper_at_least, lower_at_least, symbols_at_least}) {
    const std::string one = with_values(at_least(), {{"count", "100"}});
    // Joins as rules_length_message does: the first class stands alone, then each further one goes
    // into {next} with the list so far in {list}, so four classes take three joins and the value
    // is as long as a real refusal can make it.
    classes = classes.empty() ? one : with_values(list_continued(), {{"list", classes}, {"next", one}});
  }
  // Holds one value for each place name; filled reports a name that has none, so a text with a new
  // place needs an entry here. The values for {odds} are 309 digits because that is how many
  // "%.0f" writes for the largest double, about 1.8e308, which seldom_message can show. {options}
  // is the usage text from --no-look-alikes on, and substr throws if that option is no longer in
  // it.
  return {
      {"argument", widest({length_argument_name(), count_argument_name(), word_count_argument_name(),
                           passphrase_count_argument_name(), symbol_argument_name()})},
      {"bits", "17179869184.0"},
      {"byte", "0x7F"},
      {"character", "U+10FFFF"},
      {"classes", classes},
      {"count", "2147483647"},
      {"file", forty},
      {"help", "--help | -h | /?"},
      {"language", forty},
      {"last", "--separator-from"},
      {"length", "2147483647"},
      {"line", "2147483647"},
      {"longest", "3600"},
      {"list", forty},
      {"maximum", "1000"},
      {"needed", "--separator-from"},
      {"next", "--separator-from"},
      {"number", "-2147483648"},
      {"odds", std::string(309, '9')},
      {"options", usage_text().substr(usage_text().find("--no-look-alikes"))},
      {"option", "\"--separator-from=a-value-of-forty-characters-12345678\""},
      {"other", "--separator-from"},
      {"reason", widest({symbolic_link_reason(), reparse_point_reason(), fifo_reason(), device_name_reason(),
                         with_values(kept_file_reason(), {{"file", forty}}), "No such file or directory"})},
      {"rest", forty},
      {"seconds", "3600"},
      {"shell", forty},
      {"signal", "64"},
      {"status", "255"},
      {"suggestion", "--separator-from=a-value-of-forty-characters-12345678"},
      {"symbols", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
      {"text", forty},
      {"tool", "wl-copy"},
      {"version", "1.0.0"},
      {"words", "1000000"},
  };
}

// `text` with each of its places holding its value of `values`.
std::string filled(const char* text, const std::vector<text_place>& values) {
  std::string result = text;
  // The names come from `text` and not from `result`, so a value already put in, such as the
  // symbols with their braces, cannot add a place to look up.
  for (const std::string& name : places_of(text)) {
    const auto value = std::find_if(values.begin(), values.end(), [&](const text_place& v) { return v.first == name; });
    // Fails the test for a place that long_values does not know, instead of leaving it unfilled
    // and measuring a line that is too short.
    EXPECT_NE(value, values.end()) << "no long value for {" << name << "} of " << text;
    // Still needed after the expectation, which does not stop the function: end() must not be
    // dereferenced.
    if (value != values.end()) result = with_values(result.c_str(), {*value});
  }
  return result;
}

// Every text, with long values in its places, as a message on standard
// error (the program's name before it): within 80 columns a line, but for a
// value that alone is wider, in Japanese in both encodings and in English.
TEST(texts, with_long_values_fit_80_columns_a_line_as_messages) {
  // The language is shared by the whole process, so it is kept here and put back at the end for
  // the tests that run afterwards.
  const text_language before = chosen_text_language();
  // The locale decides which Japanese form is measured: "C" goes with the code page 932 bytes and
  // "C.UTF-8" with the UTF-8 ones. English needs one pass only, as it is ASCII and has the same
  // bytes in both.
  const struct {
    text_language language;
    const char* locale;
  } sets[] = {{text_language::japanese, "C"}, {text_language::japanese, "C.UTF-8"}, {text_language::english, "C"}};
  for (const auto& set : sets) {
    choose_text_language(set.language);
    choose_encoding_of(set.locale);
    // Has to come after both choices: several values are themselves texts, and in the wrong
    // language or encoding their width would be measured wrongly.
    const std::vector<text_place> values = long_values();
    for (const text_forms& text : every_text()) {
      // Must agree with the encoding chosen above, because text_columns reads the bytes in that
      // encoding; UTF-8 bytes counted as code page 932 would give a meaningless width.
      const char* form = set.language == text_language::english ? text.en
                         : std::string(set.locale) == "C"       ? text.cp932
                                                                : text.utf8;
      // Measured as a whole message, because the program's name takes columns from the first line
      // that the text alone would not show.
      std::istringstream lines(program_message(filled(form, values)));
      for (std::string line; std::getline(lines, line);) {
        // Some values cannot fit whatever the wording: {odds} has 309 digits. Such a line is
        // excused only when it holds the value and at most a closing full stop or parenthesis; one
        // more word beside the value and the line is measured like the others.
        const bool value_alone = std::any_of(values.begin(), values.end(), [&](const text_place& v) {
          return line == v.second || line == v.second + "." || line == v.second + ")";
        });
        if (!value_alone) {
          EXPECT_LE(text_columns(line), 80u) << text.name << ": " << line;
        }
      }
    }
  }
  choose_text_language(before);
  // The earlier encoding is not kept; the tests here that choose one leave "C" behind.
  choose_encoding_of("C");
}

// The English help as --help writes it, a line at most 80 columns, with
// every platform's examples.
TEST(texts, english_help_lines_are_at_most_80_columns) {
  const text_language before = chosen_text_language();
  choose_text_language(text_language::english);
  // Taken as a string while English is chosen, so the language can be put back at once; the
  // examples below are named in `en` directly and do not depend on it.
  const std::string help = help_text();
  choose_text_language(before);
  // Both platforms' examples are read by name, so a run on one system also checks the lines that
  // only the other shows.
  for (const char* examples : {en::posix_help_examples, en::windows_help_examples}) {
    std::istringstream lines(help + "\n" + examples);
    std::size_t count = 0;
    // Bytes can stand for columns here, since the English is ASCII alone. The count goes up once
    // for each line read and serves the check after the loop.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
    // A help text that came out empty or cut short would have no line too long; this makes it
    // fail.
    EXPECT_GT(count, 60u);
  }
  // Both ways of writing the option, with = and with a space, must stand together on one line of
  // the help, indented by two spaces.
  EXPECT_NE(help.find("  --lang=ja|en, --lang ja|en"), std::string::npos) << help;
}

// The help's lines that differ on Windows fit as the others do: the synopsis
// with /?, within 80 columns, and the help of --lang, each of its lines
// within the 60 columns of a description, in Japanese and in English.
TEST(texts, the_windows_forms_of_the_help_fit_its_columns) {
  const text_language before = chosen_text_language();
  // Both languages are measured with the UTF-8 encoding, chosen inside the loop before any text is
  // read.
  for (const text_language language : {text_language::japanese, text_language::english}) {
    choose_text_language(language);
    choose_encoding_of("C.UTF-8");
    // Splits first, because a text may hold several lines and the limit is for each one: 80
    // columns for the synopsis, 60 for a description.
    const auto each_line = [](const std::string& text, std::size_t most) {
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) EXPECT_LE(text_columns(line), most) << line;
    };
    // Puts in the Windows value with /? itself, so the longer synopsis is measured on whatever
    // platform the test runs.
    each_line(with_values(help_introduction(), {{"help", "--help | -h | /?"}}), 80);
    for (const char* choice : {posix_language_choice(), windows_language_choice()}) {
      const std::string help = lang_help();
      const std::size_t place = help.find("<language-choice>");
      // ASSERT and not EXPECT, because the position is used below: with npos there would be no
      // line to cut out.
      ASSERT_NE(place, std::string::npos) << help;
      // Goes back from the placeholder to the start of its line: one past the newline before it,
      // or 0 when it stands on the first line. In "ab\ncd <language-choice>" the place is 6 and
      // the newline 2, so the text is taken from 3 on.
      const std::string first_line =
          help.substr(help.rfind('\n', place) == std::string::npos ? 0 : help.rfind('\n', place) + 1);
      // What stands before the '<' is joined to the choice, as the filled help would begin: "cd "
      // and the choice in the example above. A choice of several lines has only its first
      // lengthened by this; the others are measured as they are.
      each_line(first_line.substr(0, first_line.find('<')) + choice, 60);
    }
  }
  choose_text_language(before);
  choose_encoding_of("C");
}

// Pins one character for which conversion tables differ: 0x81 0x60 becomes U+FF5E in Microsoft's
// table for code page 932, but U+301C, the wave dash, in others. Texts converted with another
// table would look almost the same and have other bytes.
TEST(texts, full_width_tilde_of_the_menus_is_the_cp932_wave_or_u_ff5e) {
  // Three bytes: the digit 0 and the two of the character.
  EXPECT_EQ(std::string(cp932::menu_limit).substr(0, 3), "0\x81\x60");
  // Four bytes: the digit 0 and the three of U+FF5E. The wave dash U+301C would be e3 80 9c and
  // fail here.
  EXPECT_EQ(std::string(utf8::menu_limit).substr(0, 4), "0\xef\xbd\x9e");
}

}  // namespace
}  // namespace veltrane
