#include "output/block_pipeline.h"

#include <algorithm>
#include <numeric>
#include <system_error>

#include "os/os_random.h"

namespace veltrane {

std::uint64_t block_count(const block_job& job) {
  return (job.characters + job.block_characters - 1) / job.block_characters;
}

void read_block(password_block& block, const block_job& job, std::uint64_t index) {
  const std::uint64_t first = index * job.block_characters;
  const std::size_t size =
      static_cast<std::size_t>(std::min<std::uint64_t>(job.block_characters, job.characters - first));
  block.columns = {job.length, static_cast<std::uint32_t>(first % job.length)};
  block.values.resize(size);
  block.composition.resize(job.pool_size);
  block.separator_composition.resize(job.separator_pool_size);
  fill_os_random(block.values.data(), size);
}

namespace {

// Parts the seeds of a block of words and separators (a line of L words
// being 2L - 1 characters, the separators at odd places), walks each part
// over its own pool and leaves their sources in the same places.
void walk_words_and_separators(password_block& block, std::uint32_t pool_size, std::uint32_t separator_pool_size,
                               walk_scratch& scratch) {
  const std::uint32_t line = block.columns.length;
  const std::uint32_t first = block.columns.first_column;
  const std::uint32_t words_per_line = (line + 1) / 2;
  std::uint32_t* const values = block.values.data();
  block.separator_values.clear();
  std::size_t words = 0;
  std::uint32_t column = first;
  for (std::size_t at = 0; at < block.values.size(); ++at) {
    if (column % 2 == 0) {
      values[words++] = values[at];
    } else {
      block.separator_values.push_back(values[at]);
    }
    column = column + 1 == line ? 0 : column + 1;
  }
  block.words = words;
  walk_block(values, words, pool_size, {words_per_line, (first + 1) / 2 % words_per_line}, values,
             block.composition.data(), scratch);
  std::uint32_t* const separators = block.separator_values.data();
  if (block.separator_values.empty()) {
    std::iota(block.separator_composition.begin(), block.separator_composition.end(), 0u);
  } else {
    walk_block(separators, block.separator_values.size(), separator_pool_size,
               {words_per_line - 1, first / 2 % (words_per_line - 1)}, separators, block.separator_composition.data(),
               scratch);
  }
}

}  // namespace

void walk(password_block& block, std::uint32_t pool_size, std::uint32_t separator_pool_size, walk_scratch& scratch) {
  if (separator_pool_size != 0) return walk_words_and_separators(block, pool_size, separator_pool_size, scratch);
  walk_block(block.values.data(), block.values.size(), pool_size, block.columns, block.values.data(),
             block.composition.data(), scratch);
}

block_pipeline::block_pipeline(const block_job& job, std::size_t workers, std::size_t blocks_in_flight)
    : job_(job),
      blocks_end_(block_count(job)),
      pool_size_(job.pool_size),
      separator_pool_size_(job.separator_pool_size),
      ring_(std::max<std::size_t>(blocks_in_flight, 1)) {
  const std::size_t largest = static_cast<std::size_t>(std::min<std::uint64_t>(job.block_characters, job.characters));
  for (slot& each : ring_) {
    each.block.values.resize(largest);
    each.block.composition.resize(job.pool_size);
    each.block.separator_composition.resize(job.separator_pool_size);
    if (job.separator_pool_size != 0) each.block.separator_values.reserve(largest);
  }
  try {
    for (std::size_t started = 0; started < workers; ++started) workers_.emplace_back([this] { work(); });
    reader_ = std::thread([this] { read_all(); });
  } catch (const std::system_error&) {
    // running() says so; the destructor ends the threads that did start.
  }
}

block_pipeline::~block_pipeline() {
  stopping_ = true;
  { const std::lock_guard<std::mutex> hold(queue_lock_); }
  work_.notify_all();
  more_.notify_all();
  for (slot& each : ring_) {
    // Taking the lock orders the flag before the wake-up of a thread that
    // has just checked it.
    { const std::lock_guard<std::mutex> hold(each.lock); }
    each.changed.notify_all();
  }
  if (reader_.joinable()) reader_.join();
  for (std::thread& worker : workers_) worker.join();
}

void block_pipeline::hand_on(slot& held, slot_state state) {
  {
    const std::lock_guard<std::mutex> hold(held.lock);
    held.state = state;
  }
  held.changed.notify_all();
}

const password_block* block_pipeline::next_walked() {
  if (holding_) hand_on(slot_of(next_emitted_ - 1), slot_state::free);
  holding_ = false;
  if (next_emitted_ == blocks_end_) return nullptr;
  slot& next = slot_of(next_emitted_);
  {
    std::unique_lock<std::mutex> hold(next.lock);
    next.changed.wait(hold, [&] {
      return next.index == next_emitted_ && (next.state == slot_state::walked || next.state == slot_state::failed);
    });
    if (next.state == slot_state::failed) std::rethrow_exception(next.failure);
  }
  ++next_emitted_;
  holding_ = true;
  return &next.block;
}

void block_pipeline::follow_with(const block_job& job) {
  {
    const std::lock_guard<std::mutex> hold(queue_lock_);
    job_ = job;
    job_start_ = blocks_end_;
    blocks_end_ += block_count(job);
  }
  more_.notify_one();
}

void block_pipeline::read_all() {
  for (std::uint64_t index = 0;; ++index) {
    block_job job;
    std::uint64_t job_start = 0;
    {
      std::unique_lock<std::mutex> hold(queue_lock_);
      more_.wait(hold, [&] { return stopping_ || index < blocks_end_; });
      if (stopping_) return;
      job = job_;
      job_start = job_start_;
    }
    slot& next = slot_of(index);
    {
      std::unique_lock<std::mutex> hold(next.lock);
      next.changed.wait(hold, [&] { return stopping_ || next.state == slot_state::free; });
      if (stopping_) return;
      // A free slot is the reader's alone until it hands it on.
      next.index = index;
    }
    try {
      read_block(next.block, job, index - job_start);
    } catch (...) {
      next.failure = std::current_exception();
      hand_on(next, slot_state::failed);
      return;
    }
    {
      // No one waits on a slot for this state: the workers wait on the queue.
      const std::lock_guard<std::mutex> hold(next.lock);
      next.state = slot_state::queued;
    }
    bool wake = false;
    {
      const std::lock_guard<std::mutex> hold(queue_lock_);
      queued_ = index + 1;
      // Busy workers wake sleeping ones as they take blocks; the reader wakes
      // one only when none is busy.
      wake = idle_ > 0 && busy_ == 0;
    }
    if (wake) work_.notify_one();
  }
}

void block_pipeline::work() {
  walk_scratch scratch;
  bool walked = false;
  for (;;) {
    std::uint64_t index = 0;
    bool wake_another = false;
    {
      std::unique_lock<std::mutex> hold(queue_lock_);
      if (walked) --busy_;
      ++idle_;
      // Workers wait for blocks until the pipeline ends: a further job may follow.
      work_.wait(hold, [this] { return stopping_ || next_walk_ < queued_; });
      --idle_;
      if (stopping_) return;
      index = next_walk_++;
      ++busy_;
      wake_another = idle_ > 0 && next_walk_ < queued_;
    }
    // More blocks wait: a sleeping worker is woken here rather than by the
    // reader, whose thread the woken one would often take over for a while.
    if (wake_another) work_.notify_one();
    slot& taken = slot_of(index);
    walk(taken.block, pool_size_, separator_pool_size_, scratch);
    hand_on(taken, slot_state::walked);
    walked = true;
  }
}

}  // namespace veltrane
