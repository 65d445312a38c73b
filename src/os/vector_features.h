#pragma once

namespace veltrane {

// The vector instruction sets that the processor has and the operating system
// keeps the registers of, so that this process may use them.
struct vector_features {
  bool avx2;
  bool avx512f;
  bool avx512bw;
  bool avx512vbmi;
};

// What this process may use. On Linux it is read from what the C library
// found when the program was loaded, so that asking runs no CPUID, an
// instruction a virtual machine traps to its hypervisor.
vector_features usable_vector_features();

}  // namespace veltrane
