#pragma once

namespace veltrane {

// Writes the banner line that opens every pass.
void show_banner();

// The same, unless --quiet asks for none.
void show_banner_unless_quiet(bool quiet);

}  // namespace veltrane
