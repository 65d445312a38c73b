#include "cli/cli_texts.h"
#include "cli/platform_help.h"

namespace veltrane {

const char* platform_help_examples() { return posix_help_examples(); }

bool is_platform_help_request(const std::string&) { return false; }

}  // namespace veltrane
