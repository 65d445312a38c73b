#include "output/private_file.h"

namespace veltrane {

// Files keep the permissions Windows gives them by default.
void prepare_private_file(std::string) {}

}  // namespace veltrane
