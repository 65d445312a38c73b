#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "console/console_streams.h"
#include "console/read_token.h"
#include "console/text_places.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane {

destination read_destination(std::istream& in, bool quotes) {
  const std::optional<file_name_answer> answer = read_file_name(in, quotes);
  if (!answer) return file_destination(std::string());
  if (!answer->closed) return file_destination("\"" + answer->name);
  if (answer->quoted) {
    // The same file by a name that no message shows as the console's.
    return file_destination(answer->name == console_sentinel ? "./" + answer->name : answer->name);
  }
  if (answer->name == "0" || answer->name == console_sentinel) return console_destination();
  if (answer->name == "1") return file_destination(default_file_name);
  return file_destination(answer->name);
}

destination ask_destination() {
  // Each line of the menu is flushed.
  const std::string menu = with_values(destination_menu(), {{"file", default_file_name}});
  for (std::size_t at = 0; at <= menu.size();) {
    const std::size_t end = std::min(menu.find('\n', at), menu.size());
    std::cout << menu.substr(at, end - at) << std::endl;
    at = end + 1;
  }
  return read_destination(std::cin, quoted_file_names());
}

}  // namespace veltrane
