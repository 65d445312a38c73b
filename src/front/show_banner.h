#pragma once

namespace veltrane {

// Writes the banner line that opens every pass.
void show_banner();

}  // namespace veltrane
