/*
 * Prints the destination menu and turns the answer into a file name or console_sentinel.
 */
#include <iostream>
#include <optional>

#include "console/console_streams.h"
#include "console/read_token.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane {

std::string read_destination(std::istream& in, bool quotes) {
  const std::optional<file_name_answer> answer = read_file_name(in, quotes);
  // No answer, or a quote left open, gives an empty name.
  if (!answer || !answer->closed) return std::string();
  // Handled before the menu choices, so that a quoted 0 or 1 names a file.
  if (answer->quoted) {
    // The same file by a name that is not the console's.
    return answer->name == console_sentinel ? "./" + answer->name : answer->name;
  }
  // Only the exact text matches: 01 stays a file name.
  if (answer->name == "0") return console_sentinel;
  if (answer->name == "1") return default_file_name;
  return answer->name;
}

std::string ask_destination() {
  std::cout << destination_heading() << std::endl;
  std::cout << screen_choice() << std::endl;
  std::cout << default_file_choice() << default_file_name << std::endl;
  return read_destination(std::cin, quoted_file_names());
}

}  // namespace veltrane
