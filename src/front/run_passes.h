#pragma once

namespace veltrane {

// The program: writes the help or the version when the first argument is
// `--help`, `-h`, `--version` or `-V`; otherwise runs passes until one ends
// the run. Returns the exit status (0 normally; 2 for an argument that is not
// a number; 1 when the input ends at a question, the random source fails or
// standard output cannot be written).
int run_passes(int argument_count, char** argument_vector);

}  // namespace veltrane
