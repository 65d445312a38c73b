#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace veltrane_fuzz {

// What one in-process run of the program did.
struct session_result {
  int status;
  std::string out;                           // what it wrote to std::cout
  std::string err;                           // what it wrote to std::cerr
  std::string delivered;                     // the input bytes it was handed, as it saw them
  std::map<std::string, std::string> files;  // the files it left, by name
  std::map<std::string, unsigned> modes;     // and their permission bits
  std::vector<std::uint32_t> values;         // the random values it took, in order
};

// Output past which, or passes after which, the input is made to end, so that
// no input keeps the program generating for long: the run then ends at its
// next question.
constexpr std::size_t output_cap = 1 << 18;
constexpr std::size_t pass_cap = 3;

// Runs run_passes with `arguments` after the program name, std::cin reading
// `input` and std::cout, std::cerr captured. The run works in a private
// scratch folder that is emptied afterwards; a '/' in the answer to the
// destination question is handed over as '_', so every file it writes stays
// in that folder.
session_result run_session(const std::vector<std::string>& arguments, const std::string& input);

}  // namespace veltrane_fuzz
