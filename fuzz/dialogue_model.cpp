#include "dialogue_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

#include "check.h"
#include "cli/cli_texts.h"
#include "cli/option_help.h"
#include "cli/option_table.h"
#include "cli/suggested_option.h"
#include "console/program_message.h"
#include "console/text_places.h"
#include "front/front_texts.h"
#include "front/passphrase_texts.h"
#include "front/prompt_kind.h"
#include "output/destination.h"
#include "output/output_texts.h"
#include "pool/pool_texts.h"
#include "words/word_lists.h"
#include "words/words_texts.h"

namespace veltrane_fuzz {

namespace {

using veltrane::prompt_kind;
using veltrane::with_values;

const std::string base_set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// one_pass filters this string, so the expected echo and pool hold the symbols in this order,
// whatever order they were typed in.
const std::string all_symbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
const std::string banner = "-*- Veltrane ver.1.0.0 -*-\n";
// Indexed by a kind's place, as kind_counts is: 0 digit, 1 upper-case, 2 lower-case, 3 other.
const char* const minimum_names[] = {"--min-digits", "--min-upper", "--min-lower", "--min-symbols"};

// The space and the bytes 9 to 13, compared by value so that the locale has no say.
bool separates(char byte) { return byte == ' ' || (byte >= 0x09 && byte <= 0x0d); }

// Runs of separators count as one, so no token is empty, and input made of separators alone gives
// no tokens.
std::vector<std::string> tokens_of(const std::string& bytes) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  for (;;) {
    while (at < bytes.size() && separates(bytes[at])) ++at;
    if (at == bytes.size()) return tokens;
    const std::size_t start = at;
    while (at < bytes.size() && !separates(bytes[at])) ++at;
    tokens.push_back(bytes.substr(start, at - start));
  }
}

// The output read so far and the answers the program has taken.
struct transcript {
  const std::string& out;
  std::size_t at;
  std::vector<std::string> tokens;
  std::size_t next_token;
  const std::vector<std::uint32_t>& values;  // the random values the run took
  std::size_t next_value = 0;
  prompt_kind input_ended_at = prompt_kind::length;  // the question at which the input ended
};

void expect(transcript& t, const std::string& text, const char* what) {
  // The place moves only over text already found in the output, so it never passes the end and
  // compare cannot throw. Output that stops early compares unequal and fails here.
  require(t.out.compare(t.at, text.size(), text) == 0, what);
  t.at += text.size();
}

std::optional<std::string> take_token(transcript& t) {
  // Nothing stands for the end of input; the callers decide whether that ends the pass or counts
  // as an empty answer.
  if (t.next_token == t.tokens.size()) return std::nullopt;
  return t.tokens[t.next_token++];
}

// The number the program shows between `head` and `tail`.
// A name or an argument as the program's messages quote it.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// `text` without its spaces and line ends: a message as it reads whatever
// its lines' width.
std::string squeezed(const std::string& text) {
  std::string kept;
  for (char byte : text) {
    if (byte != ' ' && byte != '\n') kept.push_back(byte);
  }
  return kept;
}

// What a text of the program's writes before its place `name`, and after it
// to the end of the line.
struct around_place {
  std::string before;
  std::string after;
};
around_place around(const char* text, const std::string& name) {
  const std::string whole = text;
  const std::size_t at = whole.find("{" + name + "}");
  require(at != std::string::npos, "the text has the place");
  return {whole.substr(0, at), whole.substr(at + name.size() + 2) + "\n"};
}

// The question of each kind, what refuses an answer above its maximum, and
// what ends the run when the input ends there (on POSIX, where the fuzzer runs).
struct question_texts {
  prompt_kind kind;
  const char* (*question)();
  const char* (*limit)();
  const char* (*input_ended)();
};
constexpr question_texts texts_of_question[] = {
    {prompt_kind::length, veltrane::length_question, veltrane::length_limit, veltrane::length_input_ended},
    {prompt_kind::count, veltrane::count_question, veltrane::count_limit, veltrane::count_input_ended},
    {prompt_kind::symbol_mode, veltrane::symbol_mode_question, veltrane::menu_limit, veltrane::symbols_input_ended},
    {prompt_kind::finish, veltrane::finish_question, veltrane::menu_limit, veltrane::finish_input_ended},
    {prompt_kind::words, veltrane::words_question, veltrane::words_limit, veltrane::words_input_ended},
    {prompt_kind::passphrases, veltrane::passphrases_question, veltrane::passphrases_limit,
     veltrane::passphrases_input_ended},
};
const question_texts& texts_of(prompt_kind kind) {
  for (const question_texts& texts : texts_of_question) {
    if (texts.kind == kind) return texts;
  }
  require(false, "every question has its texts");
  return texts_of_question[0];
}

// The number an echo `text` shows in its place {number}.
std::int64_t shown_number(transcript& t, const char* text, const char* what) {
  const around_place echo = around(text, "number");
  const std::string& head = echo.before;
  const std::string& tail = echo.after;
  expect(t, head, what);
  const std::size_t end = t.out.find(tail, t.at);
  require(end != std::string::npos && end > t.at && end - t.at <= 11, what);
  const std::optional<std::int64_t> value = reference_decimal(t.out.substr(t.at, end - t.at));
  require(value.has_value(), what);
  t.at = end;
  expect(t, tail, what);
  return *value;
}

std::int32_t maximum_of(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length:
      return 100;
    case prompt_kind::count:
      return 1000;
    case prompt_kind::symbol_mode:
      return 2;
    case prompt_kind::finish:
      return 1;
    case prompt_kind::words:
      return 100;
    case prompt_kind::passphrases:
      return 1000;
  }
  // Reached only for a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind lacks its maximum.
  return 0;
}

// One numeric question until an answer is accepted; nothing at the end of input.
std::optional<std::int64_t> ask(transcript& t, prompt_kind kind) {
  const std::int32_t maximum = maximum_of(kind);
  const veltrane::text_place shown_maximum{"maximum", std::to_string(maximum)};
  const std::string question = with_values(texts_of(kind).question(), {shown_maximum}) + "\n";
  for (;;) {
    expect(t, question, "the question is asked");
    const std::optional<std::string> answer = take_token(t);
    if (!answer) {
      t.input_ended_at = kind;
      return std::nullopt;
    }
    if (answer->find_first_not_of("0123456789") != std::string::npos) {
      expect(t, std::string(veltrane::digits_message()) + "\n", "an answer with a non-digit is refused");
      continue;
    }
    const std::string significant = answer->substr(std::min(answer->find_first_not_of('0'), answer->size()));
    if (significant.size() <= 4 && std::stoi("0" + significant) <= maximum) return std::stoi("0" + significant);
    expect(t, with_values(texts_of(kind).limit(), {shown_maximum}) + "\n",
           "a number above the question's maximum is refused");
  }
}

// The kinds of byte in `text`, as bits: digit, upper-case, lower-case, other.
int kinds_in(const std::string& text) {
  int kinds = 0;
  for (char byte : text) {
    // '7' gives 1, 'K' gives 2, 'k' gives 4 and '#' gives 8, so "aZ" gives 6.
    kinds |= byte >= '0' && byte <= '9' ? 1 : byte >= 'A' && byte <= 'Z' ? 2 : byte >= 'a' && byte <= 'z' ? 4 : 8;
  }
  return kinds;
}

int bits_set(int bits) {
  int count = 0;
  // `bits` must not be negative, or the shift would not reach 0. kinds_in stays within 0 to 15;
  // 13, binary 1101, gives 3.
  for (; bits != 0; bits >>= 1) count += bits & 1;
  return count;
}

// The place of a byte's kind: 0 digit, 1 upper-case, 2 lower-case, 3 other.
int kind_place(char byte) {
  // The place is the number of the kind's bit, which is why other code tests for a kind with
  // `kinds_in(pool) >> place & 1`.
  const int kind = kinds_in(std::string(1, byte));
  return kind == 1 ? 0 : kind == 2 ? 1 : kind == 4 ? 2 : 3;
}

using kind_counts = std::array<int, 4>;

// The least count of each kind every password must hold: the minimums, and
// 1 for each kind of the pool where --every-class asks for it.
kind_counts wanted_counts(const model_command& command, const std::string& pool) {
  kind_counts wanted = command.minimums;
  for (int place = 0; place < 4; ++place) {
    // A higher minimum stays as it is, and a kind the pool lacks is not raised. With minimums {2,
    // 0, 0, 0} and a pool of digits and lower-case letters, --every-class gives {2, 0, 1, 0}.
    if (command.every_class && (kinds_in(pool) >> place & 1) != 0) wanted[place] = std::max(wanted[place], 1);
  }
  return wanted;
}

bool any_rule(const kind_counts& wanted) {
  // A minimum of 0 is no rule, so --min-digits=0 alone leaves the plain strength formula in force.
  return std::any_of(wanted.begin(), wanted.end(), [](int n) { return n > 0; });
}

// `count` lines of `length` bytes, each one of the pool's, from `t.at` on,
// each holding at least `wanted` bytes of each kind.
void expect_passwords(const std::string& text, std::size_t& at, std::int64_t length, std::int64_t count,
                      const std::string& pool, const kind_counts& wanted) {
  // A negative length from the command line counts as 0 and gives lines that hold only their
  // newline.
  const std::size_t width = static_cast<std::size_t>(std::max<std::int64_t>(length, 0));
  for (std::int64_t line = 0; line < count; ++line) {
    // Comes before any byte of the line is read, so the indexing below stays inside the text; the
    // extra 1 is the newline.
    require(text.size() >= at + width + 1, "every password is complete");
    kind_counts held{};
    for (std::size_t k = 0; k < width; ++k) {
      require(pool.find(text[at + k]) != std::string::npos, "every password byte is a pool byte");
      ++held[kind_place(text[at + k])];
    }
    require(text[at + width] == '\n', "every password has the chosen length");
    for (int place = 0; place < 4; ++place) require(held[place] >= wanted[place], "every password meets the rules");
    at += width + 1;
  }
}

// The probability that a password drawn from the pool's positions meets
// `wanted`, character by character over the counts seen so far, each
// counted no higher than its minimum; nothing where that is more work than
// the model affords.
std::optional<double> meeting_probability(const std::string& pool, std::int64_t length, const kind_counts& wanted) {
  std::array<double, 4> share{};
  // Each pool position adds an equal part, so a kind's share is its part of the pool: 10/62 for
  // the digits of the full base set.
  for (char byte : pool) share[kind_place(byte)] += 1.0 / static_cast<double>(pool.size());
  std::size_t states = 1;
  // One state for each combination of capped counts: `wanted` of {1, 0, 2, 0} gives 2 * 1 * 3 * 1
  // = 6.
  for (int n : wanted) states *= static_cast<std::size_t>(n + 1);
  // The work grows with length times states. Four minimums of 21 at length 100 make 22^4 * 100,
  // about 2.3e7, which is over the bound, and the caller then has to judge by the program's own
  // output.
  if (static_cast<double>(length) * static_cast<double>(states) > 2e7) return std::nullopt;
  // A state's index: the capped counts in mixed radix.
  std::vector<double> now(states, 0.0), next(states);
  // Before the first character every count is 0, which is state 0, with certainty.
  now[0] = 1;
  for (std::int64_t step = 0; step < length; ++step) {
    std::fill(next.begin(), next.end(), 0.0);
    for (std::size_t state = 0; state < states; ++state) {
      if (now[state] == 0) continue;
      std::size_t radix = 1;
      for (int place = 0; place < 4; ++place) {
        // Takes this kind's digit out of the mixed-radix index. With `wanted` of {1, 0, 2, 0},
        // state 5 is 1 + 2 * 2: one digit held and two lower-case letters.
        const int held = static_cast<int>(state / radix % static_cast<std::size_t>(wanted[place] + 1));
        // A count below its minimum goes up by one, which adds `radix` to the index. A count at
        // its minimum stays, so the state does not change and the index never leaves the table.
        next[held < wanted[place] ? state + radix : state] += now[state] * share[place];
        radix *= static_cast<std::size_t>(wanted[place] + 1);
      }
    }
    // `next` now holds the older step's values, which is why it is filled with zeros at the top of
    // the loop.
    now.swap(next);
  }
  // In the last state every count has reached its minimum. Without rules it is also the only
  // state, and the result is 1 but for rounding.
  return now[states - 1];
}

std::string without(const std::string& text, const std::string& removed) {
  // The order and any repeated bytes of `text` are kept, and an empty `removed` takes nothing out.
  std::string kept;
  for (char byte : text) {
    if (removed.find(byte) == std::string::npos) kept.push_back(byte);
  }
  return kept;
}

// The one set used for pools, list words and separator characters, so that --no-look-alikes means
// the same for each.
std::string without_look_alikes(const std::string& text) { return without(text, "0Oo1Il|"); }

// The words a passphrase may hold: those of the list's file, each with its
// first letter upper-case under --capitalize, without the words that then
// hold a look-alike under --no-look-alikes, each once.
struct phrase_words {
  std::unordered_set<std::string> words;
  std::vector<std::string> in_order;  // the same, in the list's order
  // Bounds the word sizes joined_words tries at each place.
  std::size_t longest = 0;
};

std::vector<std::string> lines_of_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  require(file.good(), "a built-in list's file can be read");
  std::vector<std::string> lines;
  // std::getline takes the newline off, and a last line without one still counts.
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string list_in_use(const model_command& command) {
  return command.word_list.value_or(veltrane::default_list_name());
}

namespace {

// Made once for each list and options, since every run asks for them again.
const phrase_words& words_in_use(const std::string& list, bool capitalize, bool no_look_alikes) {
  static std::map<std::string, phrase_words> made;
  const std::string key = list + (capitalize ? " capitalized" : "") + (no_look_alikes ? " no look-alikes" : "");
  const auto found = made.find(key);
  if (found != made.end()) return found->second;
  const char* const file = list == "en" ? "/eff_large_wordlist.txt" : "/ja-romaji.txt";
  phrase_words in_use;
  for (std::string word : lines_of_file(std::string(VELTRANE_FUZZ_WORD_LISTS) + file)) {
    if (capitalize && !word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
    if (no_look_alikes && word != without_look_alikes(word)) continue;
    in_use.longest = std::max(in_use.longest, word.size());
    if (in_use.words.insert(word).second) in_use.in_order.push_back(word);
  }
  return made.emplace(key, std::move(in_use)).first->second;
}

// How the words of a passphrase line are joined: by the separator, or by
// one of the separator characters between each two words when those are
// given.
struct phrase_format {
  std::int64_t words;
  const phrase_words* list;
  std::string separator;
  std::string separator_characters;
  std::vector<std::string> lines = {};  // the lines drawn, once the pass has drawn them
};

phrase_format phrase_format_of(const model_command& command, std::int64_t words) {
  std::string characters;
  for (char byte : command.separator_from.value_or("")) {
    if (characters.find(byte) == std::string::npos) characters.push_back(byte);
  }
  if (command.no_look_alikes) characters = without_look_alikes(characters);
  return {words, &words_in_use(list_in_use(command), command.capitalize, command.no_look_alikes),
          command.separator.value_or("-"), characters};
}

// Whether `line` from `at` on is `left` words of the list joined as `format`
// says; `dead_ends` keeps the places found to lead nowhere, so that a
// separator that also stands inside words costs no more than a table.
bool joined_words(const std::string& line, std::size_t at, std::int64_t left, const phrase_format& format,
                  std::set<std::pair<std::size_t, std::int64_t>>& dead_ends) {
  // With no words left the line must be used up, so an empty line is a passphrase of zero words.
  if (left == 0) return at == line.size();
  if (dead_ends.count({at, left}) != 0) return false;
  // Shorter words are tried first and given up when the rest does not fit. With an empty separator
  // and the words "ka" and "kana", the line "kanaka" as two words first takes "ka", finds that
  // "naka" is no word, then takes "kana" and "ka".
  for (std::size_t size = 1; size <= format.list->longest && at + size <= line.size(); ++size) {
    if (format.list->words.count(line.substr(at, size)) == 0) continue;
    std::size_t next = at + size;
    if (left > 1 && !format.separator_characters.empty()) {
      // Exactly one drawn character stands in each gap. The end of the line is tested first, so
      // that `line[next]` is a byte of the line.
      if (next == line.size() || format.separator_characters.find(line[next]) == std::string::npos) continue;
      ++next;
    } else if (left > 1) {
      // An empty separator matches everywhere and moves nothing, so the words then follow one
      // another directly.
      if (line.compare(next, format.separator.size(), format.separator) != 0) continue;
      next += format.separator.size();
    }
    if (joined_words(line, next, left - 1, format, dead_ends)) return true;
  }
  // Recorded once every word size at this place has failed. There are at most as many such pairs
  // as places in the line times words, which bounds the search.
  dead_ends.insert({at, left});
  return false;
}

// The entry of a list of `size` that the run's next values name: x * size in
// 64 bits, the high half, a value whose low half falls below 2^32 mod size
// passed over for the next one.
std::size_t next_entry(transcript& t, std::size_t size) {
  const std::uint64_t wrap = std::uint64_t(1) << 32;
  for (;;) {
    require(t.next_value < t.values.size(), "every word drawn took a random value the run was given");
    const std::uint64_t product = std::uint64_t(t.values[t.next_value++]) * size;
    if (product % wrap >= wrap % size) return static_cast<std::size_t>(product / wrap);
  }
}

// The passphrase lines of a pass, drawn from the run's next values in the
// order they are written: word, separator (when drawn), word, ...
std::vector<std::string> drawn_lines(transcript& t, std::int64_t count, const phrase_format& format) {
  std::vector<std::string> lines;
  const std::vector<std::string>& words = format.list->in_order;
  for (std::int64_t line = 0; line < count; ++line) {
    std::string drawn;
    for (std::int64_t word = 0; word < format.words; ++word) {
      if (word > 0 && !format.separator_characters.empty()) {
        drawn += format.separator_characters[next_entry(t, format.separator_characters.size())];
      } else if (word > 0) {
        drawn += format.separator;
      }
      drawn += words[next_entry(t, words.size())];
    }
    lines.push_back(drawn);
  }
  return lines;
}

// `count` passphrase lines from `at` on, each of the format's number of words
// (none when it is not above 0), each the line drawn.
void expect_passphrases(const std::string& text, std::size_t& at, std::int64_t count, const phrase_format& format) {
  for (std::int64_t line = 0; line < count; ++line) {
    const std::size_t end = text.find('\n', at);
    require(end != std::string::npos, "every passphrase is a whole line");
    std::set<std::pair<std::size_t, std::int64_t>> dead_ends;
    require(joined_words(text.substr(at, end - at), 0, std::max<std::int64_t>(format.words, 0), format, dead_ends),
            "every passphrase is the asked number of the list's words, joined by the separator");
    require(text.compare(at, end - at, format.lines.at(static_cast<std::size_t>(line))) == 0,
            "every passphrase is the words drawn from the random values in the order written");
    at = end + 1;
  }
}

// The strength line of a passphrase: its words' bits and its drawn
// separators', with one decimal.
std::string passphrase_strength_line(const phrase_format& format) {
  const double separators = static_cast<double>(std::max<std::size_t>(format.separator_characters.size(), 1));
  const double bits =
      format.words < 1 ? 0.0
                       : static_cast<double>(format.words) * std::log2(static_cast<double>(format.list->words.size())) +
                             static_cast<double>(format.words - 1) * std::log2(separators);
  char figure[64];
  std::snprintf(figure, sizeof figure, "%.1f", bits);
  return with_values(veltrane::passphrase_strength(), {{"bits", figure}}) + "\n";
}

// The pool the options leave of the digits and letters and the symbols chosen.
std::string options_pool(const model_command& command, const std::string& symbols) {
  std::string base;
  for (char byte : base_set) {
    const int kind = kinds_in(std::string(1, byte));
    // Each option drops one kind from the base set only. The symbols are joined on afterwards, as
    // the choice already made by the caller.
    if (!(kind == 1 && command.no_digits) && !(kind == 2 && command.no_upper) && !(kind == 4 && command.no_lower)) {
      base.push_back(byte);
    }
  }
  const std::string pool = base + symbols;
  // Both removals act on the joined pool, so --exclude and --no-look-alikes take symbols out too.
  // The result can be empty, and one_pass deals with that before anything divides by its size or
  // takes its logarithm.
  return without(command.no_look_alikes ? without_look_alikes(pool) : pool, command.exclude);
}

// The strength line: the entropy with one decimal. For a pool of distinct
// bytes under the plain rule it is length * log2(pool size); under the class
// rule only its form is checked here.
void expect_strength(transcript& t, const std::string& pool, std::int64_t length, bool ruled) {
  const around_place strength = around(veltrane::password_strength(), "bits");
  expect(t, strength.before, "the strength is shown");
  const std::size_t end = t.out.find(strength.after, t.at);
  require(end != std::string::npos, "the strength line is whole");
  const std::string figure = t.out.substr(t.at, end - t.at);
  require(figure.size() >= 3 && figure[figure.size() - 2] == '.' &&
              figure.find_first_not_of("0123456789.") == std::string::npos,
          "the strength has one decimal");
  if (!ruled) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.1f",
                  length > 0 ? double(length) * std::log2(double(pool.size())) : 0.0);
    require(figure == expected, "the strength is the length times the bits of a character");
  }
  t.at = end;
  expect(t, strength.after, "the strength line ends");
}

// What a pass writes: passwords, or passphrases where `phrases` is given.
struct file_written {
  std::int64_t length;
  std::int64_t count;
  std::string pool;
  kind_counts wanted;
  // When set, the passphrase checks use the word count inside it, and `length`, `pool` and
  // `wanted` are not read.
  std::optional<phrase_format> phrases;
};

void expect_written(const std::string& text, std::size_t& at, const file_written& written) {
  if (written.phrases) return expect_passphrases(text, at, written.count, *written.phrases);
  expect_passwords(text, at, written.length, written.count, written.pool, written.wanted);
}

// `again` is the one value that makes check_session model another pass; the others each call for
// their own closing checks.
enum class pass_end { finished, again, end_of_input, bad_argument };

void expect_end_of_input(const transcript& t, const session_result& result) {
  require(t.at == t.out.size(), "nothing follows the question that met the end of input");
  require(result.status == 1, "the end of input at a question gives status 1");
  const std::string ended = veltrane::program_message(texts_of(t.input_ended_at).input_ended()) + "\n";
  require(result.err.size() >= ended.size() &&
              result.err.compare(result.err.size() - ended.size(), ended.size(), ended) == 0,
          "the end of input is reported, naming the question");
}

// What the program ignores after the digits of a command-line number that
// converts; empty when the text is no number.
std::string text_after_digits(const std::string& text) {
  // A text that does not convert, or lies outside 32 bits, has no rest to warn about.
  if (!reference_decimal(text)) return std::string();
  // The same walk as in reference_decimal, separators, one sign, digits, and the two must stay in
  // step. "12abc" leaves "abc", and "12 " leaves the space, which also counts as text after the
  // digits.
  std::size_t at = 0;
  while (at < text.size() && separates(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return text.substr(at);
}

// The warning lines of the numeric arguments with text after their digits,
// written once before the first pass.
std::string after_digits_warnings(const model_command& command) {
  const char* (*const names[])() = {
      command.words ? veltrane::word_count_argument_name : veltrane::length_argument_name,
      command.words ? veltrane::passphrase_count_argument_name : veltrane::count_argument_name};
  std::string warnings;
  for (std::size_t k = 0; k < 2 && k < command.positional.size(); ++k) {
    const std::string& argument = command.positional[k];
    const std::string rest = text_after_digits(argument);
    if (rest.empty()) continue;
    warnings += veltrane::program_message(
                    with_values(veltrane::digits_then_text(), {{"argument", names[k]()},
                                                               {"text", "\"" + argument + "\""},
                                                               {"number", std::to_string(*reference_decimal(argument))},
                                                               {"rest", "\"" + rest + "\""}})) +
                "\n";
  }
  return warnings;
}

std::optional<std::int64_t> argument_or_question(transcript& t, const std::vector<std::string>& arguments,
                                                 std::size_t which, prompt_kind kind, bool& bad) {
  if (arguments.size() <= which) return ask(t, kind);
  const std::optional<std::int64_t> value = reference_decimal(arguments[which]);
  // An argument that is no number and the end of input both return nothing; this flag tells them
  // apart. An argument is held to the 32-bit range but not to the maximum of the question it
  // replaces.
  bad = !value;
  return value;
}

// Why the rules of a pass cannot be met, in the program's order, but for
// their odds: a minimum of a kind the pool lacks, then a length shorter than
// the rules take.
std::optional<std::string> rules_refused(const model_command& command, const std::string& pool, std::int64_t length) {
  for (int place = 0; place < 4; ++place) {
    if (command.minimums[place] > 0 && (kinds_in(pool) >> place & 1) == 0) {
      const char* const missing[] = {veltrane::no_digits_for_minimum(), veltrane::no_upper_for_minimum(),
                                     veltrane::no_lower_for_minimum(), veltrane::no_symbols_for_minimum()};
      return with_values(missing[place], {{"option", minimum_names[place]}});
    }
  }
  const kind_counts wanted = wanted_counts(command, pool);
  int sum = 0;
  for (int n : wanted) sum += n;
  if (sum <= std::max<std::int64_t>(length, 0)) return std::nullopt;
  if (!any_rule(command.minimums)) {
    const int kinds = kinds_in(pool);
    return with_values(
        (kinds & 8) != 0 ? veltrane::every_class_shortfall_with_symbols() : veltrane::every_class_shortfall(),
        {{"length", std::to_string(bits_set(kinds))}});
  }
  const char* const named[] = {veltrane::digits_at_least(), veltrane::upper_at_least(), veltrane::lower_at_least(),
                               veltrane::symbols_at_least()};
  std::string listed;
  for (int place = 0; place < 4; ++place) {
    if (wanted[place] == 0) continue;
    const std::string one = with_values(named[place], {{"count", std::to_string(wanted[place])}});
    listed = listed.empty() ? one : with_values(veltrane::list_continued(), {{"list", listed}, {"next", one}});
  }
  return with_values(veltrane::rules_need_length(), {{"length", std::to_string(sum)}, {"classes", listed}});
}

// The destination of a pass: the answer to the destination question, or the
// file of --output, which asks none.
std::string destination_of(transcript& t, const model_command& command) {
  if (command.output) return *command.output;
  expect(t, with_values(veltrane::destination_menu(), {{"file", veltrane::default_file_name}}) + "\n",
         "the destination is asked for");
  return take_token(t).value_or("");
}

// What a pass delivers to the destination `name`: the lines on the screen,
// or a file and its completion message, or the dialogue's message for a
// name that opens no file (a run the command line settles has none). The
// writer's own name for the console counts as a choice of the screen when
// typed; --output always names a file. `failed` gathers the names of the
// files that failed, as given.
// What a pass that is delivered writes: the passphrases drawn, as they are
// drawn, from the run's next values.
file_written as_drawn(transcript& t, file_written written) {
  if (written.phrases)
    written.phrases->lines = drawn_lines(t, std::max<std::int64_t>(written.count, 0), *written.phrases);
  return written;
}

void expect_delivered(transcript& t, const model_command& command, std::string name, const file_written& planned,
                      std::map<std::string, file_written>& files, std::vector<std::string>& failed, bool dialogue) {
  if (!command.output && (name == "0" || name == veltrane::console_sentinel)) {
    expect_written(t.out, t.at, as_drawn(t, planned));
    return;
  }
  if (!command.output && name == "1") name = veltrane::default_file_name;
  const std::string given = name;
  name = name.substr(0, name.find('\0'));
  const bool cannot_open = name.empty() || name == "." || name == ".." || name.size() > 255;
  if (cannot_open) {
    if (dialogue) expect(t, veltrane::open_failure_message(), "a name that names no file does not open");
    failed.push_back(given);
  } else {
    if (!command.quiet) {
      expect(t, veltrane::dialogue_line(with_values(veltrane::completion_message(), {{"file", quoted(given)}})) + "\n",
             "the file is written");
    }
    files[name] = as_drawn(t, planned);
  }
}

// The banner and the pass's two numbers, each from its argument or asked
// with `kinds`; how the pass ends when it ends there.
std::optional<pass_end> pass_numbers(transcript& t, const model_command& command,
                                     const std::array<prompt_kind, 2>& kinds, std::array<std::int64_t, 2>& numbers) {
  if (!command.quiet) expect(t, banner, "every pass opens with the banner");
  for (std::size_t which = 0; which < 2; ++which) {
    bool bad = false;
    const std::optional<std::int64_t> number = argument_or_question(t, command.positional, which, kinds[which], bad);
    // The first number that fails ends the pass, so the second is then neither read nor asked for.
    if (bad) return pass_end::bad_argument;
    if (!number) return pass_end::end_of_input;
    numbers[which] = *number;
  }
  return std::nullopt;
}

// `failed` gathers the names of the files that failed, as typed.
pass_end one_pass(transcript& t, const model_command& command, std::map<std::string, file_written>& files,
                  std::vector<std::string>& failed) {
  const std::vector<std::string>& arguments = command.positional;
  std::array<std::int64_t, 2> numbers{};
  if (const std::optional<pass_end> end = pass_numbers(t, command, {prompt_kind::length, prompt_kind::count}, numbers))
    return *end;
  const std::optional<std::int64_t> length = numbers[0], count = numbers[1];
  if (arguments.size() < 2) {
    const std::int64_t shown_length = shown_number(t, veltrane::length_echo(), "the length is echoed");
    const std::int64_t shown_count = shown_number(t, veltrane::count_echo(), "the count is echoed");
    require(shown_length == *length && shown_count == *count, "the echo shows the accepted numbers");
    require(shown_count >= 0 && shown_count <= 1000, "an accepted count lies within 0..1000");
    require(arguments.size() == 1 || (shown_length >= 0 && shown_length <= 100),
            "an accepted length lies within 0..100");
  }

  // --no-symbols asks no symbol question and echoes no symbols.
  const std::optional<std::int64_t> mode =
      command.all_symbols || command.no_symbols ? std::optional<std::int64_t>(0) : ask(t, prompt_kind::symbol_mode);
  if (!mode) return pass_end::end_of_input;
  std::string chosen = command.no_symbols ? std::string() : all_symbols;
  if (*mode != 0) {
    expect(t, std::string(*mode == 1 ? veltrane::include_prompt() : veltrane::exclude_prompt()) + "\n",
           "the symbol list is asked for");
    const std::string typed = take_token(t).value_or("");
    chosen.clear();
    for (char symbol : all_symbols) {
      if ((typed.find(symbol) != std::string::npos) == (*mode == 1)) chosen.push_back(symbol);
    }
  }
  const std::string shown = without(command.no_look_alikes ? without_look_alikes(chosen) : chosen, command.exclude);
  if (!command.no_symbols) {
    expect(t, with_values(veltrane::symbols_echo(), {{"symbols", shown}}) + "\n", "the symbols used are echoed");
  }
  const std::string pool = options_pool(command, chosen);
  const kind_counts wanted = wanted_counts(command, pool);
  const std::optional<std::string> refused = pool.empty() ? std::nullopt : rules_refused(command, pool, *length);
  // Whether a drawn password meets the rules too seldom, when the model can tell.
  std::optional<bool> seldom = false;
  if (!pool.empty() && !refused && any_rule(wanted)) {
    const std::optional<double> p = meeting_probability(pool, *length, wanted);
    if (p && std::fabs(*p / 1e-4 - 1) > 1e-9) {
      seldom = *p < 1e-4;
    } else {
      seldom = std::nullopt;
    }
  }
  if (!seldom && command.strength && !pool.empty() && !refused) {
    const std::string strength_head = around(veltrane::password_strength(), "bits").before;
    seldom = t.out.compare(t.at, strength_head.size(), strength_head) != 0;
  }
  const bool can_be_met = !pool.empty() && !refused && seldom.has_value() && !*seldom;
  if (command.strength && can_be_met) expect_strength(t, pool, *length, any_rule(wanted));

  const std::string name = destination_of(t, command);
  const file_written written{*length, std::max<std::int64_t>(*count, 0), pool, wanted, std::nullopt};
  // What stands in place of the passwords, up to the finish question, as a
  // line of the dialogue wraps it; the odds are read from it.
  const std::size_t finish_at = t.out.find(veltrane::finish_question(), t.at);
  const std::string in_place =
      t.out.substr(t.at, finish_at == std::string::npos ? std::string::npos : finish_at - t.at);
  const std::string seldom_head = squeezed(around(veltrane::seldom_met(), "odds").before);
  if (pool.empty()) {
    expect(t, veltrane::dialogue_line(veltrane::empty_pool_message()) + "\n",
           "an empty pool is said in place of the passwords");
  } else if (refused) {
    expect(t, veltrane::dialogue_line(*refused) + "\n",
           "rules that cannot be met are refused in place of the passwords");
  } else if (!seldom.has_value() ? squeezed(in_place).compare(0, seldom_head.size(), seldom_head) == 0 : *seldom) {
    const std::string shown = squeezed(in_place);
    require(shown.compare(0, seldom_head.size(), seldom_head) == 0,
            "rules seldom met are refused in place of the passwords");
    const std::size_t digits = shown.find_first_not_of("0123456789", seldom_head.size());
    const std::string odds = shown.substr(seldom_head.size(), digits - seldom_head.size());
    require(!odds.empty(), "the odds are a number");
    expect(t, veltrane::dialogue_line(with_values(veltrane::seldom_met(), {{"odds", odds}})) + "\n",
           "rules seldom met are refused in a sentence in place of the passwords");
    const std::optional<double> p = meeting_probability(pool, *length, wanted);
    const double n = std::stod(odds);
    require(!p || (n * *p <= 1 + 1e-9 && (n + 1) * *p > 1 - 1e-9), "the odds are 1 in N, N rounded down");
  } else {
    expect_delivered(t, command, name, written, files, failed, true);
  }

  const std::optional<std::int64_t> finish = ask(t, prompt_kind::finish);
  if (!finish) return pass_end::end_of_input;
  return *finish == 0 ? pass_end::finished : pass_end::again;
}

// A pass of the passphrase dialogue: the word count (or the first
// argument), the passphrase count, their echo and the list's, the strength,
// the destination, the passphrases and the finish question.
pass_end words_pass(transcript& t, const model_command& command, std::map<std::string, file_written>& files,
                    std::vector<std::string>& failed) {
  std::array<std::int64_t, 2> numbers{};
  if (const std::optional<pass_end> end =
          pass_numbers(t, command, {prompt_kind::words, prompt_kind::passphrases}, numbers))
    return *end;
  const std::optional<std::int64_t> words = numbers[0], count = numbers[1];
  const std::int64_t shown_words = shown_number(t, veltrane::word_count_echo(), "the word count is echoed");
  const std::int64_t shown_count = shown_number(t, veltrane::passphrase_count_echo(), "the count is echoed");
  require(shown_words == *words && shown_count == *count, "the echo shows the accepted numbers");
  require(!command.positional.empty() || (shown_words >= 0 && shown_words <= 100),
          "an accepted word count lies within 0..100");
  const phrase_format format = phrase_format_of(command, *words);
  expect(t,
         with_values(veltrane::list_echo(),
                     {{"list", list_in_use(command)}, {"words", std::to_string(format.list->words.size())}}) +
             "\n",
         "the word list is echoed");
  if (command.strength) expect(t, passphrase_strength_line(format), "the strength of a passphrase is shown");
  const std::string name = destination_of(t, command);
  expect_delivered(t, command, name, {*words, *count, std::string(), {}, format}, files, failed, true);
  const std::optional<std::int64_t> finish = ask(t, prompt_kind::finish);
  if (!finish) return pass_end::end_of_input;
  return *finish == 0 ? pass_end::finished : pass_end::again;
}

// The one pass of a passphrase run the command line settles: no question and
// no echo, the strength on standard error (gathered in `on_err`), the
// passphrases on the screen or in the file of --output, whose failure ends
// the run.
pass_end words_command_line_pass(transcript& t, const model_command& command,
                                 std::map<std::string, file_written>& files, std::vector<std::string>& failed,
                                 std::string& on_err) {
  if (!command.quiet) expect(t, banner, "every pass opens with the banner");
  // Both arguments exist, because settled_by_command_line asks for at least two when --words is
  // given. They are read after the banner, so a bad one still leaves the banner in the output.
  const std::optional<std::int64_t> words = reference_decimal(command.positional[0]);
  const std::optional<std::int64_t> count = reference_decimal(command.positional[1]);
  if (!words || !count) return pass_end::bad_argument;
  const phrase_format format = phrase_format_of(command, *words);
  if (command.strength) on_err += passphrase_strength_line(format);
  // Without --output the console's own name stands in, which expect_delivered takes as the screen.
  // The last argument is false because a failed file gives no message on standard output here.
  expect_delivered(t, command, command.output.value_or(veltrane::console_sentinel),
                   {*words, std::max<std::int64_t>(*count, 0), std::string(), {}, format}, files, failed, false);
  return pass_end::finished;
}

}  // namespace

bool settled_by_command_line(const model_command& command) {
  const std::size_t count = command.positional.size();
  // Two numbers are enough when an option has settled the symbols or when words are drawn.
  // model_command_line keeps at most three arguments, so a third is all that more can show.
  return count >= 3 || (count == 2 && (command.all_symbols || command.no_symbols || command.words));
}

// The mode whose usage follows a refusal: words when --words was given.
veltrane::option_mode mode_of(const model_command& command) {
  return command.words ? veltrane::option_mode::words : veltrane::option_mode::characters;
}

bool runs_passes(const model_command& command) {
  return !command.help && !command.version && !command.completion && !command.unknown && !command.refused;
}

std::optional<std::int64_t> reference_decimal(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && separates(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  // One sign at most: " -12x" gives -12, and "+-3" has no digits after its sign and is no number.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const std::size_t digits_start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == digits_start) return std::nullopt;
  const std::string digits = text.substr(digits_start, at - digits_start);
  const std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  // Ten digits fit 64 bits, so std::stoll cannot overflow, and leading zeros do not count towards
  // the ten. The range test then tells apart neighbours such as 2147483648, refused, and
  // -2147483648, accepted.
  if (significant.size() > 10) return std::nullopt;
  const std::int64_t magnitude = std::stoll("0" + significant);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
  return value;
}

namespace {

bool looks_like_option(const std::string& argument) {
  // "-" and "-5" are not options, so a negative number can be an argument, while "--" alone does
  // count as one. The cast keeps std::isalpha defined for bytes above 127.
  return argument.size() >= 2 && argument[0] == '-' &&
         (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// Every valued option also takes the next argument, whatever it is.
bool takes_next_value(const std::string& argument) {
  return argument == "--output" || argument == "--exclude" || argument == "--word-list" || argument == "--separator" ||
         argument == "--separator-from" || argument == "--completion" || argument == "--lang" ||
         argument == "--clear-after" ||
         std::find(std::begin(minimum_names), std::end(minimum_names), argument) != std::end(minimum_names);
}

// Takes "--name=value" into `slot`; false when `argument` is not written so.
bool take_value(const std::string& argument, const std::string& name, std::optional<std::string>& slot) {
  // The "=" is part of the comparison, so "--separator" does not match "--separator-from=x".
  // "--name=" gives an empty value, which still counts as given.
  if (argument.compare(0, name.size() + 1, name + "=") != 0) return false;
  slot = argument.substr(name.size() + 1);
  return true;
}

// The refusals of options that do not go together, in the program's order.
std::optional<std::string> combination_refused(const model_command& command,
                                               const std::array<std::optional<std::string>, 4>& minimums) {
  if (!command.words) {
    const char* lone = command.word_list        ? "--word-list"
                       : command.separator      ? "--separator"
                       : command.separator_from ? "--separator-from"
                       : command.capitalize     ? "--capitalize"
                                                : nullptr;
    if (lone != nullptr) return with_values(veltrane::only_with_words(), {{"option", quoted(lone)}});
    if (command.all_symbols && command.no_symbols)
      return with_values(veltrane::not_together(), {{"other", "--all-symbols"}, {"option", quoted("--no-symbols")}});
    return std::nullopt;
  }
  const std::pair<bool, const char*> characters_only[] = {{command.every_class, "--every-class"},
                                                          {minimums[0].has_value(), minimum_names[0]},
                                                          {minimums[1].has_value(), minimum_names[1]},
                                                          {minimums[2].has_value(), minimum_names[2]},
                                                          {minimums[3].has_value(), minimum_names[3]},
                                                          {command.no_digits, "--no-digits"},
                                                          {command.no_upper, "--no-upper"},
                                                          {command.no_lower, "--no-lower"},
                                                          {command.exclude_given, "--exclude"},
                                                          {command.all_symbols, "--all-symbols"},
                                                          {command.no_symbols, "--no-symbols"}};
  for (const auto& [given, name] : characters_only) {
    if (given) return with_values(veltrane::not_with_words(), {{"option", quoted(name)}});
  }
  if (command.separator && command.separator_from)
    return with_values(veltrane::not_together(), {{"other", "--separator"}, {"option", quoted("--separator-from")}});
  return std::nullopt;
}

// The minimums' values (decimal digits, 0 to 100) and the separator
// characters (the space to ~, some left), in the program's order.
std::optional<std::string> value_refused(model_command& command,
                                         const std::array<std::optional<std::string>, 4>& minimums) {
  for (int place = 0; place < 4; ++place) {
    if (!minimums[place]) continue;
    const std::string& text = *minimums[place];
    const std::string significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
                        significant.size() <= 3 && std::stoi("0" + significant) <= 100;
    if (!number) {
      return with_values(veltrane::not_a_minimum(),
                         {{"option", quoted(std::string(minimum_names[place]) + "=" + text)}});
    }
    command.minimums[place] = std::stoi("0" + significant);
  }
  if (!command.separator_from) return std::nullopt;
  for (char byte : *command.separator_from) {
    if (byte < ' ' || byte > '~') {
      char name[8];
      std::snprintf(name, sizeof name, "0x%02X", static_cast<unsigned char>(byte));
      return with_values(veltrane::bad_separator_character(), {{"byte", name}});
    }
  }
  const std::string left =
      command.no_look_alikes ? without_look_alikes(*command.separator_from) : *command.separator_from;
  if (left.empty()) return with_values(veltrane::no_separator_characters(), {{"option", quoted("--separator-from")}});
  return std::nullopt;
}

}  // namespace

model_command model_command_line(const std::vector<std::string>& arguments) {
  model_command command;
  std::optional<std::string> exclude;
  std::array<std::optional<std::string>, 4> minimums;
  std::size_t at = 0;
  for (; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (!looks_like_option(argument)) break;
    if (argument == "--help" || argument == "-h") {
      command.help = true;
      return command;
    }
    if (argument == "--version" || argument == "-V") {
      command.version = true;
      return command;
    }
    const bool valued = takes_next_value(argument);
    if (valued && at + 1 >= arguments.size()) {
      command.refused = with_values(veltrane::value_needed(), {{"option", quoted(argument)}});
      return command;
    }
    const std::string value = valued ? arguments[at + 1] : std::string();
    std::optional<std::string> shell;
    if (take_value(argument, "--completion", shell) || argument == "--completion") {
      const std::string name = shell.value_or(value);
      if (name == "bash" || name == "zsh" || name == "fish" || name == "powershell") {
        command.completion = name;
      } else {
        command.refused = with_values(veltrane::unknown_shell(), {{"shell", quoted(name)}});
      }
      return command;
    }
    const std::pair<const char*, bool*> flags[] = {{"--no-look-alikes", &command.no_look_alikes},
                                                   {"--every-class", &command.every_class},
                                                   {"--strength", &command.strength},
                                                   {"--quiet", &command.quiet},
                                                   {"--no-digits", &command.no_digits},
                                                   {"--no-upper", &command.no_upper},
                                                   {"--no-lower", &command.no_lower},
                                                   {"--all-symbols", &command.all_symbols},
                                                   {"--no-symbols", &command.no_symbols},
                                                   {"--words", &command.words},
                                                   {"--capitalize", &command.capitalize}};
    bool known = false;
    for (const auto& [name, flag] : flags) {
      if (argument == name) known = *flag = true;
    }
    if (known || take_value(argument, "--output", command.output) || take_value(argument, "--exclude", exclude) ||
        take_value(argument, "--word-list", command.word_list) ||
        take_value(argument, "--separator", command.separator) ||
        take_value(argument, "--separator-from", command.separator_from)) {
      continue;
    }
    bool minimum = false;
    for (int place = 0; place < 4 && !minimum; ++place)
      minimum = take_value(argument, minimum_names[place], minimums[place]);
    if (minimum) continue;
    if (valued) {
      ++at;
      if (argument == "--output") command.output = value;
      if (argument == "--exclude") exclude = value;
      if (argument == "--word-list") command.word_list = value;
      if (argument == "--separator") command.separator = value;
      if (argument == "--separator-from") command.separator_from = value;
      for (int place = 0; place < 4; ++place) {
        if (argument == minimum_names[place]) minimums[place] = value;
      }
      continue;
    }
    command.unknown = argument;
    return command;
  }
  // An empty value refused, in the order of the options' table.
  for (const auto& [name, value] :
       {std::make_pair("--output", &command.output), std::make_pair("--word-list", &command.word_list)}) {
    if (*value && (*value)->empty()) {
      command.refused = with_values(veltrane::value_needed(), {{"option", quoted(name)}});
      return command;
    }
  }
  command.exclude_given = exclude.has_value();
  command.exclude = exclude.value_or("");
  command.refused = combination_refused(command, minimums);
  if (!command.refused) command.refused = value_refused(command, minimums);
  if (command.refused) return command;
  for (; at < arguments.size() && command.positional.size() < 3; ++at) command.positional.push_back(arguments[at]);
  return command;
}

namespace {

// Whether an option before the first positional argument is `flag`, or
// `valued` in either form.
bool names_option(const std::vector<std::string>& arguments, const char* flag, const std::string& valued) {
  for (std::size_t at = 0; at < arguments.size() && looks_like_option(arguments[at]); ++at) {
    const std::string& argument = arguments[at];
    if (argument == flag || argument == valued || argument.compare(0, valued.size() + 1, valued + "=") == 0) {
      return true;
    }
    if (takes_next_value(argument)) ++at;
  }
  return false;
}

}  // namespace

bool names_a_language(const std::vector<std::string>& arguments) { return names_option(arguments, "--lang", "--lang"); }

bool names_the_clipboard(const std::vector<std::string>& arguments) {
  return names_option(arguments, "--copy", "--clear-after");
}

void check_session(const std::vector<std::string>& arguments, const session_result& result) {
  const model_command command = model_command_line(arguments);
  if (command.completion) {
    require(!result.out.empty() && result.out[0] == '#' && result.out.find(*command.completion) != std::string::npos,
            "a completion script is all the output");
    require(result.status == 0 && result.err.empty(), "a completion script gives status 0 and no message");
    require(result.delivered.empty() && result.files.empty(), "a completion script reads and writes nothing else");
    return;
  }
  if (command.help || command.version) {
    const std::string shown = command.help ? std::string(veltrane::help_text()) + "\n"
                                           : "veltrane 1.0.0\n" + std::string(veltrane::licence_line()) + "\n";
    require(result.out == shown, "the help or the version is all the output");
    require(result.status == 0 && result.err.empty(), "the help and the version give status 0 and no message");
    require(result.delivered.empty() && result.files.empty(), "the help and the version read and write nothing else");
    return;
  }
  if (command.refused) {
    require(result.out.empty() && result.status == 2, "a refused command line gives status 2 and no output");
    require(result.err ==
                veltrane::program_message(*command.refused) + "\n" + veltrane::usage_text(mode_of(command)) + "\n",
            "a refused command line is explained, with the usage of its mode");
    require(result.delivered.empty() && result.files.empty(), "a refused command line reads and writes nothing");
    return;
  }
  if (command.unknown) {
    require(result.out.empty() && result.status == 2, "an unknown option gives status 2 and no output");
    // The option it most likely means is the table's to say (suggested_option has its own tests).
    const std::string suggestion = veltrane::suggested_option(veltrane::program_options(), *command.unknown);
    const char* said = suggestion.empty() ? veltrane::unknown_option() : veltrane::unknown_option_near();
    require(result.err == veltrane::program_message(
                              with_values(said, {{"option", quoted(*command.unknown)}, {"suggestion", suggestion}})) +
                              "\n",
            "an unknown option is named, with the option it most likely means, without the usage");
    require(result.delivered.empty() && result.files.empty(), "an unknown option reads and writes nothing");
    return;
  }
  if (command.words &&
      words_in_use(list_in_use(command), command.capitalize, command.no_look_alikes).words.size() < 2) {
    require(result.out.empty() && result.status == 2, "a list left with fewer than two words gives status 2");
    require(result.err ==
                after_digits_warnings(command) + veltrane::program_message(veltrane::printed_words_too_few()) + "\n",
            "a list left with fewer than two words is refused");
    return;
  }
  transcript t{result.out, 0, tokens_of(result.delivered), 0, result.values};
  std::map<std::string, file_written> files;
  std::vector<std::string> failed;
  std::string on_err;  // what the passes write to standard error but for failed files
  for (;;) {
    const pass_end end = !command.words                     ? one_pass(t, command, files, failed)
                         : settled_by_command_line(command) ? words_command_line_pass(t, command, files, failed, on_err)
                                                            : words_pass(t, command, files, failed);
    if (end == pass_end::again) continue;
    if (end == pass_end::end_of_input) expect_end_of_input(t, result);
    if (end == pass_end::bad_argument) {
      require(t.at == t.out.size(), "nothing follows the banner for an argument that is no number");
      require(result.status == 2, "an argument that is no number gives status 2");
      require(result.err.find(veltrane::usage_text(mode_of(command))) != std::string::npos, "the usage is shown");
    }
    if (end == pass_end::finished) {
      require(t.at == t.out.size(), "nothing follows the finish answer 0");
      require(result.status == (failed.empty() ? 0 : 1), "a finished run gives status 0, or 1 after a failed file");
      // The warnings of text after digits come first, before the first pass.
      const std::string warnings = after_digits_warnings(command);
      require(result.err.compare(0, warnings.size(), warnings) == 0,
              "the warnings of text after digits open standard error");
      require(result.err.compare(warnings.size(), on_err.size(), on_err) == 0,
              "what the passes tell on standard error follows the warnings");
      // Each failed file's message, wrapped (its reason is the system's): the same but for where its lines break.
      std::size_t at = warnings.size() + on_err.size();
      for (const std::string& name : failed) {
        const std::string message = with_values(veltrane::file_open_error_why(), {{"file", quoted(name)}});
        const std::string head = squeezed(veltrane::program_message(message.substr(0, message.find("{reason}"))));
        const std::size_t end = std::min(result.err.find("\nveltrane: ", at), result.err.size() - 1) + 1;
        require(squeezed(result.err.substr(at, end - at)).compare(0, head.size(), head) == 0,
                "each failed file is named on standard error");
        require(result.err[end - 1] == '\n', "each failed file's message ends its line");
        at = end;
      }
      require(at == result.err.size(), "a finished run writes no other message");
    }
    break;
  }
  require(t.next_token == t.tokens.size(), "the program read no answer beyond the dialogue");
  require(!command.words || t.next_value == t.values.size(), "the passphrases took no random value beyond their draws");
  require(result.files.size() == files.size(), "the run left exactly the files it reported written");
  for (const auto& [name, written] : files) {
    const auto file = result.files.find(name);
    require(file != result.files.end(), "a file reported written exists");
    std::size_t at = 0;
    expect_written(file->second, at, written);
    require(at == file->second.size(), "a file holds the lines and nothing else");
    require(result.modes.at(name) == 0600, "a file the writer creates is owner-only");
  }
}

}  // namespace veltrane_fuzz
