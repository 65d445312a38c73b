// Runs one password job through the program's writer or through the plain
// per-character path, for bench/run to time and count instructions.
//   veltrane_writer_paths fast|plain LENGTH COUNT
// Both write COUNT lines of LENGTH characters from the 94-byte pool (base set
// and all 32 symbols) to standard output.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "output/deliver.h"
#include "output/destination.h"
#include "output/write_passwords.h"
#include "pool/symbols.h"
#include "shuffle/shuffle_indices.h"

namespace {

// The writer as it was before the planned walks: one OS value and one fresh
// std::mt19937 per character, via shuffle_indices.
int plain_path(const std::string& pool, std::int32_t length, std::int32_t count) {
  const std::size_t n = pool.size();
  std::vector<std::int32_t> indices(n);
  std::iota(indices.begin(), indices.end(), 0);
  std::string chunk;
  for (std::int32_t password = 0; password < count; ++password) {
    std::size_t pick = 0;
    for (std::int32_t character = 0; character < length; ++character) {
      veltrane::shuffle_indices(indices.data(), indices.data() + n);
      chunk.push_back(pool[static_cast<std::size_t>(indices[pick])]);
      pick = pick + 1 == n ? 0 : pick + 1;
    }
    chunk.push_back('\n');
    if (chunk.size() >= (1 << 16)) {
      std::cout.write(chunk.data(), std::streamsize(chunk.size()));
      chunk.clear();
    }
  }
  std::cout.write(chunk.data(), std::streamsize(chunk.size()));
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: veltrane_writer_paths fast|plain LENGTH COUNT\n";
    return 2;
  }
  const std::string mode = argv[1];
  const std::int32_t length = std::atoi(argv[2]);
  const std::int32_t count = std::atoi(argv[3]);
  const std::string pool = veltrane::alphanumerics() + veltrane::symbol_list;
  if (mode == "fast") {
    return static_cast<int>(veltrane::exit_status_of(
        veltrane::write_passwords(veltrane::delivery{veltrane::console_destination()}, pool, length, count)));
  }
  if (mode == "plain") return plain_path(pool, length, count);
  std::cerr << "unknown mode " << mode << "\n";
  return 2;
}
