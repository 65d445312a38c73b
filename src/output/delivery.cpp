/*
 * Sends one job's output to the console or to a named file. deliver picks the route, and both
 * routes run the job through stream_to, so a failing random source surfaces as the same exception
 * whichever sink is in use. Only the file route prints a message about the outcome.
 */
#include "output/delivery.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "console/console_streams.h"
#include "os/os_random.h"
#include "output/destination.h"
#include "output/output_texts.h"
#include "output/private_file.h"

namespace veltrane {

namespace {

bool stream_to(std::ostream& sink, const std::function<bool(std::ostream&)>& stream) {
  try {
    return stream(sink);
  } catch (const random_source_failure&) {
    throw std::runtime_error(random_failure_message());
  }
}

std::int32_t write_to_file(const std::string& destination, const std::function<bool(std::ostream&)>& stream) {
  prepare_private_file(destination);
  std::ofstream file = open_typed_file(destination);
  if (!file.is_open()) {
    std::cout << open_failure_message() << std::flush;
    return 1;
  }
  const bool written = stream_to(file, stream);
  // Closing flushes what is still buffered, so a write that fails only at that point shows in
  // fail() below; testing before the close would miss it.
  file.close();
  if (!written || file.fail()) {
    std::cout << write_failure_message() << std::flush;
    return 1;
  }
  std::cout << completion_message() << std::endl;
  return 0;
}

}  // namespace

std::int32_t deliver(const std::string& destination, const std::function<bool(std::ostream&)>& stream) {
  if (destination == console_sentinel) return stream_to(std::cout, stream) ? 0 : 1;
  return write_to_file(destination, stream);
}

}  // namespace veltrane
