#include "output/passphrase_stream.h"

#include <algorithm>

#include "console/console_streams.h"
#include "os/usable_cpus.h"
#include "output/block_pipeline.h"
#include "output/deliver.h"
#include "words/passphrase_lines.h"

namespace veltrane {

namespace {

// A word walks the whole list, thousands of positions, so even a small job
// is worth the threads, and blocks of a few dozen words spread it over all
// of them: 6 x 1000 words of 7776 took a median 144 ms in blocks of 512 (12
// blocks), 126 ms in blocks of 100 (60 blocks), on 15 busy CPUs.
constexpr std::size_t smallest_word_block = 32;
constexpr std::size_t word_blocks_per_thread = 6;
constexpr std::size_t word_blocks_memory = std::size_t(3) << 20;

// The character writer's shape, with blocks cut down to give every thread
// four or more, as many in flight as the memory bound allows.
stream_shape passphrase_shape(std::size_t words, std::uint64_t drawn, std::size_t cpus) {
  const stream_shape shape = shape_for(words, drawn, cpus);
  if (shape.threads <= 1) return shape;
  const std::size_t block = static_cast<std::size_t>(
      std::clamp<std::uint64_t>(drawn / (4 * cpus), smallest_word_block, shape.block_characters));
  const std::uint64_t blocks = (drawn + block - 1) / block;
  const std::size_t block_bytes = (block + words) * sizeof(std::uint32_t);
  const std::size_t affordable = word_blocks_memory / (block_bytes * word_blocks_per_thread);
  const std::size_t threads = static_cast<std::size_t>(std::min<std::uint64_t>({cpus, blocks, affordable}));
  if (threads <= 1) return {1, block, 1};
  return {threads, block, threads * word_blocks_per_thread};
}

bool emit(passphrase_lines& lines, const block_job& job, const password_block& block) {
  if (job.separator_pool_size == 0) {
    return lines.emit_block(block.values.data(), block.values.size(), block.composition.data());
  }
  return lines.emit_joined_block(block.values.data(), block.words, block.composition.data(),
                                 block.separator_values.data(), block.separator_values.size(),
                                 block.separator_composition.data());
}

bool stream_alone(passphrase_lines& lines, const block_job& job) {
  password_block block;
  walk_scratch scratch;
  return walk_blocks_here(job, block, scratch, [&](const password_block& walked) { return emit(lines, job, walked); });
}

bool stream_on_threads(passphrase_lines& lines, const block_job& job, stream_shape shape) {
  block_pipeline pipeline(job, shape.threads, shape.blocks_in_flight);
  if (!pipeline.running()) return stream_alone(lines, job);
  while (const password_block* block = pipeline.next_walked()) {
    if (!emit(lines, job, *block)) return false;
  }
  return true;
}

}  // namespace

bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        const std::string& separator_characters, std::int32_t length, std::int32_t count,
                        stream_shape shape) {
  // One word has no separator to draw.
  const bool drawn = !separator_characters.empty() && length >= 2;
  passphrase_lines lines(sink, words, separator, length > 0 ? static_cast<std::uint32_t>(length) : 0,
                         drawn ? separator_characters : std::string());
  if (count <= 0 || words.empty()) return lines.flush();
  if (length <= 0) {
    const std::string empty_lines(static_cast<std::size_t>(count), '\n');
    return write_data(sink, empty_lines.data(), empty_lines.size());
  }
  // With drawn separators a line is its words and the separators between them.
  const std::uint32_t line = drawn ? 2 * static_cast<std::uint32_t>(length) - 1 : static_cast<std::uint32_t>(length);
  const block_job job{std::uint64_t(line) * std::uint64_t(count), line,
                      std::max<std::size_t>(shape.block_characters, 1), static_cast<std::uint32_t>(words.size()),
                      drawn ? static_cast<std::uint32_t>(separator_characters.size()) : 0};
  const bool streamed = shape.threads > 1 ? stream_on_threads(lines, job, shape) : stream_alone(lines, job);
  return streamed && lines.flush();
}

std::int32_t write_passphrases(const delivery& where, const std::vector<std::string>& words,
                               const std::string& separator, const std::string& separator_characters,
                               std::int32_t length, std::int32_t count) {
  const std::uint64_t drawn = length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  const stream_shape shape = passphrase_shape(words.size(), drawn, usable_cpus());
  return deliver(where, [&](std::ostream& sink) {
    return stream_passphrases(sink, words, separator, separator_characters, length, count, shape);
  });
}

}  // namespace veltrane
