#pragma once

namespace veltrane {

// How a run goes: passes of the dialogue, each asking what the command line
// leaves open, or one pass the command line settles, which asks nothing.
enum class run_mode { dialogue, command_line };

}  // namespace veltrane
