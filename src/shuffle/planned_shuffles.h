#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrane {

// The fast form of shuffle_with_seed for ranges of up to this many elements.
inline constexpr std::size_t planned_shuffle_size_max = 228;

// The most shuffles plan_shuffles works out in one call.
inline constexpr std::size_t planned_shuffle_batch = 32;

// Works out, for each of the seed_count (<= planned_shuffle_batch) seeds, the
// exchange targets the walk of shuffle_with_seed makes over a range of size
// 2 <= size <= planned_shuffle_size_max: targets[k * planned_shuffle_batch + s]
// is the position element k is exchanged with in the walk seeded by seeds[s].
// targets holds (size - 1) * planned_shuffle_batch bytes. The generators of
// the walks run side by side in vector lanes, on AVX2 where the processor has
// it.
void plan_shuffles(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                   std::uint8_t* targets);

// Carries out one planned walk on [first, first + size): exchanges element k
// with element targets[k * planned_shuffle_batch] for k = 0 .. size - 2, in
// that order (pass targets + s for the walk of seeds[s]).
void apply_planned_shuffle(std::uint8_t* first, std::uint32_t size, const std::uint8_t* targets);

}  // namespace veltrane
