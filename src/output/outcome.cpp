/*
 * Reduces the outcomes of successive passes to one, and that one to the run's exit status.
 */
#include "output/outcome.h"

namespace veltrane {

outcome merged(const outcome& earlier, const outcome& later) {
  // Of two failures the first one's reason survives.
  return earlier.kind == outcome_kind::failed ? earlier : later;
}

exit_status exit_status_of(const outcome& result) {
  // With no default, a kind added later ends as success unless it gets a case.
  switch (result.kind) {
    case outcome_kind::failed:
      return exit_status::failure;
    case outcome_kind::delivered:
    case outcome_kind::refused:
      break;
  }
  return exit_status::success;
}

}  // namespace veltrane
