#include "output/write_passwords.h"

#include <stdexcept>
#include <utility>

#include "os/os_random.h"
#include "os/usable_cpus.h"
#include "output/output_texts.h"
#include "output/password_stream.h"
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

}  // namespace

std::int32_t write_passwords(const delivery& where, const std::string& pool, std::int32_t length,
                             std::int32_t count, bool every_class) {
  // No caller passes an empty pool, nor a class rule the length cannot meet.
  if (pool.empty() || (every_class && !can_hold_every_class(pool, length))) return 1;
  return deliver(where, [&](std::ostream& sink) { return stream_job(sink, pool, length, count, every_class); });
}

std::int32_t write_passwords(std::string destination, std::string pool, std::int32_t length,
                             std::int32_t count, bool every_class) {
  return write_passwords(delivery{std::move(destination)}, pool, length, count, every_class);
}

}  // namespace veltrane
