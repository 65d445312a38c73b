#pragma once
// plan_shuffles built for one instruction set each; plan_shuffles picks one.
// folds[d] and fractions[d] are fold_factor(d) and fraction_factor(d) for
// every divisor 2 <= d <= size.

#include <cstddef>
#include <cstdint>

namespace veltrane {

void plan_shuffles_sse2(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                        const std::uint32_t* folds, const std::uint32_t* fractions, std::uint8_t* targets);

void plan_shuffles_avx2(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                        const std::uint32_t* folds, const std::uint32_t* fractions, std::uint8_t* targets);

void plan_shuffles_avx512(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                          const std::uint32_t* folds, const std::uint32_t* fractions, std::uint8_t* targets);

}  // namespace veltrane
