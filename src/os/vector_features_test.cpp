// The vector sets read from the words of CPUID leaf 7, at the bit positions
// the processor manuals give them.
#include "os/vector_features.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

namespace veltrane {
namespace {

// The sets in the order avx2, avx512f, avx512bw, avx512vbmi, as the test shows them.
std::tuple<bool, bool, bool, bool> sets(const vector_features& f) {
  return {f.avx2, f.avx512f, f.avx512bw, f.avx512vbmi};
}

constexpr std::uint32_t bit(int n) { return std::uint32_t(1) << n; }

TEST(features_of_leaf7, reads_each_set_from_its_own_bit) {
  // EBX bit 5 AVX2, bit 16 AVX512F, bit 30 AVX512BW; ECX bit 1 AVX512_VBMI.
  const std::uint32_t ours_in_ebx = bit(5) | bit(16) | bit(30);
  const struct {
    std::uint32_t ebx;
    std::uint32_t ecx;
    vector_features expected;
    const char* processor;
  } cases[] = {
      {0, 0, {false, false, false, false}, "none of them"},
      {bit(5), 0, {true, false, false, false}, "AVX2"},
      {bit(5) | bit(16), 0, {true, true, false, false}, "AVX-512F without BW"},
      {ours_in_ebx, 0, {true, true, true, false}, "AVX-512F and BW without VBMI"},
      {ours_in_ebx, bit(1), {true, true, true, true}, "all four"},
      {bit(16), 0, {false, true, false, false}, "AVX-512F alone"},
      {bit(30), 0, {false, false, true, false}, "AVX-512BW alone"},
      {0, bit(1), {false, false, false, true}, "VBMI alone"},
      // The neighbouring bits (BMI1 and HLE, DQ, SHA and VL; PREFETCHWT1 and UMIP) and every other one.
      {bit(4) | bit(6) | bit(17) | bit(29) | bit(31), bit(0) | bit(2), {false, false, false, false}, "neighbours"},
      {~ours_in_ebx, ~bit(1), {false, false, false, false}, "every other bit"},
      {bit(30), bit(1) | bit(5), {false, false, true, true}, "BW and VBMI with ECX bit 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sets(features_of_leaf7(c.ebx, c.ecx)), sets(c.expected)) << c.processor;
  }
}

TEST(usable_vector_features, agrees_with_the_compiler_s_reading_of_this_processor) {
  const vector_features expected = {__builtin_cpu_supports("avx2") != 0, __builtin_cpu_supports("avx512f") != 0,
                                    __builtin_cpu_supports("avx512bw") != 0, __builtin_cpu_supports("avx512vbmi") != 0};
  EXPECT_EQ(sets(usable_vector_features()), sets(expected));
}

}  // namespace
}  // namespace veltrane
