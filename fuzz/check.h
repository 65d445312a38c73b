#pragma once

#include <cstdio>
#include <cstdlib>

// A property of the program failed: tell which and stop, so the fuzzer keeps
// the input as a finding.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}
