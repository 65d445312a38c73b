/*
 * Runs both readers on in-memory streams and checks what they return as well as what they leave
 * unread. all_tokens drains an input through read_token, so that a whole input can be compared
 * with a list. The read_file_name cases sit in a table, and described turns expected and actual
 * answers into text that compares and prints easily.
 */
#include "console/read_token.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <vector>

namespace veltrane {
namespace {

std::vector<std::string> all_tokens(const std::string& input) {
  std::istringstream in(input);
  std::vector<std::string> tokens;
  while (const std::optional<std::string> token = read_token(in)) tokens.push_back(*token);
  return tokens;
}

TEST(read_token, splits_on_the_six_separators_only) {
  using tokens = std::vector<std::string>;
  EXPECT_EQ(all_tokens("12 5\n"), (tokens{"12", "5"}));
  // CR LF is two separators in a row, and a run of separators yields no empty token.
  EXPECT_EQ(all_tokens("\t\n\v\f\r a\r\nb"), (tokens{"a", "b"}));
  EXPECT_EQ(all_tokens("\n\n\n   \n7"), (tokens{"7"}));
  // A full-width space (0x81 0x40) and other high bytes belong to the token.
  EXPECT_EQ(all_tokens("5\x81\x40"
                       "12 \xa0x"),
            (tokens{"5\x81\x40"
                    "12",
                    "\xa0x"}));
  // The explicit lengths keep the NUL byte, at which a string built from the bare literal would
  // end. The first token is three bytes long: a, NUL, b.
  EXPECT_EQ(all_tokens(std::string("a\0b c", 5)), (tokens{std::string("a\0b", 3), "c"}));
  EXPECT_EQ(all_tokens("  \n \t"), tokens{});
  EXPECT_EQ(all_tokens(""), tokens{});
}

TEST(read_token, leaves_the_separator_and_the_rest_of_the_line_unread) {
  std::istringstream in("#$ %\n");
  EXPECT_EQ(read_token(in).value(), "#$");
  EXPECT_EQ(in.peek(), ' ');
  EXPECT_EQ(read_token(in).value(), "%");
  EXPECT_EQ(in.peek(), '\n');
}

TEST(read_token, takes_a_last_token_without_a_line_end_and_then_reports_the_end) {
  std::istringstream in("  last");
  EXPECT_EQ(read_token(in).value(), "last");
  // Taking "last" set eofbit alone, so this call still looks in the buffer, finds the end and sets
  // failbit. The next call stops at that failed state.
  EXPECT_FALSE(read_token(in).has_value());
  EXPECT_FALSE(read_token(in).has_value());
}

TEST(read_token, has_no_length_limit) {
  const std::string long_token(1 << 20, 'x');
  EXPECT_EQ(all_tokens(long_token + " y"), (std::vector<std::string>{long_token, "y"}));
}

TEST(read_token, treats_a_failed_stream_as_ended) {
  std::istringstream in("abc");
  // The buffer still holds "abc", so the empty result can come from the stream's state alone.
  in.setstate(std::ios::failbit);
  EXPECT_FALSE(read_token(in).has_value());
}

struct file_name_case {
  std::string input;
  bool quotes;
  std::optional<file_name_answer> answer;
  std::string unread;  // what the stream holds after the answer
};

// An answer as one text, to compare and show: name, quoted, closed.
std::string described(const std::optional<file_name_answer>& answer) {
  // The brackets keep an empty name apart from no answer: an unclosed quoted "no end" reads "[no
  // end] quoted unclosed".
  if (!answer) return "no answer";
  return "[" + answer->name + "]" + (answer->quoted ? " quoted" : "") + (answer->closed ? "" : " unclosed");
}

TEST(read_file_name, reads_a_quoted_name_to_its_closing_quote_on_the_same_line) {
  // The unread text pins down where reading stopped. With "a" in quotes followed by b c, the
  // closing quote is consumed and "b c" remains, though no separator stands between.
  const file_name_case cases[] = {
      {" \"My Passwords.txt\" 0\n", true, file_name_answer{"My Passwords.txt", true, true}, " 0\n"},
      {"\"C:\\Program Files\\x.txt\"\r\n", true, file_name_answer{"C:\\Program Files\\x.txt", true, true}, "\r\n"},
      {"\"0\"", true, file_name_answer{"0", true, true}, ""},
      {"\"a\"b c", true, file_name_answer{"a", true, true}, "b c"},
      {"\"\" x", true, file_name_answer{"", true, true}, " x"},
      {"\"\x83\x70 \x81\x40.txt\"", true, file_name_answer{"\x83\x70 \x81\x40.txt", true, true}, ""},
      // The line or the input ends before the closing quote.
      {"\"no end\n\"x\"\n", true, file_name_answer{"no end", true, false}, "\n\"x\"\n"},
      {"\"no end\r0", true, file_name_answer{"no end", true, false}, "\r0"},
      {"\"no end", true, file_name_answer{"no end", true, false}, ""},
      // A quote after the first byte, and every answer without quotes, is a token.
      {"a\"b c\" d", true, file_name_answer{"a\"b", false, true}, " c\" d"},
      {"my file\n", true, file_name_answer{"my", false, true}, " file\n"},
      {"\"my file\"\n", false, file_name_answer{"\"my", false, true}, " file\"\n"},
      {"  \n\t", true, std::nullopt, ""},
  };
  for (const file_name_case& c : cases) {
    std::istringstream in(c.input);
    EXPECT_EQ(described(read_file_name(in, c.quotes)), described(c.answer)) << c.input;
    in.clear();
    // These iterators take bytes straight from the buffer, so leading blanks and line ends are
    // kept for the comparison.
    const std::string unread{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(unread, c.unread) << c.input;
  }
}

}  // namespace
}  // namespace veltrane
