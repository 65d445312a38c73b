#include <string.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>

#include "os/secret_memory.h"

namespace veltrane {

void wipe_memory(void* at, std::size_t size) { explicit_bzero(at, size); }

void keep_memory_private() { prctl(PR_SET_DUMPABLE, 0, 0, 0, 0); }

// As the C library would buffer it: by lines on a terminal, else in blocks.
int standard_output_buffering() { return isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF; }

}  // namespace veltrane
