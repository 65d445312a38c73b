#include "shuffle/planned_shuffles.h"

#include <array>
#include <utility>

#include "shuffle/exact_remainder.h"
#include "shuffle/planned_shuffles_isa.h"

namespace veltrane {

namespace {

static_assert(planned_shuffle_size_max <= 256, "exact_remainder needs d <= 256");

typedef std::array<std::uint32_t, planned_shuffle_size_max + 1> divisor_table;

constexpr divisor_table table_of(std::uint32_t (*factor)(std::uint32_t)) {
  divisor_table table{};
  for (std::uint32_t d = 2; d <= planned_shuffle_size_max; ++d) table[d] = factor(d);
  return table;
}

constexpr divisor_table folds = table_of(fold_factor);
constexpr divisor_table fractions = table_of(fraction_factor);

}  // namespace

void plan_shuffles(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                   std::uint8_t* targets) {
  if (__builtin_cpu_supports("avx512f")) {
    plan_shuffles_avx512(seeds, seed_count, size, folds.data(), fractions.data(), targets);
  } else if (__builtin_cpu_supports("avx2")) {
    plan_shuffles_avx2(seeds, seed_count, size, folds.data(), fractions.data(), targets);
  } else {
    plan_shuffles_sse2(seeds, seed_count, size, folds.data(), fractions.data(), targets);
  }
}

void apply_planned_shuffle(std::uint8_t* first, std::uint32_t size, const std::uint8_t* targets) {
#pragma GCC unroll 4
  for (std::uint32_t k = 0; k + 1 < size; ++k) std::swap(first[k], first[targets[k * planned_shuffle_batch]]);
}

}  // namespace veltrane
