#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "shuffle/walk_blocks.h"

namespace veltrane {

// A block of consecutive characters on its way through the writer: the seeds
// the writer read for it, in order, and what walk_block makes of them.
struct password_block {
  block_columns columns{1, 0};
  std::vector<std::uint32_t> seeds;
  std::vector<std::uint32_t> sources;
  std::vector<std::uint32_t> composition;
  bool walked = false;  // under the workers' lock while they hold the block
};

// Threads that walk the blocks handed to them, oldest first. A block must
// stay in place until finish() has returned for it or the workers are gone;
// the destructor drops the blocks not yet started, lets each thread end the
// block it is walking, and joins them all.
class block_workers {
 public:
  block_workers(std::size_t threads, std::uint32_t pool_size);
  ~block_workers();
  block_workers(const block_workers&) = delete;
  block_workers& operator=(const block_workers&) = delete;

  // How many threads started (fewer than asked when the system refused some).
  std::size_t threads() const { return threads_.size(); }

  void start(password_block& block);
  // Waits until the block is walked.
  void finish(password_block& block);

 private:
  void work();

  const std::uint32_t pool_size_;
  std::mutex lock_;
  std::condition_variable queued_;
  std::condition_variable walked_;
  std::deque<password_block*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace veltrane
