#include "cli/cli_texts.h"
#include "cli/platform_help.h"

namespace veltrane {

const char* platform_help_examples() { return windows_help_examples(); }

bool is_platform_help_request(const std::string& argument) { return argument == "/?"; }

}  // namespace veltrane
