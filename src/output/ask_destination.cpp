#include <iostream>

#include "console/read_token.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane {

std::string ask_destination() {
  std::cout << destination_heading() << std::endl;
  std::cout << screen_choice() << std::endl;
  std::cout << default_file_choice() << default_file_name << std::endl;
  const std::string answer = read_token(std::cin).value_or(std::string());
  if (answer == "0") return console_sentinel;
  if (answer == "1") return default_file_name;
  return answer;
}

}  // namespace veltrane
