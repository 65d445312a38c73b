#include "output/passphrase_stream.h"

#include <algorithm>

#include "console/console_streams.h"
#include "os/usable_cpus.h"
#include "output/block_pipeline.h"
#include "output/delivery.h"
#include "words/passphrase_lines.h"

namespace veltrane {

namespace {

bool emit(passphrase_lines& lines, const password_block& block) {
  return lines.emit_block(block.values.data(), block.values.size(), block.composition.data());
}

bool stream_alone(passphrase_lines& lines, const block_job& job) {
  password_block block;
  walk_scratch scratch;
  const std::uint64_t blocks = block_count(job);
  for (std::uint64_t index = 0; index < blocks; ++index) {
    read_block(block, job, index);
    walk(block, job.pool_size, scratch);
    if (!emit(lines, block)) return false;
  }
  return true;
}

bool stream_on_threads(passphrase_lines& lines, const block_job& job, stream_shape shape) {
  block_pipeline pipeline(job, shape.threads, shape.blocks_in_flight);
  if (!pipeline.running()) return stream_alone(lines, job);
  while (const password_block* block = pipeline.next_walked()) {
    if (!emit(lines, *block)) return false;
  }
  return true;
}

}  // namespace

bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        std::int32_t length, std::int32_t count, stream_shape shape) {
  passphrase_lines lines(sink, words, separator, length > 0 ? static_cast<std::uint32_t>(length) : 0);
  if (count <= 0 || words.empty()) return lines.flush();
  if (length <= 0) {
    const std::string empty_lines(static_cast<std::size_t>(count), '\n');
    return write_data(sink, empty_lines.data(), empty_lines.size());
  }
  const block_job job{std::uint64_t(length) * std::uint64_t(count), static_cast<std::uint32_t>(length),
                      std::max<std::size_t>(shape.block_characters, 1), static_cast<std::uint32_t>(words.size())};
  const bool streamed = shape.threads > 1 ? stream_on_threads(lines, job, shape) : stream_alone(lines, job);
  return streamed && lines.flush();
}

std::int32_t write_passphrases(const std::string& destination, const std::vector<std::string>& words,
                               const std::string& separator, std::int32_t length, std::int32_t count) {
  const std::uint64_t drawn = length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  const stream_shape shape = shape_for(words.size(), drawn, usable_cpus());
  return deliver(destination, [&](std::ostream& sink) {
    return stream_passphrases(sink, words, separator, length, count, shape);
  });
}

}  // namespace veltrane
