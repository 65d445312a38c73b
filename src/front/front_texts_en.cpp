/*
 * Gives the English wording in namespace en, under the same names as the Japanese texts. The
 * pieces are cut where the same values go, so a change of cut or order in one language has to be
 * made in the other too. Pieces carry their own spaces at the ends, next to the value they
 * surround.
 */
#include "front/front_texts.h"

namespace veltrane {
namespace en {

const char version_identifier[] = "zon1.0.0";
const char banner_head[] = "-*- Veltrane ver.";
const char banner_tail[] = " -*-";

// With the maximum 100 and its tail, the length prompt reads "Enter the password length (at most
// 100)".
const char* prompt_head(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length:
      return "Enter the password length (at most ";
    case prompt_kind::count:
      return "Enter the number of passwords (at most ";
    case prompt_kind::symbol_mode:
      return "-- Symbols to use or to exclude --";
    case prompt_kind::finish:
      return "-- End or run again --";
    case prompt_kind::words:
      return "Enter the number of words in a passphrase (at most ";
    case prompt_kind::passphrases:
      return "Enter the number of passphrases (at most ";
  }
  return "";
}

// The numeric kinds need no unit after the number, so the default closes the bracket for all of
// them; a new menu would need a case of its own.
const char* prompt_tail(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::symbol_mode:
      return "\n[0] Use all symbols\n[1] Type the symbols to use\n[2] Type the symbols to exclude";
    case prompt_kind::finish:
      return "\n[0] End\n[1] Run again";
    default:
      return ")";
  }
}

// The default speaks of passwords, so a kind that counts something else needs its own case before
// it.
const char* limit_head(prompt_kind kind) {
  if (is_menu(kind)) return "Enter a number from 0 to ";
  switch (kind) {
    case prompt_kind::length:
      return "The length is too large (at most ";
    case prompt_kind::words:
      return "Too many words (at most ";
    case prompt_kind::passphrases:
      return "Too many passphrases (at most ";
    default:
      return "Too many passwords (at most ";
  }
}

const char* limit_tail(prompt_kind kind) { return is_menu(kind) ? "." : ")"; }

const char digits_message[] = "Enter digits only.";

const char length_echo_head[] = "The password length is ";
const char count_echo_head[] = "The number of passwords is ";
const char echo_tail[] = ".";

const char length_argument_name[] = "argument 1 (password length)";
const char count_argument_name[] = "argument 2 (number of passwords)";
// For a first argument "12abc" the pieces make "veltrane: argument 1 (password length) is read as
// 12 (the text after the digits, abc, is ignored)."
const char text_after_digits_head[] = "veltrane: ";
const char text_after_digits_value[] = " is read as ";
const char text_after_digits_ignored[] = " (the text after the digits, ";
const char text_after_digits_tail[] = ", is ignored).";
const char empty_pool_message[] = "No characters are left for the passwords.";
const char strength_head[] = "Strength of one password: ";
const char strength_tail[] = " bits.";
const char shortfall_head[] = "--every-class needs a password length of at least ";
// One character for each class named: with shortfall_other the least length is 4, without it 3.
const char shortfall_middle[] = " (for one digit, one upper-case letter, one lower-case letter";
const char shortfall_other[] = ", one symbol";
const char shortfall_tail[] = ").";
const char missing_class_head[] = " cannot be met: the pool holds no ";
// The names are plurals because they complete "the pool holds no ".
const char* class_name(int place) {
  switch (place) {
    case 0:
      return "digits";
    case 1:
      return "upper-case letters";
    case 2:
      return "lower-case letters";
    default:
      return "symbols";
  }
}
const char missing_class_tail[] = ".";
const char rules_shortfall_head[] = "The class rules need a password length of at least ";
const char rules_shortfall_middle[] = " (at least: ";
const char rules_shortfall_separator[] = ", ";
const char rules_shortfall_tail[] = ").";
const char seldom_met_head[] = "Only about 1 in ";
const char seldom_met_tail[] =
    " of the passwords drawn would meet the rules, so none are generated (make the length longer or the "
    "rules looser).";
const char end_of_input_message[] = "veltrane: the input ended.";
const char output_failure_message[] = "veltrane: cannot write to standard output.";
const char out_of_memory_message[] = "veltrane: out of memory.";

}  // namespace en
}  // namespace veltrane
