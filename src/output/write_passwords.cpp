#include "output/write_passwords.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "console/console_streams.h"
#include "os/os_random.h"
#include "os/usable_cpus.h"
#include "output/destination.h"
#include "output/output_texts.h"
#include "output/password_stream.h"
#include "output/private_file.h"
#include "policy/char_classes.h"

namespace veltrane {

namespace {

bool stream_job(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                bool every_class) {
  const std::uint64_t characters =
      length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  try {
    return stream_passwords(sink, pool, length, count, shape_for(pool.size(), characters, usable_cpus()),
                            every_class);
  } catch (const random_source_failure&) {
    throw std::runtime_error(random_failure_message());
  }
}

std::int32_t write_to_file(const std::string& destination, const std::string& pool,
                           std::int32_t length, std::int32_t count, bool every_class) {
  prepare_private_file(destination);
  std::ofstream file = open_typed_file(destination);
  if (!file.is_open()) {
    std::cout << open_failure_message() << std::flush;
    return 1;
  }
  const bool written = stream_job(file, pool, length, count, every_class);
  file.close();
  if (!written || file.fail()) {
    std::cout << write_failure_message() << std::flush;
    return 1;
  }
  std::cout << completion_message() << std::endl;
  return 0;
}

}  // namespace

std::int32_t write_passwords(std::string destination, std::string pool, std::int32_t length,
                             std::int32_t count, bool every_class) {
  // No caller passes an empty pool, nor a class rule the length cannot meet.
  if (pool.empty() || (every_class && !can_hold_every_class(pool, length))) return 1;
  if (destination == console_sentinel) return stream_job(std::cout, pool, length, count, every_class) ? 0 : 1;
  return write_to_file(destination, pool, length, count, every_class);
}

}  // namespace veltrane
