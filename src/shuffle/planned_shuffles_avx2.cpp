// plan_shuffles for processors with AVX2; the build compiles this file for it.
#include "shuffle/planned_shuffles_isa.h"
#include "shuffle/planned_shuffles_kernel.h"

namespace veltrane {

void plan_shuffles_avx2(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                        const std::uint32_t* folds, const std::uint32_t* fractions, std::uint8_t* targets) {
  typedef std::uint32_t words __attribute__((vector_size(32)));
  plan_shuffles_with<words>(seeds, seed_count, size, folds, fractions, targets);
}

}  // namespace veltrane
