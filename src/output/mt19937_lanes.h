#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrane {

// How many generators mt19937_lane_outputs runs side by side.
inline constexpr std::size_t mt19937_lane_count = 8;

// The most outputs it can give: output k reads state words k, k + 1 and
// k + 397 before the first twist, so the first 227 outputs need no other
// part of the twist.
inline constexpr std::size_t mt19937_lane_outputs_max = 227;

// Runs one MT19937 per seed (seed_count <= mt19937_lane_count), each seeded
// with its single value as std::mt19937 is, and stores output k of the
// generator for seeds[lane] at outputs[k * mt19937_lane_count + lane], for
// k < output_count <= mt19937_lane_outputs_max. Lanes past seed_count are
// left unspecified.
void mt19937_lane_outputs(const std::uint32_t* seeds, std::size_t seed_count,
                          std::size_t output_count, std::uint32_t* outputs);

}  // namespace veltrane
