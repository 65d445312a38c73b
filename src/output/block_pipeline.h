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

// The characters of a job, cut into blocks of consecutive characters. With
// a separator pool, a line's characters are its words and the separators
// between them, drawn in turn: a word, a separator, a word, and so on, the
// separators walking a vector of their own over `separator_pool_size`
// positions.
struct block_job {
  std::uint64_t characters;
  std::uint32_t length;          // characters per password, >= 1
  std::size_t block_characters;  // >= 1
  std::uint32_t pool_size;
  std::uint32_t separator_pool_size = 0;  // 0: no separators drawn
};

// A block on its way through the writer: one value per character, first the
// seed read for it, then, once walked, its source; and the block's
// composition. Where separators are drawn, the walk moves their seeds to
// `separator_values`, the words' to the front of `values` (`words` of them),
// and each becomes its source, over the separators' composition and the
// words' as the walk leaves them. All are wiped when freed.
struct password_block {
  block_columns columns{1, 0};
  wiped_vector<std::uint32_t> values;
  wiped_vector<std::uint32_t> composition;
  std::size_t words = 0;
  wiped_vector<std::uint32_t> separator_values;
  wiped_vector<std::uint32_t> separator_composition;
};

// Walks the block: replaces its seeds by their sources and fills its
// composition, the separators' apart where `separator_pool_size` is not 0.
void walk(password_block& block, std::uint32_t pool_size, std::uint32_t separator_pool_size, walk_scratch& scratch);

// Reads the seeds of block `index` of the job from the OS random source and
// readies the block for walk_block.
void read_block(password_block& block, const block_job& job, std::uint64_t index);

// The number of blocks of the job.
std::uint64_t block_count(const block_job& job);

// Reads, walks and hands to `emit` every block of the job in order, on the
// calling thread, in `block` with `scratch`; false once `emit` returns false.
template <typename emit_block>
bool walk_blocks_here(const block_job& job, password_block& block, walk_scratch& scratch, const emit_block& emit) {
  const std::uint64_t blocks = block_count(job);
  for (std::uint64_t index = 0; index < blocks; ++index) {
    read_block(block, job, index);
    walk(block, job.pool_size, job.separator_pool_size, scratch);
    if (!emit(block)) return false;
  }
  return true;
}

// Moves a job's blocks through threads: one reads their seeds from the OS
// random source, block after block in order; up to `workers` threads walk
// them, as many at a time as keep pace with the reader; the caller takes
// them back in order with next_walked() and emits them. Once the caller has
// taken every block, a further job may follow on the same threads.
// At most `blocks_in_flight` blocks exist at a time, all of them allocated
// before the first is read, so the memory stays as it starts. The destructor stops
// reading, drops the blocks not yet started, lets each thread end the block
// it holds, and joins them all.
class block_pipeline {
 public:
  block_pipeline(const block_job& job, std::size_t workers, std::size_t blocks_in_flight);
  ~block_pipeline();
  block_pipeline(const block_pipeline&) = delete;
  block_pipeline& operator=(const block_pipeline&) = delete;

  // Whether the system gave the threads the pipeline needs.
  bool running() const { return reader_.joinable() && !workers_.empty(); }

  // The next block in order once walked, or nullptr after the last one of
  // the job. The block stays valid until the next call. Rethrows the
  // failure of the random source when the block it failed on is reached.
  const password_block* next_walked();

  // Starts `job`, whose blocks follow the last job's, once next_walked() has
  // given nullptr. Its pool size and block size are the first job's, and its
  // blocks no longer.
  void follow_with(const block_job& job);

 private:
  enum class slot_state { free, queued, walked, failed };
  // Each block in flight has its own lock, over which the reader hands it to
  // the caller's turn and the caller hands it back free.
  struct slot {
    std::mutex lock;
    std::condition_variable changed;
    slot_state state = slot_state::free;
    std::uint64_t index = 0;
    std::exception_ptr failure;
    password_block block;
  };

  slot& slot_of(std::uint64_t index) { return ring_[index % ring_.size()]; }
  // Sets the slot's state and wakes whoever waits on the slot.
  static void hand_on(slot& held, slot_state state);
  void read_all();
  void work();

  // The job being read, where its blocks begin among all the pipeline's
  // blocks, and where they end; changed only under queue_lock_, while every
  // block before `blocks_end_` has been taken by the caller.
  block_job job_;
  std::uint64_t job_start_ = 0;
  std::uint64_t blocks_end_;
  const std::uint32_t pool_size_;
  const std::uint32_t separator_pool_size_;
  std::vector<slot> ring_;
  std::uint64_t next_emitted_ = 0;  // the caller's only, as is
  bool holding_ = false;            // whether it holds block next_emitted_ - 1
  std::atomic<bool> stopping_{false};
  // The reader waits here for a further job.
  std::condition_variable more_;
  // The workers' queue: blocks next_walk_ .. queued_ - 1 are read and wait
  // for a worker. A worker that ends a block takes the next one itself and
  // wakes a sleeping one when more wait, so the reader wakes one only when
  // none is busy: waking a thread costs the reader more than reading a
  // block.
  std::mutex queue_lock_;
  std::condition_variable work_;
  std::uint64_t queued_ = 0;
  std::uint64_t next_walk_ = 0;
  std::size_t busy_ = 0;
  std::size_t idle_ = 0;
  std::vector<std::thread> workers_;
  std::thread reader_;
};

}  // namespace veltrane
