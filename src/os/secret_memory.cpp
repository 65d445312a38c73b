#include "os/secret_memory.h"

#include <cstdio>

namespace veltrane {

namespace {

constexpr std::size_t standard_output_buffer_size = 4096;
// Deeper than the writer's calls reach below the one that wipes.
constexpr std::size_t stack_wipe_size = std::size_t(16) << 10;

// Standard output's buffer once the program gives it one; chosen at start-up.
char* standard_output_buffer = nullptr;

}  // namespace

__attribute__((noinline)) void wipe_stack_below() {
  char below[stack_wipe_size];
  wipe_memory(below, sizeof below);
}

void own_standard_output_buffer() {
  static char buffer[standard_output_buffer_size];
  const int mode = standard_output_buffering();
  if (mode >= 0 && std::setvbuf(stdout, buffer, mode, sizeof buffer) == 0) standard_output_buffer = buffer;
}

bool wipe_standard_output_buffer() {
  if (std::fflush(stdout) != 0) return false;
  if (standard_output_buffer != nullptr) wipe_memory(standard_output_buffer, standard_output_buffer_size);
  return true;
}

}  // namespace veltrane
