#pragma once

#include <stdexcept>

namespace veltrane {

// The statuses the program ends with.
enum class exit_status : int {
  success = 0,  // everything asked for was done
  failure = 1,  // a file, standard output, the input or the random source failed
  usage = 2,    // the command line, or a file it names, asks for what cannot be
};

// A refusal of what the user asked for, with the user's message; the run
// ends with exit_status::usage. Other exceptions end it with
// exit_status::failure.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace veltrane
