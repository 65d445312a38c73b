#include "clipboard/clipboard.h"

#include <utility>
#include <vector>

#include "clipboard/waiter_call.h"

namespace veltrane {

clipboard_failure::clipboard_failure(clipboard_trouble trouble, std::string tool, int exit_code, int signal_number)
    : std::runtime_error("the clipboard did not take the text"),
      trouble_(trouble),
      tool_(std::move(tool)),
      exit_code_(exit_code),
      signal_number_(signal_number) {}

bool is_clipboard_waiter(int argument_count, char** argument_vector) {
  // Its arguments are ASCII, the same in every form the platform holds them.
  if (argument_count < 2) return false;
  return read_waiter_call(std::vector<std::string>(argument_vector + 1, argument_vector + argument_count)).has_value();
}

}  // namespace veltrane
