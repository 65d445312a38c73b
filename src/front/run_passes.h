#pragma once

namespace veltrane {

// The program: writes the help or the version when `--help`, `-h`,
// `--version` or `-V` comes among the options; otherwise runs passes, under
// the policies the options ask for, until one ends the run. Returns the exit
// status (0 normally; 2 for an unknown option, an argument that is not a
// number, a symbol text with a character the ANSI code page lacks (Windows),
// or a command line whose length cannot hold every class; 1 when the
// input ends at a question, the random source fails or standard output
// cannot be written).
int run_passes(int argument_count, char** argument_vector);

}  // namespace veltrane
