/*
 * Prepares process memory and standard output before run_passes, whose result becomes the exit
 * status.
 */
#include "front/run_passes.h"
#include "os/secret_memory.h"

int main(int argc, char** argv) {
  veltrane::keep_memory_private();
  veltrane::own_standard_output_buffer();
  return veltrane::run_passes(argc, argv);
}
