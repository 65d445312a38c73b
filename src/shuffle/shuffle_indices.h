#pragma once

#include <cstdint>

namespace veltrane {

// Reorders the range [first, last): for k = 0 .. m-2 it exchanges element k
// with element k + r mod (m - k), r being the next output of an MT19937
// seeded with `seed`.
void shuffle_with_seed(std::int32_t* first, std::int32_t* last, std::uint32_t seed);

// The same walk, seeded with one fresh value from the OS random source.
void shuffle_indices(std::int32_t* first, std::int32_t* last);

}  // namespace veltrane
