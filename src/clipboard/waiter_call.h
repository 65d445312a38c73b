#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// How the program is started as the waiter: its one internal argument, then
// the seconds to wait and a word of the platform's (on Linux the clipboard
// tool's name, on Windows the clipboard's sequence number right after the
// copy). Nothing of the copied text is among them. The argument is no
// option of the table: the help, the completions and the documents leave it
// out, and anywhere but in this shape it is an unknown option.
constexpr char waiter_argument[] = "--clipboard-waiter";

struct waiter_call {
  std::int32_t seconds = 0;  // 1 to longest_clear_after
  std::string word;          // not empty, digits, letters and '-' alone
};

// The arguments after the program's name that start the waiter for `call`.
std::vector<std::string> waiter_arguments(const waiter_call& call);

// The call the arguments after the program's name make, or nothing when
// they are not the waiter's (other arguments, or a call out of shape).
std::optional<waiter_call> read_waiter_call(const std::vector<std::string>& arguments);

}  // namespace veltrane
