/*
 * Checks how argument lists become a typed_command_line and then a checked command_line, using the
 * program's own option table. Most tests are tables of cases: a row holds the arguments and the
 * expected fields, and a loop adds the arguments or the option to a failure so that the row can be
 * found. The helper typed stops after the first stage, while read goes through both. Other helpers
 * flatten a structure into a short string, so that one comparison covers several fields and a
 * failure shows them side by side.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/option_table.h"

namespace veltrane {
namespace {

// The arguments as main is given them, the program's name first, pointing
// into `arguments`.
std::vector<char*> argument_vector(std::vector<std::string>& arguments) {
  // The name goes in before any pointer is taken, because an insertion may move the strings and
  // leave earlier pointers stale. The caller's vector grows by one, so its size afterwards is the
  // argument count.
  arguments.insert(arguments.begin(), "veltrane");
  std::vector<char*> vector;
  // The pointers lead into the caller's strings and hold only while that vector lives and stays
  // unchanged.
  for (std::string& argument : arguments) vector.push_back(argument.data());
  // The null pointer that ends the arguments of main. It is not part of the count, which callers
  // take from `arguments` and not from this vector.
  vector.push_back(nullptr);
  return vector;
}

// The arguments come by value, so the helper may add the program's name to its own copy, which
// lives until the reading is done.
command_line read(std::vector<std::string> arguments) {
  std::vector<char*> vector = argument_vector(arguments);
  // The size is read after the name was added: for {"12", "5"} the count is 3.
  return read_command_line(static_cast<int>(arguments.size()), vector.data());
}

// Runs the first stage alone, so a test can see values and combinations that the check would
// refuse.
typed_command_line typed(std::vector<std::string> arguments) {
  std::vector<char*> vector = argument_vector(arguments);
  return typed_command_line_of(static_cast<int>(arguments.size()), vector.data(), program_options());
}

// Each typed option as "argument name value", "-" for no entry or no value.
std::vector<std::string> shown(const std::vector<typed_option>& options) {
  std::vector<std::string> each;
  for (const typed_option& option : options) {
    // The name comes from the table, so "-h" is shown as "-h --help -". A typed value "-" would
    // look the same as no value, and the rows below use other values.
    each.push_back(option.argument + " " + (option.entry != nullptr ? option.entry->name : "-") + " " +
                   (option.value ? *option.value : "-"));
  }
  return each;
}

// An option that ends the reading is kept as the last one, and what stands behind it lands neither
// in the options nor in the rest: after "--bogus", both "--strength" and "8" are gone. `--lang` is
// the exception and is found behind "-h" too. "--strength=1" gets no entry, since an option
// without a value matches only when written bare.
TEST(typed_command_line_of, keeps_each_option_as_typed_up_to_one_that_ends_the_reading) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> options;
    std::vector<std::string> rest;
    const char* language;
  } cases[] = {
      // Nothing is checked: a value twice, a minimum that is no number, options that refuse each other.
      {{"--exclude=ab", "--exclude", "c", "--min-digits=x", "--words", "--every-class", "12", "--quiet"},
       {"--exclude=ab --exclude ab", "--exclude --exclude c", "--min-digits=x --min-digits x", "--words --words -",
        "--every-class --every-class -"},
       {"12", "--quiet"},
       "-"},
      {{"--quiet", "--bogus", "--strength", "8"}, {"--quiet --quiet -", "--bogus - -"}, {}, "-"},
      {{"--strength=1"}, {"--strength=1 - -"}, {}, "-"},
      {{"--output"}, {"--output --output -"}, {}, "-"},
      {{"-h", "--nope", "--lang=en"}, {"-h --help -"}, {}, "en"},
      {{"--lang", "fr", "--completion", "tcsh", "9"}, {"--lang --lang fr", "--completion --completion tcsh"}, {}, "fr"},
      {{"-5", "--quiet"}, {}, {"-5", "--quiet"}, "-"},
  };
  for (const auto& c : cases) {
    const typed_command_line line = typed(c.arguments);
    const std::string arguments = testing::PrintToString(c.arguments);
    EXPECT_EQ(shown(line.options), c.options) << arguments;
    EXPECT_EQ(line.arguments, c.rest) << arguments;
    // Here "-" means that no `--lang` was typed, which an empty value would not show.
    EXPECT_EQ(line.language.value_or("-"), c.language) << arguments;
    // No row holds the platform's own help request, so this must stay false on every platform.
    EXPECT_FALSE(line.platform_help) << arguments;
  }
}

// The policy as three letters: L no look-alikes, C every class, S strength.
std::string letters(const password_policy& policy) {
  // The first choice is wrapped in a std::string because two plain character pointers cannot be
  // joined with +.
  return std::string(policy.no_look_alikes ? "L" : "-") + (policy.every_class ? "C" : "-") +
         (policy.show_strength ? "S" : "-");
}

// An empty argument is positional too and closes the options like any other. The rows for help and
// version show that policies typed before them are still set: "--every-class --strength -h" gives
// "-CS", while the "12" behind "-h" is not read. A fourth argument such as "more" must stay out of
// the positional ones; where it goes is checked with the options for scripts.
TEST(read_command_line, takes_the_options_before_the_first_positional_argument_only) {
  const struct {
    std::vector<std::string> arguments;
    command_kind kind;
    const char* policy;
    std::vector<std::string> positional;
  } cases[] = {
      {{}, command_kind::passes, "---", {}},
      {{"12", "5", "#", "more"}, command_kind::passes, "---", {"12", "5", "#"}},
      {{"--every-class", "12", "5", ""}, command_kind::passes, "-C-", {"12", "5", ""}},
      {{"--strength", "--no-look-alikes", "--every-class"}, command_kind::passes, "LCS", {}},
      {{"--strength", "--strength", "8"}, command_kind::passes, "--S", {"8"}},
      // After the first positional argument an option is a setting like any other.
      {{"12", "5", "--every-class"}, command_kind::passes, "---", {"12", "5", "--every-class"}},
      {{"12", "--strength"}, command_kind::passes, "---", {"12", "--strength"}},
      // A minus sign before a digit, or alone, begins a number.
      {{"-5", "3", ""}, command_kind::passes, "---", {"-5", "3", ""}},
      {{"-2147483648", "--strength"}, command_kind::passes, "---", {"-2147483648", "--strength"}},
      {{"-", "3"}, command_kind::passes, "---", {"-", "3"}},
      {{"", "--every-class"}, command_kind::passes, "---", {"", "--every-class"}},
      {{"--help"}, command_kind::help, "---", {}},
      {{"-h", "--bogus"}, command_kind::help, "---", {}},
      {{"--every-class", "--strength", "-h", "12"}, command_kind::help, "-CS", {}},
      {{"--version"}, command_kind::version, "---", {}},
      {{"--no-look-alikes", "-V"}, command_kind::version, "L--", {}},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, c.kind) << shown;
    EXPECT_EQ(letters(command.policy), c.policy) << shown;
    EXPECT_EQ(command.positional, c.positional) << shown;
  }
}

// Matching is whole and by exact case, so a beginning ("--hel"), joined letters ("-Vh") and a
// value on an option that takes none ("--help=x") are all unknown. The first unknown option
// decides: in "--strength -x --help" the result is "-x" and not the help.
TEST(read_command_line, names_the_first_option_it_does_not_know) {
  const struct {
    std::vector<std::string> arguments;
    const char* unknown;
  } cases[] = {
      {{"--every-clas", "12", "5", ""}, "--every-clas"},
      {{"--strength=1"}, "--strength=1"},
      {{"--Every-Class"}, "--Every-Class"},
      {{"--strength", "-x", "--help"}, "-x"},
      {{"-H"}, "-H"},
      {{"-v"}, "-v"},
      {{"-help"}, "-help"},
      {{"-Vh"}, "-Vh"},
      {{"--help=x"}, "--help=x"},
      {{"--"}, "--"},
      {{"--hel"}, "--hel"},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    EXPECT_EQ(command.kind, command_kind::unknown_option) << c.unknown;
    // The option is reported as typed, with its "=" and value: "--strength=1", not "--strength".
    EXPECT_EQ(command.unknown_option, c.unknown);
    // The reading ends at the unknown option, so the "12", "5" and empty argument of the first row
    // must not turn up here.
    EXPECT_TRUE(command.positional.empty()) << c.unknown;
  }
}

// The options for scripts as letters: Q quiet, D no digits, U no upper, L no
// lower, A all symbols; then the excluded bytes and the output file.
std::string script_letters(const command_line& command) {
  // Each flag has a fixed place, so "--no-digits --no-upper" gives "-DU-- [] []". The brackets
  // make an empty text visible.
  return std::string(command.quiet ? "Q" : "-") + (command.pool.no_digits ? "D" : "-") +
         (command.pool.no_upper ? "U" : "-") + (command.pool.no_lower ? "L" : "-") +
         (command.pool.all_symbols ? "A" : "-") + " [" + command.pool.exclude + "] [" + command.output + "]";
}

// The passphrase options as W (words) and C (capitalize), then the list and
// the separator.
std::string passphrase_letters(const passphrase_options& passphrase) {
  // The default separator is shown as [-] and an empty one as [], so `--separator=` can be told
  // from no option at all.
  return std::string(passphrase.words ? "W" : "-") + (passphrase.capitalize ? "C" : "-") + " [" + passphrase.word_list +
         "] [" + passphrase.separator + "]";
}

// A later value replaces an earlier one instead of adding to it: "--exclude=abc --exclude=#="
// leaves "#=", which also shows that only the first "=" splits name and value. An empty
// `--exclude` is accepted, whereas an empty `--output` is refused further down. Past three
// positional arguments the rest goes to `ignored`, even when it is empty or names an option.
TEST(read_command_line, reads_the_options_for_scripts) {
  const struct {
    std::vector<std::string> arguments;
    const char* script;
    std::vector<std::string> positional;
    std::vector<std::string> ignored;
  } cases[] = {
      {{}, "----- [] []", {}, {}},
      {{"--quiet", "12", "5", ""}, "Q---- [] []", {"12", "5", ""}, {}},
      {{"--no-digits", "--no-upper", "--no-lower", "8"}, "-DUL- [] []", {"8"}, {}},
      {{"--all-symbols", "16", "200"}, "----A [] []", {"16", "200"}, {}},
      {{"--exclude=abc", "--exclude=#=", "8"}, "----- [#=] []", {"8"}, {}},
      {{"--exclude=", "8"}, "----- [] []", {"8"}, {}},
      {{"--output=a.txt", "8"}, "----- [] [a.txt]", {"8"}, {}},
      {{"--output", "b.txt", "--quiet"}, "Q---- [] [b.txt]", {}, {}},
      // The next argument is the file even when it looks like an option or a number.
      {{"--output", "--quiet", "12"}, "----- [] [--quiet]", {"12"}, {}},
      {{"--output", "12", "5"}, "----- [] [12]", {"5"}, {}},
      {{"--output=x=y"}, "----- [] [x=y]", {}, {}},
      // So does every valued option's.
      {{"--exclude", "abc", "8"}, "----- [abc] []", {"8"}, {}},
      {{"--exclude", "--quiet", "8"}, "----- [--quiet] []", {"8"}, {}},
      {{"--exclude", "", "--output", "-"}, "----- [] [-]", {}, {}},
      {{"12", "5", "", "--strength", "more"}, "----- [] []", {"12", "5", ""}, {"--strength", "more"}},
      {{"--quiet", "12", "5", "#", ""}, "Q---- [] []", {"12", "5", "#"}, {""}},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::passes) << shown;
    EXPECT_EQ(script_letters(command), c.script) << shown;
    EXPECT_EQ(command.positional, c.positional) << shown;
    EXPECT_EQ(command.ignored, c.ignored) << shown;
  }
}

// The order of the options does not matter: "--separator=_+" may stand before "--words", because
// the check for `--words` runs once all options are read. In "--separator 6 --words 2" the "6" is
// used up as the separator, so only "2" is positional.
TEST(read_command_line, reads_the_passphrase_options) {
  const struct {
    std::vector<std::string> arguments;
    const char* passphrase;
    std::vector<std::string> positional;
  } cases[] = {
      {{}, "-- [] [-]", {}},
      {{"--words", "6", "10"}, "W- [] [-]", {"6", "10"}},
      {{"--words", "--word-list=en", "--separator=", "--capitalize"}, "WC [en] []", {}},
      {{"--separator=_+", "--words", "--word-list=my words.txt"}, "W- [my words.txt] [_+]", {}},
      {{"--words", "--separator==", "4"}, "W- [] [=]", {"4"}},
      {{"--words", "--quiet", "--output=p.txt", "--strength", "--no-look-alikes"}, "W- [] [-]", {}},
      // The value as the next argument, whatever it is.
      {{"--words", "--word-list", "en", "6"}, "W- [en] [-]", {"6"}},
      {{"--words", "--separator", " ", "4", "2"}, "W- [] [ ]", {"4", "2"}},
      {{"--words", "--separator", "-", "--capitalize"}, "WC [] [-]", {}},
      {{"--words", "--separator", "--capitalize", "5"}, "W- [] [--capitalize]", {"5"}},
      {{"--separator", "6", "--words", "2"}, "W- [] [6]", {"2"}},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::passes) << shown;
    EXPECT_EQ(passphrase_letters(command.passphrase), c.passphrase) << shown;
    EXPECT_EQ(command.positional, c.positional) << shown;
  }
}

// Some rows fix which refusal wins. A bad `--lang` beats even a `--help` typed before it, and
// "--words --exclude=" clashes although the value is empty. The look-alikes are removed before the
// separator characters are counted, so "01Il|O" with "--no-look-alikes" leaves none. An empty
// third argument is refused like any other.
TEST(read_command_line, refuses_what_cannot_go_together_naming_the_option) {
  const struct {
    std::vector<std::string> arguments;
    refusal why;
    const char* option;
    // Empty where the refusal carries no argument, and also where the value typed was itself
    // empty, as in "--min-lower=".
    const char* argument;
  } cases[] = {
      {{"--separator"}, refusal::missing_value, "--separator", ""},
      {{"--words", "--word-list"}, refusal::missing_value, "--word-list", ""},
      {{"--words", "--word-list=", "4", "2"}, refusal::missing_value, "--word-list", ""},
      {{"--words", "--word-list", "", "4", "2"}, refusal::missing_value, "--word-list", ""},
      {{"--exclude"}, refusal::missing_value, "--exclude", ""},
      {{"--completion"}, refusal::missing_value, "--completion", ""},
      {{"--completion=tcsh"}, refusal::unknown_shell, "tcsh", ""},
      {{"--completion", "Bash"}, refusal::unknown_shell, "Bash", ""},
      {{"--completion="}, refusal::unknown_shell, "", ""},
      {{"--quiet", "--output"}, refusal::missing_value, "--output", ""},
      {{"--output=", "8"}, refusal::missing_value, "--output", ""},
      {{"--output", "", "8"}, refusal::missing_value, "--output", ""},
      {{"--word-list=en", "6"}, refusal::needs_words, "--word-list", ""},
      {{"--separator=", "6"}, refusal::needs_words, "--separator", ""},
      {{"--capitalize"}, refusal::needs_words, "--capitalize", ""},
      {{"--words", "--every-class"}, refusal::not_with_words, "--every-class", ""},
      {{"--no-digits", "--words"}, refusal::not_with_words, "--no-digits", ""},
      {{"--words", "--no-upper"}, refusal::not_with_words, "--no-upper", ""},
      {{"--words", "--no-lower"}, refusal::not_with_words, "--no-lower", ""},
      {{"--words", "--exclude="}, refusal::not_with_words, "--exclude", ""},
      {{"--all-symbols", "--words"}, refusal::not_with_words, "--all-symbols", ""},
      {{"--words", "6", "10", "x"}, refusal::third_argument, "--words", "x"},
      {{"--all-symbols", "16", "200", ""}, refusal::third_argument, "--all-symbols", ""},
      {{"--all-symbols", "16", "200", "#", "more"}, refusal::third_argument, "--all-symbols", "#"},
      {{"--min-digits=101", "16"}, refusal::not_a_minimum, "--min-digits", "101"},
      {{"--min-upper=-1"}, refusal::not_a_minimum, "--min-upper", "-1"},
      {{"--min-lower="}, refusal::not_a_minimum, "--min-lower", ""},
      {{"--min-symbols=2x"}, refusal::not_a_minimum, "--min-symbols", "2x"},
      {{"--min-symbols= 2"}, refusal::not_a_minimum, "--min-symbols", " 2"},
      {{"--min-digits=1000"}, refusal::not_a_minimum, "--min-digits", "1000"},
      {{"--min-digits"}, refusal::missing_value, "--min-digits", ""},
      {{"--words", "--min-digits=2"}, refusal::not_with_words, "--min-digits", ""},
      {{"--min-symbols=1", "--words"}, refusal::not_with_words, "--min-symbols", ""},
      {{"--separator-from=0123"}, refusal::needs_words, "--separator-from", ""},
      {{"--words", "--separator=-", "--separator-from=0123"}, refusal::not_together, "--separator-from", ""},
      {{"--words", "--separator-from="}, refusal::no_separator_characters, "--separator-from", ""},
      {{"--words", "--separator-from=01Il|O", "--no-look-alikes"},
       refusal::no_separator_characters,
       "--separator-from",
       ""},
      {{"--words", "--separator-from=12\t"}, refusal::separator_character, "--separator-from", "\t"},
      {{"--words", "--separator-from=a\x7f"}, refusal::separator_character, "--separator-from", "\x7f"},
      {{"--words", "--separator-from=\xe3\x83\xbb"}, refusal::separator_character, "--separator-from", "\xe3"},
      {{"--no-symbols", "16", "200", "#"}, refusal::third_argument, "--no-symbols", "#"},
      {{"--no-symbols", "--all-symbols"}, refusal::not_together, "--no-symbols", ""},
      {{"--all-symbols", "--no-symbols", "12", "5"}, refusal::not_together, "--no-symbols", ""},
      {{"--words", "--no-symbols"}, refusal::not_with_words, "--no-symbols", ""},
      {{"--lang=fr"}, refusal::bad_language, "--lang", "fr"},
      {{"--lang="}, refusal::bad_language, "--lang", ""},
      {{"--help", "--lang=JA"}, refusal::bad_language, "--lang", "JA"},
      {{"--lang"}, refusal::missing_value, "--lang", ""},
      {{"--copy", "--output=a.txt"}, refusal::not_together, "--copy", ""},
      {{"--output", "a.txt", "--copy", "8"}, refusal::not_together, "--copy", ""},
      {{"--clear-after=5", "8"}, refusal::needs_option, "--clear-after", ""},
      {{"--clear-after", "0"}, refusal::needs_option, "--clear-after", ""},
      {{"--copy", "--clear-after"}, refusal::missing_value, "--clear-after", ""},
      {{"--copy", "--clear-after=3601"}, refusal::not_seconds, "--clear-after", "3601"},
      {{"--copy", "--clear-after", "-1"}, refusal::not_seconds, "--clear-after", "-1"},
      {{"--copy", "--clear-after=1e3"}, refusal::not_seconds, "--clear-after", "1e3"},
      {{"--copy", "--clear-after=2147483648"}, refusal::not_seconds, "--clear-after", "2147483648"},
      {{"--copy", "--clear-after="}, refusal::not_seconds, "--clear-after", ""},
      {{"--copy", "--clear-after= 5"}, refusal::not_seconds, "--clear-after", " 5"},
      // The next argument is the value, whatever it looks like.
      {{"--copy", "--clear-after", "--quiet", "8"}, refusal::not_seconds, "--clear-after", "--quiet"},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    // PrintToString quotes and escapes the strings, so an empty argument or a tab can be seen in a
    // failure.
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::refused) << shown;
    EXPECT_EQ(command.refused, c.why) << shown;
    // For an unknown shell this field holds the shell, so those rows expect "tcsh" and not
    // "--completion".
    EXPECT_EQ(command.refused_option, c.option) << shown;
    // Only the first byte that is not taken is kept: the three bytes E3 83 BB give E3 alone. For
    // `--clear-after` the text is kept as typed, so 2147483648, one more than a 32-bit signed
    // integer holds, comes back whole.
    EXPECT_EQ(command.refused_argument, c.argument) << shown;
  }
  // The rows above have no field for the other option, so it is checked here. Which of the two is
  // refused does not depend on the order typed: with `--all-symbols` and `--no-symbols` it is
  // `--no-symbols` both ways.
  EXPECT_EQ(read({"--all-symbols", "--no-symbols"}).refused_with, "--all-symbols");
  EXPECT_EQ(read({"--copy", "--output=a.txt"}).refused_with, "--output");
  EXPECT_EQ(read({"--clear-after=5"}).refused_with, "--copy");
  // The help and the version still end the reading where they stand.
  EXPECT_EQ(read({"--capitalize", "--help"}).kind, command_kind::help);
  // The empty `--output` alone would be refused, but the version is answered before the values are
  // checked.
  EXPECT_EQ(read({"--output=", "-V"}).kind, command_kind::version);
  // Here "--help" is the separator, and the separator needs --words.
  EXPECT_EQ(read({"--separator", "--help"}).refused, refusal::needs_words);
}

// A completion script is answered before options are checked against each other: "--words
// --every-class" would be refused in a run, yet here the script is still given. The "--bogus"
// behind it is never read, so it is not reported as unknown.
TEST(read_command_line, ends_with_the_completion_script_of_a_shell) {
  const struct {
    std::vector<std::string> arguments;
    const char* shell;
  } cases[] = {
      {{"--completion=bash"}, "bash"},
      {{"--completion", "zsh"}, "zsh"},
      {{"--quiet", "--completion=fish", "12", "5"}, "fish"},
      {{"--words", "--every-class", "--completion", "powershell", "--bogus"}, "powershell"},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::completion) << shown;
    EXPECT_EQ(command.shell, c.shell) << shown;
    // The "12" and "5" behind "--completion=fish" are past the end of the reading.
    EXPECT_TRUE(command.positional.empty()) << shown;
  }
}

// Separator characters keep the order typed and lose their repeats: in "9a9 DNBY~a " the second 9,
// the second a and the last space drop out, leaving "9a DNBY~". With "--no-look-alikes",
// "0123456789O" loses 0, 1 and O. For the minimums, both ends of the range, 0 and 100, are
// accepted, and so are leading zeros.
TEST(read_command_line, reads_the_minimums_and_the_separator_characters) {
  const struct {
    std::vector<std::string> arguments;
    // The places are digits, upper, lower, symbols, so "--min-digits=2 --min-symbols=1" gives {2,
    // 0, 0, 1}. A class without an option stays 0.
    std::array<std::int32_t, 4> minimums;
    const char* separator_characters;
  } cases[] = {
      {{"--min-digits=2", "--min-symbols=1", "12"}, {2, 0, 0, 1}, ""},
      {{"--min-upper=0", "--min-lower=100", "--min-upper=3"}, {0, 3, 100, 0}, ""},
      {{"--min-digits=007"}, {7, 0, 0, 0}, ""},
      // The last value typed counts.
      {{"--min-digits=x", "--min-digits=3"}, {3, 0, 0, 0}, ""},
      {{"--words", "--separator-from=0123456789"}, {0, 0, 0, 0}, "0123456789"},
      // A repeated character keeps its first place; D N B Y stay as they are.
      {{"--words", "--separator-from=9a9 DNBY~a "}, {0, 0, 0, 0}, "9a DNBY~"},
      {{"--no-look-alikes", "--words", "--separator-from=0123456789O"}, {0, 0, 0, 0}, "23456789"},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::passes) << shown;
    EXPECT_EQ(command.policy.minimums, c.minimums) << shown;
    EXPECT_EQ(command.passphrase.separator_characters, c.separator_characters) << shown;
  }
}

// Covers both ends of the accepted seconds, 0 and 3600; the refusals above hold 3601 and -1.
// `--clear-after` may stand before the `--copy` it needs, since the need is checked after the
// reading.
TEST(read_command_line, reads_the_clipboard_and_its_seconds) {
  const struct {
    std::vector<std::string> arguments;
    bool copy;
    // 45 is the default and stays in place without `--copy` too, so this field alone does not tell
    // whether the clipboard is used.
    std::int32_t clear_after;
    std::vector<std::string> positional;
  } cases[] = {
      {{"8", "1", ""}, false, 45, {"8", "1", ""}},
      {{"--copy", "20", "1", ""}, true, 45, {"20", "1", ""}},
      {{"--copy", "--words", "6", "1"}, true, 45, {"6", "1"}},
      {{"--copy", "--clear-after=0"}, true, 0, {}},
      {{"--clear-after", "3600", "--copy", "8"}, true, 3600, {"8"}},
      {{"--copy", "--clear-after=0007", "--clear-after=12"}, true, 12, {}},
      {{"--copy", "--clear-after", "30", "--quiet", "8"}, true, 30, {"8"}},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, command_kind::passes) << shown;
    EXPECT_EQ(command.copy, c.copy) << shown;
    EXPECT_EQ(command.clear_after, c.clear_after) << shown;
    EXPECT_EQ(command.positional, c.positional) << shown;
  }
}

// The search for `--lang` goes on past an option that ends the reading, and in "-V --bogus
// --lang=en" even past an unknown one, which does not change the kind from version. With two of
// them the last counts, so "--lang=en --lang=ja" gives "ja".
TEST(read_command_line, takes_the_language_wherever_it_stands_among_the_options) {
  const struct {
    std::vector<std::string> arguments;
    command_kind kind;
    const char* language;
  } cases[] = {
      {{}, command_kind::passes, ""},
      {{"--lang=en"}, command_kind::passes, "en"},
      {{"--lang=ja", "12", "5", ""}, command_kind::passes, "ja"},
      {{"--help", "--lang=en"}, command_kind::help, "en"},
      {{"-V", "--bogus", "--lang=en"}, command_kind::version, "en"},
      {{"--lang=en", "--lang=ja", "--version"}, command_kind::version, "ja"},
      // The value of --output, and anything after the first positional argument, is no option.
      {{"--output", "--lang=en", "12", "5", ""}, command_kind::passes, ""},
      {{"12", "--lang=en"}, command_kind::passes, ""},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, c.kind) << shown;
    // Without the option the field stays empty and is not filled from the environment, so the rows
    // give the same result under any locale.
    EXPECT_EQ(command.language, c.language) << shown;
  }
}

// `--no-symbols` and `--no-digits` may be combined, and both must reach the pool rules. Two
// arguments are accepted here; a third would be refused, as in the row "--no-symbols 16 200 #"
// above.
TEST(read_command_line, no_symbols_makes_two_arguments_the_run) {
  const command_line command = read({"--no-symbols", "--no-digits", "12", "3"});
  EXPECT_EQ(command.kind, command_kind::passes);
  EXPECT_TRUE(command.pool.no_symbols);
  EXPECT_TRUE(command.pool.no_digits);
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(command.positional, (std::vector<std::string>{"12", "3"}));
}

// A valued option is known with or without "=", so "--output" counts although a command line
// ending there would be refused for its missing value. Only the name is judged, not whether the
// value would be accepted.
TEST(names_known_option, knows_every_option_and_nothing_close) {
  for (const char* known : {"--help",
                            "-h",
                            "--version",
                            "-V",
                            "--no-look-alikes",
                            "--every-class",
                            "--strength",
                            "--quiet",
                            "--no-digits",
                            "--no-upper",
                            "--no-lower",
                            "--all-symbols",
                            "--words",
                            "--capitalize",
                            "--output",
                            "--output=a",
                            "--exclude=",
                            "--word-list=en",
                            "--separator=-",
                            "--exclude",
                            "--min-digits=2",
                            "--min-upper=1",
                            "--min-lower=0",
                            "--min-symbols=3",
                            "--separator-from=01",
                            "--completion",
                            "--completion=zsh",
                            "--min-digits",
                            "--no-symbols",
                            "--lang=en",
                            "--lang"}) {
    EXPECT_TRUE(names_known_option(known)) << known;
  }
  // These miss by one letter, by case, by a single minus sign, or by a value on an option that
  // takes none. "/?" may ask for the help, but it is no option name, and an empty text names
  // nothing.
  for (const char* other : {"", "-", "--", "-x", "--quiet=1", "--Quiet", "--no-digit", "--outputs=a", "#$%", "-help",
                            "--help=", "--words=1", "-h=x", "--no-symbol", "--language=en", "/?"}) {
    EXPECT_FALSE(names_known_option(other)) << other;
  }
}

}  // namespace
}  // namespace veltrane
