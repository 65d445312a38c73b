/*
 * Walks blocks on a fixed set of threads: start() queues a pointer, a worker fills that block's
 * sources and composition, and finish() sleeps until its flag is set. One lock guards the queue
 * and both kinds of flag. Waiting needs at least one started thread.
 */
#include "output/block_workers.h"

#include <system_error>

namespace veltrane {

block_workers::block_workers(std::size_t threads, std::uint32_t pool_size) : pool_size_(pool_size) {
  threads_.reserve(threads);
  for (std::size_t started = 0; started < threads; ++started) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;  // the threads that did start carry the job
    }
  }
}

block_workers::~block_workers() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  // Joined with the lock released, since a worker must take it again to end its block.
  for (std::thread& thread : threads_) thread.join();
}

void block_workers::start(password_block& block) {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // A reused block still carries true from its last walk, which would let finish() return early.
    block.walked = false;
    queue_.push_back(&block);
  }
  queued_.notify_one();
}

void block_workers::finish(password_block& block) {
  std::unique_lock<std::mutex> hold(lock_);
  walked_.wait(hold, [&] { return block.walked; });
}

void block_workers::work() {
  walk_scratch scratch;
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    queued_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    password_block& block = *queue_.front();
    queue_.pop_front();
    hold.unlock();
    walk_block(block.seeds.data(), block.seeds.size(), pool_size_, block.columns, block.sources.data(),
               block.composition.data(), scratch);
    hold.lock();
    block.walked = true;
    // Callers waiting for different blocks share this condition, so waking just one could miss the
    // right one.
    walked_.notify_all();
  }
}

}  // namespace veltrane
