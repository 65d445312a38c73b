#include "output/write_passwords.h"

#include "os/usable_cpus.h"
#include "output/clipboard_text.h"
#include "output/password_stream.h"

namespace veltrane {

outcome write_passwords(const delivery& where, const std::string& pool, std::int32_t length, std::int32_t count,
                        const class_rules& rules) {
  // No caller passes an empty pool; rules that cannot be met fail before
  // any file is touched.
  if (pool.empty()) return failed(std::string());
  require_meetable_rules(pool, length, rules);
  refuse_what_cannot_be_copied(where, copied_password_bytes(length, count), pool);
  const std::uint64_t characters = length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  const stream_shape shape = shape_for(pool.size(), characters, usable_cpus());
  return deliver(where, [&](std::ostream& sink) { return stream_passwords(sink, pool, length, count, shape, rules); });
}

}  // namespace veltrane
