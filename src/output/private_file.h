#pragma once

#include <string>

#include "console/console_streams.h"

namespace veltrane {

// Creates `path` for its owner only when no file of that name exists yet: on
// POSIX readable and writable by the owner alone, on Windows with a DACL of
// its own that grants access to the user, SYSTEM and Administrators and
// inherits nothing. An existing file is left as it is. Failures are left to
// the open that follows, which names the file as `source` says.
void prepare_private_file(std::string path, name_source source);

}  // namespace veltrane
