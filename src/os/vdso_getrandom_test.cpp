// getrandom() through the vDSO, as the program's threads use it: every
// request is filled whole, and threads drawing at the same time each draw
// from a state of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <thread>
#include <vector>

#include "os/vdso_getrandom-posix.h"

namespace veltrane {
namespace {

// Fills `bytes` whole; false on an error other than an interruption.
bool fill(std::vector<unsigned char>& bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = kernel_getrandom(bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

TEST(kernel_getrandom, threads_drawing_at_once_fill_their_buffers_with_different_bytes) {
  constexpr std::size_t threads = 4;
  constexpr std::size_t length = std::size_t(1) << 20;
  std::vector<std::vector<unsigned char>> drawn(threads, std::vector<unsigned char>(length, 0));
  std::vector<char> filled(threads, 0);
  std::vector<std::thread> drawing;
  for (std::size_t t = 0; t < threads; ++t) {
    drawing.emplace_back([&, t] { filled[t] = fill(drawn[t]); });
  }
  for (std::thread& each : drawing) each.join();
  for (std::size_t t = 0; t < threads; ++t) {
    ASSERT_TRUE(filled[t]) << "thread " << t;
    // A zero byte comes 4096 times in a MiB on average, with a standard
    // deviation of 64: a buffer left unwritten, even in part, falls far out.
    const auto zeros = std::count(drawn[t].begin(), drawn[t].end(), 0);
    EXPECT_GT(zeros, 3500) << "thread " << t;
    EXPECT_LT(zeros, 4700) << "thread " << t;
    for (std::size_t u = 0; u < t; ++u) EXPECT_NE(drawn[t], drawn[u]) << "threads " << u << " and " << t;
  }
}

TEST(kernel_getrandom, small_requests_in_a_row_differ) {
  std::vector<unsigned char> first(16, 0);
  std::vector<unsigned char> second(16, 0);
  ASSERT_TRUE(fill(first));
  ASSERT_TRUE(fill(second));
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace veltrane
