#include <windows.h>

#include <io.h>

#include <cstdio>

#include "os/secret_memory.h"

namespace veltrane {

void wipe_memory(void* at, std::size_t size) { SecureZeroMemory(at, size); }

// Windows writes no core file of its own accord, and other processes may
// open this one only as its DACL allows: nothing to do.
void keep_memory_private() {}

// A console is written through its own interface, not the stream's buffer.
int standard_output_buffering() { return _isatty(_fileno(stdout)) ? -1 : _IOFBF; }

}  // namespace veltrane
