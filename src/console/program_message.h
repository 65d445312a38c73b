#pragma once

#include <string>

namespace veltrane {

// A message of the program's for standard error: the program's name, then
// `sentence`. Every message the program writes there goes through here, the
// one place its name is put before them.
std::string program_message(const std::string& sentence);

}  // namespace veltrane
