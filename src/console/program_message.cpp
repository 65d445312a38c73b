#include "console/program_message.h"

namespace veltrane {

std::string program_message(const std::string& sentence) { return "veltrane: " + sentence; }

}  // namespace veltrane
