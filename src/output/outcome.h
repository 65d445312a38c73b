#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "console/exit_status.h"

namespace veltrane {

// How a delivery, or a pass, ended.
enum class outcome_kind : std::uint8_t {
  delivered,  // every line reached its destination
  refused,    // a pass of the dialogue said why it writes nothing, and wrote nothing
  failed,     // the destination failed: nothing, or not all, reached it
};

// How a delivery or a pass ended, and for a refusal or a failure the
// user's message that says why.
struct outcome {
  outcome_kind kind = outcome_kind::delivered;
  std::string reason;
};

inline outcome delivered() { return {outcome_kind::delivered, std::string()}; }
inline outcome refused(std::string reason) { return {outcome_kind::refused, std::move(reason)}; }
inline outcome failed(std::string reason) { return {outcome_kind::failed, std::move(reason)}; }

// The outcome of passes one after another: the first that failed, else the
// last.
outcome merged(const outcome& earlier, const outcome& later);

// The exit status passes that end so end the run with: a failure when one
// failed; success when each delivered or said why it writes nothing.
exit_status exit_status_of(const outcome& result);

}  // namespace veltrane
