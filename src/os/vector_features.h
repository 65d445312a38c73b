#pragma once

#include <cstdint>

namespace veltrane {

// The vector instruction sets that the processor has and the operating system
// keeps the registers of, so that this process may use them.
struct vector_features {
  bool avx2;
  bool avx512f;
  bool avx512bw;
  bool avx512vbmi;
};

// The sets named by the words EBX and ECX of CPUID leaf 7, sub-leaf 0, in
// which a set's bit stands only where it may be used: AVX2 is EBX bit 5,
// AVX-512F EBX bit 16, AVX-512BW EBX bit 30 and AVX-512 VBMI ECX bit 1.
vector_features features_of_leaf7(std::uint32_t ebx, std::uint32_t ecx);

// What this process may use. On Linux it is read from what the C library
// found when the program was loaded, so that asking runs no CPUID, an
// instruction a virtual machine traps to its hypervisor.
vector_features usable_vector_features();

}  // namespace veltrane
