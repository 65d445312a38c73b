/*
 * Arguments pass through byte for byte, so in_code_page leaves missing at 0 and has no character
 * to refuse.
 */
#include "console/program_arguments.h"

namespace veltrane {

std::vector<std::string> program_arguments(int argument_count, char** argument_vector) {
  return std::vector<std::string>(argument_vector, argument_vector + argument_count);
}

code_page_text in_code_page(const std::string& argument) { return code_page_text{argument}; }

std::string argument_in_texts(const std::string& argument) { return argument; }

}  // namespace veltrane
