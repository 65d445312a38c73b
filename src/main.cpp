#include "clipboard/clipboard.h"
#include "front/run_passes.h"
#include "os/secret_memory.h"

int main(int argc, char** argv) {
  veltrane::keep_memory_private();
  // Started again by a run that copied, to clear the clipboard later.
  if (veltrane::is_clipboard_waiter(argc, argv)) return veltrane::run_clipboard_waiter(argc, argv);
  veltrane::own_standard_output_buffer();
  return veltrane::run_passes(argc, argv);
}
