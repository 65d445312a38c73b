#include "output/block_pipeline.h"

#include <algorithm>
#include <system_error>

#include "os/os_random.h"

namespace veltrane {

namespace {

void read_os_values(std::uint32_t* values, std::size_t count, std::uint64_t) { fill_os_random(values, count); }

}  // namespace

const value_source os_values{read_os_values, os_random_serves_threads};

std::uint64_t block_count(const block_job& job) { return (job.draws + job.block_draws - 1) / job.block_draws; }

void read_block(block_of_draws& block, const block_job& job, std::uint64_t index, const value_source& source) {
  const std::uint64_t first = index * job.block_draws;
  const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(job.block_draws, job.draws - first));
  block.columns = {job.per_line, static_cast<std::uint32_t>(first % job.per_line)};
  block.values.resize(size);
  block.composition.resize(job.pool_size);
  source.read(block.values.data(), size, job.first_draw + first);
}

void walk(block_of_draws& block, std::uint32_t pool_size, walk_scratch& scratch) {
  if (pool_size == 0) return;
  walk_block(block.values.data(), block.values.size(), pool_size, block.columns, block.values.data(),
             block.composition.data(), scratch);
}

block_pipeline::block_pipeline(const block_job& job, const value_source& source, std::size_t workers,
                               std::size_t blocks_in_flight)
    : source_(source),
      in_turn_(!source.serves_threads()),
      pool_size_(job.pool_size),
      ring_(std::max<std::size_t>(blocks_in_flight, 1)),
      job_(job),
      blocks_end_(block_count(job)) {
  const std::size_t largest = static_cast<std::size_t>(std::min<std::uint64_t>(job.block_draws, job.draws));
  for (slot& each : ring_) {
    each.block.values.resize(largest);
    each.block.composition.resize(job.pool_size);
  }
  try {
    for (std::size_t started = 0; started < workers; ++started) workers_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // The threads that did start are enough; with none, running() says so.
  }
}

block_pipeline::~block_pipeline() {
  stopping_ = true;
  // Taking the lock orders the flag before the wake-up of a thread that has
  // just checked it.
  { const std::lock_guard<std::mutex> hold(queue_lock_); }
  work_.notify_all();
  turn_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void block_pipeline::hand_on(slot& held, std::uint64_t index, std::exception_ptr failure) {
  {
    const std::lock_guard<std::mutex> hold(held.lock);
    held.index = index;
    held.failure = std::move(failure);
  }
  held.changed.notify_all();
}

bool block_pipeline::can_take() const {
  return !failed_ && next_taken_ < blocks_end_ && next_taken_ < given_back_ + ring_.size();
}

const block_of_draws* block_pipeline::next_walked() {
  if (holding_) {
    bool wake = false;
    {
      // Its slot is free for the block ring_.size() further on.
      const std::lock_guard<std::mutex> hold(queue_lock_);
      ++given_back_;
      wake = idle_ > 0 && can_take();
    }
    if (wake) work_.notify_one();
  }
  holding_ = false;
  if (next_emitted_ == blocks_end_) return nullptr;
  slot& next = slot_of(next_emitted_);
  {
    std::unique_lock<std::mutex> hold(next.lock);
    next.changed.wait(hold, [&] { return next.index == next_emitted_; });
    if (next.failure) std::rethrow_exception(next.failure);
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
  work_.notify_one();
}

bool block_pipeline::read_taken(slot& held, const block_job& job, std::uint64_t job_start, std::uint64_t index) {
  if (!in_turn_) {
    read_block(held.block, job, index - job_start, source_);
    return true;
  }
  {
    std::unique_lock<std::mutex> hold(queue_lock_);
    turn_.wait(hold, [&] { return stopping_ || failed_ || next_read_ == index; });
    if (next_read_ != index) return false;
  }
  // The turn is this thread's alone until it passes it on; a failure keeps it.
  read_block(held.block, job, index - job_start, source_);
  {
    const std::lock_guard<std::mutex> hold(queue_lock_);
    next_read_ = index + 1;
  }
  turn_.notify_all();
  return true;
}

void block_pipeline::work() {
  walk_scratch scratch;
  for (;;) {
    std::uint64_t index = 0;
    std::uint64_t job_start = 0;
    block_job job;
    bool wake_another = false;
    {
      std::unique_lock<std::mutex> hold(queue_lock_);
      ++idle_;
      // Workers wait for blocks until the pipeline ends: a further job may follow.
      work_.wait(hold, [this] { return stopping_ || can_take(); });
      --idle_;
      if (stopping_) return;
      index = next_taken_++;
      job = job_;
      job_start = job_start_;
      wake_another = idle_ > 0 && can_take();
    }
    // More blocks wait: a sleeping worker is woken by this one rather than
    // by the caller, which has lines to emit.
    if (wake_another) work_.notify_one();
    // The block ring_.size() before this one has been given back: the slot
    // is this thread's until it hands it on.
    slot& taken = slot_of(index);
    try {
      // Nothing read: the caller stops at the failure before this block.
      if (!read_taken(taken, job, job_start, index)) continue;
      walk(taken.block, pool_size_, scratch);
    } catch (...) {
      {
        const std::lock_guard<std::mutex> hold(queue_lock_);
        failed_ = true;
      }
      turn_.notify_all();
      hand_on(taken, index, std::current_exception());
      continue;
    }
    hand_on(taken, index, nullptr);
  }
}

}  // namespace veltrane
