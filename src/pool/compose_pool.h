#pragma once

#include <cstdint>
#include <string>

#include "pool/pool_rules.h"

namespace veltrane {

// The character pool of an interactive pass: the base set followed by all
// symbols (mode 0), the typed ones (mode 1) or all but the typed ones (mode 2).
// Asks for the list where the mode needs one and echoes the symbols used.
// With `no_look_alikes` the look-alike characters are left out of the pool
// and of the echo; `rules` apply as in rule_pool, and the echo shows the
// symbols they leave.
std::string compose_pool(std::int32_t symbol_mode, bool no_look_alikes = false, const pool_rules& rules = {});

}  // namespace veltrane
