// The processors a thread may run on, as taskset or a container leaves them:
// each case narrows a thread of its own, so that the rest of the tests keep
// theirs.
#include <sched.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "os/usable_cpus.h"

namespace veltrane {
namespace {

// The processors the calling thread may run on, in order.
std::vector<int> allowed_cpus() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  EXPECT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
  }
  return cpus;
}

// What usable_cpus() says on a thread that may run on `cpus` alone.
std::size_t usable_on(const std::vector<int>& cpus) {
  std::size_t usable = 0;
  std::thread narrowed([&] {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (const int cpu : cpus) CPU_SET(cpu, &mask);
    ASSERT_EQ(sched_setaffinity(0, sizeof mask, &mask), 0);
    usable = usable_cpus();
  });
  narrowed.join();
  return usable;
}

TEST(usable_cpus, counts_the_processors_of_the_affinity_mask) {
  const std::vector<int> allowed = allowed_cpus();
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(usable_on({allowed.front()}), 1u);
  EXPECT_EQ(usable_on({allowed.back()}), 1u);
  if (allowed.size() >= 3) {
    EXPECT_EQ(usable_on({allowed[0], allowed[2]}), 2u);
    EXPECT_EQ(usable_on({allowed.begin(), allowed.begin() + 3}), 3u);
  }
  EXPECT_EQ(usable_on(allowed), allowed.size());
  EXPECT_EQ(usable_cpus(), allowed.size());
}

}  // namespace
}  // namespace veltrane
