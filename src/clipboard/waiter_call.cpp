#include "clipboard/waiter_call.h"

#include <algorithm>

#include "clipboard/clipboard.h"

namespace veltrane {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_word_character(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }

// The seconds a text of digits alone gives, 1 to the longest; 0 otherwise.
std::int32_t seconds_of(const std::string& text) {
  if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), is_digit)) return 0;
  const std::int32_t seconds = std::stoi(text);
  return seconds <= longest_clear_after ? seconds : 0;
}

}  // namespace

std::vector<std::string> waiter_arguments(const waiter_call& call) {
  return {waiter_argument, std::to_string(call.seconds), call.word};
}

std::optional<waiter_call> read_waiter_call(const std::vector<std::string>& arguments) {
  if (arguments.size() != 3 || arguments[0] != waiter_argument) return std::nullopt;
  const std::string& word = arguments[2];
  if (word.empty() || word.size() > 32 || !std::all_of(word.begin(), word.end(), is_word_character)) {
    return std::nullopt;
  }
  const std::int32_t seconds = seconds_of(arguments[1]);
  if (seconds == 0) return std::nullopt;
  return waiter_call{seconds, word};
}

}  // namespace veltrane
