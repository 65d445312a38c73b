/*
 * Tests the option table through what is made from it: the reading of a command line, the help,
 * the usage and the completion scripts. Most tests walk program_options(), so an option added
 * there is checked without a test of its own. Others append a trial option to a copy of the table
 * and pass that copy on, which shows that one entry is enough for an option to work. The chosen
 * text language is shared by the tests, so those that change it go through in_each_language, which
 * puts it back.
 */
#include "cli/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/completion_script.h"
#include "cli/option_help.h"
#include "console/text_columns.h"
#include "console/text_language.h"
#include "words/word_lists.h"

namespace veltrane {
namespace {

command_line read(std::vector<std::string> arguments, const option_table& table = program_options()) {
  // The program's name goes in before the pointers are taken, since inserting moves the strings,
  // and with them the characters of short ones. The closing nullptr stands where argv has its own
  // and is not counted.
  arguments.insert(arguments.begin(), "veltrane");
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(argument.data());
  vector.push_back(nullptr);
  return read_command_line(static_cast<int>(arguments.size()), vector.data(), table);
}

// The arguments that give `entry` alone, with --words for an option of words.
std::vector<std::string> given_alone(const option_entry& entry, const std::vector<std::string>& value) {
  std::vector<std::string> arguments;
  // --words is itself an option of words, so it is left out here, or it would be given twice.
  if (entry.mode == option_mode::words && std::string(entry.name) != "--words") arguments.emplace_back("--words");
  arguments.emplace_back(entry.name);
  arguments.insert(arguments.end(), value.begin(), value.end());
  return arguments;
}

// Holds the rules other code leans on when it follows an entry's pointers: which accessors are set
// for which action, and that the names an entry mentions exist.
TEST(program_options, each_entry_is_whole_and_named_once) {
  std::set<std::string> names;
  for (const option_entry& entry : program_options()) {
    const std::string name = entry.name;
    // Names and aliases go into one set because find_option accepts either and returns the first
    // match, so a second entry of the same name would not be reached.
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(name.compare(0, 2, "--"), 0) << name;
    if (entry.alias != nullptr) {
      EXPECT_TRUE(names.insert(entry.alias).second) << entry.alias;
      EXPECT_EQ(std::string(entry.alias).size(), 2u) << entry.alias;
    }
    // An entry without a description shares the one of an entry before it.
    if (&entry == &program_options().front()) {
      // The first entry has none before it whose description it could share.
      ASSERT_NE(entry.help, nullptr);
    }
    if (entry.help != nullptr) {
      EXPECT_NE(std::string(entry.help()), "") << name;
    }
    // The English help, which the completions describe it with, beside the help.
    EXPECT_EQ(entry.english_help != nullptr, entry.help != nullptr) << name;
    EXPECT_EQ(entry.flag != nullptr, entry.action == option_action::flag) << name;
    const bool valued = takes_value(entry);
    EXPECT_EQ(valued, entry.action != option_action::flag && entry.action != option_action::help &&
                          entry.action != option_action::version)
        << name;
    // A minimum sets the minimum of its class, seconds a number; every other
    // value a text of its own.
    EXPECT_EQ(entry.value != nullptr,
              valued && entry.action != option_action::minimum && entry.action != option_action::seconds)
        << name;
    // Code that handles seconds goes through `number`, which is nullptr for every other action.
    EXPECT_EQ(entry.number != nullptr, entry.action == option_action::seconds) << name;
    if (entry.needs != nullptr) {
      // The description writes this name out for <needs>, and the reader refuses the option when
      // the named one is not given.
      EXPECT_NE(find_option(program_options(), entry.needs), nullptr) << entry.needs;
    }
    EXPECT_EQ(entry.value_name != nullptr, valued) << name;
    EXPECT_TRUE(entry.completes.empty() || valued) << name;
    // option_description looks these names up and follows the pointers it gets, so each must be in
    // the table.
    for (const char* other : entry.not_with) EXPECT_NE(find_option(program_options(), other), nullptr) << other;
  }
}

// Every flag sets its own slot and no other: the command lines of two flags
// differ from each other and from none.
TEST(program_options, each_flag_sets_a_slot_of_its_own) {
  const option_table& table = program_options();
  std::vector<std::string> seen;
  for (const option_entry& entry : table) {
    if (entry.action != option_action::flag) continue;
    // Not const, because the field accessors take a command_line they may change.
    command_line command = read(given_alone(entry, {}));
    EXPECT_EQ(command.kind, command_kind::passes) << entry.name;
    EXPECT_TRUE(*entry.flag(command)) << entry.name;
    for (const option_entry& other : table) {
      // --words is passed over, since given_alone adds it for the options of words and its flag is
      // then rightly set.
      if (other.action == option_action::flag && &other != &entry && std::string(other.name) != "--words") {
        EXPECT_FALSE(*other.flag(command)) << entry.name << " sets " << other.name;
      }
    }
  }
}

// Every valued option keeps its value in its own slot, in either form.
TEST(program_options, each_valued_option_keeps_its_value_in_either_form) {
  const option_table& table = program_options();
  // What the text fields hold when no option sets them, to compare the other slots with.
  const command_line plain = read({"--words"});
  for (const option_entry& entry : table) {
    // Options that keep a text under another action, such as completion, are not covered here.
    if (entry.action != option_action::text) continue;
    // --lang takes a language alone.
    const std::string text = std::string(entry.name) == "--lang" ? "en" : "a b";
    for (const std::vector<std::string>& value :
         std::vector<std::vector<std::string>>{{text}, {std::string(entry.name) + "=" + text}}) {
      // Ends in the option's name. The form with "=" replaces that last argument and the other
      // adds the value after it, as in "--lang=en" and "--lang", "en". Neither sample value holds
      // a '=', so its presence tells the forms apart.
      std::vector<std::string> arguments = given_alone(entry, {});
      if (value[0].find('=') != std::string::npos)
        arguments.back() = value[0];
      else
        arguments.push_back(value[0]);
      command_line command = read(arguments);
      EXPECT_EQ(*entry.value(command), text) << entry.name;
      for (const option_entry& other : table) {
        if (other.action == option_action::text && &other != &entry) {
          // The accessor needs a command_line that is not const, so it gets a copy.
          command_line untouched = plain;
          EXPECT_EQ(*other.value(command), *other.value(untouched)) << entry.name << " sets " << other.name;
        }
      }
    }
  }
}

// The minimums' entries stand in the order of the classes whose minimum each sets.
TEST(program_options, each_minimum_sets_the_minimum_of_its_class) {
  // Ties the order of the entries to the order of the classes in the policy: for place 2 the
  // minimums must be 0, 0, 7, 0. Swapping two minimums in program_options.def fails here.
  for (std::size_t place = 0; place < 4; ++place) {
    const command_line command = read({minimum_option(place)->name + std::string("=7")});
    std::array<std::int32_t, 4> expected{};
    expected[place] = 7;
    EXPECT_EQ(command.policy.minimums, expected) << minimum_option(place)->name;
  }
  // With the four places above found, this makes the number of minimums exactly four.
  EXPECT_EQ(minimum_option(4), nullptr);
}

TEST(program_options, the_refused_combinations_come_from_the_modes) {
  for (const option_entry& entry : program_options()) {
    // The value "x" is no number, so for a minimum the test also demands that the clash of modes
    // is reported and not the value.
    const std::string value = takes_value(entry) ? "=x" : "";
    if (entry.mode == option_mode::characters) {
      const command_line command = read({"--words", entry.name + value});
      EXPECT_EQ(command.refused, refusal::not_with_words) << entry.name;
      EXPECT_EQ(command.refused_option, entry.name);
    } else if (entry.mode == option_mode::words && std::string(entry.name) != "--words") {
      // Given without --words, so the run is one of characters and the option has to be refused.
      const command_line command = read({entry.name + value, "8"});
      EXPECT_EQ(command.refused, refusal::needs_words) << entry.name;
      EXPECT_EQ(command.refused_option, entry.name);
    }
  }
}

TEST(program_options, help_and_usage_show_every_entry) {
  const std::string help = help_text();
  const std::string usage = usage_text();
  for (const option_entry& entry : program_options()) {
    // Stands before the check for a description, because an entry that shares one is still named
    // in the label of the entry it shares it with.
    EXPECT_NE(help.find(std::string(entry.name) + (takes_value(entry) ? "=" : "")), std::string::npos) << entry.name;
    if (entry.help == nullptr) continue;
    const std::string description = option_description(program_options(), entry);
    // Only the first line is looked for, since the help indents the later ones and the whole
    // description would not be found as it is.
    EXPECT_NE(help.find(description.substr(0, description.find('\n'))), std::string::npos) << entry.name;
    // The usage for characters leaves no entry out, as only the one for words skips by mode.
    EXPECT_NE(usage.find(std::string(" ") + entry.name), std::string::npos) << entry.name;
  }
}

const char* trial_help() { return "trial line one\ntrial line two"; }

// The program's table with one more option, as a newcomer would add one.
option_table with_a_trial_option(std::vector<const char*> not_with) {
  // The mode stays option_mode::both and the action option_action::flag, so the trial option goes
  // with either kind of secret.
  option_entry trial;
  trial.name = "--trial";
  // Borrows a field the policy already has, so command_line needs no new one. A lambda without
  // captures converts to the plain function pointer the entry holds.
  trial.flag = [](command_line& c) { return &c.policy.show_strength; };
  trial.help = trial_help;
  // A copy, so the program's own table stays without the trial option. Callers find the new entry
  // at the back.
  option_table table = program_options();
  table.push_back(trial.refusing(std::move(not_with)));
  return table;
}

TEST(option_table, an_entry_added_alone_parses_shows_in_the_help_and_completes) {
  const option_table table = with_a_trial_option({});
  const command_line command = read({"--trial", "8"}, table);
  EXPECT_EQ(command.kind, command_kind::passes);
  EXPECT_TRUE(command.policy.show_strength);
  // Read with the program's own table, which does not know the option.
  EXPECT_EQ(read({"--trial"}).kind, command_kind::unknown_option);
  const std::string help = help_text(table);
  // The label takes 2 + 7 columns, so 11 spaces bring the description to column 20, where its
  // second line begins too. The trial is the last entry, and the line end after it comes from the
  // text that follows the options.
  EXPECT_NE(help.find("\n  --trial           trial line one\n                    trial line two\n"), std::string::npos);
  EXPECT_NE(usage_text(table).find(" --trial"), std::string::npos);
  for (const std::string& shell : completion_shells()) {
    EXPECT_NE(completion_script(shell, table).find("trial"), std::string::npos) << shell;
    // Without the entry the word is absent, so it was the entry that put it in the script above.
    EXPECT_EQ(completion_script(shell, program_options()).find("trial"), std::string::npos) << shell;
  }
}

TEST(option_table, an_entry_refuses_the_options_it_cannot_go_with) {
  const option_table table = with_a_trial_option({"--quiet"});
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--trial", "--quiet"}, {"--quiet", "--trial", "8"}}) {
    const command_line command = read(arguments, table);
    EXPECT_EQ(command.refused, refusal::not_together);
    // The refusal names the option that states the rule first, in whichever order the two were
    // typed.
    EXPECT_EQ(command.refused_option, "--trial");
    EXPECT_EQ(command.refused_with, "--quiet");
  }
  EXPECT_EQ(read({"--trial", "--strength"}, table).kind, command_kind::passes);
  // Neither is offered once the other is given, nor either once given.
  const option_entry& trial = table.back();
  // The option itself is in its own list, since it is not offered a second time.
  EXPECT_EQ(refused_after(table, trial), (std::vector<std::string>{"--quiet", "--trial"}));
  // Only --trial states the refusal, yet it has to work from --quiet as well: the list for the
  // program's table grows by --trial, at the end because that entry is the last.
  std::vector<std::string> after_quiet = refused_after(program_options(), *find_option(program_options(), "--quiet"));
  after_quiet.emplace_back("--trial");
  EXPECT_EQ(refused_after(table, *find_option(table, "--quiet")), after_quiet);
}

const char* needing_help() { return "only with <needs>"; }

TEST(option_table, an_entry_is_refused_without_the_option_it_needs) {
  option_table table = with_a_trial_option({});
  // needing() returns a changed copy, so the result has to be stored back in the table.
  table.back() = table.back().needing("--quiet");
  // Replaces the trial's help by one with the <needs> placeholder, for the description checked at
  // the end.
  table.back().help = needing_help;
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--trial"}, {"--trial", "--strength", "8"}}) {
    const command_line command = read(arguments, table);
    EXPECT_EQ(command.refused, refusal::needs_option);
    EXPECT_EQ(command.refused_option, "--trial");
    EXPECT_EQ(command.refused_with, "--quiet");
  }
  EXPECT_EQ(read({"--trial", "--quiet", "8"}, table).kind, command_kind::passes);
  // The needed option may come before or after the one that needs it.
  EXPECT_EQ(read({"--quiet", "--trial"}, table).kind, command_kind::passes);
  EXPECT_EQ(option_description(table, table.back()), "only with --quiet");
}

TEST(option_table, a_third_argument_is_refused_after_an_option_that_settles_with_two) {
  for (const option_entry& entry : program_options()) {
    if (!entry.two_arguments) continue;
    const command_line two = read({entry.name, "6", "2"});
    EXPECT_EQ(two.kind, command_kind::passes) << entry.name;
    // Compares the characters, as the two pointers need not be the same.
    EXPECT_STREQ(two.two_arguments_option, entry.name);
    const command_line three = read({entry.name, "6", "2", "x"});
    EXPECT_EQ(three.refused, refusal::third_argument) << entry.name;
  }
  // Two arguments alone do not set this field: it stays nullptr unless an option with
  // two_arguments is given.
  EXPECT_EQ(read({"--quiet", "6", "2"}).two_arguments_option, nullptr);
}

// The lines of `text`.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // What follows the last line end is a line too, even when empty: "a\nb" gives two lines, "a\n"
  // gives "a" and an empty one, and an empty text gives one.
  lines.push_back(text.substr(start));
  return lines;
}

// Runs `check` in each language of the texts.
template <class check>
void in_each_language(check run) {
  // The language holds for the whole process, so the one found here is restored at the end for the
  // tests that run later.
  const text_language before = chosen_text_language();
  for (const text_language language : {text_language::japanese, text_language::english}) {
    choose_text_language(language);
    run();
  }
  choose_text_language(before);
}

std::string description_of(const char* name) {
  // `name` must be in the program's table, since the result of the search is dereferenced.
  return option_description(program_options(), *find_option(program_options(), name));
}

TEST(option_description, writes_out_what_the_table_knows_in_each_language) {
  in_each_language([] {
    for (const option_entry& entry : program_options()) {
      if (entry.help == nullptr) continue;
      const std::string description = option_description(program_options(), entry);
      // A placeholder that written_out does not know is left as it stands, so a '<' here points to
      // a misspelled one in program_options.def.
      EXPECT_EQ(description.find('<'), std::string::npos) << description;
      // The help's lines leave its 20 columns of labels the 60 of an 80-column line.
      for (const std::string& line : lines_of(description)) EXPECT_LE(text_columns(line), 60u) << line;
    }
    // --words names every option for characters, the minimums by their family's name.
    const std::string words = description_of("--words");
    for (const option_entry& entry : program_options()) {
      if (entry.mode != option_mode::characters || entry.help == nullptr) continue;
      // listed_names gives a family once by its name in place of its members, so that is what to
      // look for. Entries without a description are skipped because the family of the entry before
      // them covers them.
      const std::string name = entry.family != nullptr ? entry.family() : entry.name;
      EXPECT_NE(words.find(name), std::string::npos) << name;
    }
    // A member of the minimums' family, which must not be listed beside the family's name.
    EXPECT_EQ(words.find("--min-upper"), std::string::npos);
    // --no-symbols the option it names, and --words, which chooses the other mode.
    const std::string no_symbols = description_of("--no-symbols");
    EXPECT_NE(no_symbols.find("--all-symbols"), std::string::npos);
    EXPECT_NE(no_symbols.find("--words"), std::string::npos);
    EXPECT_EQ(description_of("--separator-from").find("--every-class"), std::string::npos);
    for (const std::string& shell : completion_shells()) {
      EXPECT_NE(description_of("--completion").find(shell), std::string::npos) << shell;
    }
    // The built-in lists, their descriptions in one column after the longest name.
    std::size_t longest = 0;
    // The longest name is followed by two spaces and shorter ones by more: with a longest name of
    // 8 characters, one of 5 is followed by 5 spaces.
    for (const std::string& list : built_in_list_names()) longest = std::max(longest, list.size());
    for (const std::string& list : built_in_list_names()) {
      const std::string description = built_in_list_description(list);
      const std::string line =
          "\n  " + list + std::string(longest + 2 - list.size(), ' ') + description.substr(0, description.find('\n'));
      EXPECT_NE(description_of("--word-list").find(line), std::string::npos) << list;
    }
  });
}

// <unknown> has no meaning to written_out, so it has to come through unchanged.
const char* trial_refusals_help() { return "<unknown> stays; not with <not-with>."; }

TEST(option_description, wraps_a_list_of_names_within_57_columns) {
  option_entry trial;
  trial.name = "--trial";
  trial.mode = option_mode::characters;
  trial.flag = [](command_line& c) { return &c.quiet; };
  trial.help = trial_refusals_help;
  std::vector<const char*> refused;
  for (const option_entry& entry : program_options()) {
    // Options for characters are left out, and so is --words: the trial is for characters, so the
    // clash of modes adds --words by itself, and naming it here would list it twice.
    if (entry.mode != option_mode::characters && !entry.chooses_mode) refused.push_back(entry.name);
  }
  option_table table = program_options();
  table.push_back(trial.refusing(refused));
  in_each_language([&] {
    const std::string description = option_description(table, table.back());
    std::string names;
    for (const std::string& line : lines_of(description)) {
      // The list starts at column 26, after "<unknown> stays; not with ", so its first line has 31
      // columns left. A list that ignored the column it continues at would run past 57 here.
      EXPECT_LE(text_columns(line), 57u) << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
      // A wrapped line has lost the space it ended in, so one is put back and the list can be
      // searched as if it stood on one line.
      names += line + " ";
    }
    // Makes sure the list is long enough to wrap more than once, or the checks on the width would
    // show little.
    EXPECT_GT(lines_of(description).size(), 2u) << description;
    // Each name in its place, and --words, the option for words that chooses them, last.
    std::size_t at = 0;
    for (const char* name : refused) {
      // Each search begins where the last name was found, so the names must also stand in the
      // order in which they were refused.
      at = names.find(name, at);
      EXPECT_NE(at, std::string::npos) << name;
    }
    EXPECT_EQ(names.find("<unknown> stays; not with "), 0u) << names;
    // The full stop is the help's own, right after the placeholder, so this finds --words only as
    // the last name.
    EXPECT_NE(names.find("--words. "), std::string::npos) << names;
  });
}

TEST(usage_text, stays_within_80_columns) {
  const std::string usage = usage_text();
  std::size_t start = 0;
  while (start < usage.size()) {
    // The usage has no line end after its last line, where find gives npos and the size of the
    // text takes its place. The next start is then past the end and stops the loop.
    const std::size_t end = std::min(usage.find('\n', start), usage.size());
    const std::string line = usage.substr(start, end - start);
    // In code page 932, the texts' set until the console is settled, a
    // full-width character is two bytes and two columns.
    EXPECT_LE(line.size(), 80u) << line;
    start = end + 1;
  }
}

}  // namespace
}  // namespace veltrane
