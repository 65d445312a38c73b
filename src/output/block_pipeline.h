#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "os/secret_memory.h"
#include "shuffle/walk_blocks.h"

namespace veltrane {

// Where the random values of a job come from. `read` fills `count` values,
// those of the draws from `first` on (counted over all the jobs of one
// writer); the OS source has no use for `first`, since its values are fresh
// whichever thread asks. `serves_threads` says whether blocks may be read on
// several threads at once, or one after another in the order of their draws;
// it is asked only of a job that takes threads.
struct value_source {
  void (*read)(std::uint32_t* values, std::size_t count, std::uint64_t first);
  bool (*serves_threads)();
};

// fill_os_random, on every thread that walks where os_random_serves_threads().
extern const value_source os_values;

// The draws of a job, cut into blocks of consecutive draws, one random value
// each. A line has `per_line` draws. Each draw of a password walks the pool's
// `pool_size` positions; with `pool_size` 0 the values are handed on as read
// (a passphrase's words and separators, which its writer draws from the
// values itself).
struct block_job {
  std::uint64_t draws;
  std::uint32_t per_line;   // >= 1
  std::size_t block_draws;  // >= 1
  std::uint32_t pool_size;
  std::uint64_t first_draw = 0;  // where the job's draws begin among the writer's
};

// A block on its way through the writer: one value per draw, first the value
// read for it, then, once walked, its source; and the block's composition
// (none for values handed on as read). All are wiped when freed.
struct block_of_draws {
  block_columns columns{1, 0};
  wiped_vector<std::uint32_t> values;
  wiped_vector<std::uint32_t> composition;
};

// Readies the block of `index` in the job and reads its values from `source`.
void read_block(block_of_draws& block, const block_job& job, std::uint64_t index, const value_source& source);

// Replaces the block's values by their sources over a pool of `pool_size`
// positions and fills its composition; nothing for values handed on as read.
void walk(block_of_draws& block, std::uint32_t pool_size, walk_scratch& scratch);

// The number of blocks of the job.
std::uint64_t block_count(const block_job& job);

// Reads, walks and hands to `emit` every block of the job in order, on the
// calling thread, in `block` with `scratch`; false once `emit` returns false.
template <typename emit_block>
bool walk_blocks_here(const block_job& job, const value_source& source, block_of_draws& block, walk_scratch& scratch,
                      const emit_block& emit) {
  const std::uint64_t blocks = block_count(job);
  for (std::uint64_t index = 0; index < blocks; ++index) {
    read_block(block, job, index, source);
    walk(block, job.pool_size, scratch);
    if (!emit(block)) return false;
  }
  return true;
}

// Moves a job's blocks through up to `workers` threads, each of which takes
// the next block, reads its values and walks it, while the caller takes the
// blocks back in order with next_walked() and emits them. Where the source
// does not serve threads at once the workers read in turn, block after block
// in the order of the draws, and walk side by side. Once the caller has
// taken every block, a further job may follow on the same threads.
// At most `blocks_in_flight` blocks exist at a time, all of them allocated
// before the first is read, so the memory stays as it starts, and no block is
// read before the one `blocks_in_flight` ahead of it has been emitted. The
// destructor stops the taking of blocks, lets each thread end the block it
// holds, and joins them all.
class block_pipeline {
 public:
  block_pipeline(const block_job& job, const value_source& source, std::size_t workers, std::size_t blocks_in_flight);
  ~block_pipeline();
  block_pipeline(const block_pipeline&) = delete;
  block_pipeline& operator=(const block_pipeline&) = delete;

  // Whether the system gave the pipeline a thread or more.
  bool running() const { return !workers_.empty(); }

  // The next block in order once walked, or nullptr after the last one of
  // the job. The block stays valid until the next call. Rethrows the
  // failure of the random source when the block it failed on is reached.
  const block_of_draws* next_walked();

  // Starts `job`, whose blocks follow the last job's, once next_walked() has
  // given nullptr. Its pool size is the first job's, and its blocks no
  // longer.
  void follow_with(const block_job& job);

 private:
  // Each block in flight has its own lock, over which a worker hands it to
  // the caller's turn: `index` names the block it holds once walked, and
  // `failure` is set when its values could not be read.
  struct slot {
    std::mutex lock;
    std::condition_variable changed;
    std::uint64_t index = ~std::uint64_t(0);
    std::exception_ptr failure;
    block_of_draws block;
  };

  slot& slot_of(std::uint64_t index) { return ring_[index % ring_.size()]; }
  // Hands the slot on to the caller as block `index`, walked or failed.
  static void hand_on(slot& held, std::uint64_t index, std::exception_ptr failure);
  // Whether a worker may take block next_taken_ (under queue_lock_).
  bool can_take() const;
  void work();
  // Reads block `index` of `job`, whose blocks begin at `job_start`, into
  // `held`, in turn when the source wants it; false, reading nothing, when a
  // read before it failed or the pipeline stops while it waits for its turn.
  bool read_taken(slot& held, const block_job& job, std::uint64_t job_start, std::uint64_t index);

  const value_source source_;
  const bool in_turn_;
  const std::uint32_t pool_size_;
  std::vector<slot> ring_;
  std::uint64_t next_emitted_ = 0;  // the caller's only, as is
  bool holding_ = false;            // whether it holds block next_emitted_ - 1
  std::atomic<bool> stopping_{false};
  // What the workers share, under queue_lock_: the job being taken, where
  // its blocks begin among all the pipeline's blocks and where they end
  // (changed only while every block before blocks_end_ has been emitted);
  // the next block to take, the blocks the caller has given back (their
  // slots are free), the next block to read when reading in turn, and
  // whether a read failed (no block is taken after that).
  std::mutex queue_lock_;
  std::condition_variable work_;  // workers wait here for a block to take
  std::condition_variable turn_;  // and here for their turn to read
  block_job job_;
  std::uint64_t job_start_ = 0;
  std::uint64_t blocks_end_;
  std::uint64_t next_taken_ = 0;
  std::uint64_t given_back_ = 0;
  std::uint64_t next_read_ = 0;
  bool failed_ = false;
  std::size_t idle_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace veltrane
