#pragma once

namespace veltrane {

// The program: runs passes until one ends the run, and returns the exit
// status (0 normally; 2 for an argument that is not a number; 1 when the
// input ends at a question, the random source fails or standard output
// cannot be written).
int run_passes(int argument_count, char** argument_vector);

}  // namespace veltrane
