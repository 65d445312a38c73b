#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "front/prompt_kind.h"

namespace veltrane {

// One of the two numbers a pass opens with: the question that asks it, the
// name its positional argument goes by in messages, and its echo, a text
// with the place {number}.
struct number_question {
  prompt_kind kind;
  const char* (*argument_name)();
  const char* (*echo)();
};

// The two numbers of a kind of pass: the length (characters of a password,
// words of a passphrase) and the count, with the positional arguments'
// order; and the mode whose usage follows an argument that is no number.
struct pass_questions {
  number_question length;
  number_question count;
  option_mode mode;
};

// Those of a pass of passwords: the length and the count.
const pass_questions& password_questions();

// Those of a pass of passphrases: the words and the passphrases.
const pass_questions& passphrase_questions();

// The numbers a pass goes by; `echoed` when the count was asked, and both
// numbers were repeated to the user after it.
struct pass_numbers {
  std::int32_t length = 0;
  std::int32_t count = 0;
  bool echoed = false;
};

// Each number from its positional argument (argument_number), or asked
// when the command line leaves it out (ask_number); when the count is asked,
// the length and the count are echoed, the length also when it came from its
// argument. Throws as those two do.
pass_numbers opening_numbers(const std::vector<std::string>& positional, const pass_questions& questions);

// Writes a line to standard error for each of the two numbers' positional
// arguments with text after its digits: the argument, the value it is read
// as, and the text ignored.
void warn_of_text_after_numbers(const std::vector<std::string>& positional, const pass_questions& questions);

}  // namespace veltrane
