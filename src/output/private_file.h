#pragma once

#include <string>

namespace veltrane {

// Creates `path` readable and writable by its owner only when no file of that
// name exists yet; an existing file is left as it is. Where the system has no
// such permissions this does nothing. Failures are left to the open that
// follows.
void prepare_private_file(std::string path);

}  // namespace veltrane
